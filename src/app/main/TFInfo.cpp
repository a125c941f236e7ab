#include "app/main/TFInfo.h"
#include "app/common/Text.h"

#include "app/common/Befehl.h"
#include "app/common/Einstellungen.h"
#include "app/common/Ressourcen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FInfo";

QPixmap symbol(int kante) {
    QPixmap p(kante, kante);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(QStringLiteral(":/ombrelo.svg")).render(&m, QRectF(0, 0, kante, kante));
    return p;
}

QLabel* text(const QString& name, const QString& inhalt) {
    auto* l = new QLabel(inhalt);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    l->setOpenExternalLinks(true);
    return l;
}

} // namespace

TFInfo::TFInfo(Dialoge& dialoge, QWidget* eltern) : QWidget(eltern, Qt::Window), dialoge_(dialoge) {
    ressourcenLaden();
    setObjectName(QStringLiteral("FInfo"));
    setWindowTitle(fensterTitel());
    setAttribute(Qt::WA_DeleteOnClose);
    // Esc closes it, as a dialog would
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto* bild = new QLabel;
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setPixmap(symbol(96));
    bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = text(QStringLiteral("LName"), QStringLiteral("Ombrelo"));
    QFont gross = name->font();
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    name->setFont(gross);
    auto* version =
        text(QStringLiteral("LVersion"), QStringLiteral("Version ") + programmVersion());
    auto* zweck = text(
        QStringLiteral("LZweck"),
        QStringLiteral("Tippreihen für die 13er Wette: Ombrelo erzeugt Tippreihen nach Ihren "
                       "Slider-Einstellungen, bildet Voll-, VEW- und Spezialsysteme, filtert "
                       "und führt Tippreihen zusammen, wertet sie gegen die Ergebnisse aus und "
                       "druckt sie auf Spielscheine."));
    auto* lizenz =
        text(QStringLiteral("LLizenz"),
             QStringLiteral("Ombrelo wird unter der GNU General Public License, Version 3 oder "
                            "später, weitergegeben. Für das Programm besteht keinerlei "
                            "Gewährleistung."));
    auto* qt =
        text(QStringLiteral("LQt"),
             QStringLiteral("Die Fenster sind mit Qt %1 gebaut. Qt steht unter der GNU Lesser "
                            "General Public License, Version 3.")
                 .arg(QLatin1String(qVersion())));

    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(8);
    rechts->addWidget(name);
    rechts->addWidget(version);
    rechts->addSpacing(4);
    rechts->addWidget(zweck);
    rechts->addWidget(lizenz);
    rechts->addWidget(qt);
    rechts->addStretch(1);

    auto* oben = new QHBoxLayout;
    oben->setSpacing(16);
    oben->addWidget(bild, 0, Qt::AlignTop);
    oben->addLayout(rechts, 1);

    auto* BPosition =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    BPosition->setObjectName(QStringLiteral("BPosition"));
    BPosition->setToolTip(QStringLiteral("Fensterposition speichern"));
    BPosition->setAutoDefault(false);
    auto* BClose = new QPushButton(QStringLiteral("Schließen"));
    BClose->setObjectName(QStringLiteral("BClose"));
    BClose->setDefault(true);
    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addStretch(1);
    unten->addWidget(BClose);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 12);
    v->addLayout(oben, 1);
    v->addLayout(unten);
    setFixedWidth(520);
    setFixedHeight(heightForWidth(520) > 0 ? heightForWidth(520) : sizeHint().height());

    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    connect(BPosition, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace ombrelo
