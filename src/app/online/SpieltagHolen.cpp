/*
 * Fetches the matchday file for a date. It checks the server address and the connection first,
 * then lets Abruf fetch the file, and turns Abruf's outcome into a SpieltagHolenErgebnis with the
 * message to show.
 */
#include "app/online/SpieltagHolen.h"

#include "app/online/Abruf.h"
#include "online/SpieltagDownload.h"

#include <QDir>

namespace ombrelo {

namespace {
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

bool SpTagDownload(Abruf& abruf, const Kalendertag& datum, double jetzt, const QString& ordner,
                   bool verbunden, std::function<void(const SpieltagHolenErgebnis&)> fertig) {
    // While a transfer runs, the call is refused and fertig is not called.
    if (abruf.laeuft()) return false;
    const QString basis = serverAdresse();
    // An address problem or a missing connection calls fertig at once with nichtAbgerufen set, and
    // the call returns true.
    if (const QString m = serverMeldung(basis, qs(DownloadText::KeinServer)); !m.isEmpty()) {
        fertig({false, true, false, m, {}});
        return true;
    }
    if (!verbunden) {
        fertig({false, true, false, qs(DownloadText::KeineVerbindung), {}});
        return true;
    }
    QDir().mkpath(ordner);
    const QString datei = QDir(ordner).filePath(QString::fromStdString(downloadName(datum)));
    // Whether the date lies in the future is decided now and copied into the callback, which later
    // picks the failure message with it.
    const bool zukunft = inZukunft(datum, jetzt);
    const QUrl url = serverUrl(basis, QString::fromStdString(spieltagPfad(datum)));
    // The callback runs after this function has returned, so it captures fertig, datei and zukunft
    // by value.
    return abruf.holen(url, datei, [=](const Abruf::Ergebnis& e) {
        switch (e.ausgang) {
        case Abruf::Ausgang::Gespeichert:
            fertig({true, false, false, {}, datei});
            break;
        case Abruf::Ausgang::KeineDaten:
            fertig({false, false, false, qs(fehlschlagText(zukunft)), datei});
            break;
        case Abruf::Ausgang::Schreibfehler:
            fertig({false, false, true, e.meldung, datei});
            break;
        }
    });
}

} // namespace ombrelo
