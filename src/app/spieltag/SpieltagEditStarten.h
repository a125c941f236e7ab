#pragma once
// The launcher of the matchday editor, and the one place where the editor
// reaches the main window.

namespace ombrelo {

class Dialoge;
class TFMain;

// Opens "Spieltag bearbeiten" (created on first use, hidden when closed).
void spieltagEditStarten(TFMain& fmain, Dialoge& dialoge);

} // namespace ombrelo
