#include "app/main/RangPanel.h"

#include "app/common/Farbe.h"
#include "app/common/Tabellen.h"
#include "app/common/Text.h"
#include "display/Zellfarben.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTableWidget>

#include <algorithm>

namespace ombrelo {

RangPanel::RangPanel(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PRaenge"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 4, 0, 0);
    GRi = rangGitter(this, QStringLiteral("GRi"), QStringLiteral("Richtige I - IV:"), 82);
    GCha = rangGitter(this, QStringLiteral("GCha"), QStringLiteral("Chancen I - IV:"), 84);
    h->addWidget(GRi);
    h->addSpacing(8);
    h->addWidget(GCha);
    h->addStretch(1);
    // the counts keep their colours when their text changes
    for (QTableWidget* gitter : {GRi, GCha})
        for (int c = 1; c <= 4; ++c) {
            const ZellStil stil = RangZellstil(c);
            QTableWidgetItem* zelle = gitter->item(0, c);
            zelle->setBackground(qFarbe(*stil.hintergrund));
            zelle->setForeground(qFarbe(stil.text));
            QFont schrift = gitter->font();
            schrift.setBold(stil.fett);
            zelle->setFont(schrift);
        }
}

void RangPanel::zeigen(const std::array<std::string, 5>& richtige,
                       const std::array<std::string, 5>& chancen) {
    for (std::size_t p = 1; p <= 4; ++p) {
        GRi->item(0, int(p))->setText(qs(richtige[p]));
        GCha->item(0, int(p))->setText(qs(chancen[p]));
    }
    // counts up to 1.594.323 are shown whole: a column grows with its text
    for (QTableWidget* gitter : {GRi, GCha}) {
        for (int c = 1; c <= 4; ++c) {
            const QTableWidgetItem* zelle = gitter->item(0, c);
            const int text = QFontMetrics(zelle->font()).horizontalAdvance(zelle->text());
            gitter->setColumnWidth(c, std::max(36, text + 10));
        }
        gitter->setFixedSize(tabellenGroesse(gitter, 1, false));
    }
}

} // namespace ombrelo
