#include "app/rows/TippverwStart.h"

#include "app/filter/TFFilter.h"
#include "app/main/TFMain.h"
#include "app/rows/TFTippverw.h"
#include "rows/ReihenText.h"

namespace ombrelo {

TFTippverw* tippverwAnlegen(QWidget& haupt, Dialoge& dialoge) {
    if (auto* da = haupt.findChild<TFTippverw*>(QStringLiteral("FTippverw"))) return da;
    auto* fenster = new TFTippverw(dialoge, &haupt);
    // The row filter window takes the middle rows as pasted text; its file
    // label is emptied, since the rows come from no file.
    auto* fmain = qobject_cast<TFMain*>(&haupt);
    if (fmain && fmain->filterFenster())
        fenster->setFilterUebergabe([filter = fmain->filterFenster()](
                                        const std::vector<Tippreihe>& reihen) {
            if (!filter->textUebernehmen(QString::fromStdString(reihenAlsText(reihen)), QString()))
                return;
            if (filter->isMinimized()) filter->showNormal();
            filter->show();
            filter->raise();
            filter->activateWindow();
        });
    return fenster;
}

void tippverwZeigen(QWidget& haupt, Dialoge& dialoge) {
    TFTippverw* fenster = tippverwAnlegen(haupt, dialoge);
    fenster->setWindowState(fenster->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace ombrelo
