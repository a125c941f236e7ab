// Any bytes as a matchday CSV file: a clean refusal naming the file, or a
// record the matchday reader takes and an unchanged edit writes back as it is.

#include "input/SpieltagCsv.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SpieltagOderFehler r = spieltagAusCsv(text, "f.csv");
    if (!r) {
        if (r.fehler.find("f.csv") == std::string::npos) __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> bytes = spieltagZuBytes(*r.spieltag);
    const SpieltagOderFehler gelesen = spieltagAusBytes(bytes, "f.sptag");
    if (!gelesen) __builtin_trap();
    const SpieltagOderFehler wieder =
        spieltagBauen(eingabeAusSpieltag(*gelesen.spieltag), *gelesen.spieltag);
    if (!wieder || spieltagZuBytes(*wieder.spieltag) != bytes) __builtin_trap();
    return 0;
}
