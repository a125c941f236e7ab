/*
 * Runs a time-limited background search for a set of tip rows that covers the slider structure
 * with a guarantee of 11 or 12 correct. BSuchenClick checks the structure and fills a
 * SystemAuftrag, then starts systemSuchen on a worker. The worker shares two members with the
 * window: it reads the stop flag stop_, and its progress callback writes the best row count into
 * beste_. A 100 ms timer turns elapsed time and beste_ into the progress bar and label.
 * sucheFertig stores the rows, which BTabelleClick hands to the main table.
 */
#include "app/systems/TFSystem.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Fensterknoepfe.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "generate/Vew.h"
#include "systems/Garantie.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FSystem";

// Sorts each game by its number of signs: one is a bank, two a two-way and anything else a
// three-way. Callers check zeichenInJedemSpiel first, so a game without signs never lands among
// the three-ways.
QString strukturText(const ZeichenMasken& m) {
    int baenke = 0, zw = 0, dw = 0;
    for (int g = 1; g <= Spiele; ++g) {
        const auto n = zeichenInFolge(m[g]).size();
        (n == 1 ? baenke : n == 2 ? zw : dw)++;
    }
    QString t = QStringLiteral("%1 Bänke, %2 Zweiwege, %3 Dreiwege: %4 Ausgänge")
                    .arg(baenke)
                    .arg(zw)
                    .arg(dw)
                    .arg(zahlText(ausgaengeAnzahl(m)));
    // vewPassend returning 0 means no VEW system fits these counts; otherwise l indexes the VEW
    // table for its row count.
    if (const int l = vewPassend(zw, dw); l != 0)
        t += QStringLiteral("\nVEW-System: %1 Tippreihen").arg(VEW[l].TR);
    return t;
}

// Any game 1 .. Spiele with an empty mask makes the structure unusable for a system.
bool zeichenInJedemSpiel(const ZeichenMasken& m) {
    for (int g = 1; g <= Spiele; ++g)
        if (m[g] == 0) return false;
    return true;
}

} // namespace

TFSystem::TFSystem(Dialoge& dialoge, SystemeAnbindung anbindung, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), anbindung_(std::move(anbindung)) {
    setObjectName(QStringLiteral("FSystem"));
    setWindowTitle(QStringLiteral("Eigenes System"));

    auto* struktur = new QGroupBox(QStringLiteral("Struktur der Slider"));
    LStruktur = new QLabel;
    LStruktur->setObjectName(QStringLiteral("LStruktur"));
    (new QVBoxLayout(struktur))->addWidget(LStruktur);

    auto* garantie = new QGroupBox(QStringLiteral("Garantie, wenn alle Ergebnisse im Tipp liegen"));
    RBGarantie12 = new QRadioButton(QStringLiteral("Garantie: 12 Richtige"));
    RBGarantie12->setObjectName(QStringLiteral("RBGarantie12"));
    RBGarantie12->setChecked(true);
    RBGarantie11 = new QRadioButton(QStringLiteral("Garantie: 11 Richtige"));
    RBGarantie11->setObjectName(QStringLiteral("RBGarantie11"));
    auto* g = new QHBoxLayout(garantie);
    g->addWidget(RBGarantie12);
    g->addWidget(RBGarantie11);
    g->addStretch(1);

    SESekunden = new QSpinBox;
    SESekunden->setObjectName(QStringLiteral("SESekunden"));
    // The search budget in whole seconds, 1 to 3600; fortschrittZeigen divides by it, so the lower
    // bound of 1 keeps that division away from zero.
    SESekunden->setRange(1, 3600);
    SESekunden->setValue(10);
    SESekunden->setSuffix(QStringLiteral(" s"));
    BSuchen = new QPushButton(QStringLiteral("Suchen"));
    BSuchen->setObjectName(QStringLiteral("BSuchen"));
    BSuchen->setDefault(true);
    BStopp = new QPushButton(QStringLiteral("Stopp"));
    BStopp->setObjectName(QStringLiteral("BStopp"));
    // Stopp is enabled only while a search runs, and "In die Tabelle" only after a search has
    // found rows.
    BStopp->setEnabled(false);
    auto* zeit = new QHBoxLayout;
    zeit->addWidget(new QLabel(QStringLiteral("Suchzeit:")));
    zeit->addWidget(SESekunden);
    zeit->addStretch(1);
    zeit->addWidget(BSuchen);
    zeit->addWidget(BStopp);

    PBSuche = new QProgressBar;
    PBSuche->setObjectName(QStringLiteral("PBSuche"));
    PBSuche->setRange(0, 100);
    PBSuche->setValue(0);
    LBeste = new QLabel(QStringLiteral("Bestes System: –"));
    LBeste->setObjectName(QStringLiteral("LBeste"));
    LGarantie = new QLabel;
    LGarantie->setObjectName(QStringLiteral("LGarantie"));

    BTabelle = new QPushButton(QStringLiteral("In die Tabelle"));
    BTabelle->setObjectName(QStringLiteral("BTabelle"));
    BTabelle->setEnabled(false);
    const Fensterknoepfe fuss =
        fensterknoepfe(this, dialoge_, Name, Hilfe::EigenesSystem, "BClose");
    QPushButton* BPosition = fuss.position;
    QPushButton* BHilfe = fuss.hilfe;
    QPushButton* BClose = fuss.schliessen;
    auto* unten = new QHBoxLayout;
    unten->addWidget(BTabelle);
    unten->addStretch(1);
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addWidget(BClose);

    auto* v = new QVBoxLayout(this);
    v->addWidget(struktur);
    v->addWidget(garantie);
    v->addLayout(zeit);
    v->addWidget(PBSuche);
    v->addWidget(LBeste);
    v->addWidget(LGarantie);
    v->addStretch(1);
    v->addLayout(unten);
    resize(420, 300);
    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    // Polls progress only between BSuchenClick and sucheFertig.
    uhr_ = new QTimer(this);
    uhr_->setInterval(100);
    connect(uhr_, &QTimer::timeout, this, &TFSystem::fortschrittZeigen);
    connect(&watcher_, &QFutureWatcherBase::finished, this, &TFSystem::sucheFertig);
    connect(BSuchen, &QPushButton::clicked, this, &TFSystem::BSuchenClick);
    connect(BStopp, &QPushButton::clicked, this, &TFSystem::BStoppClick);
    connect(BTabelle, &QPushButton::clicked, this, &TFSystem::BTabelleClick);
    // the workers must not outlive the program
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TFSystem::anhalten);
    strukturZeigen();
}

TFSystem::~TFSystem() {
    anhalten();
}

// Sets the flag the search reads, then blocks until it returns. The worker captures this, so the
// destructor and the quit handler both need it to end first.
void TFSystem::anhalten() {
    stop_ = true;
    watcher_.waitForFinished();
}

void TFSystem::showEvent(QShowEvent* e) {
    // The structure label is refreshed only when shown and when a search starts; slider changes
    // while the window is open are not tracked.
    strukturZeigen();
    QWidget::showEvent(e);
}

void TFSystem::strukturZeigen() {
    const ZeichenMasken m = maskenAusSlider(anbindung_.sliderWerte());
    LStruktur->setText(zeichenInJedemSpiel(m) ? strukturText(m)
                                              : QStringLiteral("Ein Spiel hat kein Tippzeichen."));
}

void TFSystem::BSuchenClick() {
    // A second click during a search is ignored, so two workers never share stop_, beste_ and the
    // watcher.
    if (sucht()) return;
    strukturZeigen();
    const TSlider werte = anbindung_.sliderWerte();
    SystemAuftrag a;
    a.struktur = maskenAusSlider(werte);
    // Rejected before any state changes, so the previous result and the "In die Tabelle" button
    // stay as they were.
    if (!zeichenInJedemSpiel(a.struktur)) {
        dialoge_.fehler(this, QStringLiteral("Mindestens ein Spiel hat kein Tippzeichen: Dafür "
                                             "gibt es kein System.\n\nIch breche erst einmal ab."));
        return;
    }
    a.garantie = RBGarantie11->isChecked() ? 11 : 12;
    a.sekunden = SESekunden->value();
    // A fresh seed per search, so repeated searches on the same structure can find different
    // systems.
    a.seed = Zufall().naechste();
    // All search state is reset before the worker starts, so the progress timer never shows
    // figures of an earlier search.
    sucht_ = true;
    budgetSekunden_ = SESekunden->value();
    stop_ = false;
    beste_ = 0;
    gefunden_.clear();
    BTabelle->setEnabled(false);
    BSuchen->setEnabled(false);
    BStopp->setEnabled(true);
    LGarantie->clear();
    PBSuche->setValue(0);
    laufzeit_.start();
    uhr_->start();
    // The job is copied into the task. The callback runs on the worker thread and only stores the
    // row count, which fortschrittZeigen reads with load.
    watcher_.setFuture(QtConcurrent::run([this, a] {
        return systemSuchen(a, stop_, [this](const SystemFortschritt& f) { beste_ = f.reihen; });
    }));
}

void TFSystem::BStoppClick() {
    // Only asks the search to stop; the buttons, the bar and the result are settled in sucheFertig
    // when it returns.
    stop_ = true;
    BStopp->setEnabled(false);
}

void TFSystem::fortschrittZeigen() {
    // Milliseconds divided by ten times the budget give a percentage: with 10 s, 2500 ms gives
    // 2500 / 100 = 25. A search running past its budget is held at 100.
    const double anteil = laufzeit_.elapsed() / (10.0 * budgetSekunden_);
    PBSuche->setValue(std::min(100, static_cast<int>(anteil)));
    // Zero means no system has been reported yet, so the label keeps its dash.
    if (const std::size_t n = beste_.load(); n > 0)
        LBeste->setText(QStringLiteral("Bestes System: %1 Tippreihen")
                            .arg(zahlText(static_cast<std::int64_t>(n))));
}

void TFSystem::sucheFertig() {
    uhr_->stop();
    sucht_ = false;
    const SystemErgebnis e = watcher_.result();
    BSuchen->setEnabled(true);
    BStopp->setEnabled(false);
    PBSuche->setValue(100);
    gefunden_ = e.reihen;
    // An empty result, whether stopped early or not, leaves "In die Tabelle" disabled.
    if (gefunden_.empty()) {
        LBeste->setText(QStringLiteral("Bestes System: –"));
        LGarantie->setText(QStringLiteral("Kein geprüftes System gefunden."));
        return;
    }
    LBeste->setText(QStringLiteral("Bestes System: %1 Tippreihen")
                        .arg(zahlText(static_cast<std::int64_t>(gefunden_.size()))));
    // The guarantee comes from the result, and " (angehalten)" marks a search that ended on the
    // stop flag.
    LGarantie->setText(QStringLiteral("Geprüft: %1 Richtige garantiert%2")
                           .arg(e.garantie)
                           .arg(e.gestoppt ? QStringLiteral(" (angehalten)") : QString()));
    BTabelle->setEnabled(true);
}

void TFSystem::BTabelleClick() {
    // The rows are handed over through befehl with the window and the dialogs.
    if (gefunden_.empty()) return;
    befehl(this, dialoge_, [this] { anbindung_.inDieTabelle(gefunden_); });
}

} // namespace ombrelo
