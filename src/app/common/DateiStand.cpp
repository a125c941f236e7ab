#include "app/common/DateiStand.h"

#include "app/common/DateiZugriff.h"

#include <QFileInfo>

namespace ombrelo {

DateiStand DateiStand::merken(const QString& pfad, const QByteArray& inhalt) {
    const QFileInfo info(pfad);
    DateiStand s;
    s.gemerkt_ = info.exists();
    s.groesse_ = info.size();
    s.zeit_ = info.lastModified();
    s.inhalt_ = inhalt;
    return s;
}

bool DateiStand::geaendert(const QString& pfad) const {
    if (!gemerkt_) return false;
    const QFileInfo info(pfad);
    if (!info.exists()) return false;
    if (info.size() != groesse_ || info.lastModified() != zeit_) return true;
    if (inhalt_.isEmpty()) return false;
    // The same size within the same clock tick is no proof on file systems
    // with coarse times: compare the bytes as well. A file that cannot be
    // read any more counts as changed.
    try {
        const std::optional<QByteArray> jetzt =
            dateiBytesLesen(pfad, static_cast<std::size_t>(inhalt_.size()));
        return !jetzt || *jetzt != inhalt_;
    } catch (const DateiFehler&) {
        return true;
    }
}

QString geaendertFrage(const QString& pfad) {
    return QStringLiteral("Die Datei \"%1\" wurde seit dem Einlesen verändert. "
                          "Trotzdem überschreiben?")
        .arg(pfadSicher(pfad));
}

} // namespace ombrelo
