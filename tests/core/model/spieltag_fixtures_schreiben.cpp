// Writes the matchday fixtures into a folder (default: tests/data).

#include "SpieltagFixtures.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    // A folder given on the command line overrides the compiled-in test data folder.
    const std::string ordner = argc > 1 ? argv[1] : OMBRELO_TESTDATA;
    for (const auto& f : ombrelo::testdaten::SpieltagFixtures) {
        const auto bytes = ombrelo::spieltagZuBytes(f.bauen());
        const std::string pfad = ordner + "/" + f.datei;
        std::ofstream aus(pfad, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The first failed write stops the run with exit code 1, and the fixtures after it stay
        // unwritten.
        if (!aus) {
            std::cerr << "Die Datei \"" << pfad << "\" kann nicht geschrieben werden.\n";
            return 1;
        }
        std::cout << pfad << "\n";
    }
    return 0;
}
