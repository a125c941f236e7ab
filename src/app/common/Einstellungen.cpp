#include "app/common/Einstellungen.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Ordner.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QThread>

#include <string>

namespace ombrelo {
namespace {

OptionenDatei ausBytes(const QByteArray& bytes) {
    return OptionenDatei(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A write takes milliseconds: a lock held this long belongs to an instance
// that hangs or died without removing it (a dead one is noticed at once).
constexpr int SperreVeraltet = 10'000;
constexpr int SperreWarten = 5'000;

// Polls often: QLockFile's own waiting doubles its pauses from 100 ms on and
// so misses the short gaps another instance leaves between two writes.
bool sperren(QLockFile& sperre) {
    const QDeadlineTimer frist(SperreWarten);
    while (!sperre.tryLock(0)) {
        if (sperre.error() != QLockFile::LockFailedError || frist.hasExpired()) return false;
        QThread::msleep(2);
    }
    return true;
}

std::string sperreMeldung(const QString& pfad, QLockFile::LockError fehler) {
    const std::string datei = lokalerPfad(pfad);
    if (fehler == QLockFile::LockFailedError)
        return "Die Einstellungsdatei \"" + dateiNameSicher(datei) +
               "\" wird gerade von einem anderen Ombrelo geändert; die Einstellung wird nicht "
               "gespeichert.\n\nIch breche erst einmal ab.";
    return "Die Sperrdatei \"" + dateiNameSicher(datei + ".lock") +
           "\" kann nicht angelegt werden; die Einstellung wird nicht gespeichert.\n\n"
           "Ich breche erst einmal ab.";
}

} // namespace

QString optionenPfad() {
    return OpPfad() + QStringLiteral("optionen.ini");
}

std::optional<OptionenDatei> optionenLesen() {
    try {
        if (const std::optional<QByteArray> bytes = dateiBytesLesen(optionenPfad()))
            return ausBytes(*bytes);
    } catch (const DateiFehler&) {
    }
    return std::nullopt;
}

void optionenAendern(const std::function<void(OptionenDatei&)>& aendern) {
    const QString pfad = optionenPfad();
    // the folder is made at start-up; it may have gone since
    QDir().mkpath(OpPfad());
    // Another instance of the program may be changing the file right now:
    // without the lock one of the two writes would be lost.
    QLockFile sperre(pfad + QStringLiteral(".lock"));
    sperre.setStaleLockTime(SperreVeraltet);
    if (!sperren(sperre)) throw DateiFehler(sperreMeldung(pfad, sperre.error()));
    const std::optional<QByteArray> bytes = dateiBytesLesen(pfad);
    OptionenDatei datei = bytes ? ausBytes(*bytes) : OptionenDatei();
    aendern(datei);
    const std::string text = datei.text();
    dateiSicherSchreiben(pfad, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void SavePosition(std::string_view fenster, int links, int oben) {
    optionenAendern([&](OptionenDatei& d) { d.setzePosition(fenster, links, oben); });
}

FensterPosition positionLesen(std::string_view fenster) {
    const std::optional<OptionenDatei> datei = optionenLesen();
    return datei ? datei->position(fenster) : positionStandard(fenster);
}

} // namespace ombrelo
