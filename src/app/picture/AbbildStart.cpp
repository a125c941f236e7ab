/*
 * Wires the picture features into a finished main window. abbildAnbringen creates FZeigen as the
 * main window's child, sends its structure to the LageAbbild layer of the run, and adds three
 * buttons to widgets it looks up by object name; each addition is skipped when its widgets are not
 * found. The table and span buttons take their screenshots through PanelFoto and PanelFoto2.
 */
#include "app/picture/AbbildStart.h"

#include "app/common/Bildchen.h"
#include "app/common/Starter.h"
#include "app/main/TFMain.h"
#include "app/picture/AbbildSymbole.h"
#include "app/picture/Foto.h"
#include "app/picture/TFZeigen.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace ombrelo {
namespace {

QToolButton* kamera(const char* name, const char* tipp) {
    auto* k = new QToolButton;
    k->setObjectName(QString::fromUtf8(name));
    k->setToolTip(QString::fromUtf8(tipp));
    k->setText(QString::fromUtf8(tipp));
    k->setIcon(kameraSymbol());
    k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    k->setAutoRaise(true);
    return k;
}

} // namespace

TFZeigen* abbildAnbringen(TFMain& fmain, Dialoge& dialoge) {
    auto* FZeigen = new TFZeigen(dialoge, &fmain);
    Lauf& lauf = fmain.lauf();
    // lauf is captured by reference, so it must outlive every call of FZeigen's callback.
    FZeigen->beiStruktur = [&lauf](const Struktur& s) { lauf.lageSetzen(LageAbbild, s); };

    // "Abbild des Tipps" on the tool bar
    if (auto* leiste = fmain.findChild<QToolBar*>(QStringLiteral("ToolBar1"))) {
        auto* BFZeigen = new QToolButton;
        BFZeigen->setObjectName(QStringLiteral("BFZeigen"));
        BFZeigen->setText(QStringLiteral("Abbild des Tipps"));
        BFZeigen->setToolTip(BFZeigen->text());
        BFZeigen->setAutoRaise(true);
        leiste->addSeparator();
        leiste->addWidget(BFZeigen);
        QObject::connect(BFZeigen, &QToolButton::clicked, FZeigen, [FZeigen] {
            // fensterStarten gets the window's name and a factory that returns the one FZeigen
            // made above, so no second window is created.
            fensterStarten(FZeigen->objectName(), [FZeigen] { return FZeigen; });
        });
    }

    // the row table's picture, beside the sorting buttons
    auto* tabelle = fmain.findChild<QWidget*>(QStringLiteral("PTabelle"));
    auto* sortieren = fmain.findChild<QWidget*>(QStringLiteral("PSortieren"));
    auto* quelle = fmain.findChild<QLabel*>(QStringLiteral("LDatei"));
    if (tabelle && sortieren && sortieren->layout()) {
        QToolButton* k = kamera("bsSkinSpeedButton7", "Abbild der Tabelle");
        k->setFixedHeight(sortieren->sizeHint().height());
        sortieren->layout()->addWidget(k);
        QObject::connect(k, &QToolButton::clicked, &fmain, [&dialoge, tabelle, quelle] {
            // The whole table with no rows cut and the mark 36 pixels above the bottom; the
            // caption is the file label's text, or empty without that label.
            PanelFoto(dialoge, tabelle, quelle ? quelle->text() : QString(), 0, 36);
        });
    }

    // the span's picture, in the span panel's header; the button hides
    // while the picture is taken
    auto* spanne = fmain.findChild<QFrame*>(QStringLiteral("PQRange"));
    auto* spalten = spanne ? qobject_cast<QBoxLayout*>(spanne->layout()) : nullptr;
    if (spalten && spalten->count() > 0) {
        // The header, the span layout's first item, moves into a new row with the camera button,
        // and the row goes back to position 0, so the header keeps its place.
        QWidget* kopf = spalten->itemAt(0)->widget();
        auto* zeile = new QHBoxLayout;
        zeile->setContentsMargins(0, 0, 0, 0);
        spalten->removeWidget(kopf);
        zeile->addWidget(kopf, 1);
        QToolButton* BFoto2 = kamera("BFoto2", "Abbild der Quotenfaktor-Spanne");
        // as high as the header's text: the span panel keeps its height
        const int hoehe = kopf->sizeHint().height();
        // For example, a 17-pixel header gives a 21 x 17 button with a 15 x 15 icon.
        BFoto2->setFixedSize(hoehe + 4, hoehe);
        BFoto2->setIconSize(QSize(hoehe - 2, hoehe - 2));
        zeile->addWidget(BFoto2);
        spalten->insertLayout(0, zeile);
        QObject::connect(BFoto2, &QToolButton::clicked, &fmain, [&dialoge, spanne, BFoto2] {
            BFoto2->hide();
            // The button is hidden so it does not appear in the picture. cutRight -1 widens the
            // picture by one column, and because it is negative the picture window opens without
            // quality controls.
            PanelFoto2(dialoge, spanne, QStringLiteral("Quotenfaktor-Spanne"), -1, 75, 35);
            BFoto2->show();
        });
    }
    return FZeigen;
}

} // namespace ombrelo
