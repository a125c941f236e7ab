#pragma once
// What the tests of top-level windows share: quiet platform warnings, counting
// and closing the windows, and stand-in programs for the launchers.

#include <QByteArray>
#include <QString>

namespace ombrelo {

// The offscreen platform warns at every raise and at every opacity step of a
// fade; those lines would bury the test's own output. Off in initTestCase, on
// again in cleanupTestCase.
void plattformWarnungenAus();
void plattformWarnungenAn();

// the visible top-level windows of that name
int anzahlFenster(const QString& name);
// every top-level window without a parent; menus and pop-ups of a window are
// top-level too but go with it
void alleFensterSchliessen();
// a file with the content that its owner may run
void ausfuehrbar(const QString& pfad, const QByteArray& inhalt);

// the file's bytes; empty when it cannot be read
QByteArray dateiInhalt(const QString& pfad);
// creates or replaces the file; false when it cannot be written whole
bool dateiAnlegen(const QString& pfad, const QByteArray& inhalt);

} // namespace ombrelo
