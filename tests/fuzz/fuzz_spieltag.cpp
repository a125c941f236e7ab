// Any bytes as a matchday file: a clean refusal naming the file, or a record
// that saves as one record, loads again and saves to the same bytes, and whose
// display and span are computed without fault (the load refuses what the
// span could not take).

#include "display/SpieltagAnzeige.h"
#include "evaluate/Quotenfaktor.h"
#include "model/Spieltag.h"
#include "model/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const SpieltagOderFehler r = spieltagAusBytes(std::span(data, size), "f.sptag");
    if (!r) {
        if (r.fehler.find("f.sptag") == std::string::npos) __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> gespeichert = spieltagZuBytes(*r.spieltag);
    if (gespeichert.size() != TSpieltagGroesse) __builtin_trap();
    const SpieltagOderFehler wieder = spieltagAusBytes(gespeichert, "f.sptag");
    if (!wieder || spieltagZuBytes(*wieder.spieltag) != gespeichert) __builtin_trap();

    const SpieltagAnzeige a = spieltagAnzeige(*r.spieltag);
    for (int g = 1; g <= Spiele; ++g)
        if (!istUtf8(a.spiele[g].paarung)) __builtin_trap();
    (void)SpieltagSpanne(r.spieltag->datum);
    try {
        (void)Quotenspanne(r.spieltag->tendenz, r.spieltag->Rang, ergebnisseNachLaden(*r.spieltag));
    } catch (const std::out_of_range&) {
        __builtin_trap(); // the load refuses ranks that name no sign
    }
    return 0;
}
