#include "app/rows/TippverwStart.h"

#include "app/rows/TFTippverw.h"

namespace ombrelo {

TFTippverw* tippverwAnlegen(QWidget& haupt, Dialoge& dialoge) {
    if (auto* da = haupt.findChild<TFTippverw*>(QStringLiteral("FTippverw"))) return da;
    auto* fenster = new TFTippverw(dialoge, &haupt);
    // The row filter window takes the middle rows once it exists; until then
    // the hand-over fills only the clipboard.
    fenster->setFilterUebergabe({});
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
