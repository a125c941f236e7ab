#include "TestAnwendung.h"

#include <QLocale>

namespace ombrelo {

void testUmgebungVorbereiten() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

void testAnwendungEinrichten(Anwendung&) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace ombrelo
