#pragma once
// The one rule by which the program opens a file, whoever asks (start-up
// paths, file dialogs, the command line): only a regular file, after
// following links, is opened, so a FIFO, a terminal or a device like
// /dev/zero can neither block nor flood the program. A record of fixed size
// is read up to its size only; a text is read up to a limit and refused
// above it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrelo {

// A file that exists but is not read; what() is the message for the user.
struct DateiFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Generous for real row files (a million rows take about 30 MB).
inline constexpr std::uintmax_t TextGrenze = 512ULL * 1024 * 1024;

enum class DateiZustand {
    Lesbar,     // a regular file within the limit
    Fehlt,      // nothing at the path
    KeineDatei, // a folder, FIFO, device, socket, or a status that cannot be taken
    ZuGross,    // a regular file above the limit
};

// Looks at the path without opening it.
DateiZustand dateiPruefen(const std::string& pfad, std::uintmax_t grenze = TextGrenze);

// The whole file; nothing when it does not exist. DateiFehler when it is no
// regular file, cannot be read or is larger than grenze.
std::optional<std::string> textDateiLesen(const std::string& pfad,
                                          std::uintmax_t grenze = TextGrenze);

// The first bytes bytes of the file (fewer when it is shorter); nothing when
// it does not exist. DateiFehler when it is no regular file or cannot be
// read. The rest of a longer file is never read.
std::optional<std::string> dateiAnfangLesen(const std::string& pfad, std::size_t bytes);

// The path as a message can show it: bytes that are no UTF-8 become U+FFFD,
// line breaks, tabs and other control characters are written as \n, \r, \t,
// \xNN, so that a file name cannot break or forge the text around it.
std::string dateiNameSicher(std::string_view pfad);

// "Die Datei "pfad" kann nicht gelesen werden." + the usual closing line
std::string dateiUnlesbarMeldung(std::string_view pfad);
// "Die Datei "pfad" ist größer als 512 MB ..." + the usual closing line
std::string dateiZuGrossMeldung(std::string_view pfad, std::uintmax_t grenze = TextGrenze);

// The system's reason for a failed read or write in German words, for the
// common cases (no space, no permission, read-only, folder missing, ...);
// anything else is "ein Ein- oder Ausgabefehler (Nummer n)".
std::string ioGrund(std::error_code grund);
// "Die Datei "pfad" kann nicht geschrieben werden: " + ioGrund + closing line;
// without a reason (code 0) the sentence ends after "werden".
std::string dateiUnschreibbarMeldung(std::string_view pfad, std::error_code grund);

} // namespace ombrelo
