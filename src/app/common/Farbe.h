#pragma once
// The core's 0xRRGGBB colours as Qt colours.

#include "display/Farben.h"

#include <QColor>

namespace ombrelo {

inline QColor qFarbe(Farbe f) {
    return QColor::fromRgb(static_cast<int>((f >> 16) & 0xFF), static_cast<int>((f >> 8) & 0xFF),
                           static_cast<int>(f & 0xFF));
}

} // namespace ombrelo
