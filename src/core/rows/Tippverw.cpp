#include "rows/Tippverw.h"

#include "model/Win1252.h"
#include "rows/ReihenDatei.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace ombrelo {
namespace {

constexpr std::string_view Abbruch = "\n\nIch breche erst einmal ab.";

bool leer(std::string_view zeile) {
    return trimmen(zeile).empty();
}

std::vector<std::string_view> nichtLeereZeilen(std::string_view text) {
    std::vector<std::string_view> z = feldZeilen(text);
    std::erase_if(z, leer);
    return z;
}

// The characters of a UTF-8 line (a character being its lead byte and its
// continuation bytes), so that "13 characters" means what the user sees.
std::vector<std::string_view> zeichenVon(std::string_view zeile) {
    std::vector<std::string_view> z;
    std::size_t i = 0;
    while (i < zeile.size()) {
        std::size_t n = 1;
        while (i + n < zeile.size() && (static_cast<unsigned char>(zeile[i + n]) & 0xC0) == 0x80)
            ++n;
        z.push_back(zeile.substr(i, n));
        i += n;
    }
    return z;
}

// Left lines asked for membership: an open-addressing hash set over views
// for the program (no allocation per line), a plain scan for the reference.
class HashMenge {
public:
    // room for erwartet lines
    explicit HashMenge(std::size_t erwartet) {
        std::size_t n = 16;
        while (n < erwartet * 2)
            n *= 2;
        maske_ = n - 1;
        plaetze_.assign(n, Frei);
        zeilen_.reserve(erwartet);
        hashes_.reserve(erwartet);
    }
    explicit HashMenge(const std::vector<std::string_view>& zeilen) : HashMenge(zeilen.size()) {
        for (std::string_view z : zeilen)
            hinzu(z);
    }
    bool enthaelt(std::string_view z) const { return plaetze_[platz(z, hash(z))] != Frei; }
    void hinzu(std::string_view z) {
        const std::size_t h = hash(z);
        const std::size_t i = platz(z, h);
        if (plaetze_[i] != Frei) return;
        plaetze_[i] = static_cast<std::uint32_t>(zeilen_.size());
        zeilen_.push_back(z);
        hashes_.push_back(h);
    }

private:
    static constexpr std::uint32_t Frei = UINT32_MAX;
    static std::size_t hash(std::string_view z) { return std::hash<std::string_view>{}(z); }
    // the slot holding z, else the free slot where it would go; the stored
    // hashes spare most text comparisons
    std::size_t platz(std::string_view z, std::size_t h) const {
        for (std::size_t i = h & maske_;; i = (i + 1) & maske_) {
            const std::uint32_t p = plaetze_[i];
            if (p == Frei || (hashes_[p] == h && zeilen_[p] == z)) return i;
        }
    }
    std::vector<std::string_view> zeilen_;
    std::vector<std::size_t> hashes_;
    std::vector<std::uint32_t> plaetze_;
    std::size_t maske_ = 0;
};

class ScanMenge {
public:
    explicit ScanMenge(const std::vector<std::string_view>& zeilen) : zeilen_(zeilen) {}
    bool enthaelt(std::string_view z) const {
        return std::find(zeilen_.begin(), zeilen_.end(), z) != zeilen_.end();
    }

private:
    const std::vector<std::string_view>& zeilen_;
};

// the right text in the left layout
std::string rechtsImLinkenFormat(std::string_view links, std::string_view rechts) {
    const int i = feldTrenner(links);
    const int j = feldTrenner(rechts);
    if (i == j || j == 0) return std::string(rechts);
    return NeuStringReplace(rechts, ers[j], ers[i]);
}

template <class Menge>
FusionErgebnis zusammenfuehrenMit(std::string_view linksFeld, std::string_view rechtsFeld) {
    FusionErgebnis e;
    e.links = feldText(nichtLeereZeilen(linksFeld));
    e.rechts = feldText(nichtLeereZeilen(rechtsFeld));
    std::string puf = e.links;
    std::string puf2 = rechtsImLinkenFormat(e.links, e.rechts);
    // a draw letter that only one side uses becomes that side's "0"
    for (std::string_view b : {std::string_view("X"), std::string_view("x")}) {
        const bool l = puf.find(b) != std::string::npos;
        const bool r = puf2.find(b) != std::string::npos;
        if (l && !r) puf = NeuStringReplace(puf, b, "0");
        if (r && !l) puf2 = NeuStringReplace(puf2, b, "0");
    }
    const std::vector<std::string_view> linke = feldZeilen(puf);
    const Menge menge(linke);
    e.mitte.reserve(puf.size() + puf2.size() + 1);
    e.mitte = puf;
    for (std::string_view z : feldZeilen(puf2)) {
        if (menge.enthaelt(z)) {
            ++e.doppelt;
            continue;
        }
        if (!e.mitte.empty()) e.mitte += '\n';
        e.mitte += z;
    }
    return e;
}

template <class Menge>
FusionErgebnis auflistenMit(std::string_view links, std::string_view rechts) {
    FusionErgebnis e{std::string(links), std::string(rechts), {}, 0};
    const std::string puf2 = rechtsImLinkenFormat(links, rechts);
    const std::vector<std::string_view> linke = feldZeilen(links);
    const Menge menge(linke);
    const std::vector<std::string_view> original = feldZeilen(rechts);
    const std::vector<std::string_view> umgesetzt = feldZeilen(puf2);
    // the separators are no line breaks, so both have the same lines
    std::vector<std::string_view> gemeinsam;
    for (std::size_t k = 0; k < umgesetzt.size() && k < original.size(); ++k)
        if (menge.enthaelt(umgesetzt[k])) gemeinsam.push_back(original[k]);
    e.mitte = feldText(gemeinsam);
    e.doppelt = static_cast<int>(gemeinsam.size());
    return e;
}

struct Nummeriert {
    std::string_view zeile;
    int nummer;
};

// The save's conversion of trimmed, non-empty lines; on failure the number of
// the first line that cannot be converted.
struct Umsetzung {
    std::vector<std::string> zeilen;
    std::optional<int> fehlerZeile;
};

Umsetzung umsetzen(const std::vector<Nummeriert>& zeilen, std::string_view s) {
    Umsetzung u;
    int k = 0;
    for (int t = 1; t < static_cast<int>(ers.size()) && k == 0; ++t)
        for (const Nummeriert& z : zeilen)
            if (z.zeile.find(ers[t]) != std::string_view::npos) {
                k = t;
                break;
            }
    u.zeilen.reserve(zeilen.size());
    for (const Nummeriert& z : zeilen) {
        if (k != 0 && z.zeile.find(ers[k]) != std::string_view::npos) {
            u.zeilen.push_back(NeuStringReplace(z.zeile, ers[k], s));
            continue;
        }
        const std::vector<std::string_view> zeichen = zeichenVon(z.zeile);
        if (zeichen.size() != static_cast<std::size_t>(Spiele)) {
            u.zeilen.clear();
            u.fehlerZeile = z.nummer;
            return u;
        }
        std::string r;
        for (std::size_t i = 0; i < zeichen.size(); ++i) {
            if (i > 0) r += s;
            r += zeichen[i];
        }
        u.zeilen.push_back(std::move(r));
    }
    return u;
}

} // namespace

std::string NeuStringReplace(std::string_view text, std::string_view alt, std::string_view neu) {
    if (alt.empty() || text.empty() || alt == neu) return std::string(text);
    if (alt.size() == neu.size()) {
        // same length: overwrite in a copy, no list of matches needed
        std::string r(text);
        for (std::size_t p = r.find(alt); p != std::string::npos; p = r.find(alt, p + alt.size()))
            r.replace(p, alt.size(), neu);
        return r;
    }
    std::vector<std::size_t> treffer;
    for (std::size_t p = text.find(alt); p != std::string_view::npos;
         p = text.find(alt, p + alt.size()))
        treffer.push_back(p);
    std::string r;
    r.reserve(text.size() - treffer.size() * alt.size() + treffer.size() * neu.size());
    std::size_t von = 0;
    for (std::size_t p : treffer) {
        r.append(text, von, p - von);
        r.append(neu);
        von = p + alt.size();
    }
    r.append(text, von);
    return r;
}

std::vector<std::string_view> feldZeilen(std::string_view text) {
    // A field holds "\n" only; a file's text may hold CR as well.
    if (text.find('\r') != std::string_view::npos) return textZeilen(text);
    std::vector<std::string_view> zeilen;
    zeilen.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

int zeilenAnzahl(std::string_view text) {
    return static_cast<int>(feldZeilen(text).size());
}

std::string feldText(const std::vector<std::string_view>& zeilen) {
    std::size_t n = zeilen.size();
    for (std::string_view z : zeilen)
        n += z.size();
    std::string r;
    r.reserve(n);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) r += '\n';
        r += zeilen[i];
    }
    return r;
}

int feldTrenner(std::string_view text) {
    const std::string_view erste = trimmen(text.substr(0, text.find_first_of("\r\n")));
    for (int t = 1; t < static_cast<int>(ers.size()); ++t)
        if (erste.find(ers[t]) != std::string_view::npos) return t;
    return 0;
}

std::string dateiAlsFeldText(std::string_view bytes) {
    const std::string text = textDekodieren(bytes);
    std::string r = feldText(feldZeilen(text));
    for (char c : {';', '\t', ','})
        std::replace(r.begin(), r.end(), c, ' ');
    return r;
}

std::string anhaengen(std::string_view alt, std::string_view neu) {
    std::string r(alt);
    if (!r.empty() && r.back() != '\n' && r.back() != '\r' && !neu.empty()) r += '\n';
    r += neu;
    return r;
}

DoppelteErgebnis doppelteLoeschen(std::string_view text) {
    const std::vector<std::string_view> zeilen = nichtLeereZeilen(text);
    HashMenge frueher(zeilen.size());
    std::vector<std::string_view> bleiben;
    bleiben.reserve(zeilen.size());
    for (std::string_view z : zeilen) {
        // the line, trimmed, against every earlier line as it stands
        if (!frueher.enthaelt(trimmen(z))) bleiben.push_back(z);
        frueher.hinzu(z);
    }
    return {feldText(bleiben), static_cast<int>(zeilen.size() - bleiben.size())};
}

std::string doppelteMeldung(int geloescht) {
    if (geloescht == 0) return "Es gibt keine doppelten Tippreihen.";
    if (geloescht == 1) return "Eine doppelte Tippreihe wurde gelöscht.";
    return std::to_string(geloescht) + " doppelte Tippreihen wurden gelöscht.";
}

std::string leeresFeldMeldung() {
    return "Im Textfeld fehlen Tippreihen." + std::string(Abbruch);
}

std::optional<std::string> fusionLeerMeldung(std::string_view links, std::string_view rechts) {
    if (links.empty() && rechts.empty())
        return "Im linken und im rechten Textfeld fehlen Tippreihen." + std::string(Abbruch);
    if (links.empty()) return "Im linken Textfeld fehlen Tippreihen." + std::string(Abbruch);
    if (rechts.empty()) return "Im rechten Textfeld fehlen Tippreihen." + std::string(Abbruch);
    return std::nullopt;
}

FusionErgebnis zusammenfuehren(std::string_view links, std::string_view rechts) {
    return zusammenfuehrenMit<HashMenge>(links, rechts);
}

FusionErgebnis gemeinsameAuflisten(std::string_view links, std::string_view rechts) {
    return auflistenMit<HashMenge>(links, rechts);
}

SpeicherErgebnis speicherText(std::string_view feld, SpeicherFormat format) {
    SpeicherErgebnis e;
    std::vector<std::string_view> getrimmt;
    for (std::string_view z : feldZeilen(feld))
        if (const std::string_view t = trimmen(z); !t.empty()) getrimmt.push_back(t);
    e.feld = feldText(getrimmt);
    std::vector<Nummeriert> zeilen;
    zeilen.reserve(getrimmt.size());
    for (std::size_t i = 0; i < getrimmt.size(); ++i)
        zeilen.push_back({getrimmt[i], static_cast<int>(i + 1)});
    Umsetzung u = umsetzen(zeilen, format == SpeicherFormat::Csv ? ";" : ",");
    e.fehlerZeile = u.fehlerZeile;
    if (u.fehlerZeile) return e;
    std::string text;
    for (const std::string& z : u.zeilen) {
        text += z;
        text += "\r\n";
    }
    e.bytes = utf8ZuWin1252(text);
    return e;
}

std::string zeileOhneTippzeichenMeldung(int zeile) {
    return "Ich kann in Zeile " + std::to_string(zeile) + " keine 13 Tippzeichen ausmachen." +
           std::string(Abbruch);
}

std::string nichtsZuSpeichernMeldung() {
    return "Es gibt nichts zu speichern." + std::string(Abbruch);
}

FilterUebergabe filterUebergabe(std::string_view mitte) {
    FilterUebergabe f;
    f.zwischenablage = NeuStringReplace(mitte, " ", ",");
    const std::vector<std::string_view> alle = feldZeilen(mitte);
    std::vector<Nummeriert> zeilen;
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (const std::string_view t = trimmen(alle[i]); !t.empty())
            zeilen.push_back({t, static_cast<int>(i + 1)});
    const Umsetzung u = umsetzen(zeilen, ",");
    if (u.fehlerZeile) {
        f.fehlerZeile = u.fehlerZeile;
        return f;
    }
    f.reihen.reserve(u.zeilen.size());
    for (std::size_t i = 0; i < u.zeilen.size(); ++i) {
        const std::vector<std::string> felder = kommaListe(u.zeilen[i]);
        std::string zeichen;
        bool gut = felder.size() == static_cast<std::size_t>(Spiele);
        for (const std::string& feld : felder)
            if (feld.size() == 1)
                zeichen += feld;
            else
                gut = false;
        const std::optional<Tippreihe> r = gut ? reiheAusText(zeichen) : std::nullopt;
        if (!r) {
            f.reihen.clear();
            f.fehlerZeile = zeilen[i].nummer;
            return f;
        }
        f.reihen.push_back(*r);
    }
    return f;
}

namespace woertlich {

DoppelteErgebnis doppelteLoeschen(std::string_view text) {
    std::vector<std::string_view> zeilen = feldZeilen(text);
    for (std::size_t i = zeilen.size(); i-- > 0;)
        if (leer(zeilen[i])) zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(i));
    const std::size_t c0 = zeilen.size();
    for (std::size_t b = zeilen.size(); b-- > 1;) {
        for (std::size_t n = b; n-- > 0;)
            if (trimmen(zeilen[b]) == zeilen[n]) {
                zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(b));
                break;
            }
    }
    return {feldText(zeilen), static_cast<int>(c0 - zeilen.size())};
}

FusionErgebnis zusammenfuehren(std::string_view links, std::string_view rechts) {
    return zusammenfuehrenMit<ScanMenge>(links, rechts);
}

FusionErgebnis gemeinsameAuflisten(std::string_view links, std::string_view rechts) {
    return auflistenMit<ScanMenge>(links, rechts);
}

} // namespace woertlich

} // namespace ombrelo
