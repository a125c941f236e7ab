// ombrelo: the desktop program.

#include "app/common/Anwendung.h"
#include "app/common/QtDialoge.h"
#include "app/main/Programmstart.h"

int main(int argc, char** argv) {
    ombrelo::Anwendung app(argc, argv);
    ombrelo::QtDialoge dialoge;
    app.setzeDialoge(&dialoge);
    int ergebnis = 0;
    {
        ombrelo::Programmstart start(app, dialoge);
        start.ausfuehren();
        ergebnis = app.exec();
    }
    app.setzeDialoge(nullptr);
    return ergebnis;
}
