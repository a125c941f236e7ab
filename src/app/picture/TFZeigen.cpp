#include "app/picture/TFZeigen.h"

#include "app/common/Befehl.h"
#include "app/common/Bildchen.h"
#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Farbe.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/Ordner.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "app/picture/Foto.h"
#include "display/SpieltagText.h"
#include "rows/ReihenDatei.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FZeigen";

// column widths of the game lines, shared by the header
constexpr int BreiteNr = 26, BreiteZeit = 74, BreiteTeam = 160, BreiteStrich = 12,
              BreiteAnzahl = 46, ZeilenHoehe = 23;
constexpr Farbe Hintergrund = 0xF9F9F2, Schrift = 0x454545, NrFarbe = 0xE7E7CB,
                ZeitFarbe = 0xF2F2E3, Dunkel = 0x454545, BankLegende = 0x97FF97,
                ZWLegende = 0xC2FEFB;

void faerben(QWidget* w, Farbe hinten, Farbe schrift) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qFarbe(hinten));
    p.setColor(QPalette::WindowText, qFarbe(schrift));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* feld(const QString& name, int breite, Qt::Alignment a = Qt::AlignCenter) {
    auto* l = new QLabel;
    l->setObjectName(name);
    if (breite > 0) l->setFixedWidth(breite);
    l->setFixedHeight(ZeilenHoehe - 2);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

void fett(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

// digit 0..2 -> sign position 1..3 ("1", "0", "2")
constexpr std::array<int, 3> PositionVonZiffer = {2, 1, 3};

} // namespace

TFfrZeigen::TFfrZeigen(int spiel, QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("frZeigen%1").arg(spiel));
    setProperty("tag", spiel);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);

    PNr = feld(QStringLiteral("PNr"), BreiteNr);
    PNr->setText(QString::number(spiel));
    fett(PNr);
    faerben(PNr, NrFarbe, Schrift);
    PZeit = feld(QStringLiteral("PZeit"), BreiteZeit);
    fett(PZeit);
    faerben(PZeit, ZeitFarbe, Schrift);
    PTeam1 = feld(QStringLiteral("PTeam1"), BreiteTeam, Qt::AlignRight);
    auto* strich = feld(QStringLiteral("PStrich"), BreiteStrich);
    strich->setText(QStringLiteral("-"));
    PTeam2 = feld(QStringLiteral("PTeam2"), BreiteTeam, Qt::AlignLeft);
    for (QLabel* l : {PTeam1, strich, PTeam2})
        faerben(l, Hintergrund, Schrift);
    PReihen1 = feld(QStringLiteral("PReihen1"), BreiteAnzahl);
    PReihen2 = feld(QStringLiteral("PReihen2"), BreiteAnzahl);
    PReihen3 = feld(QStringLiteral("PReihen3"), BreiteAnzahl);
    for (QLabel* l : {PNr, PZeit, PTeam1, strich, PTeam2, PReihen1, PReihen2, PReihen3})
        h->addWidget(l);
    setFixedHeight(ZeilenHoehe);
}

TFZeigen::TFZeigen(Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge) {
    setObjectName(QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size())));
    setWindowTitle(fensterTitel());

    P1 = new QFrame;
    P1->setObjectName(QStringLiteral("P1"));
    faerben(P1, Hintergrund, Schrift);
    auto* v = new QVBoxLayout(P1);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(3);
    v->addWidget(kopfBauen());
    v->addWidget(strukturZeileBauen());

    auto* PBasis = new QWidget;
    PBasis->setObjectName(QStringLiteral("PBasis"));
    auto* basis = new QVBoxLayout(PBasis);
    basis->setContentsMargins(0, 0, 0, 0);
    basis->setSpacing(1);
    for (int g = 1; g <= Spiele; ++g) {
        zeilen_[g] = new TFfrZeigen(g);
        PanTipps[g] = {nullptr, zeilen_[g]->PReihen1, zeilen_[g]->PReihen2, zeilen_[g]->PReihen3};
        basis->addWidget(zeilen_[g]);
    }
    v->addWidget(PBasis);

    auto* datei = new QHBoxLayout;
    datei->setSpacing(4);
    datei->addWidget(new QLabel(QStringLiteral("Spielschein-Datei:")));
    LDatei = new QLabel;
    LDatei->setObjectName(QStringLiteral("LDatei"));
    datei->addWidget(LDatei, 1);
    // room for the product mark at the right
    datei->addSpacing(MarkeLinks);
    v->addLayout(datei);

    auto* fenster = new QVBoxLayout(this);
    fenster->setContentsMargins(4, 4, 4, 4);
    fenster->setSpacing(6);
    // the panel keeps its size: it is what the picture shows
    fenster->addWidget(P1, 0, Qt::AlignLeft | Qt::AlignTop);
    fenster->addStretch(1);
    fenster->addWidget(knoepfeBauen());

    bsSkinSpeedButton2Click();
    resize(sizeHint().width(), std::max(444, minimumSizeHint().height()));

    FensterPosition p = positionLesen(Name);
    if (p.links < 0 && QGuiApplication::screens().size() == 1) p.links = 0;
    move(p.links, p.oben);
}

QWidget* TFZeigen::kopfBauen() {
    auto* kopf = new QWidget;
    kopf->setObjectName(QStringLiteral("PKopf"));
    auto* h = new QHBoxLayout(kopf);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto titel = [&](const char* text, int breite, Qt::Alignment a = Qt::AlignCenter) {
        QLabel* l = feld(QString(), breite, a);
        l->setText(QString::fromUtf8(text));
        fett(l);
        h->addWidget(l);
        return l;
    };
    titel("Nr.", BreiteNr);
    titel("Anstoß", BreiteZeit);
    titel("Spielpaarung", 2 * BreiteTeam + BreiteStrich + 4);
    h->addStretch(0);
    // "Anzahl für:" above the three sign headings
    auto* anzahl = new QWidget;
    auto* a = new QVBoxLayout(anzahl);
    a->setContentsMargins(0, 0, 0, 0);
    a->setSpacing(0);
    auto* ueber = new QLabel(QStringLiteral("Anzahl für:"));
    ueber->setAlignment(Qt::AlignCenter);
    fett(ueber);
    a->addWidget(ueber);
    auto* zeichen = new QHBoxLayout;
    zeichen->setSpacing(2);
    for (const char* z : {"1", "0", "2"}) {
        QLabel* l = feld(QString(), BreiteAnzahl);
        l->setText(QString::fromUtf8(z));
        fett(l);
        zeichen->addWidget(l);
    }
    a->addLayout(zeichen);
    h->addWidget(anzahl);
    return kopf;
}

QWidget* TFZeigen::strukturZeileBauen() {
    auto* zeile = new QWidget;
    zeile->setObjectName(QStringLiteral("PStruktur"));
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    auto tafel = [&](const char* name, const char* text, Farbe hinten, Farbe schrift) {
        QLabel* l = feld(QString::fromUtf8(name), 0);
        l->setText(QString::fromUtf8(text));
        l->setContentsMargins(4, 0, 4, 0);
        faerben(l, hinten, schrift);
        h->addWidget(l, 1);
        return l;
    };
    tafel("PTippreihen", "Tippreihen:", Dunkel, Weiss);
    PBank = tafel("PBank", "Bänke:", BankLegende, Schrift);
    PZW = tafel("PZW", "ZW:", ZWLegende, Schrift);
    PDW = tafel("PDW", "DW:", LSpArtCol[3], Schrift);
    PSpieltag = tafel("PSpieltag", "Spieltag:", Dunkel, Weiss);
    h->setStretchFactor(PSpieltag, 2);
    return zeile;
}

QWidget* TFZeigen::knoepfeBauen() {
    auto* leiste = new QWidget;
    leiste->setObjectName(QStringLiteral("PKnoepfe"));
    auto* h = new QHBoxLayout(leiste);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    auto knopf = [&](const char* name, const char* text, void (TFZeigen::*befehlDesKnopfs)()) {
        auto* k = new QPushButton(QString::fromUtf8(text));
        k->setObjectName(QString::fromUtf8(name));
        k->setAutoDefault(false);
        h->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, befehlDesKnopfs] {
            befehl(this, dialoge_, [&] { (this->*befehlDesKnopfs)(); });
        });
        return k;
    };
    knopf("BOpenSpTag", "Spieltag einlesen...", &TFZeigen::BOpenSpTagClick);
    knopf("bsSkinSpeedButton1", "Tippreihen einlesen...", &TFZeigen::bsSkinSpeedButton1Click);
    knopf("bsSkinSpeedButton2", "Noch ohne Tippreihen", &TFZeigen::bsSkinSpeedButton2Click);
    knopf("BCheckstart", "Tipp-Abbild", &TFZeigen::BCheckstartClick);
    h->addStretch(1);

    auto* BPosition = new QToolButton;
    BPosition->setObjectName(QStringLiteral("BPosition"));
    BPosition->setIcon(positionsSymbol());
    BPosition->setToolTip(QStringLiteral("Fensterposition speichern"));
    auto* BHilfe = new QToolButton;
    BHilfe->setObjectName(QStringLiteral("BHilfe"));
    BHilfe->setText(QStringLiteral("?"));
    BHilfe->setToolTip(QStringLiteral("Hilfe"));
    auto* BClose = new QPushButton(QStringLiteral("Schließen"));
    BClose->setObjectName(QStringLiteral("BClose"));
    BClose->setAutoDefault(false);
    h->addWidget(BPosition);
    h->addWidget(BHilfe);
    h->addWidget(BClose);
    connect(BPosition, &QToolButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QToolButton::clicked, this, [] { hilfeZeigen(Hilfe::Abbild); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    return leiste;
}

void TFZeigen::BOpenSpTagClick() {
    const QString pfad = dialoge_.dateiOeffnen(this, QStringLiteral("Spieltag öffnen"), SpielPfad(),
                                               QStringLiteral("Spieltag-Datei (*.sptag)"));
    if (pfad.isEmpty()) return;
    spieltagLaden(pfad);
}

bool TFZeigen::spieltagLaden(const QString& pfad) {
    std::optional<QByteArray> daten;
    try {
        daten = dateiBytesLesen(pfad);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return false;
    }
    if (!daten) {
        dialoge_.fehler(this, QStringLiteral("Die Spieltag-Datei \"%1\" gibt es nicht.\n\n"
                                             "Ich breche erst einmal ab.")
                                  .arg(pfad));
        return false;
    }
    SpieltagOderFehler r = spieltagAusBytes(alsBytes(*daten), pfad.toStdString());
    if (!r) {
        dialoge_.fehler(this, qs(r.fehler));
        return false;
    }
    spieltag_ = std::move(*r.spieltag);
    spieltagZeigen(spieltag_);
    return true;
}

void TFZeigen::spieltagZeigen(const TSpieltag& s) {
    PSpieltag->setText(QStringLiteral("Spieltag: ") + qs(SpieltagSpanne(s.datum)));
    for (int g = 1; g <= Spiele; ++g) {
        zeilen_[g]->PTeam1->setText(qs(s.team[g][1]));
        zeilen_[g]->PTeam2->setText(qs(s.team[g][2]));
        zeilen_[g]->PZeit->setText(qs(abbildAnstoss(s.anpfiff[g])));
    }
}

void TFZeigen::bsSkinSpeedButton1Click() {
    const QString pfad = dialoge_.dateiOeffnen(
        this, QStringLiteral("Tippreihendatei öffnen"), ScheinPfad(),
        QStringLiteral("Reihen im Text-Format (*.txt);;Reihen im CSV-Format (*.csv)"));
    if (pfad.isEmpty()) return;
    reihenLaden(pfad);
}

bool TFZeigen::reihenLaden(const QString& pfad) {
    std::optional<ReihenDateiInhalt> inhalt;
    try {
        WarteCursor warten;
        // the sign columns only: odds factors are not shown here
        inhalt = reihenDateiOeffnen(pfad.toStdString(), Spiele + 1);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return false;
    }
    const QString name = ohneOrdner(pfad);
    if (!inhalt) {
        dialoge_.fehler(this, QStringLiteral("Die Datei \"%1\" gibt es nicht.\n\n"
                                             "Ich breche erst einmal ab.")
                                  .arg(pfad));
        return false;
    }
    // checked before anything is shown: a bad file changes nothing here
    const std::string meldung = keinTippzeichenMeldung(*inhalt, name.toStdString());
    if (!meldung.empty()) {
        dialoge_.fehler(this, qs(meldung));
        return false;
    }
    if (inhalt->tabelle.zeilen() == 0) {
        dialoge_.fehler(this, QStringLiteral("Die Datei \"%1\" enthält keine Tippreihen.\n\n"
                                             "Ich breche erst einmal ab.")
                                  .arg(name));
        return false;
    }
    abbildZeigen(tippAbbildZaehlen(inhalt->tabelle), name);
    return true;
}

void TFZeigen::abbildZeigen(const TippAbbild& a, const QString& dateiName) {
    LDatei->setText(dateiName);
    if (beiStruktur) beiStruktur(a.struktur);
    for (int g = 1; g <= Spiele; ++g)
        for (int d = 0; d < 3; ++d) {
            QLabel* l = PanTipps[g][PositionVonZiffer[d]];
            l->setText(QString::number(a.anzahl[g][d]));
            faerben(l, anzahlFarbe(a.struktur, g), Schrift);
        }
    PBank->setText(qs(strukturText("Bänke:", a.struktur.baenke())));
    PZW->setText(qs(strukturText("ZW:", a.struktur.zweiwege())));
    PDW->setText(qs(strukturText("DW:", a.struktur.dreiwege())));
}

void TFZeigen::bsSkinSpeedButton2Click() {
    for (int g = 1; g <= Spiele; ++g)
        for (int k = 1; k <= 3; ++k) {
            PanTipps[g][k]->setText(QStringLiteral("???"));
            faerben(PanTipps[g][k], LSpArtCol[3], Schrift);
        }
    PBank->setText(QStringLiteral("Bänke:"));
    PZW->setText(QStringLiteral("ZW:"));
    PDW->setText(QStringLiteral("DW:"));
}

QImage TFZeigen::tippBild() {
    return panelFotoBild(P1, 0, 16);
}

void TFZeigen::BCheckstartClick() {
    PanelFoto(dialoge_, P1, LDatei->text(), 0, 16);
}

} // namespace ombrelo
