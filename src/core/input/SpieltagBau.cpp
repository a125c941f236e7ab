#include "input/SpieltagBau.h"

#include "display/SpieltagText.h"
#include "display/Zahlformat.h"
#include "model/Datum.h"
#include "model/Utf8.h"
#include "model/Win1252.h"
#include "model/Zelltext.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace ombrelo {
namespace {

const std::string Abbruch = "\n\nIch breche erst einmal ab.";

std::string inAnf(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

SpieltagOderFehler abgelehnt(const std::string& wo, const std::string& grund) {
    return {std::nullopt, wo + ": " + grund + Abbruch};
}
std::string spielFeld(int i, std::string_view feld) {
    return "Spiel " + std::to_string(i) + ", " + std::string(feld);
}

bool nurZiffern(std::string_view s, std::size_t min, std::size_t max) {
    return s.size() >= min && s.size() <= max &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int zahl(std::string_view s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

struct Tag {
    int jahr, monat, tag;
};
std::optional<Tag> tagLesen(std::string_view t) {
    const auto p1 = t.find('.');
    const auto p2 = p1 == std::string_view::npos ? p1 : t.find('.', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    const auto d = t.substr(0, p1), m = t.substr(p1 + 1, p2 - p1 - 1), j = t.substr(p2 + 1);
    if (!nurZiffern(d, 1, 2) || !nurZiffern(m, 1, 2) || !nurZiffern(j, 4, 4)) return std::nullopt;
    const Tag tag{zahl(j), zahl(m), zahl(d)};
    using namespace std::chrono;
    const year_month_day ymd{year{tag.jahr}, month{static_cast<unsigned>(tag.monat)},
                             day{static_cast<unsigned>(tag.tag)}};
    if (!ymd.ok() || tag.jahr < 1900) return std::nullopt;
    return tag;
}

// "h:a" with whole numbers 0..99
struct Tore {
    int heim = 0, gast = 0;
};
std::optional<std::string> toreFehler(std::string_view text, Tore& tore) {
    const std::string_view t = trimmen(text);
    const auto p = t.find(':');
    const auto h = trimmen(t.substr(0, p));
    const auto a = p == std::string_view::npos ? std::string_view() : trimmen(t.substr(p + 1));
    if (p == std::string_view::npos || !nurZiffern(h, 1, 9) || !nurZiffern(a, 1, 9))
        return inAnf(text) + " ist kein Ergebnis wie 2:1.";
    tore = {zahl(h), zahl(a)};
    if (h.size() > 2 || a.size() > 2 || tore.heim > 99 || tore.gast > 99)
        return "Die Tore " + inAnf(text) + " liegen nicht zwischen 0 und 99.";
    return std::nullopt;
}

// "1", "0", "2"; "X" stands for the draw as in the result boxes
std::optional<int> zeichenLesen(std::string_view text) {
    const std::string_view t = trimmen(text);
    if (t.size() != 1) return std::nullopt;
    if (t[0] == 'X' || t[0] == 'x') return 0;
    const int z = zeichenIndex(t[0]);
    return z >= 0 ? std::optional<int>(z) : std::nullopt;
}

int totoAusToren(const Tore& t) {
    return t.heim > t.gast ? 1 : t.heim == t.gast ? 0 : 2;
}

bool hatQuoten(const SpielEingabe& e) {
    return std::any_of(e.quote.begin() + 1, e.quote.end(),
                       [](const std::string& q) { return !trimmen(q).empty(); });
}

// the tendencies a game's input stands for, or the message why there are none
std::optional<Eins<double, 3>> tendenzenLesen(const SpielEingabe& e, int i, std::string& fehler) {
    Eins<double, 3> t{};
    if (hatQuoten(e)) {
        Eins<double, 3> q{};
        for (int k = 1; k <= 3; ++k) {
            if (auto f = quoteFehler(e.quote[k])) {
                fehler = spielFeld(i, QuoteFeld[k]) + ": " + *f;
                return std::nullopt;
            }
            q[k] = *dezimalLesen(e.quote[k]);
        }
        return tendenzenAusQuoten(q);
    }
    double summe = 0;
    for (int k = 1; k <= 3; ++k) {
        const auto v = dezimalLesen(e.tendenz[k]);
        if (!v) {
            fehler = spielFeld(i, TendenzFeld[k]) + ": " + inAnf(e.tendenz[k]) +
                     " ist keine Zahl; geben Sie Quoten oder drei Tendenzen an.";
            return std::nullopt;
        }
        if (*v < 0) {
            fehler = spielFeld(i, TendenzFeld[k]) + ": Die Tendenz " + inAnf(e.tendenz[k]) +
                     " ist negativ.";
            return std::nullopt;
        }
        t[k] = *v;
        summe += *v;
    }
    if (!(summe > 0)) {
        fehler = spielFeld(i, "Tendenzen") + ": Die drei Tendenzen ergeben zusammen 0.";
        return std::nullopt;
    }
    return t;
}

// tendnum gives each sign its own rank 1..3, and Rang is its inverse
bool raengeStimmig(const Eins<std::uint8_t, 3>& Rang, const Eins<std::uint8_t, 3>& tendnum) {
    for (int k = 1; k <= 3; ++k) {
        const int r = tendnum[k];
        if (r < 1 || r > 3 || Rang[r] != k) return false;
    }
    return true;
}

std::string anstossText(double anpfiff) {
    if (!(anpfiff > 0)) return {};
    std::string wochentag, zeit;
    DateundTimeSplit(anpfiff, wochentag, zeit);
    const std::string tag = LTagText(anpfiff);
    return tag.empty() || zeit.empty() ? std::string() : tag + " " + zeit;
}

} // namespace

std::optional<double> dezimalLesen(std::string_view text) {
    const std::string_view t = trimmen(text);
    std::size_t p = 0;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) ++p;
    const std::size_t ganz = p;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9')
        ++p;
    if (p == ganz) return std::nullopt;
    std::string c(t.substr(0, p));
    if (p < t.size() && (t[p] == ',' || t[p] == '.')) {
        const std::size_t bruch = ++p;
        while (p < t.size() && t[p] >= '0' && t[p] <= '9')
            ++p;
        if (p == bruch) return std::nullopt;
        c += '.';
        c += t.substr(bruch, p - bruch);
    }
    if (p != t.size()) return std::nullopt;
    const char* anfang = c.data() + (c[0] == '+' ? 1 : 0);
    double v = 0;
    const auto [ende, fehler] = std::from_chars(anfang, c.data() + c.size(), v);
    if (fehler != std::errc{} || ende != c.data() + c.size()) return std::nullopt;
    return v;
}

std::optional<double> datumLesen(std::string_view text) {
    const auto tag = tagLesen(trimmen(text));
    if (!tag) return std::nullopt;
    return datumWert(tag->jahr, tag->monat, tag->tag);
}

std::optional<double> anpfiffLesen(std::string_view text) {
    const std::string_view t = trimmen(text);
    const auto blank = t.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto tag = tagLesen(t.substr(0, blank));
    const std::string_view zeit = trimmen(t.substr(blank));
    const auto p = zeit.find(':');
    if (!tag || p == std::string_view::npos) return std::nullopt;
    const auto h = zeit.substr(0, p), m = zeit.substr(p + 1);
    if (!nurZiffern(h, 1, 2) || !nurZiffern(m, 2, 2) || zahl(h) > 23 || zahl(m) > 59)
        return std::nullopt;
    return datumWert(tag->jahr, tag->monat, tag->tag, zahl(h), zahl(m));
}

std::optional<std::string> teamFehler(std::string_view name) {
    const std::string bytes = utf8ZuWin1252(name);
    if (win1252ZuUtf8(bytes) != name)
        return "Der Name " + inAnf(utf8Bereinigen(name)) +
               " enthält Zeichen, die eine Spieltag-Datei nicht speichern kann.";
    if (bytes.size() > TeamnameMax)
        return "Der Name " + inAnf(name) + " ist länger als " + std::to_string(TeamnameMax) +
               " Zeichen.";
    return std::nullopt;
}

std::optional<std::string> quoteFehler(std::string_view text) {
    const auto q = dezimalLesen(text);
    if (!q) return inAnf(text) + " ist keine Zahl.";
    if (!(*q > 1.0)) return "Die Quote " + inAnf(text) + " ist nicht größer als 1.";
    return std::nullopt;
}

std::optional<std::string> anpfiffFehler(std::string_view text) {
    if (trimmen(text).empty() || anpfiffLesen(text)) return std::nullopt;
    return inAnf(text) + " ist kein Anstoß der Form TT.MM.JJJJ HH:MM.";
}

std::optional<std::string> toreFehler(std::string_view text) {
    Tore t;
    return trimmen(text).empty() ? std::nullopt : toreFehler(text, t);
}

std::optional<std::string> datumFehler(std::string_view text) {
    if (datumLesen(text)) return std::nullopt;
    return inAnf(text) + " ist kein Datum der Form TT.MM.JJJJ.";
}

Eins<double, 3> tendenzenAusQuoten(const Eins<double, 3>& quote) {
    Eins<double, 3> p{};
    double summe = 0;
    for (int k = 1; k <= 3; ++k) {
        p[k] = 1.0 / quote[k];
        summe += p[k];
    }
    Eins<double, 3> t{};
    for (int k = 1; k <= 3; ++k)
        t[k] = p[k] / summe * 100.0;
    return t;
}

Raenge3 raengeAusTendenzen(const Eins<double, 3>& tendenz) {
    std::array<std::uint8_t, 3> k = {1, 2, 3};
    std::stable_sort(k.begin(), k.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return tendenz[a] > tendenz[b]; });
    Raenge3 r;
    for (std::uint8_t rang = 1; rang <= 3; ++rang) {
        const std::uint8_t pos = k[rang - 1u];
        r.Rang[rang] = pos;
        r.tendnum[pos] = rang;
    }
    return r;
}

SpielVorschau spielVorschau(const SpielEingabe& e) {
    SpielVorschau v;
    std::string fehler;
    v.tendenz = tendenzenLesen(e, 1, fehler);
    if (v.tendenz) v.raenge = raengeAusTendenzen(*v.tendenz);
    Tore t;
    if (e.gelost) {
        if (auto z = zeichenLesen(e.zeichen)) v.toto = *z;
    } else if (!trimmen(e.tore).empty() && !toreFehler(e.tore, t)) {
        v.toto = totoAusToren(t);
    }
    return v;
}

SpieltagEingabe eingabeAusSpieltag(const TSpieltag& s) {
    SpieltagEingabe e;
    e.datum = LTagText(s.datum);
    for (int i = 1; i <= Spiele; ++i) {
        SpielEingabe& g = e.spiele[i];
        g.heim = s.team[i][1];
        g.gast = s.team[i][2];
        g.anpfiff = anstossText(s.anpfiff[i]);
        for (int k = 1; k <= 3; ++k)
            g.tendenz[k] = formatDezimal(s.tendenz[i][k], 1);
        g.beendet = s.spEnde[i];
        g.gelost = s.auslosung[i];
        if (s.spEnde[i] || s.ergebnis[i][1] != 0 || s.ergebnis[i][2] != 0)
            g.tore = std::to_string(s.ergebnis[i][1]) + ":" + std::to_string(s.ergebnis[i][2]);
        if (s.auslosung[i] && s.spEnde[i]) g.zeichen = std::to_string(s.toto[i]);
    }
    return e;
}

SpieltagOderFehler spieltagBauen(const SpieltagEingabe& e, const TSpieltag& basis) {
    const SpieltagEingabe alt = eingabeAusSpieltag(basis);
    TSpieltag s = basis;

    if (auto f = datumFehler(e.datum)) return abgelehnt("Datum", *f);
    if (e.datum != alt.datum) s.datum = *datumLesen(e.datum);

    for (int i = 1; i <= Spiele; ++i) {
        const SpielEingabe& g = e.spiele[i];
        const SpielEingabe& a = alt.spiele[i];

        if (auto f = teamFehler(g.heim)) return abgelehnt(spielFeld(i, "Heim"), *f);
        if (auto f = teamFehler(g.gast)) return abgelehnt(spielFeld(i, "Gast"), *f);
        s.team[i][1] = g.heim;
        s.team[i][2] = g.gast;

        if (auto f = anpfiffFehler(g.anpfiff)) return abgelehnt(spielFeld(i, "Anstoß"), *f);
        if (g.anpfiff != a.anpfiff) s.anpfiff[i] = anpfiffLesen(g.anpfiff).value_or(0.0);

        std::string fehler;
        const auto t = tendenzenLesen(g, i, fehler);
        if (!t) return {std::nullopt, fehler + Abbruch};
        // unchanged tendencies keep their ranks, unless those are no ranks
        // the reader can use
        if (hatQuoten(g) || g.tendenz != a.tendenz || !raengeStimmig(s.Rang[i], s.tendnum[i])) {
            s.tendenz[i] = *t;
            const Raenge3 r = raengeAusTendenzen(*t);
            s.Rang[i] = r.Rang;
            s.tendnum[i] = r.tendnum;
        }

        Tore tore;
        const bool mitToren = !trimmen(g.tore).empty();
        if (mitToren)
            if (auto f = toreFehler(g.tore, tore)) return abgelehnt(spielFeld(i, "Tore"), *f);
        if (g.beendet && !mitToren && !g.gelost)
            return abgelehnt(spielFeld(i, "Tore"),
                             "Das Spiel ist beendet, aber es fehlen die Tore.");
        std::optional<int> los;
        if (g.gelost && !trimmen(g.zeichen).empty()) {
            los = zeichenLesen(g.zeichen);
            if (!los)
                return abgelehnt(spielFeld(i, "Ergebnis"),
                                 inAnf(g.zeichen) +
                                     " ist kein Tippzeichen; erlaubt sind 1, 0 und 2.");
        }
        if (g.gelost && g.beendet && !los)
            return abgelehnt(spielFeld(i, "Ergebnis"),
                             "Das Spiel ist gelost und beendet, aber es fehlt das gezogene "
                             "Tippzeichen.");
        const bool ergebnisGleich = g.beendet == a.beendet && g.gelost == a.gelost &&
                                    g.tore == a.tore && (!g.gelost || g.zeichen == a.zeichen);
        if (!ergebnisGleich) {
            s.spEnde[i] = g.beendet;
            s.auslosung[i] = g.gelost;
            s.ergebnis[i] = {0, tore.heim, tore.gast};
            if (los)
                s.toto[i] = static_cast<std::uint8_t>(*los);
            else if (!g.gelost && mitToren)
                s.toto[i] = static_cast<std::uint8_t>(totoAusToren(tore));
        }
    }
    return {std::move(s), {}};
}

} // namespace ombrelo
