#include "filter/FilPara.h"

#include "model/Binaer.h"

#include <algorithm>

namespace ombrelo {
namespace {

std::string abgelehnt(std::string_view datei, const std::string& grund) {
    return "Die Parameter-Datei \"" + std::string(datei) + "\" " + grund +
           "\n\nIch breche erst einmal ab.";
}

} // namespace

std::vector<std::uint8_t> filParaZuBytes(const FilterEinstellungen& e) {
    std::vector<std::uint8_t> d(TFilParaGroesse, 0);
    const bool flags[4] = {e.GRTZ, e.GRQF, e.GrKon, e.GrTen};
    for (std::size_t i = 0; i < 4; ++i)
        d[FilOffset::gr + i] = flags[i] ? 1 : 0;
    for (std::size_t i = 1; i <= 6; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            schreibeI32(d, FilOffset::spvalue + 8 * (i - 1) + 4 * j, e.spin[i][j]);
    for (std::size_t c = 1; c <= 2; ++c) {
        schreibeI32(d, FilOffset::slQFvalue + 8 * (c - 1), e.qf[c].min);
        schreibeI32(d, FilOffset::slQFvalue + 8 * (c - 1) + 4, e.qf[c].max);
        schreibeI32(d, FilOffset::slQFPos + 4 * (c - 1), e.qf[c].pos);
    }
    schreibeI32(d, FilOffset::slKon, e.kon);
    return d;
}

FilParaOderFehler filParaAusBytes(std::span<const std::uint8_t> d, std::string_view datei) {
    FilParaOderFehler r;
    if (d.size() < TFilParaGroesse) {
        r.fehler = abgelehnt(datei, "ist zu kurz (" + std::to_string(d.size()) + " statt " +
                                        std::to_string(TFilParaGroesse) + " Bytes).");
        return r;
    }
    FilterEinstellungen e;
    bool* flags[4] = {&e.GRTZ, &e.GRQF, &e.GrKon, &e.GrTen};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint8_t b = d[FilOffset::gr + i];
        if (b > 1) {
            r.fehler = abgelehnt(datei, "enthält einen ungültigen Schalter (Byte " +
                                            std::to_string(i) + ": " + std::to_string(b) + ").");
            return r;
        }
        *flags[i] = b == 1;
    }
    for (std::size_t i = 1; i <= 6; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            const std::int32_t v = leseI32(d, FilOffset::spvalue + 8 * (i - 1) + 4 * j);
            if (v < 0 || v > Spiele) {
                r.fehler = abgelehnt(datei, "enthält einen Zählwert außerhalb von 0 bis 13 (" +
                                                std::to_string(v) + ").");
                return r;
            }
            e.spin[i][j] = v;
        }
    for (std::size_t c = 1; c <= 2; ++c) {
        QFRegler& q = e.qf[c];
        q.min = leseI32(d, FilOffset::slQFvalue + 8 * (c - 1));
        q.max = leseI32(d, FilOffset::slQFvalue + 8 * (c - 1) + 4);
        if (q.min > q.max) {
            r.fehler = abgelehnt(datei, "enthält einen Quotenfaktor-Bereich, dessen Minimum (" +
                                            std::to_string(q.min) + ") über dem Maximum (" +
                                            std::to_string(q.max) + ") liegt.");
            return r;
        }
        // a slider keeps its position inside its range
        q.pos = std::clamp(leseI32(d, FilOffset::slQFPos + 4 * (c - 1)), q.min, q.max);
    }
    e.kon = leseI32(d, FilOffset::slKon);
    if (e.kon < KonMin || e.kon > KonMax) {
        r.fehler = abgelehnt(datei, "enthält eine maximale Kongruenz außerhalb von 3 bis 12 (" +
                                        std::to_string(e.kon) + ").");
        return r;
    }
    r.einstellungen = e;
    return r;
}

} // namespace ombrelo
