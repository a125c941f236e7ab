#include "app/generate/TFfrGrids.h"

#include "app/common/GridsModell.h"
#include "app/common/Tabellen.h"
#include "app/common/VerteilungsModell.h"
#include "app/common/ZellstilDelegate.h"
#include "app/common/ZuHoch.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ombrelo {

TFfrGrids::TFfrGrids(const Struktur& lage, const std::array<TErg, 4>& TendM, QWidget* eltern)
    : QFrame(eltern), lage_(lage), TendM_(TendM) {
    setObjectName(QStringLiteral("frGrids"));
    g1Modell_ = new GridsModell(StartReihen, this);
    g2Modell_ = new VerteilungsModell(this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);

    auto* platz = new QWidget;
    g1 = new QTableView(platz);
    g1->setObjectName(QStringLiteral("g1"));
    g1->setModel(g1Modell_);
    new ZellstilDelegate(
        g1, [this] { return farbKontext(); }, gridsRegel);
    tabelleEinrichten(g1);
    g1->horizontalHeader()->setDefaultSectionSize(25);
    g1->setColumnWidth(0, 40);
    g1->setColumnWidth(GridsModell::SpalteQF, 40);
    g1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSize groesse = tabellenGroesse(g1, SichtbareReihen, true);
    g1->setFixedSize(groesse);
    platz->setFixedSize(groesse);
    v->addWidget(platz);

    Pzuviel = zuHochPanel(platz);
    const int kopf = g1->horizontalHeader()->height() + g1->frameWidth();
    Pzuviel->setGeometry(g1->frameWidth(), kopf, groesse.width() - 2 * g1->frameWidth(),
                         groesse.height() - kopf - g1->frameWidth());

    v->addWidget(new QLabel(QStringLiteral("Tippzeichenverteilung")));
    G2 = new QTableView;
    G2->setObjectName(QStringLiteral("G2"));
    G2->setModel(g2Modell_);
    new ZellstilDelegate(
        G2, [this] { return farbKontext(); }, g2Regel);
    tabelleEinrichten(G2);
    // as wide as the row table
    const int innen = groesse.width() - 2 * G2->frameWidth();
    const int spalte = (innen - 36) / Spiele;
    QFont kopfSchrift = G2->font();
    kopfSchrift.setPointSizeF(kopfSchrift.pointSizeF());
    G2->horizontalHeader()->setFont(kopfSchrift);
    G2->horizontalHeader()->setDefaultSectionSize(spalte);
    G2->setColumnWidth(0, innen - Spiele * spalte);
    G2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    G2->setFixedSize(tabellenGroesse(G2, 3, false));
    v->addWidget(G2);
    v->addStretch(1);
    setFixedSize(sizeHint());
}

FarbKontext TFfrGrids::farbKontext() const {
    FarbKontext k;
    k.markierung = markierung_;
    k.struktur = lage_;
    k.TendM = TendM_;
    return k;
}

void TFfrGrids::setzeMarkierung(Markierung m) {
    markierung_ = m;
    g1->viewport()->update();
}

void TFfrGrids::zuHochZeigen(bool zeigen) {
    Pzuviel->setVisible(zeigen);
}

void TFfrGrids::verteilungZeigen(const ZeichenAnzahl& anzahl) {
    g2Modell_->setzen(anzahl);
    int groesste = 0;
    for (int g = 1; g <= Spiele; ++g)
        for (int n : anzahl[g])
            groesste = std::max(groesste, n);
    // a cell loses a grid line and the style's text margins
    const int rand = 2 * (G2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, G2) + 1);
    const int platz = G2->columnWidth(1) - 1 - rand - 1;
    G2->setFont(
        schriftFuerBreite(G2->horizontalHeader()->font(), QString::number(groesste), platz));
}

} // namespace ombrelo
