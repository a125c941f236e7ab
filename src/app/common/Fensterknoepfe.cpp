#include "app/common/Fensterknoepfe.h"

#include "app/common/Befehl.h"
#include "app/common/Einstellungen.h"
#include "app/common/TFHilfe.h"

#include <QPushButton>
#include <QStyle>

#include <string>

namespace ombrelo {

Fensterknoepfe fensterknoepfe(QWidget* fenster, Dialoge& dialoge, std::string_view name,
                              int hilfeKontext, const char* schliessenName) {
    Fensterknoepfe k;
    k.position =
        new QPushButton(fenster->style()->standardIcon(QStyle::SP_DialogSaveButton), {}, fenster);
    k.position->setObjectName(QStringLiteral("BPosition"));
    k.position->setToolTip(QStringLiteral("Fensterposition speichern"));
    k.hilfe = new QPushButton(QStringLiteral("?"), fenster);
    k.hilfe->setObjectName(QStringLiteral("BHilfe"));
    k.hilfe->setToolTip(QStringLiteral("Hilfe"));
    k.hilfe->setFixedWidth(k.position->sizeHint().width());
    k.schliessen = new QPushButton(QStringLiteral("Schließen"), fenster);
    k.schliessen->setObjectName(QString::fromLatin1(schliessenName));

    QObject::connect(
        k.position, &QPushButton::clicked, fenster, [fenster, &dialoge, name = std::string(name)] {
            befehl(fenster, dialoge,
                   [fenster, &name] { SavePosition(name, fenster->x(), fenster->y()); });
        });
    QObject::connect(k.hilfe, &QPushButton::clicked, fenster,
                     [hilfeKontext] { hilfeZeigen(hilfeKontext); });
    QObject::connect(k.schliessen, &QPushButton::clicked, fenster, &QWidget::close);
    return k;
}

} // namespace ombrelo
