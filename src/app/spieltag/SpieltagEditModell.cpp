/*
 * Serves the 13 games of a SpieltagEingabe to a table view, with row r showing game r+1 of
 * eingabe_.spiele, and writes edits back into that game's input texts. Each call of data
 * recomputes the game's preview with spielVorschau, so the derived tendencies, their rank colours
 * and the sign follow the current texts, while feldFehler colours and explains any cell the core
 * would refuse. setData announces the whole row as changed and emits geaendert, and the odds mode
 * decides through flags whether tendencies can be typed.
 */
#include "app/spieltag/SpieltagEditModell.h"

#include "app/common/Farbe.h"
#include "app/common/Text.h"
#include "display/SpieltagText.h"
#include "display/Zahlformat.h"

namespace ombrelo {
namespace {

// Tendenz1, Tendenz0 and Tendenz2 are consecutive, so the column minus Tendenz1 plus 1 gives the
// array index 1 to 3; the odds columns map to quote[1..3] the same way.
bool istTendenz(int spalte) {
    return spalte >= SpieltagEditModell::Tendenz1 && spalte <= SpieltagEditModell::Tendenz2;
}
bool istQuote(int spalte) {
    return spalte >= SpieltagEditModell::Quote1 && spalte <= SpieltagEditModell::Quote2;
}
// A game counts as having odds as soon as any of quote[1..3] holds more than blanks; from then on
// its tendencies are derived, not read.
bool hatQuoten(const SpielEingabe& g) {
    for (int k = 1; k <= 3; ++k)
        if (!QString::fromStdString(g.quote[k]).trimmed().isEmpty()) return true;
    return false;
}

// Why the text of an input cell cannot stand, checked as the user types, so
// that a mistake shows before the save refuses it.
std::optional<std::string> feldFehler(const SpielEingabe& g, int spalte) {
    switch (spalte) {
    case SpieltagEditModell::Heim:
        return teamFehler(g.heim);
    case SpieltagEditModell::Gast:
        return teamFehler(g.gast);
    case SpieltagEditModell::Anstoss:
        return anpfiffFehler(g.anpfiff);
    case SpieltagEditModell::Tore:
        return toreFehler(g.tore);
    default:
        if (istQuote(spalte)) {
            const std::string& q = g.quote[spalte - SpieltagEditModell::Quote1 + 1];
            // Once a game has any odds, an empty odds cell is checked too, so a half-filled set
            // shows up; a game without odds leaves its empty odds cells alone.
            if (!q.empty() || hatQuoten(g)) return quoteFehler(q);
        }
        // Typed tendencies are checked only when they are the input: an empty one passes, and text
        // dezimalLesen cannot read or a negative value is named.
        if (istTendenz(spalte) && !hatQuoten(g)) {
            const std::string& t = g.tendenz[spalte - SpieltagEditModell::Tendenz1 + 1];
            const auto v = dezimalLesen(t);
            if (!t.empty() && !v) return "\"" + t + "\" ist keine Zahl.";
            if (v && *v < 0) return "Die Tendenz \"" + t + "\" ist negativ.";
        }
        return std::nullopt;
    }
}

constexpr Farbe FehlerFarbe = 0xFFD0D0;

} // namespace

SpieltagEditModell::SpieltagEditModell(QObject* eltern) : QAbstractTableModel(eltern) {}

void SpieltagEditModell::setzeEingabe(const SpieltagEingabe& e) {
    beginResetModel();
    eingabe_ = e;
    endResetModel();
}

void SpieltagEditModell::setzeQuotenModus(bool an) {
    // Only a real change resets the model, since the mode decides which tendency cells flags lets
    // the user edit.
    if (an == quotenModus_) return;
    beginResetModel();
    quotenModus_ = an;
    endResetModel();
}

int SpieltagEditModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : Spiele;
}

int SpieltagEditModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : SpaltenAnzahl;
}

std::string* SpieltagEditModell::textFeld(int zeile, int spalte) {
    SpielEingabe& g = spiel(zeile);
    switch (spalte) {
    case Heim:
        return &g.heim;
    case Gast:
        return &g.gast;
    case Anstoss:
        return &g.anpfiff;
    case Tore:
        return &g.tore;
    case Ergebnis:
        return &g.zeichen;
    default:
        if (istQuote(spalte)) return &g.quote[spalte - Quote1 + 1];
        if (istTendenz(spalte)) return &g.tendenz[spalte - Tendenz1 + 1];
        return nullptr;
    }
}

QVariant SpieltagEditModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid()) return {};
    const int spalte = index.column();
    const SpielEingabe& g = spiel(index.row());
    if (spalte == Beendet || spalte == Gelost) {
        if (rolle != Qt::CheckStateRole) return {};
        return (spalte == Beendet ? g.beendet : g.gelost) ? Qt::Checked : Qt::Unchecked;
    }
    if (rolle == Qt::TextAlignmentRole && spalte >= Anstoss)
        return QVariant::fromValue(Qt::AlignCenter);

    // The error check comes first, so its colour and tool tip replace the rank styling of the same
    // cell.
    if (rolle == Qt::BackgroundRole || rolle == Qt::ToolTipRole)
        if (const auto f = feldFehler(g, spalte))
            return rolle == Qt::BackgroundRole ? QVariant(qFarbe(FehlerFarbe)) : QVariant(qs(*f));

    const SpielVorschau v = spielVorschau(g);
    const int k = spalte - Tendenz1 + 1;
    if (istTendenz(spalte) && v.tendenz) {
        const RangStil stil = tendenzStil(v.raenge.tendnum[k]);
        if (rolle == Qt::BackgroundRole) return qFarbe(stil.hintergrund);
        if (rolle == Qt::ForegroundRole) return qFarbe(stil.schrift);
        if (rolle == Qt::ToolTipRole)
            return QStringLiteral("Rang %1").arg(QChar('A' + v.raenge.tendnum[k] - 1));
    }
    if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
    // With odds the cell shows the computed tendency to one decimal, or nothing when the preview
    // has none; the stored tendency text is not shown.
    if (istTendenz(spalte) && hatQuoten(g))
        return v.tendenz ? qs(formatDezimal((*v.tendenz)[k], 1)) : QString();
    // Unless the game is marked gelost the sign comes from the preview; the stored zeichen is
    // shown only for a gelost game.
    if (spalte == Ergebnis && !g.gelost) return v.toto ? QString::number(*v.toto) : QString();
    auto* feld = const_cast<SpieltagEditModell*>(this)->textFeld(index.row(), spalte);
    return feld ? qs(*feld) : QVariant();
}

bool SpieltagEditModell::setData(const QModelIndex& index, const QVariant& wert, int rolle) {
    // Checking flags refuses writes to computed cells, such as tendencies in odds mode or the sign
    // of a game not marked gelost.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int zeile = index.row(), spalte = index.column();
    SpielEingabe& g = spiel(zeile);
    if (spalte == Beendet || spalte == Gelost) {
        if (rolle != Qt::CheckStateRole) return false;
        const bool an = wert.toInt() == Qt::Checked;
        (spalte == Beendet ? g.beendet : g.gelost) = an;
    } else {
        if (rolle != Qt::EditRole) return false;
        const std::string text = wert.toString().trimmed().toStdString();
        // Reached only outside odds mode, for a game that still holds odds, since flags blocks
        // tendency edits in odds mode.
        if (istTendenz(spalte) && hatQuoten(g)) {
            // typing over tendencies computed from odds: the game's input
            // becomes the tendencies as shown, with the typed one
            const SpielVorschau v = spielVorschau(g);
            for (int k = 1; k <= 3; ++k) {
                g.tendenz[k] = v.tendenz ? formatDezimal((*v.tendenz)[k], 1) : std::string();
                g.quote[k].clear();
            }
        }
        std::string* feld = textFeld(zeile, spalte);
        if (!feld) return false;
        *feld = text;
    }
    // the shown tendencies, ranks and sign of the game follow
    Q_EMIT dataChanged(this->index(zeile, 0), this->index(zeile, SpaltenAnzahl - 1));
    // Only user edits emit this; setzeEingabe and setzeQuotenModus do not, so loading a matchday
    // leaves it unmarked.
    Q_EMIT geaendert();
    return true;
}

Qt::ItemFlags SpieltagEditModell::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags basis = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int spalte = index.column();
    if (spalte == Beendet || spalte == Gelost) return basis | Qt::ItemIsUserCheckable;
    if (istTendenz(spalte) && quotenModus_) return basis;
    // The sign can be typed only for a game marked gelost; otherwise data shows the computed one.
    if (spalte == Ergebnis && !spiel(index.row()).gelost) return basis;
    return basis | Qt::ItemIsEditable;
}

QVariant SpieltagEditModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle != Qt::DisplayRole) return {};
    if (richtung == Qt::Vertical) return abschnitt + 1;
    // The captions must stay in the order of the Spalte enum, one per column.
    static const char* const Koepfe[SpaltenAnzahl] = {
        "Heim",      "Gast",      "Anstoß",  "Quote 1", "Quote 0", "Quote 2", "Tendenz 1",
        "Tendenz 0", "Tendenz 2", "beendet", "gelost",  "Tore",    "Ergebnis"};
    return abschnitt >= 0 && abschnitt < SpaltenAnzahl ? QString::fromUtf8(Koepfe[abschnitt])
                                                       : QVariant();
}

} // namespace ombrelo
