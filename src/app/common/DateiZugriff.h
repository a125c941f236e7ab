#pragma once
// Reading and writing the program's record and settings files. Writes go
// through QSaveFile: a save that fails leaves the old file whole.

#include "model/ReihenDatei.h" // DateiFehler: what() is the message for the user

#include <QByteArray>
#include <QString>

#include <optional>

namespace ombrelo {

// The whole file; nothing when it does not exist. Throws DateiFehler when
// it exists but cannot be read.
std::optional<QByteArray> dateiBytesLesen(const QString& pfad);

// Creates or replaces the file with the data. Throws DateiFehler, and the
// old file stays as it was, when the file cannot be written.
void dateiSicherSchreiben(const QString& pfad, const QByteArray& daten);

// The name without the folder.
QString ohneOrdner(const QString& pfad);

} // namespace ombrelo
