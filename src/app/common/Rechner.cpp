#include "app/common/Rechner.h"

#include <QProcess>
#include <QStandardPaths>

namespace ombrelo {

std::optional<QString> rechnerProgramm() {
    // the desktops' own first, the bare X calculator last
    static const char* const programme[] = {
        "gnome-calculator", "kcalc",     "galculator",  "qalculate-gtk",
        "qalculate-qt",     "mate-calc", "speedcrunch", "xcalc",
    };
    for (const char* p : programme) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!pfad.isEmpty()) return pfad;
    }
    return std::nullopt;
}

bool rechnerStarten() {
    const auto programm = rechnerProgramm();
    return programm && QProcess::startDetached(*programm, {});
}

} // namespace ombrelo
