// The row table's own commands: its colouring, the four sorts and emptying it.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Farbe.h"
#include "app/common/Tabellen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace ombrelo {
namespace {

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

void TFMain::RGMarkClick() {
    lauf_.markierungSetzen(RGMark->checkedId() == 1 ? Markierung::TendenzABC
                                                    : Markierung::BaenkeUndZW);
}

void TFMain::BSortier14Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Richtige);
}

void TFMain::BSortier15Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Chancen);
}

// Back to the order the rows were produced in: by row number.
void TFMain::bsSkinSpeedButton8Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Nummer);
}

void TFMain::bsSkinSpeedButton9Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Quotenfaktor);
}

void TFMain::BGridDelClick() {
    lauf_.leeren();
}

} // namespace ombrelo
