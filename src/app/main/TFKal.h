#pragma once
// The calendar window: a month calendar in German, opened from the main
// window. Its position is stored like every window's; freed when closed.

#include <QWidget>

class QCalendarWidget;

namespace ombrelo {

class Dialoge;

class TFKal : public QWidget {
    Q_OBJECT
public:
    explicit TFKal(Dialoge& dialoge, QWidget* eltern = nullptr);

    QCalendarWidget* kalender() const { return Kalender; }

private:
    void heuteHervorheben();

    Dialoge& dialoge_;
    QCalendarWidget* Kalender = nullptr;
};

} // namespace ombrelo
