/*
 * Builds and refreshes the strip of one game. The constructor lays out fixed-geometry panels for
 * the number, kick-off, pairing and three tendencies, then three sign labels, each followed by its
 * slider, in the order that ResultTrans gives. The strip holds the SliderModell by reference, so
 * the model must outlive it. wertZeigen and farbenZeigen copy the model's values and colours onto
 * the widgets, and spielZeigen writes the texts and colours of a loaded matchday.
 */
#include "app/main/TFrfrSlide.h"

#include "app/common/Farbe.h"
#include "app/common/Text.h"
#include "display/SpieltagAnzeige.h"
#include "generate/SliderRegeln.h"
#include "model/Slider.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <QSignalBlocker>

namespace ombrelo {
namespace {

// Makes a sunken, centred panel at a fixed place. Auto-fill is needed so that the Window colour
// set later by faerben is actually painted behind the text.
QLabel* feld(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setGeometry(ort);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    return l;
}

// Changes only the background and text roles of the widget's own palette and leaves every other
// role as it was.
void faerben(QWidget* w, Farbe hinten, Farbe schrift) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qFarbe(hinten));
    p.setColor(QPalette::WindowText, qFarbe(schrift));
    w->setPalette(p);
}

} // namespace

TFrfrSlide::TFrfrSlide(int spiel, const SliderModell& slider, QWidget* eltern)
    : QFrame(eltern), spiel_(spiel), slider_(slider) {
    setObjectName(QStringLiteral("FrfrSlide%1").arg(spiel));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedSize(Breite, Hoehe);

    PNr = feld(this, QStringLiteral("PNr"), {2, 2, 22, 36});
    PNr->setText(QString::number(spiel));
    QFont fett = PNr->font();
    fett.setBold(true);
    PNr->setFont(fett);
    PZeit = feld(this, QStringLiteral("PZeit"), {26, 2, 46, 36});
    PZeit->setWordWrap(true);
    PPaarung = feld(this, QStringLiteral("PPaarung"), {74, 2, 124, 36});
    PPaarung->setWordWrap(true);
    paarungSchrift_ = PPaarung->font();
    // PQ[0] stays unused: the tendency panels take indices 1 to 3 and sit at x = 200, 230 and 260.
    for (int k = 1; k <= 3; ++k)
        PQ[k] = feld(this, QStringLiteral("PQ%1").arg(k), {200 + (k - 1) * 30, 2, 28, 36});

    // slip order "1", "0", "2"
    int x = 292;
    // Each step places a sign label at x with its slider 18 pixels to its right, then moves x on
    // by 76. The labels land at 292, 368 and 444, and the ⅓ button at 520. The widgets are stored
    // by the sign index j, not by their position k.
    for (int k = 1; k <= 3; ++k) {
        const int j = ResultTrans[k];
        P102[j] = feld(this, QStringLiteral("P%1").arg(j), {x, 10, 16, 20});
        P102[j]->setText(QString::number(j));
        P102[j]->setFont(fett);
        auto* t = new QSlider(Qt::Horizontal, this);
        t->setObjectName(QStringLiteral("track%1").arg(j));
        t->setRange(SliderMin, SliderMax);
        t->setPageStep(4);
        // The slider takes the model's value at creation. This happens before anything can be
        // connected to it, so no handler sees this first value.
        t->setValue(slider.wert(spiel, j));
        t->setGeometry(x + 18, 8, 56, 24);
        tracks[j] = t;
        x += 76;
    }
    BDW = new QPushButton(QStringLiteral("⅓"), this);
    BDW->setObjectName(QStringLiteral("BDW"));
    BDW->setToolTip(QStringLiteral("Slider dieses Spiels auf ein Drittel stellen"));
    BDW->setGeometry(x, 8, 26, 24);
    // This runs last because it colours the P102 labels and PPaarung, which must exist first.
    farbenZeigen();
}

void TFrfrSlide::wertZeigen(int j) {
    // Blocks valueChanged for the rest of this scope, so the main window's handlers do not take a
    // model refresh for a move by the user.
    const QSignalBlocker stumm(tracks[j]);
    tracks[j]->setValue(slider_.wert(spiel_, j));
}

void TFrfrSlide::farbenZeigen() {
    for (int j = 0; j < 3; ++j)
        faerben(P102[j], slider_.labelFarbe(spiel_, j),
                slider_.labelTextWeiss(spiel_, j) ? Weiss : Schwarz);
    faerben(PPaarung, slider_.paarungFarbe(spiel_), Schwarz);
}

void TFrfrSlide::paarungSetzen(const QString& text) {
    // Starts from the font captured in the constructor each time, so a short pairing after a long
    // one gets the full size back.
    QFont schrift = paarungSchrift_;
    const QRect platz = PPaarung->contentsRect().adjusted(2, 0, -2, 0);
    // Shrinks the font by 0.5 pt until the word-wrapped text fits the panel's height, but not
    // below 6 pt. For example, a pairing that needs 8 pt starting from 9 pt takes two steps.
    while (schrift.pointSizeF() > 6 &&
           QFontMetrics(schrift)
                   .boundingRect(platz, Qt::TextWordWrap | Qt::AlignCenter, text)
                   .height() > platz.height())
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    PPaarung->setFont(schrift);
    PPaarung->setText(text);
}

namespace {

// Every look sets colours, size and weight; without one the panel gets its
// own look back, so nothing of an earlier matchday stays on it.
void zeitZeigen(QLabel* PZeit, const ZeitAnzeige& z) {
    PZeit->setText(qs(z.text));
    if (!z.stil) {
        PZeit->setPalette(QPalette());
        PZeit->setFont(QFont());
        return;
    }
    faerben(PZeit, z.stil->hintergrund, z.stil->schrift);
    QFont f = PZeit->font();
    f.setPointSize(z.stil->punkt);
    f.setBold(z.stil->fett);
    PZeit->setFont(f);
}

} // namespace

// The pairing goes through paarungSetzen so that long names are fitted. tendenz is indexed 1 to 3,
// like PQ.
void TFrfrSlide::spielZeigen(const SpielAnzeige& a) {
    paarungSetzen(qs(a.paarung));
    for (int k = 1; k <= 3; ++k) {
        PQ[k]->setText(qs(a.tendenz[k].text));
        faerben(PQ[k], a.tendenz[k].hintergrund, a.tendenz[k].schrift);
    }
    zeitZeigen(PZeit, a.zeit);
}

} // namespace ombrelo
