#include "online/SpieltagDownload.h"

#include <cstdio>

namespace ombrelo {

namespace {

// the whole date value (days since 1899-12-30) of a calendar day
long tagWert(const Kalendertag& d) {
    return static_cast<long>(datumWert(d.jahr, d.monat, d.tag));
}

Kalendertag ausTagWert(long wert) {
    return *kalendertagVon(static_cast<double>(wert));
}

bool schaltjahr(int j) {
    return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0;
}

int tageImMonat(int j, int m) {
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && schaltjahr(j) ? 29 : tage[m - 1];
}

} // namespace

Kalendertag tageSpaeter(const Kalendertag& d, int tage) {
    return ausTagWert(tagWert(d) + tage);
}

Kalendertag LastSaturday(const Kalendertag& d) {
    const Kalendertag t = ausTagWert(tagWert(d)); // with its weekday
    const int zurueck = (t.wochentag + 1) % 7;    // Saturday 0, Sunday 1, Monday 2, ...
    return tageSpaeter(t, -zurueck);
}

std::vector<Kalendertag> spieltagDaten(const Kalendertag& heute) {
    std::vector<Kalendertag> daten;
    const long letzter = tagWert(LastSaturday(heute));
    long t = tagWert(ErsterSpieltag);
    for (; t <= letzter; t += 7)
        daten.push_back(ausTagWert(t));
    daten.push_back(ausTagWert(t)); // the coming Saturday
    return daten;
}

std::string datumText(const Kalendertag& d) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

std::optional<Kalendertag> spieltagDatumLesen(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
    auto zahl = [&](std::size_t von, std::size_t laenge) -> int {
        int n = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const int tag = zahl(0, 2), monat = zahl(3, 2), jahr = zahl(6, 4);
    if (tag < 1 || monat < 1 || monat > 12 || jahr < 1 || tag > tageImMonat(jahr, monat))
        return std::nullopt;
    return ausTagWert(tagWert({jahr, monat, tag, 0}));
}

bool gleicherTag(const Kalendertag& a, const Kalendertag& b) {
    return a.jahr == b.jahr && a.monat == b.monat && a.tag == b.tag;
}

std::string downloadName(const Kalendertag& d) {
    std::string name = datumText(d);
    std::erase(name, '.');
    return name + ".sptag";
}

std::string spieltagPfad(const Kalendertag& d) {
    return "/downloads/spieltage/" + downloadName(d);
}

bool inZukunft(const Kalendertag& gewaehlt, double jetzt) {
    return static_cast<double>(tagWert(gewaehlt)) >= jetzt;
}

bool antwortBrauchbar(int status, std::size_t bytes) {
    return status >= 200 && status <= 299 && bytes > 3;
}

std::string_view fehlschlagText(bool zukunft) {
    return zukunft ? DownloadText::NochKeineDaten : DownloadText::KeineAltenDaten;
}

} // namespace ombrelo
