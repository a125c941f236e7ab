// Rows arriving in the filter window (from other windows, a file, the
// clipboard), clearing the input table, and the parameter files.

#include "app/filter/TFFilter.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/GridsModell.h"
#include "app/common/Ordner.h"
#include "app/common/Text.h"
#include "filter/FilPara.h"
#include "generate/SliderRegeln.h"
#include "rows/ReihenDatei.h"
#include "rows/Zwischenablage.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableView>

namespace ombrelo {
namespace {

constexpr int FilterSpalten = 15;

// Files and pasted text put the 14th field (the odds factor) into column 14;
// the filter's table keeps it in the store's odds-factor column.
void qfSpalteVerschieben(ReihenTabelle& t) {
    for (int r = 1; r <= t.zeilen(); ++r) {
        if (t.leer(r, ReihenTabelle::SpalteRi)) continue;
        t.setzeZelle(r, ReihenTabelle::SpalteQF, t.zelle(r, ReihenTabelle::SpalteRi));
        t.setzeZelle(r, ReihenTabelle::SpalteRi, "");
    }
}

QString abbruch(const std::string& satz) {
    return qs(satz) + QStringLiteral("\n\nIch breche erst einmal ab.");
}

} // namespace

bool TFFilter::laeuftMeldung() {
    if (!laeuft_) return false;
    dialoge_.information(this, QStringLiteral("Der Filter prüft gerade die Kongruenz der Reihen. "
                                              "Neue Reihen können erst danach übernommen werden."
                                              "\n\nIch breche erst einmal ab."));
    return true;
}

bool TFFilter::tabelleAnnehmen(ReihenTabelle t, const QString& herkunft, bool reihenZahlSetzen,
                               std::optional<Struktur> lage, std::optional<QFSpanne> spanne,
                               const QString& anzahlText) {
    // the whole table must hold signs before anything changes
    if (const std::optional<ZellPos> p = erstesKeinTippzeichen(t)) {
        dialoge_.fehler(this,
                        abbruch("Die Tippreihen enthalten in Zeile " + std::to_string(p->zeile) +
                                ", Spalte " + std::to_string(p->spalte) +
                                " kein Tippzeichen (1, 0 oder 2)."));
        return false;
    }
    auto reihen = std::make_shared<std::vector<TErg>>();
    reihen->reserve(static_cast<std::size_t>(t.zeilen()));
    Tippreihe r{};
    for (int z = 1; z <= t.zeilen(); ++z)
        if (t.reihe(z, r)) reihen->push_back(reiheZuErg(r));

    const bool mitSpieltag = zugang_.mitSpieltag();
    const Tendenzen tendenz = zugang_.tendenz();
    if (mitSpieltag && t.zeilen() > 0) {
        double QFmin = 0, QFmax = 0;
        QFschreiben(t, ReihenTabelle::SpalteQF, tendenz, QFmin, QFmax);
        // the true span of the rows: QFschreiben's minimum starts at 10000
        if (!spanne) spanne = qfSpanne(*reihen, tendenz);
    }
    const int n = t.zeilen();
    g1Modell_->aendern([&](ReihenTabelle& g) { g = std::move(t); });
    lage2_ = lage ? *lage : strukturAusMengen(*reihen);
    ungefM_ = std::move(reihen);
    // the rows on screen are the rows filtered, not a system in memory
    Pzuviel->hide();
    LDatei->setText(herkunft);
    LReihen->setText(!anzahlText.isEmpty() ? anzahlText
                     : reihenZahlSetzen    ? QString::number(n)
                                           : LReihen->text());
    if (spanne) sliderBereicheSetzen(*spanne);
    G1->viewport()->update();
    g2->viewport()->update();
    return true;
}

bool TFFilter::reihenUebernehmen(const ReihenTabelle& reihen, const Struktur& lage,
                                 const QString& anzahlText, const QString& herkunft,
                                 std::optional<QFSpanne> spanne) {
    if (laeuftMeldung()) return false;
    if (reihen.zeilen() < 1 || reihen.leer(1, 1)) {
        dialoge_.fehler(this, qs(std::string(NichtsZuFilternMeldung)));
        return false;
    }
    // the source's own odds-factor column is taken as it is; a matchday
    // rewrites it
    return tabelleAnnehmen(reihen, herkunft, true, lage, spanne, anzahlText);
}

void TFFilter::speicherUebernehmen(std::vector<TErg> alle) {
    if (laeuftMeldung()) return;
    BGridDelClick();
    auto reihen = std::make_shared<const std::vector<TErg>>(std::move(alle));
    LDatei->setText(QStringLiteral("Reihen im Speicher"));
    LReihen->setText(zahlText(static_cast<std::int64_t>(reihen->size())));
    if (zugang_.mitSpieltag() && !reihen->empty())
        sliderBereicheSetzen(qfSpanne(*reihen, zugang_.tendenz()));
    ungefM_ = std::move(reihen);
    Pzuviel->show();
}

void TFFilter::sliderBereicheSetzen(QFSpanne s) {
    FilterEinstellungen e = einstellungen();
    qfBereicheSetzen(e, s);
    for (std::size_t c = 1; c <= 2; ++c) {
        // widen first so that no position is clamped on the way
        SliderQF[c]->setRange(std::min(SliderQF[c]->minimum(), e.qf[c].min),
                              std::max(SliderQF[c]->maximum(), e.qf[c].max));
        SliderQF[c]->setValue(e.qf[c].pos);
        SliderQF[c]->setRange(e.qf[c].min, e.qf[c].max);
    }
}

void TFFilter::BOpen1Click() {
    if (laeuftMeldung()) return;
    const QString pfad = dialoge_.dateiOeffnen(
        this, QStringLiteral("Tippreihendatei öffnen"), ScheinPfad(),
        QStringLiteral("Reihen im Text-Format (*.txt);;Reihen im CSV-Format (*.csv)"));
    if (pfad.isEmpty()) return;
    std::optional<ReihenDateiInhalt> inhalt;
    try {
        inhalt = reihenDateiOeffnen(pfad.toStdString(), FilterSpalten);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return;
    }
    if (!inhalt) {
        dialoge_.fehler(this, qs(dateiUnlesbarMeldung(pfad.toStdString())));
        return;
    }
    // a cell without a sign: the file's own line and column; nothing changes
    if (const std::string m = keinTippzeichenMeldung(*inhalt, ohneOrdner(pfad).toStdString());
        !m.empty()) {
        dialoge_.fehler(this, qs(m));
        return;
    }
    qfSpalteVerschieben(inhalt->tabelle);
    tabelleAnnehmen(std::move(inhalt->tabelle), ohneOrdner(pfad), true, std::nullopt, std::nullopt,
                    {});
}

bool TFFilter::textUebernehmen(const QString& text, const QString& herkunft) {
    if (laeuftMeldung()) return false;
    if (text.isEmpty()) return false;
    const Einfuegen e =
        zwischenablageZerlegen(text.toStdString(), g1Modell_->tabelle().leer(1, 1), FilterSpalten);
    ReihenTabelle t = g1Modell_->tabelle();
    if (e.genommen) {
        // exactly the rows that qualified, none left over
        t = e.reihen;
        t.nummerieren();
    }
    qfSpalteVerschieben(t);
    return tabelleAnnehmen(std::move(t), herkunft, true, std::nullopt, std::nullopt, {});
}

void TFFilter::BPasteClick() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    textUebernehmen(text, QStringLiteral("aus Zwischenablage"));
}

void TFFilter::BGridDelClick() {
    g1Modell_->aendern([](ReihenTabelle& t) {
        t.leeren(24);
        t.nummerieren();
    });
    LDatei->clear();
    LReihen->clear();
    lage2_.leeren();
    G1->viewport()->update();
}

void TFFilter::BFilterOpenClick() {
    const QString pfad = dialoge_.dateiOeffnen(this, QStringLiteral("Parameter-Datei öffnen"),
                                               OpPfad(), QStringLiteral("Parameter-Datei (*.fil)"));
    if (pfad.isEmpty()) return;
    parameterOeffnen(pfad);
}

bool TFFilter::parameterOeffnen(const QString& pfad) {
    if (laeuftMeldung()) return false;
    std::optional<QByteArray> daten;
    try {
        daten = dateiBytesLesen(pfad);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return false;
    }
    if (!daten) {
        dialoge_.fehler(this, qs(dateiUnlesbarMeldung(pfad.toStdString())));
        return false;
    }
    const FilParaOderFehler r = filParaAusBytes(alsBytes(*daten), ohneOrdner(pfad).toStdString());
    if (!r) {
        dialoge_.fehler(this, qs(r.fehler));
        return false;
    }
    einstellungenSetzen(*r.einstellungen);
    LDatei2->setText(ohneOrdner(pfad));
    return true;
}

void TFFilter::BFiltersaveClick() {
    const QString pfad =
        dialoge_.dateiSpeichern(this, QStringLiteral("Parameter-Datei speichern"), OpPfad(),
                                QStringLiteral("Parameter-Datei (*.fil)"), QStringLiteral("fil"));
    if (pfad.isEmpty()) return;
    try {
        dateiSicherSchreiben(pfad, filParaZuBytes(einstellungen()));
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return;
    }
    LDatei2->setText(ohneOrdner(pfad));
}

} // namespace ombrelo
