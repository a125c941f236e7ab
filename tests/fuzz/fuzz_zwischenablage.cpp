// Any bytes as pasted text: the parser must neither crash nor put invalid
// UTF-8 into the table, and the table always keeps at least one row line.

#include "model/Utf8.h"
#include "rows/Zwischenablage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    if (size == 0) return 0;
    // the first byte chooses the state of the receiving table
    ReihenTabelle grid(data[0] % 4);
    if (data[0] & 4 && grid.zeilen() > 0) grid.setzeZelle(1, 1, "1");
    const bool vorherLeer = grid.zeilen() == 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const int j = ZwischenablageInGrid(grid, text, nullptr, 15 + (data[0] >> 3) % 3);
    if (j < 0 || j > static_cast<int>(text.size()) + 1) __builtin_trap();
    if (j > 0 && grid.zeilen() != j) __builtin_trap();
    if (!vorherLeer && grid.zeilen() < 1) __builtin_trap();
    for (int r = 1; r <= grid.zeilen(); ++r)
        for (int c = 0; c < ReihenTabelle::Spalten; ++c)
            if (!istUtf8(grid.zelle(r, c))) __builtin_trap();
    (void)GridinZwischenablage(grid);
    return 0;
}
