#pragma once
// Where the merge workbench meets the main window: created hidden at start-up
// as a window of the main window (it lives as long as the main window), and
// shown by the launcher. All wiring to the main window and the row filter is
// here.

class QWidget;

namespace ombrelo {

class Dialoge;
class TFTippverw;

TFTippverw* tippverwAnlegen(QWidget& haupt, Dialoge& dialoge);
// "Tippreihen- Fusion...": restored to normal size, shown and brought to the
// front; created first if it is not there.
void tippverwZeigen(QWidget& haupt, Dialoge& dialoge);

} // namespace ombrelo
