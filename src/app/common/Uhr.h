#pragma once
// The one place the program asks for "now": the calendar's today, and later
// the download of matchday dates. Tests set a fixed time.

#include <QDateTime>

#include <functional>

namespace ombrelo {

class Uhr {
public:
    static QDateTime jetzt();
    static QDate heute() { return jetzt().date(); }
    // a fixed or computed "now"; an empty function is the system clock again
    static void setzen(std::function<QDateTime()> quelle);
};

} // namespace ombrelo
