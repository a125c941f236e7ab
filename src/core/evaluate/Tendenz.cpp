#include "evaluate/Tendenz.h"

#include "model/Runden.h"

namespace ombrelo {

TendenzWandlung TendenzWandeln(const std::array<double, 4>& t) {
    TendenzWandlung w;
    auto& p = w.prozent;
    auto& q = w.QSlide;
    for (int k = 1; k <= 3; ++k) {
        p[k] = rundeGerade(t[k]);
        q[ResultTrans[k]] = rundeGerade(t[k] * 36 / 100);
    }

    // the percentages' remainder goes to the strict favourite, else the draw
    if (const std::int64_t d = 100 - (p[1] + p[2] + p[3]); d != 0) {
        if (p[1] > p[2] && p[1] > p[3])
            p[1] += d;
        else if (p[3] > p[1] && p[3] > p[2])
            p[3] += d;
        else
            p[2] += d;
    }
    for (int k = 1; k <= 3; ++k)
        w.texte[k] = std::to_string(p[k]);

    // the sliders' remainder goes to the strict outsider, else the draw
    if (const std::int64_t d = 36 - (q[0] + q[1] + q[2]); d != 0) {
        if (q[1] < q[2] && q[1] < q[0])
            q[1] += d;
        else if (q[2] < q[1] && q[2] < q[0])
            q[2] += d;
        else
            q[0] += d;
    }
    return w;
}

TSlider QSlide(const TSpieltag& s) {
    TSlider v;
    for (int g = 1; g <= Spiele; ++g) {
        const TendenzWandlung w = TendenzWandeln(s.tendenz[g]);
        for (int j = 0; j < 3; ++j)
            v.v[g][j] = sliderKlemmen(w.QSlide[j]);
    }
    return v;
}

} // namespace ombrelo
