#include "Ausgabe.h"

#include <cerrno>
#include <charconv>
#include <unistd.h>

namespace ombrelo::cli {

std::string schreibGrund(int e) {
    switch (e) {
    case ENOSPC:
        return "Auf dem Datenträger ist kein Platz mehr frei.";
    case EDQUOT:
        return "Das Speicherkontingent auf dem Datenträger ist erschöpft.";
    case EFBIG:
        return "Die Datei würde zu groß.";
    case EPIPE:
        return "Das Programm, das die Ausgabe lesen sollte, hat sie geschlossen.";
    case EBADF:
        return "Die Standardausgabe ist nicht zum Schreiben geöffnet.";
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case EIO:
        return "Beim Schreiben ist ein Ein-/Ausgabefehler aufgetreten.";
    default:
        return "Das System meldet den Fehler Nummer " + std::to_string(e) + ".";
    }
}

Ausgabe& Ausgabe::operator<<(std::int64_t n) {
    char z[24];
    const auto [ende, fehler] = std::to_chars(z, z + sizeof z, n);
    (void)fehler; // 24 bytes hold every 64-bit number
    puffer_.append(z, ende);
    return *this;
}

void Ausgabe::leeren() {
    const char* p = puffer_.data();
    std::size_t rest = puffer_.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd_, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : EIO;
            puffer_.clear();
            throw AusgabeFehler("Die Ausgabe konnte nicht vollständig geschrieben werden. " +
                                schreibGrund(e) + "\n\nIch breche ab.");
        }
        p += n;
        geschrieben_ = true;
        rest -= static_cast<std::size_t>(n);
    }
    puffer_.clear();
}

void Ausgabe::abschliessen() {
    leeren();
    // Some file systems (NFS) report a lost write only at close.
    if (::close(fd_) != 0 && errno != EINTR && !(errno == EBADF && !geschrieben_))
        throw AusgabeFehler("Die Ausgabe konnte nicht vollständig geschrieben werden. " +
                            schreibGrund(errno) + "\n\nIch breche ab.");
}

} // namespace ombrelo::cli
