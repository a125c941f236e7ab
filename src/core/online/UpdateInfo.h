#pragma once
// The update-info file "verinfos.omb": 24-byte records, little-endian, no
// header; offset 0 the release date (double, unused), offset 8 the version as
// a length byte and 12 Windows-1252 characters, then 3 filler bytes. The last
// whole record counts; bytes after it are ignored.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ombrelo {

inline constexpr std::size_t UpdateInfoGroesse = 24;

struct UpdateInfo {
    double datum = 0;
    std::string version; // UTF-8
};

// The last whole record; nothing when the file holds none (shorter than 24
// bytes), which is a failed check, never an offer. A length byte above 12 is
// taken as 12.
std::optional<UpdateInfo> letzteUpdateInfo(std::span<const std::uint8_t> bytes);
// one record as the server writes it, for tests and fixtures
std::string updateInfoSatz(std::string_view version, double datum = 0);

// A new package is offered when the online version differs from the
// installed one in length or in any character: newer and older alike.
bool updateAngeboten(std::string_view online, std::string_view installiert);

namespace UpdateText {
inline constexpr std::string_view PruefungGescheitert = "Die Prüfung hat leider nicht geklappt.\n";
inline constexpr std::string_view KeinServer =
    "Es ist kein Server für die Update-Prüfung eingerichtet. Tragen Sie seine Adresse in der "
    "Datei \"optionen.ini\" im Abschnitt \"Online\" unter \"Server\" ein.\n\nIch breche ab.";
} // namespace UpdateText

// paths below the server's base address
inline constexpr std::string_view UpdateInfoPfad = "/downloads/verinfos.omb";
inline constexpr std::string_view UpdatePaketPfad = "/downloads/ombupdate.deb";
inline constexpr std::string_view NeuigkeitenPfad = "/neuigkeiten.html";

} // namespace ombrelo
