#pragma once
// The panel that lies over a row table when its rows are held in memory
// only, being too many to show.

class QLabel;
class QString;
class QWidget;

namespace ombrelo {

QString zuHochText();
// hidden, named "Pzuviel"; the owner places it over the table's data rows
QLabel* zuHochPanel(QWidget* eltern);

} // namespace ombrelo
