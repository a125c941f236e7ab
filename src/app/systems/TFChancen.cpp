/*
 * Computes the "Gewinnchancen" figures in the background and shows them as labels, a rank table
 * and a log-scale bar chart. All input comes through the SystemeAnbindung. A 400 ms timer runs
 * only while the window is visible and compares a fingerprint of the inputs (kennung) with the one
 * of the last started run. On a difference, neuBerechnen copies the inputs into an Eingaben and
 * hands them to QtConcurrent. fertig then stores the result and calls zeigen, which reads the
 * inputs from laufend_ and the figures from chancen_. A request made while a run is busy is
 * remembered in nochmal_ and started after it.
 */
#include "app/systems/TFChancen.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Fensterknoepfe.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "display/Zahlformat.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <cstring>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FChancen";
// Indexed by rank r, in the same order as the table rows, the bars and the entries of genau,
// mindestens and gewinnreihen.
const char* const RangNamen[RangAnzahl] = {"I", "II", "III", "IV"};
// the rank colours of the row table, 13 .. 10 right
const QColor RangFarben[RangAnzahl] = {QColor(0xFF, 0x63, 0x47), QColor(0xFF, 0xA5, 0x00),
                                       QColor(0xFF, 0xD7, 0x00), QColor(0x9A, 0xCD, 0x32)};

// Takes a fraction and shows it as a percentage with six decimals, so 0.0125 becomes 1.25 with six
// decimal places and a trailing " %".
QString prozent(double p) {
    return qs(formatDezimal(p * 100, 6)) + QStringLiteral(" %");
}

// Folds n raw bytes into the running hash h: each byte is xored in and the result multiplied by
// the fixed odd constant. The order of the bytes matters, so the same data mixed in another order
// gives another fingerprint.
std::uint64_t mischen(std::uint64_t h, const void* daten, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(daten);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ b[i]) * 0x100000001B3ull;
    return h;
}

// Counts the games 1 .. Spiele whose mask holds exactly `zeichen` tip signs; zeigen calls it with
// 1, 2 and 3 for banks, two-ways and three-ways.
int bankAnzahl(const ZeichenMasken& m, int zeichen) {
    int n = 0;
    for (int g = 1; g <= Spiele; ++g)
        n += static_cast<int>(zeichenInFolge(m[g]).size()) == zeichen;
    return n;
}

} // namespace

ChancenBalken::ChancenBalken(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Balken"));
    setMinimumSize(240, 140);
}

// Keeps its own copy of the figures and only schedules a repaint; nullopt leaves just the frame on
// the next paint.
void ChancenBalken::setzen(const std::optional<Gewinnchancen>& c) {
    chancen_ = c;
    update();
}

void ChancenBalken::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(0x6F, 0x6F, 0x6F));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // With no figures only the white field and its frame are drawn.
    if (!chancen_) return;
    p.setPen(QColor(0x6F, 0x6F, 0x6F));
    p.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignTop | Qt::AlignLeft,
               QStringLiteral("genau dieser Rang, logarithmisch (0,00000001 % bis 100 %)"));
    // 10^-8 % .. 100 % over the height
    const QRect flaeche = rect().adjusted(12, 22, -12, -22);
    // Each rank gets an equal column of the inner area; any remainder of the integer division
    // stays empty at the right.
    const int breite = flaeche.width() / RangAnzahl;
    for (int r = 0; r < RangAnzahl; ++r) {
        const double wert = chancen_->genau[static_cast<std::size_t>(r)] * 100;
        // Maps the percentage from 10^-8 % .. 100 % onto 0 .. 1: wert 1 % gives (0 + 8) / 10 = 0.8
        // of the height, and 0.0001 % gives 0.4. Anything below 10^-8 % clamps to 0, and zero
        // skips log10 entirely.
        const double anteil = wert > 0 ? std::clamp((std::log10(wert) + 8) / 10.0, 0.0, 1.0) : 0.0;
        const int h = static_cast<int>(anteil * flaeche.height());
        // The bar is two thirds of its column wide and starts one sixth in, so it sits centred; it
        // grows upward from the bottom edge of the area.
        const QRect balken(flaeche.left() + r * breite + breite / 6, flaeche.bottom() - h,
                           breite * 2 / 3, h);
        p.fillRect(balken, RangFarben[r]);
        p.setPen(Qt::black);
        p.drawText(QRect(flaeche.left() + r * breite, flaeche.bottom() + 2, breite, 18),
                   Qt::AlignCenter, QString::fromLatin1(RangNamen[r]));
        // The value label sits just above the bar top. It uses two decimals from 0.01 % upward and
        // six below that, so tiny chances do not print as zero.
        p.drawText(QRect(flaeche.left() + r * breite, balken.top() - 18, breite, 16),
                   Qt::AlignCenter, qs(formatDezimal(wert, wert >= 0.01 ? 2 : 6)) + " %");
    }
}

TFChancen::TFChancen(Dialoge& dialoge, SystemeAnbindung anbindung, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), anbindung_(std::move(anbindung)) {
    setObjectName(QStringLiteral("FChancen"));
    setWindowTitle(QStringLiteral("Gewinnchancen"));

    LReihen = new QLabel;
    LReihen->setObjectName(QStringLiteral("LReihen"));
    LStruktur = new QLabel;
    LStruktur->setObjectName(QStringLiteral("LStruktur"));
    LGarantie = new QLabel;
    LGarantie->setObjectName(QStringLiteral("LGarantie"));
    QFont fett = LGarantie->font();
    fett.setBold(true);
    LGarantie->setFont(fett);
    LSpieltag = new QLabel;
    LSpieltag->setObjectName(QStringLiteral("LSpieltag"));
    LSpieltag->setWordWrap(true);

    // Builds one row per rank with five columns: the rank name, then outcomes, exact probability,
    // this-or-better probability and expected winning rows.
    GChancen = new QTableWidget(RangAnzahl, 5);
    GChancen->setObjectName(QStringLiteral("GChancen"));
    GChancen->setHorizontalHeaderLabels(
        {QStringLiteral("Rang"), QStringLiteral("Ausgänge"), QStringLiteral("genau dieser Rang"),
         QStringLiteral("dieser oder besser"), QStringLiteral("Gewinnreihen")});
    GChancen->verticalHeader()->hide();
    GChancen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GChancen->setSelectionMode(QAbstractItemView::NoSelection);
    GChancen->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    GChancen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    GChancen->setToolTip(QStringLiteral(
        "Ausgänge: Ergebnisreihen in der Struktur, deren beste Tippreihe genau diesen Rang hat.\n"
        "Wahrscheinlichkeiten nach den Tendenzen des Spieltags, über alle Ergebnisreihen.\n"
        "Gewinnreihen: erwartete Zahl der Tippreihen mit genau diesem Rang."));
    for (int r = 0; r < RangAnzahl; ++r) {
        auto* rang = new QTableWidgetItem(QString::fromLatin1(RangNamen[r]));
        rang->setBackground(RangFarben[r]);
        rang->setTextAlignment(Qt::AlignCenter);
        GChancen->setItem(r, 0, rang);
        // Every value cell is created here once, so zeigen can call item(r, s)->setText without
        // checking for null.
        for (int s = 1; s < 5; ++s) {
            auto* z = new QTableWidgetItem;
            z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GChancen->setItem(r, s, z);
        }
    }
    // The height fits the header plus all RangAnzahl rows, so the table never scrolls and the bar
    // chart takes the remaining stretch.
    GChancen->setFixedHeight(GChancen->horizontalHeader()->sizeHint().height() +
                             RangAnzahl * GChancen->verticalHeader()->defaultSectionSize() + 4);
    Balken = new ChancenBalken;

    const Fensterknoepfe fuss =
        fensterknoepfe(this, dialoge_, Name, Hilfe::Gewinnchancen, "BClose");
    QPushButton* BPosition = fuss.position;
    QPushButton* BHilfe = fuss.hilfe;
    QPushButton* BClose = fuss.schliessen;
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addWidget(BClose);

    auto* v = new QVBoxLayout(this);
    v->addWidget(LReihen);
    v->addWidget(LStruktur);
    v->addWidget(LGarantie);
    v->addWidget(LSpieltag);
    v->addWidget(GChancen);
    v->addWidget(Balken, 1);
    v->addLayout(unten);
    resize(620, 470);
    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    // fertig runs on the GUI thread when a computation ends. On quit the window blocks until a
    // running computation has finished.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TFChancen::fertig);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { watcher_.waitForFinished(); });
    // Until the run state announces its changes, the window looks for them
    // itself while it is shown; the fingerprint is cheap.
    beobachter_ = new QTimer(this);
    // Started only in showEvent; pruefen stops it again on the first tick after the window is
    // hidden.
    beobachter_->setInterval(400);
    connect(beobachter_, &QTimer::timeout, this, &TFChancen::pruefen);
    // With laufend_ still default and no chancen_, this shows "Keine Tippreihen" and an empty
    // table until the first run ends.
    zeigen();
}

TFChancen::~TFChancen() {
    // Blocks until a running computation is over, so the watcher is not destroyed while its future
    // is still working.
    watcher_.waitForFinished();
}

void TFChancen::showEvent(QShowEvent* e) {
    // Checks at once as well, so a window shown again reflects changes made while it was hidden
    // without waiting 400 ms.
    beobachter_->start();
    pruefen();
    QWidget::showEvent(e);
}

// Mixes, in a fixed order: the rows' own fingerprint, the raw bytes of the slider values, the
// matchday tendencies and each game's result sign with its finished flag. The rows themselves are
// never hashed, so a rows change is seen only when reihenKennung changes.
std::uint64_t TFChancen::kennung() const {
    std::uint64_t h = 0xCBF29CE484222325ull;
    const std::uint64_t reihen = anbindung_.reihenKennung();
    h = mischen(h, &reihen, sizeof reihen);
    const TSlider s = anbindung_.sliderWerte();
    h = mischen(h, s.v.data(), sizeof s.v);
    if (const auto sp = anbindung_.spieltag()) {
        h = mischen(h, sp->tendenz.data(), sizeof sp->tendenz);
    } else {
        // Without a matchday a single marker byte is mixed in its place, so a missing matchday
        // does not hash like an empty tendency block.
        h = mischen(h, "-", 1);
    }
    const Ergebnisse e = anbindung_.ergebnisse();
    for (int g = 1; g <= Spiele; ++g) {
        // Both the sign and whether the game is finished enter the hash, so a game becoming
        // finished with an unchanged sign still triggers a recomputation.
        const int z[2] = {e[g].zeichen, istBeendet(e[g]) ? 1 : 0};
        h = mischen(h, z, sizeof z);
    }
    return h;
}

void TFChancen::pruefen() {
    // Stopping here rather than in a hide handler means one more tick arrives after hiding, and it
    // does nothing else.
    if (!isVisible()) {
        beobachter_->stop();
        return;
    }
    if (kennung() != berechnet_) neuBerechnen();
}

void TFChancen::neuBerechnen() {
    // Only one computation runs at a time; any number of requests meanwhile collapse into a single
    // follow-up started by fertig.
    if (rechnet()) {
        nochmal_ = true;
        return;
    }
    // Stored before the run starts, so the timer does not request the same inputs again while the
    // worker is busy.
    berechnet_ = kennung();
    Eingaben e;
    e.reihen = anbindung_.reihen();
    e.imSpeicher = anbindung_.imSpeicher();
    e.struktur = maskenAusSlider(anbindung_.sliderWerte());
    e.mitStruktur = true;
    // The structure is used only when every game has at least one tip sign; otherwise
    // chancenBerechnen gets nullopt and the guarantee shows a dash.
    for (int g = 1; g <= Spiele; ++g)
        e.mitStruktur = e.mitStruktur && e.struktur[g] != 0;
    const auto sp = anbindung_.spieltag();
    e.mitSpieltag = sp.has_value();
    e.w = sp ? wahrscheinlichkeitenAusSpieltag(*sp) : gleichverteilt();
    e.ergebnisse = anbindung_.ergebnisse();
    // Kept as the copy zeigen describes; e itself is moved into the worker, so laufend_ stays the
    // record of the inputs behind the figures.
    laufend_ = e;
    rechnet_ = true;
    // The task owns its inputs by value and never touches the window, so it reads nothing that the
    // GUI thread may change.
    watcher_.setFuture(QtConcurrent::run([e = std::move(e)] {
        return chancenBerechnen(e.reihen, e.mitStruktur ? std::optional(e.struktur) : std::nullopt,
                                e.w, e.ergebnisse);
    }));
}

void TFChancen::fertig() {
    rechnet_ = false;
    chancen_ = watcher_.result();
    // With no rows the result is dropped, so zeigen shows "Keine Tippreihen" instead of a table of
    // zeros.
    if (laufend_.reihen.empty()) chancen_.reset();
    zeigen();
    // The follow-up re-reads the current state and takes a fresh fingerprint, so it covers every
    // change made during the finished run.
    if (nochmal_) {
        nochmal_ = false;
        neuBerechnen();
    }
}

void TFChancen::zeigen() {
    // zeigen is only called from the constructor and from fertig before any new run starts, so
    // these inputs always belong to the figures in chancen_.
    const Eingaben& e = laufend_;
    LReihen->setText(
        QStringLiteral("Tippreihen: %1%2")
            .arg(zahlText(static_cast<std::int64_t>(e.reihen.size())))
            .arg(e.imSpeicher ? QStringLiteral(" (Voll-System im Speicher)") : QString()));
    LStruktur->setText(
        e.mitStruktur ? QStringLiteral("Struktur der Slider: %1 Bänke, %2 Zweiwege, %3 Dreiwege")
                            .arg(bankAnzahl(e.struktur, 1))
                            .arg(bankAnzahl(e.struktur, 2))
                            .arg(bankAnzahl(e.struktur, 3))
                      : QStringLiteral("Struktur der Slider: ein Spiel hat kein Tippzeichen"));
    int beendet = 0;
    for (int g = 1; g <= Spiele; ++g)
        beendet += istBeendet(e.ergebnisse[g]);
    QString spieltag = e.mitSpieltag
                           ? QStringLiteral("Wahrscheinlichkeiten nach den Tendenzen des Spieltags")
                           : QStringLiteral("Ohne Spieltag: jedes Tippzeichen mit einem Drittel");
    // istBeendet's result is summed as 0 or 1; the note on finished games appears only when at
    // least one game is over.
    if (beendet > 0)
        spieltag += QStringLiteral("; %1 beendete Spiele zählen mit ihrem Ergebnis").arg(beendet);
    LSpieltag->setText(spieltag + QLatin1Char('.'));

    // Clears the value cells but keeps the rank names and colours in column 0.
    if (!chancen_) {
        LGarantie->setText(QStringLiteral("Keine Tippreihen"));
        for (int r = 0; r < RangAnzahl; ++r)
            for (int s = 1; s < 5; ++s)
                GChancen->item(r, s)->setText(QString());
        Balken->setzen(std::nullopt);
        return;
    }
    const Gewinnchancen& c = *chancen_;
    // A negative guarantee from the distribution, or a run without structure, shows a dash instead
    // of a number.
    LGarantie->setText(
        e.mitStruktur && c.verteilung.garantie >= 0
            ? QStringLiteral("Garantie in der Struktur: %1 Richtige").arg(c.verteilung.garantie)
            : QStringLiteral("Garantie in der Struktur: –"));
    // Rank r fills table row r. The probabilities are fractions turned into percentages, the
    // outcome counts are shown as integers, and the expected rows keep six decimals.
    for (std::size_t r = 0; r < RangAnzahl; ++r) {
        const int z = static_cast<int>(r);
        GChancen->item(z, 1)->setText(
            zahlText(static_cast<std::int64_t>(c.verteilung.ausgaenge[r])));
        GChancen->item(z, 2)->setText(prozent(c.genau[r]));
        GChancen->item(z, 3)->setText(prozent(c.mindestens[r]));
        GChancen->item(z, 4)->setText(qs(formatDezimal(c.gewinnreihen[r], 6)));
    }
    Balken->setzen(chancen_);
}

} // namespace ombrelo
