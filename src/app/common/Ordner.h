#pragma once
// The program's folders. The data folder follows $XDG_DATA_HOME (default
// ~/.local/share) + "Ombrelo/", so a test points it at a folder of its own.
// Every folder path ends with "/". The paths are taken from the environment
// on every call; the program never changes it, so they stay the same for a
// run.

#include <QString>

namespace ombrelo {

QString AnwPfad();    // the data folder
QString ShotPfad();   // screenshots
QString ScheinPfad(); // tip-row files
QString SpielPfad();  // matchday files
QString OpPfad();     // the options file and slider-position files

QString TempVerzeichnis(); // the system's temporary folder
QString TempFile();        // TempVerzeichnis + "tmp.tmp"

// Creates the data folder and its four subfolders, each only when missing,
// in the order data, shots, Spielscheine, Spieltage, Einstellungen. A folder
// that cannot be created is not reported: the file commands that need it say
// so themselves.
void ordnerAnlegen();

} // namespace ombrelo
