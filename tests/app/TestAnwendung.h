#pragma once
// main() of a window test: the program's application object without a display
// and with a pinned locale that is not German, so German number texts must
// come from the program itself.

#include "app/common/Anwendung.h"

#include <QTest>

namespace ombrelo {
void testUmgebungVorbereiten();
void testAnwendungEinrichten(Anwendung& app);
} // namespace ombrelo

#define OMBRELO_TEST_MAIN(Klasse)                                                                  \
    int main(int argc, char** argv) {                                                              \
        ombrelo::testUmgebungVorbereiten();                                                        \
        ombrelo::Anwendung app(argc, argv);                                                        \
        ombrelo::testAnwendungEinrichten(app);                                                     \
        Klasse test;                                                                               \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
