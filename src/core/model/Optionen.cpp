#include "model/Optionen.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace ombrelo {
namespace {

bool gleichOhneFall(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view ohneRand(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::optional<int> ganzzahl(std::string_view t) {
    t = ohneRand(t);
    bool negativ = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negativ = t[0] == '-';
        t.remove_prefix(1);
    }
    int basis = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        basis = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : t) {
        int z = -1;
        if (c >= '0' && c <= '9')
            z = c - '0';
        else if (basis == 16 && c >= 'a' && c <= 'f')
            z = c - 'a' + 10;
        else if (basis == 16 && c >= 'A' && c <= 'F')
            z = c - 'A' + 10;
        if (z < 0) return std::nullopt;
        v = v * basis + z;
        if (v > std::int64_t{INT_MAX} + 1) return std::nullopt;
    }
    if (negativ) v = -v;
    if (v > INT_MAX || v < INT_MIN) return std::nullopt;
    return static_cast<int>(v);
}

std::string ohneZeilenumbruch(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != '\r' && c != '\n') r += c;
    return r;
}

} // namespace

FensterPosition positionStandard(std::string_view fenster) {
    for (const auto& p : FensterPositionen)
        if (p.fenster == fenster) return p;
    return {fenster, 0, 70};
}

OptionenDatei::OptionenDatei(std::string_view text) {
    // every mark at the start, so that a file read and written reads the same
    while (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    while (!text.empty()) {
        const auto ende = text.find_first_of("\r\n");
        Zeile z;
        z.roh = std::string(text.substr(0, ende));
        if (ende == std::string_view::npos) {
            text = {};
        } else {
            const bool crlf =
                text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n';
            text.remove_prefix(ende + (crlf ? 2 : 1));
        }
        const std::string_view t = ohneRand(z.roh);
        if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
            z.art = Art::Sektion;
            z.name = std::string(ohneRand(t.substr(1, t.find(']') - 1)));
        } else if (const auto gl = t.find('='); !t.empty() && t[0] != ';' && t[0] != '#' &&
                                                gl != std::string_view::npos &&
                                                !ohneRand(t.substr(0, gl)).empty()) {
            z.art = Art::Schluessel;
            z.name = std::string(ohneRand(t.substr(0, gl)));
            z.wert = std::string(ohneRand(t.substr(gl + 1)));
        }
        zeilen_.push_back(std::move(z));
    }
}

std::string OptionenDatei::text() const {
    std::string s;
    for (const auto& z : zeilen_)
        s += z.roh + "\r\n";
    return s;
}

long OptionenDatei::sektionBei(std::string_view sektion) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].art == Art::Sektion && gleichOhneFall(zeilen_[i].name, sektion))
            return static_cast<long>(i);
    return -1;
}

long OptionenDatei::schluesselBei(long kopf, std::string_view schluessel) const {
    for (auto i = static_cast<std::size_t>(kopf) + 1; i < zeilen_.size(); ++i) {
        if (zeilen_[i].art == Art::Sektion) break;
        if (zeilen_[i].art == Art::Schluessel && gleichOhneFall(zeilen_[i].name, schluessel))
            return static_cast<long>(i);
    }
    return -1;
}

std::optional<std::string> OptionenDatei::wert(std::string_view sektion,
                                               std::string_view schluessel) const {
    const long kopf = sektionBei(sektion);
    if (kopf < 0) return std::nullopt;
    const long i = schluesselBei(kopf, schluessel);
    if (i < 0) return std::nullopt;
    return zeilen_[static_cast<std::size_t>(i)].wert;
}

void OptionenDatei::setze(std::string_view sektion, std::string_view schluessel,
                          std::string_view wert) {
    const std::string w = std::string(ohneRand(ohneZeilenumbruch(wert)));
    long kopf = sektionBei(sektion);
    if (kopf < 0) {
        zeilen_.push_back(
            {"[" + std::string(sektion) + "]", Art::Sektion, std::string(sektion), {}});
        kopf = static_cast<long>(zeilen_.size()) - 1;
    }
    if (const long i = schluesselBei(kopf, schluessel); i >= 0) {
        Zeile& z = zeilen_[static_cast<std::size_t>(i)];
        if (z.wert == w) return;
        z.wert = w;
        z.roh = z.name + "=" + w; // keep the key as the file spells it
        return;
    }
    // after the section's last non-blank line, so a blank line before the
    // next section stays where it is
    auto nach = static_cast<std::size_t>(kopf);
    for (auto i = nach + 1; i < zeilen_.size() && zeilen_[i].art != Art::Sektion; ++i)
        if (!ohneRand(zeilen_[i].roh).empty()) nach = i;
    const std::string k(schluessel);
    zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(nach) + 1,
                   {k + "=" + w, Art::Schluessel, k, w});
}

int OptionenDatei::leseZahl(std::string_view sektion, std::string_view schluessel,
                            int standard) const {
    const auto w = wert(sektion, schluessel);
    if (!w) return standard;
    return ganzzahl(*w).value_or(standard);
}

bool OptionenDatei::leseSchalter(std::string_view sektion, std::string_view schluessel,
                                 bool standard) const {
    return leseZahl(sektion, schluessel, standard ? 1 : 0) != 0;
}

std::string OptionenDatei::lese(const TextOption& o) const {
    return wert(o.sektion, o.schluessel).value_or(std::string(o.standard));
}
int OptionenDatei::lese(const ZahlOption& o) const {
    return leseZahl(o.sektion, o.schluessel, o.standard);
}
bool OptionenDatei::lese(const SchalterOption& o) const {
    return leseSchalter(o.sektion, o.schluessel, o.standard);
}
void OptionenDatei::schreibe(const ZahlOption& o, int wert) {
    setze(o.sektion, o.schluessel, std::to_string(wert));
}
void OptionenDatei::schreibe(const SchalterOption& o, bool wert) {
    setze(o.sektion, o.schluessel, wert ? "1" : "0");
}

FensterPosition OptionenDatei::position(std::string_view fenster) const {
    FensterPosition p = positionStandard(fenster);
    const std::string name(fenster);
    p.links = leseZahl(Opt::Position, name + "-left", p.links);
    p.oben = leseZahl(Opt::Position, name + "-top", p.oben);
    return p;
}

void OptionenDatei::setzePosition(std::string_view fenster, int links, int oben) {
    const std::string name(fenster);
    setze(Opt::Position, name + "-left", std::to_string(links));
    setze(Opt::Position, name + "-top", std::to_string(oben));
}

MainEinstellungen mainEinstellungen(const OptionenDatei* datei) {
    MainEinstellungen e;
    if (!datei) return e;
    e.anzahl = datei->lese(Opt::MainAnzahl);
    e.original = datei->lese(Opt::MainOriginal);
    e.struktur = datei->lese(Opt::MainStruktur);
    if (e.struktur != 0 && e.struktur != 1) e.struktur = Opt::MainStruktur.standard;
    e.sofort = datei->lese(Opt::AuswertungSofort);
    return e;
}

void mainEinstellungenSchreiben(OptionenDatei& datei, const MainEinstellungen& e) {
    datei.schreibe(Opt::MainAnzahl, e.anzahl);
    datei.schreibe(Opt::MainOriginal, e.original);
    datei.schreibe(Opt::MainStruktur, e.struktur);
    datei.schreibe(Opt::AuswertungSofort, e.sofort);
}

} // namespace ombrelo
