#pragma once
// The five row-file commands under the distribution grid: read a row file,
// read the clipboard, save as text, save as CSV, copy to the clipboard.

#include <QWidget>

class QPushButton;

namespace ombrelo {

class DateiKnoepfe : public QWidget {
    Q_OBJECT
public:
    explicit DateiKnoepfe(QWidget* eltern = nullptr);

    QPushButton* BOpen1;
    QPushButton* BPaste;
    QPushButton* BSave;
    QPushButton* BSave2;
    QPushButton* BCopy2;
};

} // namespace ombrelo
