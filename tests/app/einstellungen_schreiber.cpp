// Not a test: writes settings one by one through the options file, as
// another instance of the program does. einstellungen_schreiber NAME N writes
// the keys NAME0 .. NAME(N-1) of section "Test", a millisecond apart (a user
// changes settings far more slowly); exit 1 when one is refused.

#include "app/common/Einstellungen.h"

#include <QCoreApplication>
#include <QThread>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const std::string name = argv[1];
    const int n = std::stoi(argv[2]);
    try {
        for (int i = 0; i < n; ++i) {
            ombrelo::optionenAendern(
                [&](ombrelo::OptionenDatei& d) { d.setze("Test", name + std::to_string(i), "1"); });
            QThread::msleep(1);
        }
    } catch (const ombrelo::DateiFehler& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
