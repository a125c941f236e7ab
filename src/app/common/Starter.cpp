#include "app/common/Starter.h"

#include <QApplication>

namespace ombrelo {
namespace {

// Qt clears WA_DeleteOnClose when a close schedules the deletion, so the
// launcher notes it at creation.
constexpr char FreiBeimSchliessen[] = "ombreloFreiBeimSchliessen";

bool freiBeimSchliessen(const QWidget* w) {
    return w->testAttribute(Qt::WA_DeleteOnClose) || w->property(FreiBeimSchliessen).toBool();
}

} // namespace

QWidget* offenesFenster(const QString& name) {
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (QWidget* w : fenster) {
        if (w->objectName() != name) continue;
        if (freiBeimSchliessen(w) && w->isHidden()) continue;
        return w;
    }
    return nullptr;
}

QWidget* fensterStarten(const QString& name, const std::function<QWidget*()>& erzeugen) {
    QWidget* w = offenesFenster(name);
    if (!w) {
        w = erzeugen();
        if (!w) return nullptr;
        w->setObjectName(name);
        w->setProperty(FreiBeimSchliessen, w->testAttribute(Qt::WA_DeleteOnClose));
    }
    // back to its normal state, as it was neither minimised nor maximised
    w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace ombrelo
