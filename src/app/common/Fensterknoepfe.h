#pragma once
// The buttons at the foot of a tool window: store the position, help, close.

#include <string_view>

class QPushButton;
class QWidget;

namespace ombrelo {

class Dialoge;

struct Fensterknoepfe {
    QPushButton* position = nullptr; // "BPosition": stores where the window stands
    QPushButton* hilfe = nullptr;    // "BHilfe": the help at the window's page
    QPushButton* schliessen = nullptr;
};

// Made and connected; the caller only places them. name is the window's name
// in the options file, schliessenName the close button's objectName.
Fensterknoepfe fensterknoepfe(QWidget* fenster, Dialoge& dialoge, std::string_view name,
                              int hilfeKontext, const char* schliessenName);

} // namespace ombrelo
