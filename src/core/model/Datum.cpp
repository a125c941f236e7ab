#include "model/Datum.h"

#include "model/Zeichen.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace ombrelo {
namespace {

using namespace std::chrono;

constexpr sys_days Nulltag = sys_days{year{1899} / December / 30};
constexpr double MsProTag = 86'400'000.0;
// 0001-01-01 and 10000-01-01 as day numbers
constexpr double ErsterTag = -693593.0;
constexpr double NachLetztemTag = 2958466.0;

bool imBereich(double datum) {
    return datum > ErsterTag - 1 && datum < NachLetztemTag;
}

// milliseconds of the time of day; a fraction that rounds up to a full day
// belongs to the next day
std::int64_t tagesMs(double datum, std::int64_t& ganzeTage) {
    const double ganz = std::trunc(datum);
    ganzeTage = static_cast<std::int64_t>(ganz);
    auto ms = static_cast<std::int64_t>(std::llround(std::fabs(datum - ganz) * MsProTag));
    if (ms >= 86'400'000) {
        ms -= 86'400'000;
        ganzeTage += datum < 0 ? -1 : 1;
    }
    return ms;
}

} // namespace

std::optional<Kalendertag> kalendertagVon(double datum) {
    if (!imBereich(datum)) return std::nullopt;
    std::int64_t tage = 0;
    tagesMs(datum, tage);
    const sys_days d = Nulltag + days{tage};
    const year_month_day ymd{d};
    if (int(ymd.year()) < 1 || int(ymd.year()) > 9999) return std::nullopt;
    return Kalendertag{int(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                       static_cast<int>(unsigned(ymd.day())),
                       static_cast<int>(weekday{d}.iso_encoding())};
}

std::optional<Uhrzeit> uhrzeitVon(double datum) {
    if (!imBereich(datum)) return std::nullopt;
    std::int64_t tage = 0;
    const std::int64_t ms = tagesMs(datum, tage);
    return Uhrzeit{static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
                   static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

double datumWert(int jahr, int monat, int tag, int stunde, int minute) {
    const sys_days d{year{jahr} / month{static_cast<unsigned>(monat)} / static_cast<unsigned>(tag)};
    const double tage = static_cast<double>((d - Nulltag).count());
    const double zeit = (stunde * 60.0 + minute) / 1440.0;
    return tage < 0 ? tage - zeit : tage + zeit;
}

void DateundTimeSplit(double dt, std::string& wochentag, std::string& zeit) {
    wochentag.clear();
    zeit.clear();
    const std::optional<Kalendertag> tag = kalendertagVon(dt);
    const std::optional<Uhrzeit> uhr = uhrzeitVon(dt);
    if (!tag || !uhr) return;
    const auto zwei = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    wochentag = WochenTage[static_cast<std::size_t>(tag->wochentag)];
    zeit = zwei(uhr->stunde) + ":" + zwei(uhr->minute);
}

} // namespace ombrelo
