#pragma once
// Tip-row text files (".txt", comma-separated) and CSV files (".csv",
// semicolon-separated): reading them into a row table and writing a table's
// rows 1..n, columns 1..13. Files hold 8-bit Windows-1252 text with CR LF line
// ends; the table holds UTF-8.

#include "model/Datei.h" // DateiFehler, dateiUnlesbarMeldung
#include "rows/ReihenTabelle.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

enum class TextKodierung { Ansi, Utf8, Utf16LE, Utf16BE };

// A byte-order mark decides; without one the text is Windows-1252.
TextKodierung textKodierung(std::string_view bytes);
// The bytes as UTF-8, the byte-order mark dropped.
std::string textDekodieren(std::string_view bytes);
// Lines end at CR LF, CR or LF; a line end at the very end opens no new line.
std::vector<std::string_view> textZeilen(std::string_view text);

// One line read as a comma list, at most maxFelder fields (the rest dropped):
// blanks and control characters before a field are skipped; an unquoted field
// ends at a comma, a blank or a control character; a field that starts with a
// double quote runs to the closing one ("" inside stands for one); a comma
// right after a comma gives an empty field, a comma that ends the line a final
// empty one. A line of blanks has no field.
std::vector<std::string> kommaListe(std::string_view zeile, std::size_t maxFelder = SIZE_MAX);

// True when the extension of the name, in lower case, is ".csv".
bool istCsvDatei(std::string_view dateiName);

struct ReihenDateiInhalt {
    ReihenTabelle tabelle{0};    // one row per non-empty line, numbered 1..k
    std::vector<int> dateiZeile; // [r - 1]: the file's line (1-based) that gave row r
    TextKodierung kodierung = TextKodierung::Ansi;
};

// The rows of a file's bytes. dateiName only decides the ";" rule of CSV files.
// spalten is the width of the receiving table: fields beyond its last column
// are dropped (17 for the main table, 15 for the filter window's tables).
ReihenDateiInhalt reihenDateiLesen(std::string_view bytes, std::string_view dateiName,
                                   int spalten = ReihenTabelle::Spalten);

// The same without the fast path for the usual layout (lines of 13 signs and
// one separator between them); both give the same contents.
ReihenDateiInhalt reihenDateiLesenAllgemein(std::string_view bytes, std::string_view dateiName,
                                            int spalten = ReihenTabelle::Spalten);

// Reads the file at pfad by the rule of textDateiLesen: nothing when it does
// not exist, DateiFehler when it cannot be read (a folder, a FIFO or device,
// no permission, an I/O error, larger than TextGrenze).
std::optional<ReihenDateiInhalt> reihenDateiOeffnen(const std::string& pfad,
                                                    int spalten = ReihenTabelle::Spalten);

// "Tippreihen einlesen...": grid becomes the file's rows; a missing file
// leaves it as it was (false). The odds-factor column is filled by the caller,
// which owns the matchday. Throws DateiFehler with grid unchanged.
bool SpielscheinToGrid(ReihenTabelle& grid, const std::string& pfad,
                       int spalten = ReihenTabelle::Spalten);

struct ZellPos {
    int zeile = 0;  // table row, 1-based
    int spalte = 0; // game column 1..13
    bool operator==(const ZellPos&) const = default;
};

// The first cell of columns 1..13 of rows 1..n, row by row, that is not
// exactly "1", "0" or "2".
std::optional<ZellPos> erstesKeinTippzeichen(const ReihenTabelle& grid);

// The same for rows read from a file, zeile being the file's own line.
std::optional<ZellPos> keinTippzeichenInDatei(const ReihenDateiInhalt& inhalt);

// "Die Datei "name" enthält in Zeile n, Spalte m kein Tippzeichen (1, 0 oder 2)."
std::string keinTippzeichenSatz(std::string_view dateiName, ZellPos p);
// That sentence and the closing line of a refusal; empty when every game cell
// of the rows read holds a sign. The window shows it instead of replacing its
// table, so that a bad file costs no rows.
std::string keinTippzeichenMeldung(const ReihenDateiInhalt& inhalt, std::string_view dateiName);

// The tip-row text file: cells 1..13 joined by ",", a cell with a comma, a
// double quote, a blank or a control character in double quotes; CR LF after
// every line; Windows-1252 bytes without byte-order mark.
std::string GridtoSpielschein(const ReihenTabelle& grid);
// The CSV file: cells 1..13 joined by ";" without quoting; CR LF; Windows-1252.
std::string GridAlsCsv(const ReihenTabelle& grid);
// Rows von..bis (1-based, inclusive) in the text file's layout, or with csv
// the CSV file's, appended to aus: a large table written piece by piece.
void GridAnhaengen(std::string& aus, const ReihenTabelle& grid, int von, int bis, bool csv);
// A field in double quotes, a quote inside doubled, as the text file writes
// a cell that needs it.
std::string inAnfuehrung(std::string_view feld);

} // namespace ombrelo
