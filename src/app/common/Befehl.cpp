#include "app/common/Befehl.h"

#include "app/common/Dialoge.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <new>

namespace ombrelo {

QString fehlerText(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Nicht genügend Arbeitsspeicher.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler.");
    }
}

bool befehl(QWidget* fenster, Dialoge& dialoge, const std::function<void()>& ablauf) {
    QString text;
    try {
        ablauf();
        return true;
    } catch (...) {
        text = fehlerText(std::current_exception());
    }
    // shown outside the handler, so a nested event loop never runs inside it
    dialoge.programmFehler(fenster, text);
    return false;
}

WarteCursor::WarteCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
WarteCursor::~WarteCursor() {
    QApplication::restoreOverrideCursor();
}

} // namespace ombrelo
