#include "app/main/ErgebnisLeiste.h"

#include "app/common/Bildchen.h"
#include "app/common/Farbe.h"
#include "app/common/Text.h"
#include "app/main/TFfrAnzeigeGew.h"
#include "app/main/TFrfrSlide.h"
#include "display/SpieltagAnzeige.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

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
ErgebnisLeiste::ErgebnisLeiste(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PAuswertung"));
    // as wide as the strips at most: the left column keeps its width
    setMaximumWidth(TFrfrSlide::Breite + 2);
    auto* h = new QHBoxLayout(this);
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
        connect(f->ETz, &QLineEdit::textChanged, this, [this, g, f](const QString& text) {
            Q_EMIT ergebnisGetippt(g, text);
            // a typed sign moves on to the next game's box
            if (f->ETz->hasFocus() && !text.isEmpty() && g < Spiele)
                frzeig[g + 1]->ETz->setFocus(Qt::TabFocusReason);
        });
        connect(f->cbFin, &QCheckBox::toggled, this,
                [this, g](bool an) { Q_EMIT beendetGeklickt(g, an); });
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
    oben->addWidget(BAuswerten);
    bsSkinSpeedButton6 = new QToolButton;
    bsSkinSpeedButton6->setObjectName(QStringLiteral("bsSkinSpeedButton6"));
    bsSkinSpeedButton6->setText(QStringLiteral("Ergebnisse löschen"));
    bsSkinSpeedButton6->setToolTip(QStringLiteral("Die 13 Tippzeichen der Gewinnreihe löschen"));
    bsSkinSpeedButton6->setIcon(textSymbol(QStringLiteral("✕"), QColor(0xB0, 0x10, 0x10)));
    bsSkinSpeedButton6->setFixedSize(26, 26);
    oben->addWidget(bsSkinSpeedButton6, 0, Qt::AlignTop);
    oben->addStretch(1);
    v->addLayout(oben);
    cbSofort = new QCheckBox(QStringLiteral("Sofort auswerten"));
    cbSofort->setObjectName(QStringLiteral("cbSofort"));
    cbSofort->setChecked(true);
    v->addWidget(cbSofort);
    h->addWidget(befehle);
    h->addStretch(1);
}

bool ErgebnisLeiste::sofort() const {
    return cbSofort->isChecked();
}

void ErgebnisLeiste::setSofort(bool an) {
    cbSofort->setChecked(an);
}

void ErgebnisLeiste::zeigen(const ErgebnisEingaben& e) {
    for (int g = 1; g <= Spiele; ++g) {
        TFfrAnzeigeGew* f = frzeig[g];
        const QString text = qs(e[g].text);
        if (f->ETz->text() != text) {
            const QSignalBlocker b(f->ETz);
            f->ETz->setText(text);
        }
        if (f->cbFin->isChecked() != e[g].beendet) {
            const QSignalBlocker b(f->cbFin);
            f->cbFin->setChecked(e[g].beendet);
        }
        // a game without a sign cannot be finished
        f->cbFin->setEnabled(!text.isEmpty());
    }
}

void ErgebnisLeiste::spieltagZeigen(const SpieltagAnzeige& anzeige) {
    for (int g = 1; g <= Spiele; ++g) {
        QLineEdit* etz = frzeig[g]->ETz;
        if (const auto& hinten = anzeige.spiele[g].ergebnis.hintergrund) {
            QPalette p = etz->palette();
            p.setColor(QPalette::Base, qFarbe(*hinten));
            etz->setPalette(p);
        } else {
            etz->setPalette(QPalette());
        }
    }
}

} // namespace ombrelo
