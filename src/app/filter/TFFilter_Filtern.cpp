// "Jetzt filtern": the fast tests on the GUI thread, the congruence test in a
// worker on a snapshot of its rows, then the result, the counts and the
// distribution; saving and copying the result; the web page picture.

#include "app/filter/TFFilter.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/GridsModell.h"
#include "app/common/Ordner.h"
#include "app/common/Tabellen.h"
#include "app/common/Text.h"
#include "app/common/VerteilungsModell.h"
#include "rows/ReihenDatei.h"
#include "rows/Zwischenablage.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace ombrelo {
namespace {

constexpr TextOption FilterWebseiteOption{"Filter", "Webseite", ""};

} // namespace

QString filterWebseite() {
    const QString umgebung = qEnvironmentVariable("OMBRELO_FILTER_WEBSEITE");
    if (!umgebung.isEmpty()) return umgebung;
    if (const std::optional<OptionenDatei> d = optionenLesen())
        return qs(d->lese(FilterWebseiteOption));
    return {};
}

void TFFilter::BFilter2Click() {
    if (laeuft_) return;
    const std::shared_ptr<const std::vector<TErg>> eingabe = ungefM_;
    if (eingabe->empty()) return;
    for (std::size_t i = 1; i <= 13; ++i)
        PRausse[i]->clear();

    FilterUmfeld u;
    u.mitSpieltag = zugang_.mitSpieltag();
    u.TendM = zugang_.TendM();
    u.tendenz = zugang_.tendenz();
    const FilterEinstellungen e = einstellungen();
    FilterStand s = vorfiltern(*eingabe, e, u);
    panelsZeigen(s);
    for (const std::string& m : s.meldungen)
        dialoge_.information(this, qs(m));
    if (s.kongruenzOffen) {
        kongruenzStarten(std::move(s));
        return;
    }
    ergebnisZeigen(std::move(s));
}

void TFFilter::panelsZeigen(const FilterStand& s) {
    for (std::size_t i = 1; i <= 13; ++i)
        PRausse[i]->setText(s.PRaus[i] ? zahlText(*s.PRaus[i]) : QString());
}

void TFFilter::kongruenzStarten(FilterStand stand) {
    auto reihen = std::make_shared<const std::vector<TErg>>(std::move(stand.reihen));
    stand.reihen.clear();
    laufStand_ = std::move(stand);
    const std::vector<int> folge = kongruenzReihenfolge(reihen->size(), zufall_);
    const int maxK = einstellungen().kon;
    Bar1->setValue(0);
    stop_ = false;
    sperren(true);
    QProgressBar* bar = Bar1;
    waechter_->setFuture(QtConcurrent::run([this, reihen, folge, maxK, bar] {
        return kongruenzSchnell(*reihen, folge, maxK, &stop_, [bar](int p) {
            QMetaObject::invokeMethod(
                bar, [bar, p] { bar->setValue(p); }, Qt::QueuedConnection);
        });
    }));
}

void TFFilter::sperren(bool laeuft) {
    laeuft_ = laeuft;
    for (QPushButton* k : {BFilter2, BOpen1, BPaste, BFilterOpen})
        k->setEnabled(!laeuft);
}

void TFFilter::ergebnisZeigen(FilterStand s) {
    gesamtEintragen(s);
    panelsZeigen(s);
    if (GrKon->isChecked()) Bar1->setValue(100);
    ergebnis_ = std::move(s.reihen);
    const std::size_t e = ergebnis_.size();
    const bool zuViel = e >= ErgebnisGrenze;
    PZuviel2->setVisible(zuViel);
    LReihen3->setText(zahlText(static_cast<std::int64_t>(e)));

    // a result too large to show leaves an empty table, never the rows of
    // an earlier result
    const Tendenzen tendenz = zugang_.tendenz();
    g2Modell_->aendern([&](ReihenTabelle& t) {
        if (zuViel || e == 0) {
            t.leeren(1);
            return;
        }
        std::vector<Tippreihe> reihen;
        reihen.reserve(e);
        for (TErg r : ergebnis_)
            reihen.push_back(mengeZuReihe(r));
        t.setzeReihen(reihen);
        const QFRechner qf(tendenz);
        for (std::size_t i = 0; i < e; ++i)
            t.setzeZelle(static_cast<int>(i + 1), ReihenTabelle::SpalteQF,
                         QAnzeigeFilter(qf(ergebnis_[i])));
    });
    g2->scrollToTop();

    if (Pzuviel->isVisibleTo(this)) lage2_ = strukturAusMengen(ergebnis_);
    verteilungZeigen();
    Q_EMIT gefiltert();
}

void TFFilter::verteilungZeigen() {
    verteilung_ = TZVerteilung(ergebnis_, lage2_);
    g3Modell_->setzen(verteilung_.anz102Fil);
    verteilungsSchriftAnpassen(G3, verteilung_.anz102Fil);
    G1->viewport()->update();
    g2->viewport()->update();
    G3->viewport()->update();
}

ReihenTabelle TFFilter::ergebnisTabelle() const {
    ReihenTabelle t(0);
    std::vector<Tippreihe> reihen;
    reihen.reserve(ergebnis_.size());
    for (TErg r : ergebnis_)
        reihen.push_back(mengeZuReihe(r));
    t.setzeReihen(reihen);
    return t;
}

bool TFFilter::nichtsZuSpeichern() {
    if (!ergebnis_.empty()) return false;
    dialoge_.fehler(this,
                    QStringLiteral("Es gibt nichts zu speichern.\n\nIch breche erst einmal ab."));
    return true;
}

void TFFilter::speichern(const QString& titel, const QString& filter, const QString& endung,
                         bool csv) {
    if (nichtsZuSpeichern()) return;
    const QString pfad =
        dialoge_.dateiSpeichern(this, titel, csv ? QString() : ScheinPfad(), filter, endung);
    if (pfad.isEmpty()) return;
    const ReihenTabelle t = ergebnisTabelle();
    const std::string text = csv ? GridAlsCsv(t) : GridtoSpielschein(t);
    try {
        dateiSicherSchreiben(pfad, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return;
    }
    LDatei3->setText(ohneOrdner(pfad));
}

void TFFilter::BSaveClick() {
    speichern(QStringLiteral("Tippreihendatei speichern"), QStringLiteral("Tippreihen (*.txt)"),
              QStringLiteral("txt"), false);
}

void TFFilter::BSave2Click() {
    speichern(QStringLiteral("Als CSV-Datei speichern"), QStringLiteral("CSV-Datei (*.csv)"),
              QStringLiteral("csv"), true);
}

void TFFilter::BCopy2Click() {
    // the result, also when it is too large for the table; an empty one as
    // the table shows it
    const std::string text = ergebnis_.empty() ? GridinZwischenablage(g2Modell_->tabelle())
                                               : GridinZwischenablage(ergebnisTabelle());
    QGuiApplication::clipboard()->setText(qs(text));
}

void webseiteZeigen(Dialoge& dialoge, QWidget* eltern) {
    const QString adresse = filterWebseite();
    if (adresse.isEmpty() || !QDesktopServices::openUrl(QUrl(adresse)))
        dialoge.information(eltern, QStringLiteral("Für den Aufruf der Seite muss eine Verbindung "
                                                   "zum Internet bestehen."));
}

void TFFilter::Image5Click() {
    webseiteZeigen(dialoge_, this);
}

} // namespace ombrelo
