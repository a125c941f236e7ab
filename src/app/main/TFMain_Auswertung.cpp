// The evaluation panel: the 13 result frames, "Aus- werten" and "Sofort
// auswerten"; the odds factors of the table's rows and the matchday's odds-
// factor span with its gauge.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Bildchen.h"
#include "app/common/Text.h"
#include "app/main/TFfrAnzeigeGew.h"
#include "app/main/TFrfrSlide.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace ombrelo {
namespace {

QLabel* kleineBeschriftung(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() - 2);
    l->setFont(f);
    return l;
}

} // namespace

// Captions, the 13 frames in PAnzeige, and right of them the commands.
QWidget* TFMain::auswertungBauen() {
    auto* zeile = new QWidget;
    zeile->setObjectName(QStringLiteral("PAuswertung"));
    // as wide as the strips at most: the left column keeps its width
    zeile->setMaximumWidth(TFrfrSlide::Breite + 2);
    auto* h = new QHBoxLayout(zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);

    // level with the result boxes and the finished boxes of the frames
    auto* titel = new QWidget;
    QLabel* gewinn = kleineBeschriftung(QStringLiteral("Gewinn- reihe:"), titel);
    QLabel* beendet = kleineBeschriftung(QStringLiteral("Spiel beendet:"), titel);
    const int breite = beendet->fontMetrics().horizontalAdvance(beendet->text()) + 2;
    titel->setFixedSize(breite, TFfrAnzeigeGew::Hoehe);
    // "Gewinn-" over "reihe:"
    const int gewinnBreite = gewinn->fontMetrics().horizontalAdvance(QStringLiteral("Gewinn-")) + 2;
    gewinn->setGeometry(breite - gewinnBreite, 10, gewinnBreite, 25);
    beendet->setGeometry(0, 35, breite, TFfrAnzeigeGew::Hoehe - 35);
    h->addWidget(titel);

    auto* PAnzeige = new QWidget;
    PAnzeige->setObjectName(QStringLiteral("PAnzeige"));
    int rechts = 0;
    for (int g = 1; g <= Spiele; ++g) {
        TFfrAnzeigeGew* f = new TFfrAnzeigeGew(g, PAnzeige);
        f->move((g - 1) * (TFfrAnzeigeGew::Breite + 1), 0);
        rechts = f->geometry().right() + 1;
        frzeig[g] = f;
        connect(f->ETz, &QLineEdit::textChanged, this,
                [this, g] { ausfuehren([this, g] { ETzChange(g); }); });
        connect(f->cbFin, &QCheckBox::toggled, this,
                [this, g] { ausfuehren([this, g] { cbFinClick(g); }); });
    }
    PAnzeige->setFixedSize(rechts + 4, TFfrAnzeigeGew::Hoehe);
    h->addWidget(PAnzeige);

    auto* befehle = new QWidget;
    auto* v = new QVBoxLayout(befehle);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* oben = new QHBoxLayout;
    oben->setSpacing(3);
    // the caption's two lines
    BAuswerten = new QPushButton(QStringLiteral("Aus-\nwerten"));
    BAuswerten->setObjectName(QStringLiteral("BAuswerten"));
    BAuswerten->setFixedHeight(TFfrAnzeigeGew::Hoehe - 22);
    verbinde(BAuswerten, &TFMain::BAuswertenClick);
    oben->addWidget(BAuswerten);
    bsSkinSpeedButton6 = new QToolButton;
    bsSkinSpeedButton6->setObjectName(QStringLiteral("bsSkinSpeedButton6"));
    bsSkinSpeedButton6->setText(QStringLiteral("Ergebnisse löschen"));
    bsSkinSpeedButton6->setToolTip(QStringLiteral("Die 13 Tippzeichen der Gewinnreihe löschen"));
    bsSkinSpeedButton6->setIcon(textSymbol(QStringLiteral("✕"), QColor(0xB0, 0x10, 0x10)));
    bsSkinSpeedButton6->setFixedSize(26, 26);
    verbinde(bsSkinSpeedButton6, &TFMain::bsSkinSpeedButton6Click);
    oben->addWidget(bsSkinSpeedButton6, 0, Qt::AlignTop);
    oben->addStretch(1);
    v->addLayout(oben);
    cbSofort = new QCheckBox(QStringLiteral("Sofort auswerten"));
    cbSofort->setObjectName(QStringLiteral("cbSofort"));
    cbSofort->setChecked(true);
    v->addWidget(cbSofort);
    h->addWidget(befehle);
    h->addStretch(1);
    return zeile;
}

// Header line, then from left to right the laughing face, the smallest
// factor, the gauge, the largest factor and the sad face.
QFrame* TFMain::spanneBauen() {
    PQRange = new QFrame;
    PQRange->setObjectName(QStringLiteral("PQRange"));
    PQRange->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* v = new QVBoxLayout(PQRange);
    v->setContentsMargins(3, 1, 3, 2);
    v->setSpacing(0);
    auto* kopf = new QLabel(QStringLiteral("Quotenfaktor-Spanne"));
    QFont fett = kopf->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() - 1);
    kopf->setFont(fett);
    v->addWidget(kopf);

    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    auto bild = [](const QString& name, bool lachend) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setPixmap(gesicht(lachend));
        l->setFixedSize(21, 21);
        return l;
    };
    auto wert = [](const QString& name, Qt::Alignment a) {
        auto* l = new QLabel;
        l->setObjectName(name);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("2.082,3")) + 2);
        return l;
    };
    h->addWidget(bild(QStringLiteral("Image1"), true));
    LLach = wert(QStringLiteral("LLach"), Qt::AlignLeft);
    h->addWidget(LLach);
    Gauge1 = new QProgressBar;
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 11);
    Gauge1->setValue(5);
    // no factor before a matchday: no percentage either
    Gauge1->setFormat(QStringLiteral("aktuell:"));
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setFixedHeight(18);
    Gauge1->setMinimumWidth(
        Gauge1->fontMetrics().horizontalAdvance(QStringLiteral("aktuell: 12.345,6")) + 8);
    h->addWidget(Gauge1, 1);
    LTrau = wert(QStringLiteral("LTrau"), Qt::AlignRight);
    h->addWidget(LTrau);
    h->addWidget(bild(QStringLiteral("Image2"), false));
    v->addLayout(h);
    return PQRange;
}

void TFMain::BAuswertenClick() {
    lauf_.auswerten();
}

void TFMain::ETzChange(int spiel) {
    QLineEdit* box = frzeig[spiel]->ETz;
    lauf_.ergebnisSetzen(spiel, box->text().toStdString());
    // a typed sign moves on to the next game's box
    if (box->hasFocus() && !box->text().isEmpty() && spiel < Spiele)
        frzeig[spiel + 1]->ETz->setFocus(Qt::TabFocusReason);
    if (cbSofort->isChecked()) lauf_.auswerten();
}

void TFMain::cbFinClick(int spiel) {
    lauf_.beendetSetzen(spiel, frzeig[spiel]->cbFin->isChecked());
    if (cbSofort->isChecked()) lauf_.auswerten();
}

void TFMain::bsSkinSpeedButton6Click() {
    lauf_.ergebnisseLeeren();
    if (cbSofort->isChecked()) lauf_.auswerten();
}

} // namespace ombrelo
