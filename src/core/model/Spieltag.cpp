/*
 * Reads and writes the 1648-byte matchday record through the offsets of SpieltagOffset, and takes
 * the result boxes of the window over into it. spieltagAusBytes first copies the record into roh,
 * then decodes each field and refuses the whole record on the first bad value. spieltagZuBytes
 * starts from roh and writes every field back over it, so bytes the program does not decode come
 * back unchanged. Team names are Windows-1252 on disk and UTF-8 in memory. Every refusal is one
 * German message that ends in Abbruch.
 */
#include "model/Spieltag.h"

#include "model/Binaer.h"
#include "model/Datei.h"
#include "model/Win1252.h"
#include "model/Zelltext.h"

#include <algorithm>

namespace ombrelo {
namespace O = SpieltagOffset;
namespace {

// Appended to every refusal, so each message ends with the sentence the header promises.
const std::string Abbruch = "\n\nIch breche erst einmal ab.";

// A name slot is 31 bytes: one length byte, then up to 30 characters.
constexpr std::size_t NamenGroesse = TeamnameMax + 1;

// Slots go game by game, home before away; for game 2 home: 8 + (1*2 + 0)*31 = 70.
std::size_t teamOffset(int i, int seite) {
    return O::team + (static_cast<std::size_t>(i - 1) * 2 + static_cast<std::size_t>(seite - 1)) *
                         NamenGroesse;
}
// [i][k] of a row-major table with rows of the given width, elements of the given size
std::size_t feld(std::size_t basis, int i, int k, std::size_t groesse = 1, std::size_t breite = 3) {
    // Example: tendenz of game 1, position 2 is 816 + (0*3 + 1)*8 = 824; ergebnis uses width 2 and
    // size 4, so game 13 away lies at 1284 + 25*4 = 1384, four bytes before toto.
    return basis +
           (static_cast<std::size_t>(i - 1) * breite + static_cast<std::size_t>(k - 1)) * groesse;
}

std::string leseName(std::span<const std::uint8_t> d, std::size_t off) {
    // A length byte above 30 reads as 30, and bytes past the length are never read.
    const std::size_t n = std::min<std::size_t>(d[off], TeamnameMax);
    return win1252ZuUtf8(std::string(reinterpret_cast<const char*>(&d[off + 1]), n));
}

// A Boolean byte other than 0 or 1 is true; it is rewritten only when the
// value changed, so such bytes survive a load-save cycle.
void schreibeBool(std::span<std::uint8_t> d, std::size_t off, bool v) {
    if ((d[off] != 0) != v) d[off] = v ? 1 : 0;
}

void schreibeName(std::span<std::uint8_t> d, std::size_t off, const std::string& name) {
    // The comparison is made in UTF-8, so a name that was loaded and not edited leaves all 31
    // bytes of its slot as read.
    if (leseName(d, off) == name) return; // unchanged: keep the bytes as they are
    std::string bytes = utf8ZuWin1252(name);
    // utf8ZuWin1252 gives one byte per character, so cutting bytes cuts characters.
    if (bytes.size() > TeamnameMax) bytes.resize(TeamnameMax);
    // The whole slot is zeroed first, so a shorter name leaves no tail of the old one.
    std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(off), NamenGroesse, std::uint8_t{0});
    d[off] = static_cast<std::uint8_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), d.begin() + static_cast<std::ptrdiff_t>(off) + 1);
}

std::string zeichenName(int k) {
    return std::string(1, ResultTransStr1[k]);
}

// What makes a read record unusable for the window's displays, as one
// sentence; empty when nothing does. Every game's favourite and outsider
// must name a sign, since the odds-factor span and the colours take them
// even for a finished game, and every tendency is a percentage.
std::string spieltagFehler(const TSpieltag& s) {
    for (int i = 1; i <= Spiele; ++i) {
        // Only the favourite and the outsider are checked; Rang[i][2] may hold any byte.
        for (const int r : {1, 3}) {
            const int k = s.Rang[i][r];
            if (k < 1 || k > 3)
                return "Spiel " + std::to_string(i) + ": Der Rang " + std::to_string(r) +
                       " nennt kein Tippzeichen (" + std::to_string(k) + ").";
        }
        for (int k = 1; k <= 3; ++k) {
            const double t = s.tendenz[i][k];
            // NaN fails both comparisons
            if (!(t >= 0 && t <= 100))
                return "Spiel " + std::to_string(i) + " hat beim Tippzeichen \"" + zeichenName(k) +
                       "\" keine Tendenz zwischen 0 und 100.";
        }
    }
    return {};
}

} // namespace

SpieltagOderFehler spieltagAusBytes(std::span<const std::uint8_t> daten, std::string_view datei) {
    const std::string name = "Die Spieltag-Datei \"" + dateiNameSicher(datei) + "\"";
    // Too short data are refused before any field is read.
    if (daten.size() < TSpieltagGroesse)
        return {std::nullopt, name + " ist zu kurz: sie enthält " + std::to_string(daten.size()) +
                                  " Bytes, ein Spieltag braucht " +
                                  std::to_string(TSpieltagGroesse) + "." + Abbruch};
    // Bytes after the first record are ignored.
    const auto d = daten.first(TSpieltagGroesse);

    TSpieltag s;
    // roh is filled before decoding so that spieltagZuBytes can start from exactly these bytes.
    std::copy(d.begin(), d.end(), s.roh.begin());
    s.datum = leseF64(d, O::datum);
    for (int i = 1; i <= Spiele; ++i) {
        for (int seite = 1; seite <= 2; ++seite) {
            s.team[i][seite] = leseName(d, teamOffset(i, seite));
            s.ergebnis[i][seite] = leseI32(d, feld(O::ergebnis, i, seite, 4, 2));
        }
        for (int k = 1; k <= 3; ++k) {
            s.tendenz[i][k] = leseF64(d, feld(O::tendenz, i, k, 8));
            s.Rang[i][k] = d[feld(O::Rang, i, k)];
            s.Rang39[i][k] = d[feld(O::Rang39, i, k)];
            // Rang3x13 is stored [r][i] in rows of 13, so k is the row and Spiele is the width.
            s.Rang3x13[k][i] = d[feld(O::Rang3x13, k, i, 1, Spiele)];
            const std::uint8_t t = d[feld(O::tendnum, i, k)];
            // Checks run game by game, so a bad tendnum or result in a later game is reported
            // before any rank or tendency error that spieltagFehler finds afterwards.
            if (t < 1 || t > 4)
                return {std::nullopt, name + " ist ungültig: Spiel " + std::to_string(i) +
                                          " hat beim Tippzeichen \"" + zeichenName(k) +
                                          "\" den Tendenzrang " + std::to_string(t) +
                                          ", erlaubt sind 1 bis 4." + Abbruch};
            // A 4 is stored as 3, so a later save writes 3.
            s.tendnum[i][k] = t == 4 ? 3 : t;
        }
        const std::size_t ii = static_cast<std::size_t>(i - 1);
        s.toto[i] = d[O::toto + ii];
        s.spEnde[i] = d[O::spEnde + ii] != 0;
        s.auslosung[i] = d[O::auslosung + ii] != 0;
        s.anpfiff[i] = leseF64(d, O::anpfiff + ii * 8);
        s.liga[i] = leseI32(d, O::liga + ii * 4);
        // Only a finished game must hold a sign index; an unfinished game's toto byte may be
        // anything.
        if (s.spEnde[i] && s.toto[i] > 2)
            return {std::nullopt, name + " ist ungültig: Spiel " + std::to_string(i) +
                                      " ist beendet, aber sein Ergebnis " +
                                      std::to_string(s.toto[i]) + " ist kein Tippzeichen." +
                                      Abbruch};
    }
    // Runs once all 13 games are decoded, because spieltagFehler looks at the whole record.
    if (std::string fehler = spieltagFehler(s); !fehler.empty())
        return {std::nullopt, name + " ist ungültig: " + fehler + Abbruch};
    // The carried fields are read only after every check has passed.
    s.Umsatz = leseF64(d, O::Umsatz);
    for (int q = 1; q <= 4; ++q) {
        s.Quoten[q] = leseF64(d, O::Quoten + static_cast<std::size_t>(q - 1) * 8);
        s.tendAnzahl[q] =
            static_cast<std::int8_t>(d[O::tendAnzahl + static_cast<std::size_t>(q - 1)]);
    }
    for (int k = 1; k <= 3; ++k)
        s.tzAnzahl[k] = static_cast<std::int8_t>(d[O::tzAnzahl + static_cast<std::size_t>(k - 1)]);
    s.tzWechsel = static_cast<std::int8_t>(d[O::tzWechsel]);
    s.QFaktor = leseF64(d, O::QFaktor);
    return {std::move(s), {}};
}

std::vector<std::uint8_t> spieltagZuBytes(const TSpieltag& s) {
    // Filler and undecoded bytes come from roh; for a record built in memory roh is all zero, so
    // they come out zero.
    std::vector<std::uint8_t> v(s.roh.begin(), s.roh.end());
    const std::span<std::uint8_t> d(v);
    schreibeF64(d, O::datum, s.datum);
    for (int i = 1; i <= Spiele; ++i) {
        for (int seite = 1; seite <= 2; ++seite) {
            schreibeName(d, teamOffset(i, seite), s.team[i][seite]);
            schreibeI32(d, feld(O::ergebnis, i, seite, 4, 2), s.ergebnis[i][seite]);
        }
        for (int k = 1; k <= 3; ++k) {
            schreibeF64(d, feld(O::tendenz, i, k, 8), s.tendenz[i][k]);
            d[feld(O::Rang, i, k)] = s.Rang[i][k];
            d[feld(O::Rang39, i, k)] = s.Rang39[i][k];
            d[feld(O::Rang3x13, k, i, 1, Spiele)] = s.Rang3x13[k][i];
            d[feld(O::tendnum, i, k)] = s.tendnum[i][k];
        }
        const std::size_t ii = static_cast<std::size_t>(i - 1);
        d[O::toto + ii] = s.toto[i];
        // schreibeBool leaves a byte such as 2 alone while the value stays true.
        schreibeBool(d, O::spEnde + ii, s.spEnde[i]);
        schreibeBool(d, O::auslosung + ii, s.auslosung[i]);
        schreibeF64(d, O::anpfiff + ii * 8, s.anpfiff[i]);
        schreibeI32(d, O::liga + ii * 4, s.liga[i]);
    }
    schreibeF64(d, O::Umsatz, s.Umsatz);
    for (int q = 1; q <= 4; ++q) {
        schreibeF64(d, O::Quoten + static_cast<std::size_t>(q - 1) * 8, s.Quoten[q]);
        // The int8 to uint8 cast gives back the byte that was read.
        d[O::tendAnzahl + static_cast<std::size_t>(q - 1)] =
            static_cast<std::uint8_t>(s.tendAnzahl[q]);
    }
    for (int k = 1; k <= 3; ++k)
        d[O::tzAnzahl + static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(s.tzAnzahl[k]);
    d[O::tzWechsel] = static_cast<std::uint8_t>(s.tzWechsel);
    schreibeF64(d, O::QFaktor, s.QFaktor);
    return v;
}

std::array<TErg, 4> TendMAusSpieltag(const TSpieltag& s) {
    std::array<TErg, 4> m{};
    for (int i = 1; i <= Spiele; ++i)
        for (int k = 1; k <= 3; ++k) {
            // A 4 counts as 3, although spieltagAusBytes already stores 3.
            const int r = s.tendnum[i][k] == 4 ? 3 : s.tendnum[i][k];
            // Ranks outside 1..3 add no cell, and m[0] stays empty.
            if (r >= 1 && r <= 3) m[static_cast<std::size_t>(r)].hinzu(tr39_123[i][k]);
        }
    return m;
}

SpieltagOderFehler ErgebnisseUebernehmen(const TSpieltag& s, const ErgebnisEingaben& eingaben) {
    // The results go into a copy, so a refusal leaves s untouched.
    TSpieltag neu = s;
    for (int i = 1; i <= Spiele; ++i) {
        const ErgebnisEingabe& e = eingaben[i];
        // The finished box is taken over even when the result box is empty.
        neu.spEnde[i] = e.beendet;
        const std::string_view t = trimmen(e.text);
        // An empty box keeps the sign the record holds.
        if (e.text.empty()) continue;
        // The first box that is not one sign character refuses the whole take-over.
        if (t.size() != 1 || zeichenIndex(t[0]) < 0)
            return {std::nullopt, "Im Ergebnisfeld von Spiel " + std::to_string(i) + " steht \"" +
                                      e.text + "\"; erlaubt sind nur 0, 1 und 2." + Abbruch};
        neu.toto[i] = static_cast<std::uint8_t>(zeichenIndex(t[0]));
    }
    return {std::move(neu), {}};
}

} // namespace ombrelo
