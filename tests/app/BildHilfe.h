#pragma once
// What the picture tools share. They are not tests: each saves pictures of
// windows for looking at them, on whatever display Qt is given.

#include "TestDialoge.h"

#include "app/common/Anwendung.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QSlider;
class QWidget;

namespace ombrelo {

// False, after printing "Aufruf: <aufruf>", when the tool's first argument is missing.
bool aufrufPruefen(int argc, const char* aufruf);

// The application with its dialogs answered from a queue, on a temporary data
// folder: nothing of the user's own data folder is read or written.
class BildWerkzeug {
public:
    BildWerkzeug(int& argc, char** argv);

    // The window's picture, or the whole screen's, into the file; says on
    // stderr what became of it. A picture not saved makes the exit code 1.
    bool speichern(QWidget* fenster, const QString& datei);
    bool bildschirmSpeichern(const QString& datei);
    // the questions the dialogs were asked, on stderr
    void gefragtZeigen() const;

    // Runs the event loop, and in it the steps one after the other, each after
    // a pause for painting; then ends. 0 when every picture was saved.
    int ausfuehren(QList<std::function<void()>> schritte, int pauseMs);

private:
    // set before the application starts: declared first
    struct DatenOrdner {
        DatenOrdner();
        QTemporaryDir ordner;
    } daten_;

public:
    Anwendung app;
    TestDialoge dialoge;

private:
    bool ok_ = true;
};

// slider j (0 = "1", 1 = "0", 2 = "2") of game g's strip in the main window
QSlider* track(const QWidget& fmain, int g, int j);

// Clicks "BVoll" in the main window and waits until the full system is in:
// a large one is made off the GUI thread.
void vollsystem(const QWidget& fmain);

} // namespace ombrelo
