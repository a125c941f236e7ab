#pragma once
// The panel that lies over a row table when its rows are held in memory
// only, being too many to show.

class QLabel;
class QString;
class QTableView;
class QWidget;

namespace ombrelo {

QString zuHochText();
// Hidden, named "Pzuviel", lying over the table's data rows. The table has its
// final size and sits at the top left of eltern.
QLabel* zuHochPanel(QWidget* eltern, const QTableView* tabelle);
// lays the panel over the table's data rows again (after the table resized)
void zuHochAnpassen(QLabel* panel, const QTableView* tabelle);

} // namespace ombrelo
