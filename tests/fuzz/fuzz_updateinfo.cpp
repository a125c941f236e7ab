// Any bytes as the update-info file: nothing below one record, else the last
// whole record; a record written from what was read reads back the same, and
// one that was written the server's way (length byte up to 12, zero filler,
// a version that survives Windows-1252) writes back byte for byte.

#include "model/Win1252.h"
#include "online/UpdateInfo.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

std::span<const std::uint8_t> alsBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const std::optional<UpdateInfo> info = letzteUpdateInfo({data, size});
    if (size < UpdateInfoGroesse) {
        if (info) __builtin_trap();
        return 0;
    }
    if (!info) __builtin_trap();
    const std::uint8_t* satz = data + (size / UpdateInfoGroesse - 1) * UpdateInfoGroesse;

    const std::string geschrieben = updateInfoSatz(info->version, info->datum);
    if (geschrieben.size() != UpdateInfoGroesse) __builtin_trap();
    // the date's bits survive, NaN payloads included
    if (std::string_view(geschrieben).substr(0, 8) !=
        std::string_view(reinterpret_cast<const char*>(satz), 8))
        __builtin_trap();
    const std::optional<UpdateInfo> wieder = letzteUpdateInfo(alsBytes(geschrieben));
    if (!wieder ||
        std::bit_cast<std::uint64_t>(wieder->datum) != std::bit_cast<std::uint64_t>(info->datum))
        __builtin_trap();
    // one more round changes nothing: the text settles after one conversion
    const std::optional<UpdateInfo> dritte =
        letzteUpdateInfo(alsBytes(updateInfoSatz(wieder->version, wieder->datum)));
    if (!dritte || dritte->version != wieder->version) __builtin_trap();

    const std::size_t laenge = satz[8];
    if (laenge <= 12) {
        bool fuellerNull = true;
        for (std::size_t i = 9 + laenge; i < UpdateInfoGroesse; ++i)
            fuellerNull = fuellerNull && satz[i] == 0;
        const std::string_view roh(reinterpret_cast<const char*>(satz + 9), laenge);
        if (fuellerNull && utf8ZuWin1252(info->version) == roh &&
            geschrieben != std::string_view(reinterpret_cast<const char*>(satz), UpdateInfoGroesse))
            __builtin_trap();
    }
    (void)updateAngeboten(info->version, wieder->version);
    return 0;
}
