#pragma once
// Opening a window that exists at most once: the launchers of the main window
// and the help buttons of every window go through here.

#include <QString>
#include <QWidget>

#include <functional>

namespace ombrelo {

// The open top-level window with this objectName, or nullptr. A window that
// frees itself on close and is hidden counts as gone: it is only waiting for
// its deletion (known for the windows the launcher created).
QWidget* offenesFenster(const QString& name);
inline bool ExistiertFenster(const QString& name) {
    return offenesFenster(name) != nullptr;
}

// Brings the window of that name to the front, restored from minimised and
// shown without blocking; creates it with erzeugen() first when none is open.
QWidget* fensterStarten(const QString& name, const std::function<QWidget*()>& erzeugen);

template <typename Fenster, typename Erzeugen>
Fenster* fensterStarten(const QString& name, Erzeugen erzeugen) {
    return qobject_cast<Fenster*>(
        fensterStarten(name, std::function<QWidget*()>([&]() -> QWidget* { return erzeugen(); })));
}

} // namespace ombrelo
