#include "rows/ReihenTabelle.h"

#include "model/Zelltext.h"

#include <algorithm>
#include <charconv>

namespace ombrelo {

ReihenTabelle::ReihenTabelle(int zeilen) {
    leeren(zeilen);
}

void ReihenTabelle::leeren(int zeilen) {
    const auto n = static_cast<std::size_t>(zeilen < 0 ? 0 : zeilen);
    nr_.assign(n, NLeer);
    ri_.assign(n, NLeer);
    cha_.assign(n, NLeer);
    z_.assign(n * Spiele, ZLeer);
    qf_.assign(n, std::string());
    text_.clear();
}

void ReihenTabelle::setzeReihen(const std::vector<Tippreihe>& reihen) {
    leeren(static_cast<int>(reihen.size()));
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        nr_[i] = static_cast<std::int32_t>(i + 1);
        std::copy(reihen[i].begin(), reihen[i].end(),
                  z_.begin() + static_cast<std::ptrdiff_t>(i * Spiele));
    }
}

void ReihenTabelle::nummerieren() {
    for (std::size_t i = 0; i < nr_.size(); ++i)
        nr_[i] = static_cast<std::int32_t>(i + 1);
    if (!text_.empty())
        for (std::size_t i = 0; i < nr_.size(); ++i)
            text_.erase({static_cast<int>(i + 1), SpalteNr});
}

std::int32_t* ReihenTabelle::zahlFeld(int r, int c) {
    switch (c) {
    case SpalteNr:
        return &nr_[idx(r)];
    case SpalteRi:
        return &ri_[idx(r)];
    case SpalteChance:
        return &cha_[idx(r)];
    default:
        return nullptr;
    }
}

const std::int32_t* ReihenTabelle::zahlFeld(int r, int c) const {
    return const_cast<ReihenTabelle*>(this)->zahlFeld(r, c);
}

std::string ReihenTabelle::zelle(int r, int c) const {
    if (r < 1 || r > zeilen() || c < 0 || c >= Spalten) return {};
    if (c >= 1 && c <= Spiele) {
        std::uint8_t v = z_[idx(r) * Spiele + c - 1];
        if (v < 3) return std::string(1, zeichenChar(v));
        if (v == ZLeer) return {};
    } else if (c == SpalteQF) {
        return qf_[idx(r)];
    } else {
        std::int32_t v = *zahlFeld(r, c);
        if (v >= 0) return std::to_string(v);
        if (v == NLeer) return {};
    }
    auto it = text_.find({r, c});
    return it == text_.end() ? std::string() : it->second;
}

bool ReihenTabelle::leer(int r, int c) const {
    if (c >= 1 && c <= Spiele) return z_[idx(r) * Spiele + c - 1] == ZLeer;
    if (c == SpalteQF) return qf_[idx(r)].empty();
    return *zahlFeld(r, c) == NLeer;
}

void ReihenTabelle::setzeZelle(int r, int c, std::string_view text) {
    if (r < 1 || r > zeilen() || c < 0 || c >= Spalten) return;
    text_.erase({r, c});
    if (c >= 1 && c <= Spiele) {
        std::uint8_t& v = z_[idx(r) * Spiele + c - 1];
        if (text.empty())
            v = ZLeer;
        else if (!KeinTZ(text))
            v = static_cast<std::uint8_t>(zeichenIndex(text[0]));
        else {
            v = ZText;
            text_[{r, c}] = std::string(text);
        }
        return;
    }
    if (c == SpalteQF) {
        qf_[idx(r)] = std::string(text);
        return;
    }
    std::int32_t& v = *zahlFeld(r, c);
    int wert = 0;
    auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty())
        v = NLeer;
    else if (fehler == std::errc{} && ende == text.data() + text.size() && wert >= 0)
        v = wert;
    else {
        v = NText;
        text_[{r, c}] = std::string(text);
    }
}

void ReihenTabelle::setzeZeichenReihe(int r, const std::uint8_t* zeichen) {
    if (!text_.empty())
        for (int g = 1; g <= Spiele; ++g)
            text_.erase({r, g});
    std::copy_n(zeichen, Spiele, z_.begin() + static_cast<std::ptrdiff_t>(idx(r) * Spiele));
}

bool ReihenTabelle::reihe(int r, Tippreihe& aus) const {
    const std::uint8_t* p = &z_[idx(r) * Spiele];
    for (int g = 0; g < Spiele; ++g) {
        if (p[g] > 2) return false;
        aus[g] = p[g];
    }
    return true;
}

int ReihenTabelle::zahl(int r, int c) const {
    const std::int32_t* f = zahlFeld(r, c);
    return f && *f >= 0 ? *f : -1;
}

void ReihenTabelle::setzeZahl(int r, int c, int wert) {
    if (std::int32_t* f = zahlFeld(r, c)) {
        *f = wert < 0 ? NLeer : wert;
        text_.erase({r, c});
    }
}

void ReihenTabelle::ordnen(const std::vector<int>& reihenfolge) {
    const std::size_t n = reihenfolge.size();
    ReihenTabelle neu(static_cast<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t alt = idx(reihenfolge[i]);
        neu.nr_[i] = nr_[alt];
        neu.ri_[i] = ri_[alt];
        neu.cha_[i] = cha_[alt];
        neu.qf_[i] = std::move(qf_[alt]);
        std::copy_n(z_.begin() + static_cast<std::ptrdiff_t>(alt * Spiele), Spiele,
                    neu.z_.begin() + static_cast<std::ptrdiff_t>(i * Spiele));
    }
    std::vector<int> neuePos(nr_.size() + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        neuePos[reihenfolge[i]] = static_cast<int>(i + 1);
    for (auto& [schluessel, text] : text_)
        if (neuePos[schluessel.first] > 0)
            neu.text_[{neuePos[schluessel.first], schluessel.second}] = std::move(text);
    *this = std::move(neu);
}

} // namespace ombrelo
