/*
 * Splits a text at a separator, and turns a stored kick-off value into a weekday abbreviation and
 * a clock time.
 */
#include "model/TextRoutinen.h"

#include "model/Datum.h"
#include "model/Zeichen.h"

namespace ombrelo {

std::vector<std::string> Explode(std::string_view sep, std::string_view text, int limit) {
    std::vector<std::string> teile;
    if (text.empty() || limit < 0) return teile;
    if (sep.empty()) return {std::string(text)};
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t pos = text.find(sep, anfang);
        // Example: "a,b,c" with limit 2 gives "a", then the second piece is forced to the end and
        // becomes "b,c".
        if (pos == std::string_view::npos ||
            (limit > 0 && teile.size() == static_cast<std::size_t>(limit) - 1))
            pos = text.size();
        teile.emplace_back(text.substr(anfang, pos - anfang));
        // After a trailing separator anfang equals the size, so the loop ends without an empty
        // piece.
        anfang = pos == text.size() ? pos : pos + sep.size();
    }
    return teile;
}

void DateundTimeSplit(double dt, std::string& wochentag, std::string& zeit) {
    wochentag.clear();
    zeit.clear();
    const std::optional<Kalendertag> tag = kalendertagVon(dt);
    const std::optional<Uhrzeit> uhr = uhrzeitVon(dt);
    if (!tag || !uhr) return;
    // Two digits with a leading zero, 7 gives "07"; this holds for values 0..99.
    const auto zwei = [](int n) {
        return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    wochentag = WochenTage[static_cast<std::size_t>(tag->wochentag)];
    zeit = zwei(uhr->stunde) + ":" + zwei(uhr->minute);
}

} // namespace ombrelo
