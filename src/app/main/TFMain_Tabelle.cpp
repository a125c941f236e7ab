// The row table's own commands: its colouring, the four sorts and emptying it.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Farbe.h"
#include "app/common/ReihenModell.h"
#include "app/common/Tabellen.h"
#include "app/common/VerteilungsModell.h"
#include "rows/Sortierung.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace ombrelo {
namespace {

// rows of an emptied table
constexpr int LeereReihen = 24;

bool zelleLeer(const ReihenTabelle& t, int r, int spalte) {
    return r > t.zeilen() || t.leer(r, spalte);
}

// The buttons and the marking share rows with labels and keep their height,
// so the window does not grow.
int zeilenHoehe() {
    return QLabel(QStringLiteral("Tippreihen:")).sizeHint().height();
}

} // namespace

QWidget* TFMain::tabellenKnoepfeBauen() {
    auto* leiste = new QWidget;
    leiste->setObjectName(QStringLiteral("PSortieren"));
    auto* h = new QHBoxLayout(leiste);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto knopf = [&](const char* name, const char* text, const char* tipp,
                     void (TFMain::*befehl)()) {
        auto* k = new QToolButton;
        k->setObjectName(QString::fromUtf8(name));
        k->setText(QString::fromUtf8(text));
        k->setToolTip(QString::fromUtf8(tipp));
        k->setFixedHeight(zeilenHoehe());
        verbinde(k, befehl);
        h->addWidget(k);
        return k;
    };
    BSortier14 = knopf("BSortier14", "Ri ↓", "Nach Richtigen sortieren", &TFMain::BSortier14Click);
    BSortier15 = knopf("BSortier15", "Ch ↓", "Nach Chancen sortieren", &TFMain::BSortier15Click);
    bsSkinSpeedButton8 = knopf("bsSkinSpeedButton8", "Nr ↑", "Ursprüngliche Reihenfolge",
                               &TFMain::bsSkinSpeedButton8Click);
    bsSkinSpeedButton9 = knopf("bsSkinSpeedButton9", "QF ↑", "Nach Quotenfaktor sortieren",
                               &TFMain::bsSkinSpeedButton9Click);
    h->addSpacing(6);
    // a picture would not fit the row's height
    BGridDel = knopf("BGridDel", "✕", "Tabelle leeren", &TFMain::BGridDelClick);
    return leiste;
}

QWidget* TFMain::markierungBauen() {
    auto* gruppe = new QWidget;
    gruppe->setObjectName(QStringLiteral("RGMark"));
    auto* h = new QHBoxLayout(gruppe);
    h->setContentsMargins(0, 0, 0, 0);
    RGMark = new QButtonGroup(this);
    const char* punkte[] = {"Bänke und ZW", "Tendenz A B C"};
    for (int i = 0; i < 2; ++i) {
        auto* k = new QRadioButton(QString::fromUtf8(punkte[i]));
        k->setObjectName(QStringLiteral("RGMark%1").arg(i));
        RGMark->addButton(k, i);
        h->addWidget(k);
    }
    RGMark->button(0)->setChecked(true);
    gruppe->setFixedHeight(zeilenHoehe());
    connect(RGMark, &QButtonGroup::idClicked, this,
            [this] { ausfuehren([this] { RGMarkClick(); }); });
    return gruppe;
}

// The rank and chance counts keep their colours when their text changes.
void TFMain::rangGitterFaerben() {
    for (QTableWidget* gitter : {GRi, GCha})
        for (int c = 1; c <= 4; ++c) {
            const ZellStil stil = RangZellstil(c);
            QTableWidgetItem* zelle = gitter->item(0, c);
            zelle->setBackground(qFarbe(*stil.hintergrund));
            zelle->setForeground(qFarbe(stil.text));
            QFont schrift = gitter->font();
            schrift.setBold(stil.fett);
            zelle->setFont(schrift);
        }
}

FarbKontext TFMain::farbKontext() const {
    FarbKontext k;
    if (RGMark && RGMark->checkedId() == 1) k.markierung = Markierung::TendenzABC;
    k.struktur = lauf_.lagen[LageTabelle];
    // the result boxes of the evaluation panel
    const ErgebnisEingaben e = ergebnisEingaben();
    for (int g = 1; g <= Spiele; ++g) {
        k.ergebnis[g] = e[g].text;
        k.beendet[g] = e[g].beendet;
    }
    k.TendM = lauf_.TendM;
    return k;
}

void TFMain::RGMarkClick() {
    G1->viewport()->update();
}

// Sorts whole rows in one model reset. True when the order was changed; the
// rows as cell sets then no longer follow the table, and the evaluation
// builds them again.
bool TFMain::sortieren(int spalte, bool absteigend, bool dezimal) {
    WarteCursor warten;
    bool sortiert = false;
    g1Modell_->aendern([&](ReihenTabelle& t) {
        sortiert = dezimal ? GridSortierungDezi(t, spalte, absteigend)
                           : GridSortierung(t, spalte, absteigend);
    });
    if (sortiert) lauf_.TippM.clear();
    return sortiert;
}

// The flags are set once the sort went through, so a cell that is no number
// does not leave the evaluation re-sorting into the same error.
void TFMain::BSortier14Click() {
    if (zelleLeer(lauf_.G1, 1, ReihenTabelle::SpalteRi)) return;
    sortieren(ReihenTabelle::SpalteRi, true, false);
    lauf_.sortiert14 = true;
    lauf_.sortiert15 = false;
}

void TFMain::BSortier15Click() {
    if (zelleLeer(lauf_.G1, 1, ReihenTabelle::SpalteChance)) return;
    sortieren(ReihenTabelle::SpalteChance, true, false);
    lauf_.sortiert15 = true;
    lauf_.sortiert14 = false;
}

// Back to the order the rows were produced in: by row number.
void TFMain::bsSkinSpeedButton8Click() {
    lauf_.sortiert14 = false;
    lauf_.sortiert15 = false;
    if (zelleLeer(lauf_.G1, 1, ReihenTabelle::SpalteNr)) return;
    sortieren(ReihenTabelle::SpalteNr, false, false);
}

void TFMain::bsSkinSpeedButton9Click() {
    if (zelleLeer(lauf_.G1, 1, ReihenTabelle::SpalteQF)) return;
    sortieren(ReihenTabelle::SpalteQF, false, true);
}

void TFMain::BGridDelClick() {
    Struktur& lage = lauf_.lagen[LageTabelle];
    lage.leeren();
    // the display shows the cleared structure when it follows the rows
    if (strukturQuelle() == 1)
        strukturZahlenZeigen(lage.baenke(), lage.zweiwege(), lage.dreiwege());
    g1Modell_->aendern([](ReihenTabelle& t) {
        t.leeren(LeereReihen);
        t.nummerieren();
    });
    LDatei->clear();
    LReihen->clear();
    lauf_.TippM.clear();
    rangGitterLeeren(GRi);
    rangGitterLeeren(GCha);
    // the counts describe the table's rows, of which there are none
    lauf_.anz102Real = {};
    verteilungZeigen(lauf_.anz102Real);
}

} // namespace ombrelo
