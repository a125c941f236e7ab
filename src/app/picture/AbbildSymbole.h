#pragma once
// The pictures of the camera buttons and of the copy button, drawn by the
// program itself (an emoji would need a font the desktop may lack).

#include <QIcon>

namespace ombrelo {

QIcon kameraSymbol();
QIcon kopierSymbol();

} // namespace ombrelo
