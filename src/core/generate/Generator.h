#pragma once
// "Tippreihen generieren": distinct rows whose signs follow the sliders.
// Per game the wanted count is split among its signs in proportion to the
// slider values, each game's column is shuffled, and repeated rows are removed
// by reshuffling single columns; only when that fails are the remaining
// repeats replaced by random rows over the allowed signs.

#include "model/Slider.h"
#include "model/Struktur.h"
#include "model/Tippreihe.h"
#include "model/Zufall.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ombrelo {

constexpr int MaxTry = 30000;  // column reshuffles in one duplicate test (+1)
constexpr int MaxTry2 = 1200;  // extra random rows in one fill step (+1)

enum class Uebergabe { Keine, Kleiner, Exakt };

struct GeneratorPlan {
    int a = 0;
    ZeichenAnzahl anz102{};
    std::array<std::uint8_t, Spiele + 1> BankID{};
    Struktur lage;            // the sliders' structure as the generator sees it (layer 3)
    std::uint64_t u = 0;      // combinations the structure allows
    Uebergabe uebergabe = Uebergabe::Keine;
    std::string warnung;      // empty, or one of the three warnings
};

struct GeneratorLauf {
    std::vector<Tippreihe> reihen;
    ZeichenAnzahl anz102{};   // after the count correction
    int doppanz = 0;          // rows the fill step had to replace
    int tryAnz = 0;           // reshuffles of the last duplicate test
    int tryanz3 = 0;          // passes of the duplicate loop
};

// The refusal (German, ends with "Ich breche erst einmal ab.") for a count
// below 1 or a game without any allowed sign; empty when generation may run.
std::string generatorFehler(const TSlider& werte, int a);

// Steps up to the comparison of combinations with the wanted count.
GeneratorPlan generatorPlanen(const TSlider& werte, int a);

// Makes each non-banker game's counts add up to a; ties go to "1", then "2".
void AnzahlPruefen(ZeichenAnzahl& anz102, const Struktur& lage, int a);

// Pools, shuffles, duplicate loop and fill step.
GeneratorLauf generatorAusfuehren(const GeneratorPlan& plan, Zufall& zufall);

// The information text after a hand-over to the full system.
std::string uebergabeMeldung(Uebergabe u);
// "Ich habe bei n Tippreihen tricksen müssen." for n > 1, else empty.
std::string trickserMeldung(int doppanz);

} // namespace ombrelo
