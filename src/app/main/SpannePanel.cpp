#include "app/main/SpannePanel.h"

#include "app/common/Bildchen.h"
#include "app/common/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace ombrelo {

// Header line, then from left to right the laughing face, the smallest
// factor, the gauge, the largest factor and the sad face.
SpannePanel::SpannePanel(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("PQRange"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* v = new QVBoxLayout(this);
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
}

void SpannePanel::zeigen(const QuotenSpanne& s, bool mitBereich) {
    LLach->setText(qs(s.LLach));
    LTrau->setText(qs(s.LTrau));
    if (mitBereich)
        // a range of 0..0 would turn the bar into a busy indicator without text
        Gauge1->setRange(s.gaugeMin, s.gaugeMin == 0 && s.gaugeMax == 0 ? 1 : s.gaugeMax);
    // the bar ignores a value outside its range
    Gauge1->setValue(std::clamp(s.gaugeWert, Gauge1->minimum(), Gauge1->maximum()));
    Gauge1->setFormat(qs(s.gaugeText));
}

} // namespace ombrelo
