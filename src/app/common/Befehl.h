#pragma once
// Running a command: an error that the command does not handle itself (a cell
// that is no number, an index out of range, ...) ends it with the
// application's error box, and the program goes on.

#include <QtGlobal>

#include <functional>

class QWidget;

namespace ombrelo {

class Dialoge;

// True when the command ran to its end.
bool befehl(QWidget* fenster, Dialoge& dialoge, const std::function<void()>& ablauf);

// The text the error box shows for the exception being handled.
QString fehlerText(std::exception_ptr fehler);

// Wait cursor for the lifetime of the object, also when the work throws.
class WarteCursor {
public:
    WarteCursor();
    ~WarteCursor();
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;
};

} // namespace ombrelo
