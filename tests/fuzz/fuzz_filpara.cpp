// Any bytes as a filter-parameter file: a clean refusal naming the file, or
// settings that write back to the first record's bytes (a slider position
// outside its range comes back inside it) and read back the same.

#include "filter/FilPara.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const std::span<const std::uint8_t> bytes(data, size);
    const FilParaOderFehler r = filParaAusBytes(bytes, "f.fil");
    if (!r) {
        if (r.fehler.find("f.fil") == std::string::npos) __builtin_trap();
        if (r.fehler.find("Ich breche erst einmal ab.") == std::string::npos) __builtin_trap();
        return 0;
    }
    const FilterEinstellungen& e = *r.einstellungen;
    for (std::size_t c = 1; c <= 2; ++c)
        if (e.qf[c].pos < e.qf[c].min || e.qf[c].pos > e.qf[c].max) __builtin_trap();

    const std::vector<std::uint8_t> geschrieben = filParaZuBytes(e);
    if (geschrieben.size() != TFilParaGroesse) __builtin_trap();
    // every byte but the two positions as read; those only where they were in range
    for (std::size_t i = 0; i < TFilParaGroesse; ++i) {
        const bool position = i >= FilOffset::slQFPos && i < FilOffset::slQFPos + 8;
        if (!position && geschrieben[i] != bytes[i]) __builtin_trap();
    }
    for (std::size_t c = 0; c < 2; ++c) {
        const std::size_t bei = FilOffset::slQFPos + 4 * c;
        const bool gleich = std::equal(geschrieben.begin() + static_cast<std::ptrdiff_t>(bei),
                                       geschrieben.begin() + static_cast<std::ptrdiff_t>(bei + 4),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(bei));
        std::int32_t roh = 0;
        for (int k = 3; k >= 0; --k)
            roh = static_cast<std::int32_t>((static_cast<std::uint32_t>(roh) << 8) |
                                            bytes[bei + static_cast<std::size_t>(k)]);
        const bool imBereich = roh >= e.qf[c + 1].min && roh <= e.qf[c + 1].max;
        if (gleich != imBereich) __builtin_trap();
    }
    const FilParaOderFehler wieder = filParaAusBytes(geschrieben, "g.fil");
    if (!wieder || *wieder.einstellungen != e) __builtin_trap();
    return 0;
}
