#include "systems/Garantie.h"

#include <algorithm>

namespace ombrelo {
namespace {

int rangIndex(std::uint8_t abstand) {
    return abstand < RangAnzahl ? abstand : RangAnzahl;
}

RangVerteilung zaehlen(const Abstaende& a, const ZeichenMasken& teil) {
    RangVerteilung v;
    if (a.leer()) return v;
    int schlechtester = 0;
    a.jedesAusgang(teil, [&](std::uint8_t d) {
        ++v.ausgaenge[static_cast<std::size_t>(rangIndex(d))];
        schlechtester = std::max<int>(schlechtester, d);
    });
    if (ausgaengeAnzahl(teil) > 0) v.garantie = Spiele - schlechtester;
    return v;
}

} // namespace

RangVerteilung garantiePruefen(const ZeichenMasken& struktur, std::span<const Tippreihe> reihen) {
    const Abstaende a(struktur, reihen);
    return zaehlen(a, struktur);
}

Wahrscheinlichkeiten gleichverteilt() {
    Wahrscheinlichkeiten t{};
    for (int g = 1; g <= Spiele; ++g)
        t[g] = {1.0 / 3, 1.0 / 3, 1.0 / 3};
    return t;
}

Wahrscheinlichkeiten wahrscheinlichkeitenAusSpieltag(const TSpieltag& s) {
    Wahrscheinlichkeiten t = gleichverteilt();
    for (int g = 1; g <= Spiele; ++g) {
        double summe = 0;
        bool gueltig = true;
        for (int k = 1; k <= 3; ++k) {
            const double x = s.tendenz[g][k];
            // a negative or non-finite tendency makes the game unknown
            if (!(x >= 0 && x <= 1e12)) gueltig = false;
            summe += x;
        }
        if (!gueltig || !(summe > 0)) continue;
        for (int k = 1; k <= 3; ++k)
            t[g][ResultTrans[k]] = s.tendenz[g][k] / summe;
    }
    return t;
}

Gewinnchancen chancenBerechnen(std::span<const Tippreihe> reihen,
                               const std::optional<ZeichenMasken>& struktur,
                               const Wahrscheinlichkeiten& t, const Ergebnisse& ergebnisse) {
    ZeichenMasken raum = alleZeichen();
    ZeichenMasken teil = struktur ? *struktur : alleZeichen();
    Wahrscheinlichkeiten w = t;
    for (int g = 1; g <= Spiele; ++g) {
        if (!istBeendet(ergebnisse[g])) continue;
        const int j = ergebnisse[g].zeichen;
        raum[g] = teil[g] = static_cast<std::uint8_t>(1u << j);
        w[g] = {0, 0, 0};
        w[g][static_cast<std::size_t>(j)] = 1;
    }
    Gewinnchancen c;
    const Abstaende a(raum, reihen);
    c.verteilung = zaehlen(a, teil);
    if (a.leer()) {
        c.genau[RangAnzahl] = 1;
        return c;
    }
    a.jedesAusgangGewichtet(raum, w, [&](std::uint8_t d, double p) {
        c.genau[static_cast<std::size_t>(rangIndex(d))] += p;
    });
    double summe = 0;
    for (int r = 0; r < RangAnzahl; ++r) {
        summe += c.genau[static_cast<std::size_t>(r)];
        c.mindestens[static_cast<std::size_t>(r)] = summe;
    }
    // per row: the chance of exactly k right signs, game by game
    for (const Tippreihe& r : reihen) {
        std::array<double, Spiele + 1> p{};
        p[0] = 1;
        for (int g = 1; g <= Spiele; ++g) {
            const double q = w[g][r[g - 1]];
            for (int k = g; k >= 1; --k)
                p[k] = p[k] * (1 - q) + p[k - 1] * q;
            p[0] *= 1 - q;
        }
        for (int rang = 0; rang < RangAnzahl; ++rang)
            c.gewinnreihen[static_cast<std::size_t>(rang)] += p[Spiele - rang];
    }
    return c;
}

} // namespace ombrelo
