#include "app/main/TFKal.h"

#include "app/common/Text.h"
#include "app/common/Uhr.h"

#include "app/common/Befehl.h"
#include "app/common/Einstellungen.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/TFHilfe.h"

#include <QCalendarWidget>
#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FKal";

QPushButton* symbolKnopf(const QString& name, QStyle::StandardPixmap bild, const QString& tipp,
                         QWidget* eltern) {
    auto* k = new QPushButton(eltern->style()->standardIcon(bild), QString(), eltern);
    k->setObjectName(name);
    k->setToolTip(tipp);
    k->setAutoDefault(false);
    return k;
}

} // namespace

TFKal::TFKal(Dialoge& dialoge, QWidget* eltern) : QWidget(eltern, Qt::Window), dialoge_(dialoge) {
    setObjectName(QStringLiteral("FKal"));
    setWindowTitle(fensterTitel());
    setAttribute(Qt::WA_DeleteOnClose);
    // Esc closes it, as a dialog would
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    Kalender = new QCalendarWidget;
    Kalender->setObjectName(QStringLiteral("Kalender"));
    Kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    Kalender->setFirstDayOfWeek(Qt::Monday);
    Kalender->setGridVisible(true);
    Kalender->setMinimumSize(330, 230);
    heuteHervorheben();

    auto* BPosition = symbolKnopf(QStringLiteral("BPosition"), QStyle::SP_DialogSaveButton,
                                  QStringLiteral("Fensterposition speichern"), this);
    auto* BHilfe = new QPushButton(QStringLiteral("?"));
    BHilfe->setObjectName(QStringLiteral("BHilfe"));
    BHilfe->setToolTip(QStringLiteral("Hilfe"));
    BHilfe->setAutoDefault(false);
    BHilfe->setFixedWidth(BPosition->sizeHint().width());
    auto* BClose = new QPushButton(QStringLiteral("Schließen"));
    BClose->setObjectName(QStringLiteral("BClose"));
    BClose->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addStretch(1);
    unten->addWidget(BClose);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(Kalender, 1);
    v->addLayout(unten);
    setFixedSize(sizeHint());

    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    connect(BPosition, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QPushButton::clicked, this, [] { hilfeZeigen(Hilfe::Kalender); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
}

void TFKal::heuteHervorheben() {
    QTextCharFormat heute = Kalender->dateTextFormat(Uhr::heute());
    heute.setFontWeight(QFont::Bold);
    heute.setForeground(QColor(0x0E, 0x61, 0xA5));
    heute.setBackground(QColor(0xFF, 0xE4, 0xA8));
    Kalender->setDateTextFormat(Uhr::heute(), heute);
}

} // namespace ombrelo
