#pragma once
// The options file "optionen.ini" in the settings folder (OpPfad). It is
// opened for every read and every write and closed right after; nothing of it
// is kept in memory, so every window sees what the others wrote. Texts are
// stored as UTF-8.

#include "model/Datei.h" // DateiFehler
#include "model/Optionen.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

namespace ombrelo {

QString optionenPfad();

// The file as it is now; nothing when there is none. A file that cannot be
// read counts as missing here, so its defaults apply.
std::optional<OptionenDatei> optionenLesen();

// Reads the file (an empty one when there is none), lets aendern change it
// and writes it back through QSaveFile, all under the lock file
// "optionen.ini.lock", so that two instances of the program never lose each
// other's settings. Throws DateiFehler when the lock cannot be had within a
// few seconds, or when the file exists but cannot be read (it would be lost)
// or cannot be written.
void optionenAendern(const std::function<void(OptionenDatei&)>& aendern);

// "Position"/fenster + "-left", "-top"
void SavePosition(std::string_view fenster, int links, int oben);
// the stored position, else the window's default
FensterPosition positionLesen(std::string_view fenster);

} // namespace ombrelo
