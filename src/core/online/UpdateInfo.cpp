#include "online/UpdateInfo.h"

#include "model/Win1252.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ombrelo {

namespace {
constexpr std::size_t VersionBei = 8;
constexpr std::size_t VersionMax = 12;
} // namespace

std::optional<UpdateInfo> letzteUpdateInfo(std::span<const std::uint8_t> bytes) {
    const std::size_t saetze = bytes.size() / UpdateInfoGroesse;
    if (saetze == 0) return std::nullopt;
    const std::uint8_t* satz = bytes.data() + (saetze - 1) * UpdateInfoGroesse;

    std::uint64_t roh = 0;
    for (int i = 7; i >= 0; --i)
        roh = (roh << 8) | satz[i];
    UpdateInfo info;
    info.datum = std::bit_cast<double>(roh);
    const std::size_t laenge = std::min<std::size_t>(satz[VersionBei], VersionMax);
    info.version = win1252ZuUtf8(
        std::string_view(reinterpret_cast<const char*>(satz + VersionBei + 1), laenge));
    return info;
}

std::string updateInfoSatz(std::string_view version, double datum) {
    std::string satz(UpdateInfoGroesse, '\0');
    const auto roh = std::bit_cast<std::uint64_t>(datum);
    for (int i = 0; i < 8; ++i)
        satz[static_cast<std::size_t>(i)] = static_cast<char>((roh >> (8 * i)) & 0xFF);
    const std::string text = utf8ZuWin1252(version);
    const std::size_t laenge = std::min(text.size(), VersionMax);
    satz[VersionBei] = static_cast<char>(laenge);
    std::memcpy(satz.data() + VersionBei + 1, text.data(), laenge);
    return satz;
}

bool updateAngeboten(std::string_view online, std::string_view installiert) {
    return online != installiert;
}

} // namespace ombrelo
