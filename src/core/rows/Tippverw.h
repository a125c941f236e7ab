#pragma once
// The merge workbench's text operations. The workbench works on plain text
// lines, one row per line, in whatever layout the rows have (13 adjacent
// signs, or signs separated by blanks, ";", tabs or ","); rows are compared as
// text. Field texts are UTF-8 with "\n" between lines, as a text field holds
// them.
//
// Lines are compared through hash sets, so that fields of 100,000 rows stay
// fast; the plain quadratic comparisons live in namespace woertlich as the
// reference the fast versions are tested against.

#include "model/Tippreihe.h"
#include "model/Zelltext.h" // trimmen: blanks and control characters cut off both ends

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

// Every occurrence of alt replaced by neu, scanning from the left, matches not
// overlapping, case-sensitive. An empty alt, an empty text or alt == neu
// leaves the text as it is; an empty neu removes alt. One pass: all matches
// are found first, then the result is built at its final length.
std::string NeuStringReplace(std::string_view text, std::string_view alt, std::string_view neu);

// The lines of a field: split at CR LF, CR or LF; a line break at the very end
// opens no new line; an empty text has none.
std::vector<std::string_view> feldZeilen(std::string_view text);
// The "Reihen" label: the number of lines as feldZeilen counts them.
int zeilenAnzahl(std::string_view text);
// Lines joined by "\n", no line break after the last.
std::string feldText(const std::vector<std::string_view>& zeilen);

// The separators looked for, in this order; [0] is "none".
inline constexpr std::array<std::string_view, 5> ers = {"", " ", ";", "\t", ","};
// The first of ers[1..4] that occurs in the first line after trimming; 0 when
// none does or the text is empty.
int feldTrenner(std::string_view text);

// A file's bytes as a field shows them after "Tippreihen einlesen...": decoded
// (a byte-order mark decides, else Windows-1252), lines joined by "\n", and
// every ";", tab and "," turned into a blank, so that rows of text and CSV
// files show as signs separated by blanks.
std::string dateiAlsFeldText(std::string_view bytes);
// The field after appending: exactly one line break between a non-empty old
// text that does not end in one and the new rows, so two rows never merge into
// one line.
std::string anhaengen(std::string_view alt, std::string_view neu);

// "Doppelte löschen": lines empty after trimming removed; then a line is
// removed when its trimmed text equals an earlier line (untrimmed). Earlier
// lines win and the order of the rest stays.
struct DoppelteErgebnis {
    std::string text;
    int geloescht = 0;
};
DoppelteErgebnis doppelteLoeschen(std::string_view text);
// "Es gibt keine doppelten Tippreihen.", "Eine doppelte Tippreihe wurde
// gelöscht." or "n doppelte Tippreihen wurden gelöscht."
std::string doppelteMeldung(int geloescht);
// "Im Textfeld fehlen Tippreihen." + the closing line
std::string leeresFeldMeldung();

// The refusal when the left or the right field (or both) is empty; nothing
// when both hold text.
std::optional<std::string> fusionLeerMeldung(std::string_view links, std::string_view rechts);

struct FusionErgebnis {
    std::string links;  // the left field afterwards
    std::string rechts; // the right field afterwards
    std::string mitte;
    int doppelt = 0; // "Doppelt" (LRaus)
};
// "Tippreihen zusammenführen": empty lines removed from both fields; the right
// rows take the left rows' separator; a draw letter ("X", then "x") that only
// one side uses becomes "0" on that side; the middle gets every left row and
// then every right row that equals no left row. Call only when
// fusionLeerMeldung has nothing to say.
FusionErgebnis zusammenfuehren(std::string_view links, std::string_view rechts);
// "Doppelte Tippreihen auflisten": every right row (in its own layout) whose
// text in the left layout equals a left row; doppelt is their number. No line
// is removed and no letter converted.
FusionErgebnis gemeinsameAuflisten(std::string_view links, std::string_view rechts);

enum class SpeicherFormat { Text = 1, Csv = 2 }; // "," and ";" between the signs

struct SpeicherErgebnis {
    // the middle field afterwards: every line trimmed, empty ones removed
    std::string feld;
    // the file's bytes (Windows-1252, CR LF after every line); empty when
    // there is nothing to save or a line cannot be converted
    std::string bytes;
    // the first line (1-based, in feld) that is neither in the detected
    // layout nor 13 characters long
    std::optional<int> fehlerZeile;
};
// "Tippreihen speichern...": the first of blank, ";", tab, "," that occurs in
// the text is the layout; in lines that use it it becomes the format's
// separator (other separators stay). A line without it, or a text without any,
// must be 13 characters, which are then joined by the separator.
SpeicherErgebnis speicherText(std::string_view feld, SpeicherFormat format);
// "Ich kann in Zeile n keine 13 Tippzeichen ausmachen." + the closing line
std::string zeileOhneTippzeichenMeldung(int zeile);
// "Es gibt nichts zu speichern." + the closing line
std::string nichtsZuSpeichernMeldung();

struct FilterUebergabe {
    // what stays on the clipboard: the middle text with every blank a comma
    std::string zwischenablage;
    // the rows for the filter's input table, one per non-empty line
    std::vector<Tippreihe> reihen;
    // the first line (1-based, counted in the field) that gives no row of 13
    // signs "1", "0", "2"; the filter gets nothing then
    std::optional<int> fehlerZeile;
};
// "Tippreihen filtern...": the lines converted as the save converts them to a
// text file, each then read as a comma list of 13 signs.
FilterUebergabe filterUebergabe(std::string_view mitte);

namespace woertlich {
// The quadratic comparisons as the workbench describes them: every line
// against every earlier one, every right line against every left one.
DoppelteErgebnis doppelteLoeschen(std::string_view text);
FusionErgebnis zusammenfuehren(std::string_view links, std::string_view rechts);
FusionErgebnis gemeinsameAuflisten(std::string_view links, std::string_view rechts);
} // namespace woertlich

} // namespace ombrelo
