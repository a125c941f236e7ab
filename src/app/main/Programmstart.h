#pragma once
// The program's start up to the event loop: the folders, the start window
// shown at once, the application's icon and German texts, then the main
// window with its start-up loads. The main window appears, faded in, when the
// start window is closed through "Weiter".

#include "app/main/TFStart.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace ombrelo {

class Anwendung;
class Dialoge;
class TFMain;

class Programmstart {
public:
    // builds the main window; tests put a failing one in
    using Hauptfensterbau = std::function<std::unique_ptr<TFMain>(Dialoge&)>;

    Programmstart(Anwendung& app, Dialoge& dialoge, Hauptfensterbau bau = {});
    ~Programmstart();
    Programmstart(const Programmstart&) = delete;
    Programmstart& operator=(const Programmstart&) = delete;

    // Runs every step before the event loop. A failing creation is shown in
    // the error box; "Weiter" is usable afterwards in any case, and without a
    // main window the program ends with the start window.
    void ausfuehren();

    // nullptr once it has faded out
    TFStart* startfenster() const { return start_; }
    // nullptr when its creation failed
    TFMain* hauptfenster() const { return fmain_.get(); }

private:
    Anwendung& app_;
    Dialoge& dialoge_;
    Hauptfensterbau bau_;
    QPointer<TFStart> start_;
    std::unique_ptr<TFMain> fmain_;
};

} // namespace ombrelo
