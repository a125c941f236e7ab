#pragma once
// The about window: program, version, what it is for, and the licences of
// the program and of Qt. Freed when closed.

#include <QWidget>

namespace ombrelo {

class TFInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(QWidget* eltern = nullptr);
};

} // namespace ombrelo
