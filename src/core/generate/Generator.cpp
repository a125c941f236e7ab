#include "generate/Generator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace ombrelo {
namespace {

const std::string VerhaeltnisAnfang =
    "Die Anzahl der aufgrund der Tipp-Struktur verbleibenden Kombinationsmöglichkeiten ";

std::string warnungFuer(std::uint64_t u, std::uint64_t a) {
    const std::string verhaeltnis = " Verhältnis zur Anzahl der gewünschten Tippreihen.\n\n";
    if (u < 3 * a)
        return VerhaeltnisAnfang + "steht in einem extrem ungünstigen" + verhaeltnis +
               "Wenn es überhaupt klappt, werde ich erheblich tricksen müssen.";
    if (u < 5 * a)
        return VerhaeltnisAnfang + "steht in einem sehr ungünstigen" + verhaeltnis +
               "Ich werde ordentlich tricksen müssen.";
    if (u < 10 * a)
        return VerhaeltnisAnfang + "steht in einem ungünstigen" + verhaeltnis +
               "Ich werde tricksen müssen.";
    return {};
}

// Row codes as digits of the games, game 1 most significant.
constexpr std::array<std::uint32_t, Spiele> Gewicht = [] {
    std::array<std::uint32_t, Spiele> w{};
    std::uint32_t p = 1;
    for (int g = Spiele - 1; g >= 0; --g, p *= 3)
        w[g] = p;
    return w;
}();

} // namespace

std::string generatorFehler(const TSlider& werte, int a) {
    const std::string abbruch = "\n\nIch breche erst einmal ab.";
    std::vector<int> ohne;
    for (int g = 1; g <= Spiele; ++g)
        if (werte.v[g][0] + werte.v[g][1] + werte.v[g][2] <= 0) ohne.push_back(g);
    if (!ohne.empty()) {
        std::string liste;
        for (std::size_t i = 0; i < ohne.size(); ++i)
            liste += (i ? ", " : "") + std::to_string(ohne[i]);
        return (ohne.size() == 1 ? "Für Spiel " : "Für die Spiele ") + liste +
               (ohne.size() == 1 ? " ist kein" : " sind keine") + " Tippzeichen zugelassen." +
               abbruch;
    }
    if (a < 1) return "Bitte geben Sie mindestens eine Tippreihe an." + abbruch;
    return {};
}

GeneratorPlan generatorPlanen(const TSlider& werte, int a) {
    GeneratorPlan p;
    p.a = a;
    for (int g = 1; g <= Spiele; ++g) {
        const auto& v = werte.v[g];
        const int s = v[0] + v[1] + v[2];
        for (int j = 0; j < 3; ++j)
            if (v[j] == 36) {
                p.anz102[g][j] = a;
                if (!p.lage.Bank[g]) p.BankID[g] = static_cast<std::uint8_t>(j);
                p.lage.Bank[g] = true;
            }
        if (p.lage.Bank[g] || s <= 0) continue;
        for (int j = 0; j < 3; ++j) {
            const double anteil = static_cast<double>(std::int64_t{v[j]} * a) / s;
            p.anz102[g][j] = static_cast<int>(std::nearbyint(anteil)); // halves to even
            if (v[j] == 0) p.lage.ZW[g] = true;
        }
    }
    p.u = kombinationen(p.lage.zweiwege(), p.lage.dreiwege());
    const auto wunsch = static_cast<std::uint64_t>(a);
    if (p.u < wunsch)
        p.uebergabe = Uebergabe::Kleiner;
    else if (p.u == wunsch)
        p.uebergabe = Uebergabe::Exakt;
    else
        p.warnung = warnungFuer(p.u, wunsch);
    return p;
}

void AnzahlPruefen(ZeichenAnzahl& anz102, const Struktur& lage, int a) {
    for (int g = 1; g <= Spiele; ++g) {
        if (lage.Bank[g]) continue;
        auto& n = anz102[g];
        const int d = a - (n[0] + n[1] + n[2]);
        if (d == 0) continue;
        if (n[1] >= n[0] && n[1] >= n[2])
            n[1] += d;
        else if (n[2] >= n[0] && n[2] >= n[1])
            n[2] += d;
        else
            n[0] += d;
    }
}

Arbeitsreihen::Arbeitsreihen(const GeneratorPlan& plan, const ZeichenAnzahl& anz102, Zufall& zufall)
    : a_(static_cast<std::uint32_t>(plan.a)), z_(zufall), codes_(a_),
      bitmap_((ReihenCodes + 63) / 64) {
    for (int g = 1; g <= Spiele; ++g) {
        if (plan.lage.Bank[g]) {
            fest_ += plan.BankID[g] * Gewicht[g - 1];
            continue;
        }
        Spalte s;
        s.gewicht = Gewicht[g - 1];
        for (int j = 0; j < 3; ++j)
            s.anz[j] = static_cast<std::uint32_t>(std::max(anz102[g][j], 0));
        s.wert.assign(a_, 0);
        s.marke.assign(a_, 0);
        spalten_.push_back(std::move(s));
    }
    for (std::size_t c = 0; c < spalten_.size(); ++c)
        mischen(c);
    schmutzig_.clear();
}

Arbeitsreihen::Arbeitsreihen(const std::vector<Tippreihe>& reihen, Zufall& zufall)
    : a_(static_cast<std::uint32_t>(reihen.size())), z_(zufall), codes_(a_),
      bitmap_((ReihenCodes + 63) / 64) {
    for (int g = 1; g <= Spiele; ++g) {
        Spalte s;
        s.gewicht = Gewicht[g - 1];
        s.wert.reserve(a_);
        for (const Tippreihe& r : reihen) {
            s.wert.push_back(r[g - 1]);
            ++s.anz[r[g - 1]];
        }
        s.marke.assign(a_, s.epoche);
        spalten_.push_back(std::move(s));
    }
}

void Arbeitsreihen::mischen(std::size_t spalte) {
    Spalte& s = spalten_[spalte];
    z_.neuSaeen();
    ++s.epoche;
    s.rest = s.anz;
    s.offen = s.anz[0] + s.anz[1] + s.anz[2];
    const auto c = static_cast<std::uint32_t>(spalte);
    if (std::find(schmutzig_.begin(), schmutzig_.end(), c) == schmutzig_.end())
        schmutzig_.push_back(c);
}

std::uint8_t Arbeitsreihen::zeichen(Spalte& s, std::uint32_t r) {
    if (s.marke[r] == s.epoche) return s.wert[r];
    const std::uint32_t x = z_.unter(s.offen--);
    const std::uint8_t j = x < s.rest[0] ? 0 : x < s.rest[0] + s.rest[1] ? 1 : 2;
    --s.rest[j];
    // a row whose code is kept follows its new sign (unsigned wrap-around cancels)
    if (r < gueltig_) codes_[r] += (j - static_cast<std::uint32_t>(s.wert[r])) * s.gewicht;
    s.wert[r] = j;
    s.marke[r] = s.epoche;
    return j;
}

std::uint32_t Arbeitsreihen::code(std::uint32_t r) {
    if (r < gueltig_) {
        for (std::uint32_t c : schmutzig_)
            zeichen(spalten_[c], r);
        return codes_[r];
    }
    std::uint32_t c = fest_;
    for (auto& s : spalten_)
        c += zeichen(s, r) * s.gewicht;
    codes_[r] = c;
    gueltig_ = r + 1;
    return c;
}

bool Arbeitsreihen::paarGleich(const Paar& p) {
    // the pair was equal when it was found; only reshuffled columns can part it
    for (std::uint32_t c : schmutzig_)
        if (zeichen(spalten_[c], p.i) != zeichen(spalten_[c], p.k)) return false;
    return true;
}

bool Arbeitsreihen::alleVerschieden(bool ganz) {
    // The repeat of the last scan, while the reshuffles since have not
    // parted it, decides the early test without a scan.
    std::erase_if(paare_, [this](const Paar& p) { return !paarGleich(p); });
    if (!ganz && !paare_.empty()) return false;
    paare_.clear();
    leeren();
    if (ganz) {
        bool verschieden = true;
        for (std::uint32_t r = 0; r < a_; ++r) {
            const std::uint32_t c = code(r);
            std::uint64_t& wort = bitmap_[c >> 6];
            const std::uint64_t bit = std::uint64_t{1} << (c & 63);
            if (wort & bit) {
                verschieden = false;
                continue;
            }
            wort |= bit;
            gesetzt_.push_back(c);
        }
        schmutzig_.clear();
        return verschieden;
    }

    // Early: up to the first repeat. The usual case, one column reshuffled
    // since the last scan, redraws just that column of the rows it holds.
    Spalte* eine = schmutzig_.size() == 1 ? &spalten_[schmutzig_[0]] : nullptr;
    std::uint32_t r = 0;
    for (; r < a_; ++r) {
        std::uint32_t c;
        if (eine && r < gueltig_) {
            zeichen(*eine, r);
            c = codes_[r];
        } else {
            c = code(r);
        }
        std::uint64_t& wort = bitmap_[c >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (c & 63);
        if (wort & bit) {
            std::uint32_t i = 0;
            while (codes_[i] != c)
                ++i;
            paare_.push_back({i, r});
            break;
        }
        wort |= bit;
    }
    for (std::uint32_t k = 0; k < std::min(r + 1, a_); ++k)
        bitmap_[codes_[k] >> 6] = 0;
    // Rows past the stop missed the reshuffled columns: their codes are
    // recomputed when next read.
    gueltig_ = std::min(gueltig_, r + 1);
    schmutzig_.clear();
    return paare_.empty();
}

bool Arbeitsreihen::hinzu(const Tippreihe& r) {
    const std::uint32_t c = reihenCode(r);
    std::uint64_t& wort = bitmap_[c >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (c & 63);
    if (wort & bit) return false;
    wort |= bit;
    gesetzt_.push_back(c);
    return true;
}

std::vector<Tippreihe> Arbeitsreihen::inTabellenOrdnung() {
    std::vector<Tippreihe> rs(a_);
    for (std::uint32_t r = 0; r < a_; ++r)
        rs[r] = reiheAusCode(code(r));
    schmutzig_.clear();
    return rs;
}

std::vector<Tippreihe> Arbeitsreihen::aufsteigend() const {
    std::vector<Tippreihe> rs;
    rs.reserve(gesetzt_.size());
    for (std::size_t w = 0; w < bitmap_.size(); ++w)
        for (std::uint64_t b = bitmap_[w]; b != 0; b &= b - 1)
            rs.push_back(reiheAusCode(static_cast<std::uint32_t>(w * 64 + std::countr_zero(b))));
    return rs;
}

void Arbeitsreihen::leeren() {
    for (std::uint32_t c : gesetzt_)
        bitmap_[c >> 6] = 0;
    gesetzt_.clear();
}

DoppelTest DoppelPruefen(Arbeitsreihen& Tr, Zufall& zufall) {
    DoppelTest t;
    const auto n = static_cast<std::uint32_t>(Tr.spaltenAnzahl());
    for (;;) {
        t.doppelt = !Tr.alleVerschieden(false);
        if (!t.doppelt || n == 0) return t;
        if (++t.tryAnz > MaxTry) return t;
        zufall.neuSaeen();
        Tr.mischen(zufall.unter(n));
    }
}

Auffuellung DoppelteLoeschen(Arbeitsreihen& Tr, const ZeichenAnzahl& anz102, Zufall& zufall) {
    Auffuellung f;
    const auto a = static_cast<std::size_t>(Tr.anzahl());
    Tr.alleVerschieden(true);
    f.doppanz = static_cast<int>(a - Tr.verschiedene());
    std::array<std::vector<std::uint8_t>, Spiele + 1> erlaubt;
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            if (anz102[g][j] > 0) erlaubt[g].push_back(static_cast<std::uint8_t>(j));
    zufall.neuSaeen();
    int zuege = 0;
    while (Tr.verschiedene() < a) {
        Tippreihe r{};
        for (int g = 1; g <= Spiele; ++g) {
            const auto& e = erlaubt[g];
            r[g - 1] = e[zufall.unter(static_cast<std::uint32_t>(e.size()))];
        }
        Tr.hinzu(r);
        if (++zuege > MaxTry2) break;
    }
    f.reihen = Tr.aufsteigend();
    return f;
}

double lnChanceVerschieden(const ZeichenAnzahl& anz102, const Struktur& lage, int a) {
    double u = 1;
    double lnAnordnungen = 0;
    for (int g = 1; g <= Spiele; ++g) {
        if (lage.Bank[g]) continue;
        int zeichen = 0;
        lnAnordnungen += std::lgamma(a + 1.0);
        for (int j = 0; j < 3; ++j) {
            if (anz102[g][j] <= 0) continue;
            ++zeichen;
            lnAnordnungen -= std::lgamma(anz102[g][j] + 1.0);
        }
        u *= zeichen;
    }
    if (a > u) return -std::numeric_limits<double>::infinity();
    return std::lgamma(u + 1) - std::lgamma(u - a + 1) - lnAnordnungen;
}

bool ummischenAussichtslos(const ZeichenAnzahl& anz102, const Struktur& lage, int a) {
    const double grenze = std::log(1e-20) - std::log(MaxTry + 1.0);
    return lnChanceVerschieden(anz102, lage, a) < grenze;
}

GeneratorLauf generatorAusfuehren(const GeneratorPlan& plan, Zufall& zufall) {
    GeneratorLauf lauf;
    lauf.anz102 = plan.anz102;
    AnzahlPruefen(lauf.anz102, plan.lage, plan.a);

    Arbeitsreihen Tr(plan, lauf.anz102, zufall);
    // One pass of the duplicate loop is enough: a fill step leaves only
    // distinct rows, so every further pass would find nothing to do.
    lauf.tryanz3 = 1;
    lauf.aussichtslos = ummischenAussichtslos(lauf.anz102, plan.lage, plan.a);
    if (lauf.aussichtslos) {
        // Straight to the fill step (which tests the whole shuffle first); a
        // shuffle that passes anyway is kept in its order as the loop keeps it.
        if (Tr.alleVerschieden(true)) {
            lauf.reihen = Tr.inTabellenOrdnung();
            return lauf;
        }
    } else {
        const DoppelTest test = DoppelPruefen(Tr, zufall);
        lauf.tryAnz = test.tryAnz;
        if (!test.doppelt) {
            lauf.reihen = Tr.inTabellenOrdnung();
            return lauf;
        }
    }
    Auffuellung fuell = DoppelteLoeschen(Tr, lauf.anz102, zufall);
    lauf.doppanz = fuell.doppanz;
    lauf.reihen = std::move(fuell.reihen);
    return lauf;
}

std::string uebergabeMeldung(Uebergabe u) {
    const std::string schluss =
        "\n\nIch habe daher die Tippreihen aus einem Vollsystem entwickeln lassen.";
    if (u == Uebergabe::Kleiner)
        return VerhaeltnisAnfang + "ist kleiner als die Anzahl der gewünschten Tippreihen." +
               schluss;
    if (u == Uebergabe::Exakt)
        return VerhaeltnisAnfang + "entspricht exakt der Anzahl der gewünschten Tippreihen." +
               schluss;
    return {};
}

std::string trickserMeldung(int doppanz) {
    if (doppanz <= 1) return {};
    return "Ich habe bei " + std::to_string(doppanz) + " Tippreihen tricksen müssen.";
}

} // namespace ombrelo
