// Any bytes as a row file: the reader must neither crash nor put invalid
// UTF-8 into the table, its fast path for the usual layout must read what
// the general reader reads, and the writers must take whatever it read.

#include "model/Utf8.h"
#include "rows/ReihenDatei.h"
#include "rows/Zwischenablage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    if (size == 0) return 0;
    // the first byte chooses the file kind and the table width
    const bool csv = data[0] & 1;
    const int spalten = 15 + (data[0] >> 1) % 3;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const ReihenDateiInhalt inhalt = reihenDateiLesen(bytes, csv ? "f.csv" : "f.txt", spalten);
    if (inhalt.dateiZeile.size() != static_cast<std::size_t>(inhalt.tabelle.zeilen()))
        __builtin_trap();
    const ReihenDateiInhalt allgemein =
        reihenDateiLesenAllgemein(bytes, csv ? "f.csv" : "f.txt", spalten);
    if (allgemein.tabelle.zeilen() != inhalt.tabelle.zeilen() ||
        allgemein.dateiZeile != inhalt.dateiZeile || allgemein.kodierung != inhalt.kodierung)
        __builtin_trap();
    for (int r = 1; r <= inhalt.tabelle.zeilen(); ++r)
        for (int c = 0; c < ReihenTabelle::Spalten; ++c) {
            if (!istUtf8(inhalt.tabelle.zelle(r, c))) __builtin_trap();
            if (inhalt.tabelle.zelle(r, c) != allgemein.tabelle.zelle(r, c)) __builtin_trap();
        }
    (void)keinTippzeichenMeldung(inhalt, "f.txt");
    (void)GridtoSpielschein(inhalt.tabelle);
    (void)GridAlsCsv(inhalt.tabelle);
    (void)GridinZwischenablage(inhalt.tabelle);
    return 0;
}
