#include "online/UpdateInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ombrelo;

namespace {

std::optional<UpdateInfo> lies(const std::string& bytes) {
    return letzteUpdateInfo(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace

TEST(UpdateInfo, LastWholeRecordCounts) {
    const std::string eins = updateInfoSatz("1.2.2.0", 44000.5);
    // clang-format off
    struct Fall { std::string bytes; const char* version; };
    for (const Fall& f : {
             Fall{eins, "1.2.2.0"},
             Fall{eins + updateInfoSatz("1.2.2.1") + updateInfoSatz("1.3.0.0"), "1.3.0.0"},
             Fall{eins + updateInfoSatz("1.2.2.1") + "xyz", "1.2.2.1"}, // trailing bytes
             Fall{eins + std::string(23, 'x'), "1.2.2.0"},
             Fall{updateInfoSatz("1.2.2.0 "), "1.2.2.0 "},
             Fall{updateInfoSatz(""), ""},
         }) {
        // clang-format on
        const auto info = lies(f.bytes);
        ASSERT_TRUE(info) << f.version;
        EXPECT_EQ(info->version, f.version);
    }
    EXPECT_EQ(lies(eins)->datum, 44000.5);
}

TEST(UpdateInfo, LengthByteAboveTwelveIsClamped) {
    std::string satz = updateInfoSatz("123456789012");
    satz[8] = static_cast<char>(200);
    satz[21] = 'F'; // filler after the twelve characters never shows
    EXPECT_EQ(lies(satz)->version, "123456789012");
}

TEST(UpdateInfo, VersionIsWindows1252) {
    std::string satz = updateInfoSatz("1.0");
    satz[8] = 4;
    satz[12] = static_cast<char>(0xE4); // ä
    EXPECT_EQ(lies(satz)->version, "1.0\xC3\xA4");
}

TEST(UpdateInfo, NoWholeRecordIsNoAnswer) {
    for (std::size_t n : {0u, 3u, 4u, 23u})
        EXPECT_FALSE(lies(std::string(n, '\x07'))) << n;
}

TEST(UpdateAngeboten, AnyDifferenceOffers) {
    // clang-format off
    struct Fall { const char* online; bool angeboten; };
    for (const Fall& f : {
             Fall{"1.2.2.0", false}, Fall{"1.2.2.1", true}, Fall{"1.2.1.9", true},
             Fall{"1.2.2.0 ", true}, Fall{"", true}, Fall{"1.2.2", true},
         }) {
        // clang-format on
        EXPECT_EQ(updateAngeboten(f.online, "1.2.2.0"), f.angeboten) << f.online;
    }
}
