#pragma once
// Core strings (UTF-8) as Qt strings, and counts as the user reads them.

#include "display/Zahlformat.h"

#include <QString>

#include <cstdint>
#include <string>

namespace ombrelo {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
// German thousands separators whatever the locale: 1594323 -> "1.594.323"
inline QString zahlText(std::int64_t n) {
    return qs(formatGanz(n));
}

// "1.2.2.0", from the project's version
inline QString programmVersion() {
    return QStringLiteral(OMBRELO_VERSION);
}
// the caption of every window: "Ombrelo 1.2.2.0"
inline QString fensterTitel() {
    return QStringLiteral("Ombrelo ") + programmVersion();
}

} // namespace ombrelo
