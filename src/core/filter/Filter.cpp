#include "filter/Filter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace ombrelo {
namespace {

bool erlaubt(int anzahl, const std::array<int, 2>& grenzen) {
    return anzahl >= grenzen[0] && anzahl <= grenzen[1];
}

// One counting test per set (signs or ranks): a row goes on when the number
// of its cells in the set lies in the allowed range, else counter z grows.
void stufe(std::vector<TErg>& reihen, TErg menge, const std::array<int, 2>& grenzen,
           std::int64_t& zaehler) {
    const std::uint64_t m = menge.bits();
    std::size_t aus = 0;
    for (TErg r : reihen) {
        if (erlaubt(std::popcount(r.bits() & m), grenzen))
            reihen[aus++] = r;
        else
            ++zaehler;
    }
    reihen.resize(aus);
}

int ganzZehntel(double x) {
    const double t = std::trunc(x * 10);
    if (!(t > -1e9)) return -1000000000;
    if (t > 1e9) return 1000000000;
    return static_cast<int>(t);
}

} // namespace

std::vector<std::string> qfMeldungen(const FilterEinstellungen& e, bool mitSpieltag) {
    std::vector<std::string> m;
    if (!mitSpieltag) m.emplace_back(QFOhneSpieltagMeldung);
    if (e.qf[1].pos >= e.qf[2].pos) m.emplace_back(QFSpanneMeldung);
    return m;
}

FilterStand vorfiltern(std::span<const TErg> reihen, const FilterEinstellungen& e,
                       const FilterUmfeld& u) {
    FilterStand s;
    s.reihen.assign(reihen.begin(), reihen.end());
    auto& z = s.zaehler;

    if (e.GRTZ) {
        for (int i = 1; i <= 3; ++i) {
            stufe(s.reihen, ErgMengen[static_cast<std::size_t>(i)],
                  e.spin[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(i)]);
            s.PRaus[static_cast<std::size_t>(i)] = z[static_cast<std::size_t>(i)];
        }
        s.PRaus[6] = z[1] + z[2] + z[3];
    }
    if (e.GrTen) {
        for (int i = 1; i <= 3; ++i) {
            stufe(s.reihen, u.TendM[static_cast<std::size_t>(i)],
                  e.spin[static_cast<std::size_t>(i + 3)], z[static_cast<std::size_t>(i + 6)]);
            s.PRaus[static_cast<std::size_t>(i + 8)] = z[static_cast<std::size_t>(i + 6)];
        }
        s.PRaus[12] = z[7] + z[8] + z[9];
    }
    if (e.GRQF) {
        s.meldungen = qfMeldungen(e, u.mitSpieltag);
        if (s.meldungen.empty()) {
            const double lo = e.qf[1].pos / 10.0, hi = e.qf[2].pos / 10.0;
            const QFRechner qf(u.tendenz);
            std::size_t aus = 0;
            for (TErg r : s.reihen) {
                const double q = qf(r);
                if (q < lo)
                    ++z[4];
                else if (q > hi)
                    ++z[5];
                else
                    s.reihen[aus++] = r;
            }
            s.reihen.resize(aus);
            s.PRaus[4] = z[4];
            s.PRaus[5] = z[5];
            s.PRaus[7] = z[4] + z[5];
        }
    }
    s.kongruenzOffen = e.GrKon;
    return s;
}

std::vector<int> kongruenzReihenfolge(std::size_t n, Zufall& z) {
    std::vector<int> r(n);
    std::iota(r.begin(), r.end(), 0);
    aZufMix(r, z);
    return r;
}

void kongruenzEintragen(FilterStand& s, KongruenzErgebnis k) {
    s.reihen = std::move(k.reihen);
    s.zaehler[6] = k.entfernt;
    s.PRaus[8] = k.entfernt;
    s.kongruenzOffen = false;
}

void gesamtEintragen(FilterStand& s) {
    std::int64_t summe = 0;
    for (int i = 1; i <= 9; ++i)
        summe += s.zaehler[static_cast<std::size_t>(i)];
    s.PRaus[13] = summe;
}

FilterStand filtern(std::span<const TErg> reihen, const FilterEinstellungen& e,
                    const FilterUmfeld& u, Zufall& z) {
    FilterStand s = vorfiltern(reihen, e, u);
    if (s.kongruenzOffen) {
        const std::vector<int> folge = kongruenzReihenfolge(s.reihen.size(), z);
        kongruenzEintragen(s, kongruenzSchnell(s.reihen, folge, e.kon));
    }
    gesamtEintragen(s);
    return s;
}

QFRechner::QFRechner(const Tendenzen& tendenz) {
    for (int c = 1; c <= ZellenAnzahl; ++c)
        faktor_[static_cast<std::size_t>(c)] = tendenz[Tr39b[c]][Tr39z[c]] / 100;
}

double QFRechner::operator()(TErg reihe) const {
    // cells 1..39 in increasing order, one step each, as QFWert multiplies
    double q = QFStart;
    for (std::uint64_t b = reihe.bits() & (((std::uint64_t{1} << 39) - 1) << 1); b != 0; b &= b - 1)
        q *= faktor_[static_cast<std::size_t>(std::countr_zero(b))];
    return q;
}

QFSpanne qfSpanne(std::span<const TErg> reihen, const Tendenzen& tendenz) {
    if (reihen.empty()) return {};
    const QFRechner qf(tendenz);
    QFSpanne s{qf(reihen.front()), qf(reihen.front())};
    for (TErg r : reihen) {
        const double q = qf(r);
        s.min = std::min(s.min, q);
        s.max = std::max(s.max, q);
    }
    return s;
}

void qfBereicheSetzen(FilterEinstellungen& e, QFSpanne s) {
    QFRegler& u = e.qf[1];
    QFRegler& o = e.qf[2];
    u.min = ganzZehntel(s.min);
    u.max = std::max(u.min, ganzZehntel(s.max) - 1);
    o.min = u.min + 1;
    o.max = u.max + 2;
    if (u.pos < u.min || u.pos > u.max) u.pos = u.min;
    if (o.pos < o.min || o.pos > o.max) o.pos = o.max;
}

TZVerteilungErgebnis TZVerteilung(std::span<const TErg> reihen, const Struktur& lage) {
    TZVerteilungErgebnis v;
    for (TErg r : reihen)
        for (std::uint64_t b = r.bits() & (((std::uint64_t{1} << 39) - 1) << 1); b != 0;
             b &= b - 1) {
            const int c = std::countr_zero(b);
            ++v.anz102Fil[static_cast<std::size_t>(Tr39b[c])][static_cast<std::size_t>(
                ResultTrans[static_cast<std::size_t>(Tr39z[c])])];
        }
    if (reihen.empty()) return v;
    for (int g = 1; g <= Spiele; ++g) {
        const auto& a = v.anz102Fil[static_cast<std::size_t>(g)];
        const int u = (a[0] > 0) + (a[1] > 0) + (a[2] > 0);
        if (lage.Bank[g]) continue;
        if (lage.ZW[g]) {
            if (u < 2) v.ungewM[1][static_cast<std::size_t>(g)] = true;
        } else if (u == 1 || u == 2) {
            v.ungewM[static_cast<std::size_t>(u)][static_cast<std::size_t>(g)] = true;
        }
    }
    return v;
}

Struktur strukturAusMengen(std::span<const TErg> reihen) {
    Struktur s;
    if (reihen.empty()) return s;
    std::uint64_t alle = 0;
    for (TErg r : reihen)
        alle |= r.bits();
    for (int g = 1; g <= Spiele; ++g) {
        const int u = std::popcount((alle >> (3 * (g - 1) + 1)) & 7u);
        if (u == 1)
            s.Bank[g] = true;
        else if (u == 2)
            s.ZW[g] = true;
    }
    return s;
}

Tippreihe mengeZuReihe(TErg e) {
    Tippreihe r{};
    int spalte = 0;
    for (std::uint64_t b = e.bits() & (((std::uint64_t{1} << 39) - 1) << 1);
         b != 0 && spalte < Spiele; b &= b - 1) {
        const int c = std::countr_zero(b);
        r[static_cast<std::size_t>(spalte++)] =
            static_cast<TTz102>(ResultTrans[static_cast<std::size_t>(Tr39z[c])]);
    }
    return r;
}

} // namespace ombrelo
