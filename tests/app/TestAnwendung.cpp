#include "TestAnwendung.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace ombrelo {

void testUmgebungVorbereiten() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // a window test never reads or writes the user's own data folder; tests
    // that need a fresh one per case set their own
    static QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
}

void testAnwendungEinrichten(Anwendung&) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace ombrelo
