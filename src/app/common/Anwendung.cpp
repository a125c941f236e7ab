#include "app/common/Anwendung.h"
#include "app/common/Text.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"

#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <exception>

namespace ombrelo {

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Ombrelo"));
    setApplicationVersion(programmVersion());
}

bool Anwendung::deutschLaden() {
    if (!qtDeutsch_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return installTranslator(&qtDeutsch_);
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis) {
    QString text;
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        text = fehlerText(std::current_exception());
    }
    if (dialoge_)
        dialoge_->programmFehler(activeWindow(), text);
    else
        std::fprintf(stderr, "Ombrelo: %s\n", qUtf8Printable(text));
    return false;
}

} // namespace ombrelo
