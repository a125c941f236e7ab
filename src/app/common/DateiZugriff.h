#pragma once
// Reading and writing the program's record and settings files. Writes go
// through QSaveFile: a save that fails leaves the old file whole.

#include "rows/ReihenDatei.h" // DateiFehler: what() is the message for the user

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace ombrelo {

class Dialoge;

// The whole file; nothing when it does not exist. Throws DateiFehler when
// it exists but cannot be read.
std::optional<QByteArray> dateiBytesLesen(const QString& pfad);

// As dateiBytesLesen, but a file that cannot be read is shown as an error over
// eltern and gives nothing, as a missing one does.
std::optional<QByteArray> dateiBytesLesenOderMelden(const QString& pfad, Dialoge& dialoge,
                                                    QWidget* eltern);

// The file's bytes as the core's record readers take them.
std::span<const std::uint8_t> alsBytes(const QByteArray& daten);

// Creates or replaces the file with the data. Throws DateiFehler, and the
// old file stays as it was, when the file cannot be written.
void dateiSicherSchreiben(const QString& pfad, const QByteArray& daten);
// the same for a record the core wrote
void dateiSicherSchreiben(const QString& pfad, const std::vector<std::uint8_t>& daten);

// The name without the folder.
QString ohneOrdner(const QString& pfad);

} // namespace ombrelo
