#include "app/common/DateiZugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ombrelo {

std::optional<QByteArray> dateiBytesLesen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists()) return std::nullopt;
    QFile f(pfad);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        throw DateiFehler(dateiUnlesbarMeldung(pfad.toStdString()));
    QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw DateiFehler(dateiUnlesbarMeldung(pfad.toStdString()));
    return daten;
}

void dateiSicherSchreiben(const QString& pfad, const QByteArray& daten) {
    QSaveFile f(pfad);
    const bool ok =
        f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size() && f.flush() && f.commit();
    if (!ok) {
        const QString grund = f.errorString();
        f.cancelWriting();
        throw DateiFehler(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).\n\n"
                                         "Ich breche erst einmal ab.")
                              .arg(pfad, grund)
                              .toStdString());
    }
}

QString ohneOrdner(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

} // namespace ombrelo
