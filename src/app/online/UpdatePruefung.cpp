/*
 * Checks for a newer version without a window. updatePruefen refuses while the Abruf is busy,
 * answers at once with the server's own message when serverMeldung gives one, and otherwise
 * fetches the update-info file into the data folder. Its callback reads the stored file and
 * reports the version of the last record; a failed transfer, an unreadable file, no record or any
 * thrown std::exception all end in the same "check failed" text.
 */
#include "app/online/UpdatePruefung.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Ordner.h"
#include "app/online/Abruf.h"
#include "online/UpdateInfo.h"

#include <QFile>

namespace ombrelo {

namespace {
// Converts by explicit length, so the view needs no terminating zero.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

QString updateInfoDatei() {
    return AnwPfad() + QStringLiteral("verinfos.omb");
}

QString updatePaketDatei() {
    return AnwPfad() + QStringLiteral("update.deb");
}

bool updatePruefen(Abruf& abruf, std::function<void(const UpdatePruefungErgebnis&)> fertig) {
    if (abruf.laeuft()) return false;
    const QString basis = serverAdresse();
    // With a server message the callback runs right here, before the function returns true.
    if (const QString m = serverMeldung(basis, qs(UpdateText::KeinServer)); !m.isEmpty()) {
        fertig({false, {}, m});
        return true;
    }
    const QString datei = updateInfoDatei();
    QFile::remove(datei); // an answer from an earlier check never counts
    // The return value is holen's own answer.
    return abruf.holen(serverUrl(basis, qs(UpdateInfoPfad)), datei,
                       [datei, fertig](const Abruf::Ergebnis& e) {
                           const QString gescheitert = qs(UpdateText::PruefungGescheitert);
                           if (e.ausgang != Abruf::Ausgang::Gespeichert)
                               return fertig({false, {}, gescheitert});
                           try {
                               const std::optional<QByteArray> bytes = dateiBytesLesen(datei);
                               const std::optional<UpdateInfo> info =
                                   bytes ? letzteUpdateInfo(alsBytes(*bytes)) : std::nullopt;
                               if (!info) return fertig({false, {}, gescheitert});
                               fertig({true, QString::fromStdString(info->version), {}});
                           } catch (const std::exception&) {
                               fertig({false, {}, gescheitert});
                           }
                       });
}

} // namespace ombrelo
