#include "generate/Generator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <system_error>
#include <thread>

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

// Draws from at most this many signs take 16 random bits. Their cheap test
// for a possible rejection fires with a chance of n / 2^16, and then costs a
// division: above this it would cost more than the bits save.
constexpr std::uint32_t SchmalBis = 1024;

// Structures with at most this many codes get a stamp per code.
constexpr std::uint32_t DirekteCodes = 65536;

// The seed of source s of the rows with seed saat: a strong mix of both, so
// that the sources of neighbouring numbers share nothing.
std::uint64_t saatFuer(std::uint64_t saat, std::uint64_t s) {
    std::uint64_t x = saat + s * 0xD1B54A32D192ED03ull;
    x = (x ^ (x >> 32)) * 0xD6E8FEB86659FD93ull;
    x = (x ^ (x >> 32)) * 0xD6E8FEB86659FD93ull;
    return x ^ (x >> 32);
}

// Below this many repeated pairs expected in one shuffle a reshuffle passes
// often enough that testing the second half ahead is wasted work.
constexpr double ZweiHaelftenAb = 8;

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
    : a_(static_cast<std::uint32_t>(plan.a)), z_(&zufall), codes_(a_, 0) {
    // the initial shuffle reseeds, as every reshuffle does with its own seed
    zufall.neuSaeen();
    saat_ = zufall.naechste();
    for (int g = 1; g <= Spiele; ++g) {
        if (plan.lage.Bank[g]) {
            fest_[static_cast<std::size_t>(g - 1)] = plan.BankID[g];
            continue;
        }
        std::array<std::uint32_t, 3> n{};
        for (std::size_t j = 0; j < 3; ++j)
            n[j] = static_cast<std::uint32_t>(std::max(anz102[g][j], 0));
        spalteAnlegen(g - 1, n);
    }
    gewichteSetzen();
    // the first arrangements take seeds no reshuffle uses
    for (std::size_t c = 0; c < spalten_.size(); ++c)
        neuMischen(spalten_[c], Zufall(saatFuer(saat_, MaxTry + 1 + c)));
}

Arbeitsreihen::Arbeitsreihen(const std::vector<Tippreihe>& reihen, Zufall& zufall)
    : a_(static_cast<std::uint32_t>(reihen.size())), z_(&zufall), codes_(a_, 0) {
    for (int g = 0; g < Spiele; ++g) {
        std::array<std::uint32_t, 3> n{};
        for (const Tippreihe& r : reihen)
            ++n[r[static_cast<std::size_t>(g)]];
        spalteAnlegen(g, n);
    }
    gewichteSetzen();
    for (Spalte& s : spalten_) {
        std::array<std::uint8_t, 3> ziffer{};
        for (std::uint8_t d = 0; d < s.stellen; ++d)
            ziffer[s.zeichen[d]] = d;
        for (std::uint32_t r = 0; r < a_; ++r) {
            s.ziffer[r] = ziffer[reihen[r][static_cast<std::size_t>(s.spiel)]];
            codes_[r] += s.ziffer[r] * s.gewicht;
        }
        s.bis = a_;
    }
}

void Arbeitsreihen::spalteAnlegen(int spiel, const std::array<std::uint32_t, 3>& anzNachZeichen) {
    Spalte s;
    s.spiel = spiel;
    for (std::uint8_t j = 0; j < 3; ++j) {
        if (anzNachZeichen[j] == 0) continue;
        s.zeichen[s.stellen] = j;
        s.anz[s.stellen] = anzNachZeichen[j];
        ++s.stellen;
    }
    s.ziffer.assign(a_, 0);
    spalten_.push_back(std::move(s));
}

void Arbeitsreihen::gewichteSetzen() {
    // game 1 most significant, as in the text order; digits only for the
    // signs a column allows, so the codes fill 0 .. u - 1
    std::uint32_t w = 1;
    for (auto s = spalten_.rbegin(); s != spalten_.rend(); ++s) {
        s->gewicht = w;
        w *= std::max<std::uint32_t>(s->stellen, 1);
    }
    codes_u_ = w;
    // Uniform rows first repeat after about sqrt(pi u / 2) of them: from 4,096
    // codes on that is 80 rows or more, and longer blocks save calls and
    // mispredicted loop ends; with fewer codes they draw too far past it.
    block_ = codes_u_ >= 4096 ? 32 : 16;
}

// A stamp per code while they are few; else a hash table of twice the codes a
// test can meet, which keeps the probes short. Made at the first early test:
// the whole test and the fill step do without.
void Arbeitsreihen::stempelAnlegen() {
    if (codes_u_ <= DirekteCodes) {
        stempelDirekt_.assign(codes_u_, 0);
        return;
    }
    std::uint32_t groesse = 16, bits = 4;
    while (groesse < 2 * std::min(a_, codes_u_)) {
        groesse *= 2;
        ++bits;
    }
    stempelHash_.assign(groesse, Eintrag{0, 0});
    maske_ = groesse - 1;
    verschiebung_ = 32 - bits;
}

void Arbeitsreihen::mischen(std::size_t spalte) {
    z_->neuSaeen();
    neuMischen(spalten_[spalte], Zufall(z_->naechste()));
}

void Arbeitsreihen::neuMischen(Spalte& s, const Zufall& quelle) {
    s.quelle = quelle;
    s.vorrat = 0;
    s.teile = 0;
    s.rest = s.anz;
    s.offen = s.anz[0] + s.anz[1] + s.anz[2];
    s.bis = 0;
    ganzFrisch_ = false;
}

Zufall Arbeitsreihen::schrittQuelle(std::uint32_t s, std::uint32_t& spalte) const {
    Zufall q(saatFuer(saat_, s));
    spalte = q.unter(static_cast<std::uint32_t>(spalten_.size()));
    return q;
}

void Arbeitsreihen::schritt(std::uint32_t s) {
    std::uint32_t spalte = 0;
    const Zufall q = schrittQuelle(s, spalte);
    neuMischen(spalten_[spalte], q);
}

void Arbeitsreihen::aufSchritt(std::uint32_t s) {
    // each column as its last reshuffle up to s left it: looking back from s
    // finds them all after a few dozen reshuffles
    std::vector<bool> gefunden(spalten_.size(), false);
    std::size_t offen = spalten_.size();
    for (std::uint32_t t = s; t >= 1 && offen > 0; --t) {
        std::uint32_t spalte = 0;
        const Zufall q = schrittQuelle(t, spalte);
        if (gefunden[spalte]) continue;
        gefunden[spalte] = true;
        --offen;
        neuMischen(spalten_[spalte], q);
    }
    paar_ = false;
}

// Draws the column's rows up to ende. The random bits come as 16-bit parts of
// the source's words, in order, and parts a call leaves over wait in the
// column for the next: the arrangement does not depend on how the rows are
// split among calls. The drawing state lives in locals, which the compiler
// keeps in registers (it could not for the members while the loop stores
// into the row arrays); t0 and t1 end the draws that give the digits 0 and 1.
// While at most SchmalBis signs are left, a draw takes one part (Lemire's
// multiply-and-reject on 16 bits, exact), else two.
void Arbeitsreihen::ziehenBis(Spalte& s, std::uint32_t ende) {
    if (ende <= s.bis) return;
    Zufall z = s.quelle;
    std::uint64_t vorrat = s.vorrat;
    std::uint32_t teile = s.teile;
    std::uint32_t offen = s.offen, t0 = s.rest[0], t1 = s.rest[0] + s.rest[1];
    const std::uint32_t gewicht = s.gewicht;
    std::uint8_t* ziffer = s.ziffer.data() + s.bis;
    std::uint32_t* codes = codes_.data() + s.bis;
    std::uint8_t* const zifferEnde = s.ziffer.data() + ende;
    auto teil = [&] {
        if (teile == 0) {
            vorrat = z.naechste();
            teile = 4;
        }
        const auto t = static_cast<std::uint32_t>(vorrat >> 48);
        vorrat <<= 16;
        --teile;
        return t;
    };
    auto setzen = [&](std::uint32_t x) {
        const std::uint32_t d =
            static_cast<std::uint32_t>(x >= t0) + static_cast<std::uint32_t>(x >= t1);
        t0 -= static_cast<std::uint32_t>(x < t0);
        t1 -= static_cast<std::uint32_t>(x < t1);
        // unsigned wrap-around cancels when the digit goes down
        *codes++ += (d - *ziffer) * gewicht;
        *ziffer++ = static_cast<std::uint8_t>(d);
    };
    auto eins16 = [&](std::uint32_t zufall16) {
        std::uint32_t m = zufall16 * offen;
        if ((m & 0xFFFF) < offen) [[unlikely]] {
            const std::uint32_t schwelle = (0x10000u - offen) % offen;
            while ((m & 0xFFFF) < schwelle)
                m = static_cast<std::uint32_t>(z.naechste() >> 48) * offen;
        }
        --offen;
        setzen(m >> 16);
    };
    if (offen > SchmalBis) {
        std::uint8_t* const breitEnde =
            ziffer + std::min<std::ptrdiff_t>(zifferEnde - ziffer, offen - SchmalBis);
        // whole words while none waits: the same bits in the same order
        while (teile == 0 && breitEnde - ziffer >= 2) {
            const std::uint64_t w = z.naechste();
            setzen(z.unter(offen--, static_cast<std::uint32_t>(w >> 32)));
            setzen(z.unter(offen--, static_cast<std::uint32_t>(w)));
        }
        while (ziffer != breitEnde) {
            const std::uint32_t hoch = teil();
            const std::uint32_t x = z.unter(offen, (hoch << 16) | teil());
            --offen;
            setzen(x);
        }
    }
    while (teile > 0 && ziffer != zifferEnde)
        eins16(teil());
    while (zifferEnde - ziffer >= 4) {
        const std::uint64_t w = z.naechste();
        eins16(static_cast<std::uint32_t>(w >> 48));
        eins16(static_cast<std::uint32_t>(w >> 32) & 0xFFFF);
        eins16(static_cast<std::uint32_t>(w >> 16) & 0xFFFF);
        eins16(static_cast<std::uint32_t>(w) & 0xFFFF);
    }
    while (ziffer != zifferEnde)
        eins16(teil());
    s.offen = offen;
    s.rest = {t0, t1 - t0, offen - t1};
    s.bis = ende;
    s.quelle = z;
    s.vorrat = vorrat;
    s.teile = teile;
}

void Arbeitsreihen::alleZiehen() {
    for (Spalte& s : spalten_)
        ziehenBis(s, a_);
}

template <bool Direkt> bool Arbeitsreihen::frueherTest() {
    std::uint32_t* const codes = codes_.data();

    if (paar_) {
        // The repeat of the last test, while the reshuffles since have not
        // parted it, decides the test without reading the other rows.
        for (Spalte& s : spalten_)
            if (s.bis <= paarK_) ziehenBis(s, paarK_ + 1);
        if (codes[paarI_] == codes[paarK_]) return false;
        paar_ = false;
    }

    if (++stempel_ == 0) {
        std::fill(stempelDirekt_.begin(), stempelDirekt_.end(), 0);
        for (Eintrag& e : stempelHash_)
            e.stempel = 0;
        stempel_ = 1;
    }
    const std::uint32_t stempel = stempel_;
    std::uint32_t* const direkt = stempelDirekt_.data();
    Eintrag* const hash = stempelHash_.data();
    const std::uint32_t maske = maske_, verschiebung = verschiebung_;
    // true when the test has met the code before
    auto gesehen = [&](std::uint32_t c) {
        if constexpr (Direkt) {
            if (direkt[c] == stempel) return true;
            direkt[c] = stempel;
            return false;
        } else {
            for (std::uint32_t p = (c * 0x9E3779B1u) >> verschiebung;; p = (p + 1) & maske) {
                Eintrag& e = hash[p];
                if (e.stempel != stempel) {
                    e = {stempel, c};
                    return false;
                }
                if (e.code == c) return true;
            }
        }
    };

    // Blocks of rows: every column drawn down to the block's end, then its
    // rows tested. Rows drawn past a repeat are drawn as they would be later.
    const std::uint32_t block = block_;
    for (std::uint32_t anfang = 0; anfang < a_; anfang += block) {
        const std::uint32_t ende = std::min(a_, anfang + block);
        for (Spalte& s : spalten_)
            if (s.bis < ende) ziehenBis(s, ende);
        for (std::uint32_t r = anfang; r < ende; ++r) {
            if (!gesehen(codes[r])) continue;
            std::uint32_t i = 0;
            while (codes[i] != codes[r])
                ++i;
            paar_ = true;
            paarI_ = i;
            paarK_ = r;
            return false;
        }
    }
    return true;
}

void Arbeitsreihen::ganzerTest() {
    alleZiehen();
    // codes over all 3^13 rows, so that the bitmap gives the text order
    std::vector<std::uint32_t> voll(a_, reihenCode(fest_));
    for (const Spalte& s : spalten_) {
        std::array<std::uint32_t, 3> wert{};
        for (std::uint32_t d = 0; d < s.stellen; ++d)
            wert[d] = s.zeichen[d] * Gewicht[static_cast<std::size_t>(s.spiel)];
        for (std::uint32_t r = 0; r < a_; ++r)
            voll[r] += wert[s.ziffer[r]];
    }
    if (bitmap_.empty())
        bitmap_.assign((ReihenCodes + 63) / 64, 0);
    else
        std::fill(bitmap_.begin(), bitmap_.end(), 0);
    gesetzt_ = 0;
    for (std::uint32_t c : voll) {
        std::uint64_t& wort = bitmap_[c >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (c & 63);
        gesetzt_ += (wort & bit) == 0;
        wort |= bit;
    }
    ganzFrisch_ = true;
}

bool Arbeitsreihen::alleVerschieden(bool ganz) {
    if (!ganz) {
        if (stempelDirekt_.empty() && stempelHash_.empty()) stempelAnlegen();
        return codes_u_ <= DirekteCodes ? frueherTest<true>() : frueherTest<false>();
    }
    if (!ganzFrisch_) ganzerTest();
    return gesetzt_ == a_;
}

bool Arbeitsreihen::hinzu(const Tippreihe& r) {
    if (bitmap_.empty()) bitmap_.assign((ReihenCodes + 63) / 64, 0);
    const std::uint32_t c = reihenCode(r);
    std::uint64_t& wort = bitmap_[c >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (c & 63);
    ganzFrisch_ = false;
    if (wort & bit) return false;
    wort |= bit;
    ++gesetzt_;
    return true;
}

std::vector<Tippreihe> Arbeitsreihen::inTabellenOrdnung() {
    alleZiehen();
    std::vector<Tippreihe> rs(a_, fest_);
    for (const Spalte& s : spalten_) {
        const auto g = static_cast<std::size_t>(s.spiel);
        for (std::uint32_t r = 0; r < a_; ++r)
            rs[r][g] = s.zeichen[s.ziffer[r]];
    }
    return rs;
}

std::vector<Tippreihe> Arbeitsreihen::aufsteigend() const {
    std::vector<Tippreihe> rs;
    rs.reserve(gesetzt_);
    for (std::size_t w = 0; w < bitmap_.size(); ++w)
        for (std::uint64_t b = bitmap_[w]; b != 0; b &= b - 1)
            rs.push_back(reiheAusCode(static_cast<std::uint32_t>(w * 64 + std::countr_zero(b))));
    return rs;
}

double Arbeitsreihen::erwartetePaare() const {
    if (a_ < 2) return 0;
    const double paare = 0.5 * a_ * (a_ - 1.0);
    double p = paare;
    for (const Spalte& s : spalten_) {
        double gleich = 0;
        for (std::uint32_t d = 0; d < s.stellen; ++d)
            gleich += static_cast<double>(s.anz[d]) * (s.anz[d] - 1.0);
        p *= gleich / (2 * paare);
    }
    return p;
}

namespace {

// Tests the states reshuffles von..bis leave; the first that passes, else 0.
std::uint32_t reshufflesTesten(Arbeitsreihen& Tr, std::uint32_t von, std::uint32_t bis,
                               const std::atomic<bool>* halt) {
    for (std::uint32_t s = von; s <= bis; ++s) {
        if (halt && (s & 63) == 0 && halt->load(std::memory_order_relaxed)) return 0;
        Tr.schritt(s);
        if (Tr.alleVerschieden(false)) return s;
    }
    return 0;
}

} // namespace

DoppelTest DoppelPruefen(Arbeitsreihen& Tr, bool zweiHaelften) {
    DoppelTest t;
    t.doppelt = !Tr.alleVerschieden(false);
    if (!t.doppelt || Tr.spaltenAnzahl() == 0) return t;
    auto ergebnis = [&t](std::uint32_t bestanden) {
        t.doppelt = bestanden == 0;
        t.tryAnz = bestanden ? static_cast<int>(bestanden) : MaxTry + 1;
        return t;
    };
    const std::uint32_t ende = MaxTry, mitte = ende / 2;
    if (!zweiHaelften || Tr.erwartetePaare() < ZweiHaelftenAb ||
        std::thread::hardware_concurrency() < 2)
        return ergebnis(reshufflesTesten(Tr, 1, ende, nullptr));
    // The second half from the state reshuffle mitte leaves, on a thread of
    // its own; the first half decides when both pass.
    Arbeitsreihen zweite = Tr;
    zweite.aufSchritt(mitte);
    std::atomic<bool> halt{false};
    std::uint32_t zweiteBestanden = 0;
    std::thread faden;
    try {
        faden = std::thread(
            [&] { zweiteBestanden = reshufflesTesten(zweite, mitte + 1, ende, &halt); });
    } catch (const std::system_error&) {
        return ergebnis(reshufflesTesten(Tr, 1, ende, nullptr));
    }
    const std::uint32_t ersteBestanden = reshufflesTesten(Tr, 1, mitte, nullptr);
    if (ersteBestanden) halt = true;
    faden.join();
    if (ersteBestanden) return ergebnis(ersteBestanden);
    Tr = std::move(zweite);
    return ergebnis(zweiteBestanden);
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
        const DoppelTest test = DoppelPruefen(Tr);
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
