// The matchday: "Spieltag einlesen..." with everything a load shows, and
// "Spieltag speichern" for the entered results.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Bildchen.h"
#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Farbe.h"
#include "app/common/Ordner.h"
#include "app/common/Text.h"
#include "app/main/TFfrAnzeigeGew.h"
#include "app/main/TFrfrSlide.h"
#include "display/SpieltagAnzeige.h"
#include "evaluate/Quotenfaktor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

namespace ombrelo {
namespace {

QString qsv(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

void faerben(QWidget* w, Farbe hinten, Farbe schrift) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qFarbe(hinten));
    p.setColor(QPalette::WindowText, qFarbe(schrift));
    w->setPalette(p);
}

// Every look sets colours, size and weight; without one the panel gets its
// own look back, so nothing of an earlier matchday stays on it.
void zeitZeigen(QLabel* PZeit, const ZeitAnzeige& z) {
    PZeit->setText(qs(z.text));
    if (!z.stil) {
        PZeit->setPalette(QPalette());
        PZeit->setFont(QFont());
        return;
    }
    faerben(PZeit, z.stil->hintergrund, z.stil->schrift);
    QFont f = PZeit->font();
    f.setPointSize(z.stil->punkt);
    f.setBold(z.stil->fett);
    PZeit->setFont(f);
}

void ergebnisZeigen(TFfrAnzeigeGew* f, const ErgebnisAnzeige& e) {
    f->cbFin->setChecked(e.beendet);
    if (e.hintergrund) {
        QPalette p = f->ETz->palette();
        p.setColor(QPalette::Base, qFarbe(*e.hintergrund));
        f->ETz->setPalette(p);
    } else {
        f->ETz->setPalette(QPalette());
    }
    f->ETz->setText(qs(e.text));
}

QToolButton* bildKnopf(const QString& name, const QString& text, const QIcon& bild) {
    auto* k = new QToolButton;
    k->setObjectName(name);
    k->setText(text);
    k->setToolTip(text);
    k->setIcon(bild);
    k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    k->setFixedSize(24, 24);
    return k;
}

} // namespace

// Left "Spieltag einlesen...", "Spieltag speichern" and the date label, with
// the note on saving below them; right the odds-factor span.
QWidget* TFMain::spieltagZeileBauen() {
    auto* zeile = new QWidget;
    zeile->setObjectName(QStringLiteral("PSpieltag"));
    // as wide as the strips at most: the left column keeps its width
    zeile->setMaximumWidth(TFrfrSlide::Breite + 2);
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);

    auto* links = new QGridLayout;
    links->setContentsMargins(0, 0, 0, 0);
    links->setHorizontalSpacing(3);
    links->setVerticalSpacing(1);
    BOpen = bildKnopf(QStringLiteral("BOpen"), QStringLiteral("Spieltag einlesen..."),
                      style()->standardIcon(QStyle::SP_DialogOpenButton));
    verbinde(BOpen, &TFMain::BOpenClick);
    BSaveSpTag = bildKnopf(QStringLiteral("BSaveSpTag"), QStringLiteral("Spieltag speichern"),
                           style()->standardIcon(QStyle::SP_DialogSaveButton));
    verbinde(BSaveSpTag, &TFMain::BSaveSpTagClick);
    int spalte = 0;
    for (QToolButton* k : {BOpen, BSaveSpTag})
        links->addWidget(k, 0, spalte++);

    // beside "Spieltag speichern", in two lines
    auto* hinweis = new QLabel(qsv(HinweisNurBeendete));
    hinweis->setObjectName(QStringLiteral("LNurBeendete"));
    hinweis->setWordWrap(true);
    QFont rot = hinweis->font();
    rot.setBold(true);
    rot.setPointSizeF(rot.pointSizeF() - 2);
    hinweis->setFont(rot);
    QPalette p = hinweis->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    hinweis->setPalette(p);
    hinweis->setFixedWidth(
        QFontMetrics(rot).horizontalAdvance(QStringLiteral("Nur die Tippzeichen für beendete")) +
        6);
    links->addWidget(hinweis, 0, spalte);

    LTag = new QLabel;
    LTag->setObjectName(QStringLiteral("LTag"));
    LTag->setToolTip(QStringLiteral("Datum des Spieltags"));
    QFont fett = LTag->font();
    fett.setBold(true);
    LTag->setFont(fett);
    links->addWidget(LTag, 1, 0, 1, spalte + 1);
    h->addLayout(links);

    h->addWidget(spanneBauen(), 1);
    return zeile;
}

ErgebnisEingaben TFMain::ergebnisEingaben() const {
    ErgebnisEingaben e{};
    for (int g = 1; g <= Spiele; ++g)
        if (frzeig[g]) // the frames are built with the left column
            e[g] = {frzeig[g]->ETz->text().toStdString(), frzeig[g]->cbFin->isChecked()};
    return e;
}

void TFMain::BOpenClick() {
    const QString datei =
        dialoge_.dateiOeffnen(this, QStringLiteral("Spieltag öffnen"), SpielPfad(),
                              QStringLiteral("Spieltag-Datei (*.sptag)"));
    if (datei.isEmpty()) return;
    if (!SpieltagEinlesen(datei)) return;
    BAuswertenClick();
    const std::string pfad = QFileInfo(datei).absoluteFilePath().toStdString();
    optionenAendern([&](OptionenDatei& d) { d.schreibe(Opt::StartSpieltag, pfad); });
}

bool TFMain::SpieltagEinlesen(const QString& fn) {
    // The file is read and checked whole into a record of its own; the run's
    // matchday and the window change only after that, so a refused file
    // leaves both as they were and a later save cannot write over the last
    // good file with anything else.
    const std::optional<QByteArray> bytes =
        dateiBytesLesenOderMelden(fn, dialoge_, this, TSpieltagGroesse);
    if (!bytes) return false;
    SpieltagOderFehler gelesen = spieltagAusBytes(alsBytes(*bytes), lokalerPfad(fn));
    if (!gelesen) {
        dialoge_.fehler(this, qs(gelesen.fehler));
        return false;
    }
    TSpieltag& neu = *gelesen.spieltag;
    const SpieltagAnzeige anzeige = spieltagAnzeige(neu);

    // the box handlers see no user changes while the load fills them
    struct Einlesen {
        bool& an;
        explicit Einlesen(bool& a) : an(a) { an = true; }
        ~Einlesen() { an = false; }
    };
    {
        const Einlesen einlesen(lauf_.amEinlesen);
        lauf_.eingelesenerSpTag = fn.toStdString();
        lauf_.spieltagStand = DateiStand::merken(fn, *bytes);
        lauf_.SpieltagLive = std::move(neu);
        lauf_.TendM = anzeige.TendM;
        lauf_.QSlide = anzeige.QSlide;
        for (int g = 1; g <= Spiele; ++g) {
            const SpielAnzeige& a = anzeige.spiele[g];
            TFrfrSlide* s = strips_[g];
            s->paarungSetzen(qs(a.paarung));
            for (int k = 1; k <= 3; ++k) {
                s->PQ[k]->setText(qs(a.tendenz[k].text));
                faerben(s->PQ[k], a.tendenz[k].hintergrund, a.tendenz[k].schrift);
            }
            ergebnisZeigen(frzeig[g], a.ergebnis);
            zeitZeigen(s->PZeit, a.zeit);
        }
        LTag->setText(qs(anzeige.LTag));
    }
    lauf_.eingelesen = true;
    lauf_.mitSpieltag = true;

    quotenfaktorenSchreiben();
    spanneZeigen(false);
    BDreiwegeClick();
    // the tendency colouring of the table follows the new ranks
    G1->viewport()->update();
    return true;
}

void TFMain::BSaveSpTagClick() {
    if (!lauf_.mitSpieltag) {
        dialoge_.fehler(this, qsv(SpeichernOhneSpieltag));
        return;
    }
    SpieltagOderFehler neu = ErgebnisseUebernehmen(lauf_.SpieltagLive, ergebnisEingaben());
    if (!neu) {
        dialoge_.fehler(this, qs(neu.fehler));
        return;
    }
    // A file changed on disk since the load is not overwritten unasked; a
    // failed write throws with the old file whole and NeuErg still set.
    const QString pfad = QString::fromStdString(lauf_.eingelesenerSpTag);
    if (lauf_.spieltagStand.geaendert(pfad) &&
        dialoge_.frageJaNein(this, geaendertFrage(pfad)) != Dialoge::Ja)
        return;
    const std::vector<std::uint8_t> bytes = spieltagZuBytes(*neu.spieltag);
    dateiSicherSchreiben(pfad, bytes);
    lauf_.spieltagStand = DateiStand::merken(
        pfad, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    lauf_.SpieltagLive = std::move(*neu.spieltag);
    lauf_.NeuErg = false;
}

} // namespace ombrelo
