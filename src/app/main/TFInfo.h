#pragma once
// The about window: program, version, what it is for, and the licences of
// the program and of Qt. Its position is stored like every window's; freed
// when closed.

#include <QWidget>

namespace ombrelo {

class Dialoge;

class TFInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(Dialoge& dialoge, QWidget* eltern = nullptr);

private:
    Dialoge& dialoge_;
};

} // namespace ombrelo
