#pragma once
// Everything the main window knows of the tip picture and the screenshots, in
// one place: the window FZeigen (created here, at start-up), its launcher
// "Abbild des Tipps", the camera buttons beside the row table and on the
// odds-factor span, and the structure layer the picture writes.

namespace ombrelo {

class Dialoge;
class TFMain;
class TFZeigen;

// Called once at the end of the main window's construction.
TFZeigen* abbildAnbringen(TFMain& fmain, Dialoge& dialoge);

} // namespace ombrelo
