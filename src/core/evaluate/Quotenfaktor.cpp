#include "evaluate/Quotenfaktor.h"

#include "display/Zahlformat.h"
#include "model/Zelltext.h"

#include <climits>
#include <cmath>
#include <stdexcept>

namespace ombrelo {
namespace {

// sign index of a game cell; the table holds only signs when it is called,
// anything else ends the command with the general error report
int zeichenDerZelle(const ReihenTabelle& t, int r, int g) {
    int j = t.zeichen(r, g);
    if (j >= 0) return j;
    const std::string text = t.zelle(r, g);
    if (!trimmen(text).empty()) j = StrInInteger(text);
    if (j < 0 || j > 2)
        throw std::out_of_range("Zeile " + std::to_string(r) + ", Spalte " + std::to_string(g) +
                                ": '" + text + "' ist kein Tippzeichen.");
    return j;
}

int ganzTeil(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(x));
}

int spalteVonRang(const Raenge& rang, int g, int r) {
    const int k = rang[g][r];
    if (k < 1 || k > 3)
        throw std::out_of_range("Spiel " + std::to_string(g) + ": Der Rang " + std::to_string(r) +
                                " nennt kein Tippzeichen (" + std::to_string(k) + ").");
    return k;
}

} // namespace

QFFaktoren QFFaktorenVon(const Tendenzen& tendenz) {
    QFFaktoren f{};
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            f[g][j] = tendenz[g][ResultTrans2[j]] / 100;
    return f;
}

double Quotenfaktor(const QFFaktoren& f, const Tippreihe& reihe) {
    double q = QFStart;
    for (int g = 1; g <= Spiele; ++g)
        q *= f[g][reihe[g - 1]];
    return q;
}

double Quotenfaktor(const Tendenzen& tendenz, const Tippreihe& reihe) {
    return Quotenfaktor(QFFaktorenVon(tendenz), reihe);
}

double QFWert(const Tendenzen& tendenz, TErg reihe) {
    double q = QFStart;
    for (int c = 1; c <= ZellenAnzahl; ++c)
        if (reihe.enthaelt(c)) q *= tendenz[Tr39b[c]][Tr39z[c]] / 100;
    return q;
}

std::size_t QAnzeigeIn(char* ziel, double q) {
    return formatDezimalIn(ziel, q, q < 10 ? 3 : q < 100 ? 2 : 1);
}

std::string QAnzeige(double q) {
    return formatDezimal(q, q < 10 ? 3 : q < 100 ? 2 : 1);
}

std::string QAnzeigeFilter(double q) {
    return formatDezimal(q, q < 10 ? 4 : q < 100 ? 3 : 2);
}

void QFschreiben(ReihenTabelle& t, int spalte, const Tendenzen& tendenz, double& QFmin,
                 double& QFmax) {
    if (spalte <= Spiele || spalte >= ReihenTabelle::Spalten || t.zeilen() < 1 || t.leer(1, 1))
        return;
    const QFFaktoren f = QFFaktorenVon(tendenz);
    QFmin = 10000;
    QFmax = 0;
    char text[DezimalPlatz];
    for (int r = 1; r <= t.zeilen(); ++r) {
        double q = QFStart;
        for (int g = 1; g <= Spiele; ++g)
            q *= f[g][zeichenDerZelle(t, r, g)];
        if (q > QFmax) QFmax = q;
        if (q < QFmin) QFmin = q;
        t.setzeZelle(r, spalte, std::string_view(text, QAnzeigeIn(text, q)));
    }
}

QFAktuell QuotenfaktoGR(const Tendenzen& tendenz, const Ergebnisse& erg) {
    QFAktuell a;
    a.qf = QFStart;
    for (int g = 1; g <= Spiele; ++g) {
        const int k = hatZeichen(erg[g]) ? ResultTrans2[erg[g].zeichen] : 2;
        a.qf *= tendenz[g][k] / 100;
    }
    a.text = QAnzeige(a.qf);
    return a;
}

namespace {

QuotenSpanne spanneAus(double spanMin, double spanMax, const QFAktuell& jetzt) {
    QuotenSpanne s;
    s.QFSptmin = spanMin;
    s.QFSptmax = spanMax;
    s.LLach = QAnzeige(spanMin);
    s.LTrau = QAnzeige(spanMax);
    s.QFjetzt = jetzt.qf;
    s.gaugeMin = ganzTeil(spanMin);
    s.gaugeMax = ganzTeil(spanMax);
    s.gaugeWert = ganzTeil(jetzt.qf);
    s.gaugeText = "aktuell: " + jetzt.text;
    return s;
}

} // namespace

QuotenSpanne Quotenspanne(const Tendenzen& tendenz, const Raenge& rang, const Ergebnisse& erg) {
    double spanMin = QFStart, spanMax = QFStart;
    for (int g = 1; g <= Spiele; ++g) {
        int kMin, kMax;
        if (istBeendet(erg[g])) {
            kMin = kMax = ResultTrans2[erg[g].zeichen];
        } else {
            kMax = spalteVonRang(rang, g, 1);
            kMin = spalteVonRang(rang, g, 3);
        }
        spanMin *= tendenz[g][kMin] / 100;
        spanMax *= tendenz[g][kMax] / 100;
    }
    return spanneAus(spanMin, spanMax, QuotenfaktoGR(tendenz, erg));
}

QuotenSpanne QuotenspanneOhneSpieltag() {
    return spanneAus(0, 0, {0, QAnzeige(0)});
}

} // namespace ombrelo
