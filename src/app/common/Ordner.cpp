#include "app/common/Ordner.h"

#include <QDir>

namespace ombrelo {
namespace {

QString mitSchraegstrich(QString pfad) {
    if (!pfad.endsWith(QLatin1Char('/'))) pfad += QLatin1Char('/');
    return pfad;
}

} // namespace

QString AnwPfad() {
    // a relative XDG_DATA_HOME is to be ignored, as the base-directory rules say
    QString basis = qEnvironmentVariable("XDG_DATA_HOME");
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/share");
    return mitSchraegstrich(basis) + QStringLiteral("Ombrelo/");
}

QString ShotPfad() {
    return AnwPfad() + QStringLiteral("shots/");
}
QString ScheinPfad() {
    return AnwPfad() + QStringLiteral("Spielscheine/");
}
QString SpielPfad() {
    return AnwPfad() + QStringLiteral("Spieltage/");
}
QString OpPfad() {
    return AnwPfad() + QStringLiteral("Einstellungen/");
}

QString TempVerzeichnis() {
    return mitSchraegstrich(QDir::tempPath());
}
QString TempFile() {
    return TempVerzeichnis() + QStringLiteral("tmp.tmp");
}

void ordnerAnlegen() {
    for (const QString& ordner : {AnwPfad(), ShotPfad(), ScheinPfad(), SpielPfad(), OpPfad()})
        if (!QDir(ordner).exists()) QDir().mkpath(ordner);
}

} // namespace ombrelo
