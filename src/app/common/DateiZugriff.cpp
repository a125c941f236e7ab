#include "app/common/DateiZugriff.h"

#include "app/common/Dialoge.h"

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

std::optional<QByteArray> dateiBytesLesenOderMelden(const QString& pfad, Dialoge& dialoge,
                                                    QWidget* eltern) {
    try {
        return dateiBytesLesen(pfad);
    } catch (const DateiFehler& e) {
        dialoge.fehler(eltern, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

std::span<const std::uint8_t> alsBytes(const QByteArray& daten) {
    return {reinterpret_cast<const std::uint8_t*>(daten.data()),
            static_cast<std::size_t>(daten.size())};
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

void dateiSicherSchreiben(const QString& pfad, const std::vector<std::uint8_t>& daten) {
    dateiSicherSchreiben(pfad, QByteArray(reinterpret_cast<const char*>(daten.data()),
                                          static_cast<qsizetype>(daten.size())));
}

QString ohneOrdner(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

} // namespace ombrelo
