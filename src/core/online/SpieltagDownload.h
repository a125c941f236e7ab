#pragma once
// The matchday download's rules: which Saturdays can be asked for, the name
// the server gives each file, the path on the server, which answers count as
// a file, and the messages.

#include "model/Datum.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

// the first week the server holds
inline constexpr Kalendertag ErsterSpieltag{2021, 3, 13, 6};

// d itself when it is a Saturday, else the nearest earlier Saturday
Kalendertag LastSaturday(const Kalendertag& d);
// d moved by tage days (the weekday follows)
Kalendertag tageSpaeter(const Kalendertag& d, int tage);

// Every Saturday from ErsterSpieltag up to LastSaturday(heute), then the
// Saturday after that. The window preselects the last entry.
std::vector<Kalendertag> spieltagDaten(const Kalendertag& heute);

// "dd.MM.yyyy", whatever the user's locale
std::string datumText(const Kalendertag& d);
// "TT.MM.JJJJ" with two, two and four digits and a real date; nothing else
std::optional<Kalendertag> spieltagDatumLesen(std::string_view text);
bool gleicherTag(const Kalendertag& a, const Kalendertag& b);

// "ddmmyyyy.sptag", which is how the server names its files
std::string downloadName(const Kalendertag& d);
// the path below the server's base address
std::string spieltagPfad(const Kalendertag& d);

// The chosen Saturday at 00:00 is not earlier than now (a date value in days
// since 1899-12-30): the server may still get the file. On the Saturday
// itself this is false once the day has begun.
bool inZukunft(const Kalendertag& gewaehlt, double jetzt);

// An answer counts as a file only with a 2xx status and more than 3 bytes, so
// that an error page is never stored as a matchday.
bool antwortBrauchbar(int status, std::size_t bytes);

namespace DownloadText {
inline constexpr std::string_view KeineVerbindung =
    "Für den Download muss eine Verbindung zum Internet bestehen.\n\nIch breche ab.";
inline constexpr std::string_view NochKeineDaten =
    "Für den gewählten Spieltag sind noch keine Daten online. Versuchen Sie es bitte "
    "später noch einmal.";
inline constexpr std::string_view KeineAltenDaten =
    "Für weiter zurückliegende Spieltage sind keine Daten verfügbar.";
inline constexpr std::string_view KeinServer =
    "Es ist kein Server für den Download eingerichtet. Tragen Sie seine Adresse in der "
    "Datei \"optionen.ini\" im Abschnitt \"Online\" unter \"Server\" ein.\n\nIch breche ab.";
} // namespace DownloadText

// the message for a failed fetch, chosen by the date
std::string_view fehlschlagText(bool zukunft);

} // namespace ombrelo
