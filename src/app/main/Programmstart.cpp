#include "app/main/Programmstart.h"

#include "app/common/Anwendung.h"
#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Ordner.h"
#include "app/main/TFMain.h"
#include "app/main/TFStart.h"
#include "app/online/OnlineStarten.h"

#include <QCoreApplication>
#include <QIcon>

#include <exception>

namespace ombrelo {

Programmstart::Programmstart(Anwendung& app, Dialoge& dialoge, Hauptfensterbau bau)
    : app_(app), dialoge_(dialoge), bau_(std::move(bau)) {
    if (!bau_) bau_ = [](Dialoge& d) { return std::make_unique<TFMain>(d); };
}

Programmstart::~Programmstart() {
    // the start window leaves the main window visible when it goes
    delete start_.data();
    fmain_.reset();
}

void Programmstart::ausfuehren() {
    ordnerAnlegen();
    start_ = new TFStart;
    start_->show();
    // painted now: building the main window takes a moment
    QCoreApplication::processEvents();

    app_.setWindowIcon(QIcon(QStringLiteral(":/ombrelo.svg")));
    // the desktop entry that belongs to the program's windows
    app_.setDesktopFileName(QStringLiteral("ombrelo"));
    app_.deutschLaden();

    try {
        fmain_ = bau_(dialoge_);
        // fully transparent until the start window fades it in
        start_->setHauptfenster(fmain_.get());
        fmain_->beimStart();
        spTagAnlegen(*fmain_, dialoge_);
    } catch (...) {
        dialoge_.programmFehler(start_, fehlerText(std::current_exception()));
    }
    if (!fmain_)
        QObject::connect(start_, &TFStart::fertig, &app_, [] { QCoreApplication::quit(); });
    start_->startFertig();
}

} // namespace ombrelo
