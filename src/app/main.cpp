// ombrelo: the desktop program.

#include "app/common/Anwendung.h"
#include "app/common/Ordner.h"
#include "app/common/QtDialoge.h"
#include "app/main/TFMain.h"

int main(int argc, char** argv) {
    ombrelo::Anwendung app(argc, argv);
    app.deutschLaden();

    ombrelo::QtDialoge dialoge;
    app.setzeDialoge(&dialoge);

    ombrelo::ordnerAnlegen();
    ombrelo::TFMain fmain(dialoge);
    fmain.beimStart();
    fmain.show();
    const int ergebnis = app.exec();
    app.setzeDialoge(nullptr);
    return ergebnis;
}
