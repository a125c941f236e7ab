#include "app/main/Lauf.h"

namespace ombrelo {

// The table starts with 24 numbered empty rows.
Lauf::Lauf() {
    G1.nummerieren();
}

} // namespace ombrelo
