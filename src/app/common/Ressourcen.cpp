#include "app/common/Ressourcen.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must name the function outside any namespace.
static bool ombreloRessourcenRegistrieren() {
    Q_INIT_RESOURCE(ombrelo);
    return true;
}

namespace ombrelo {

void ressourcenLaden() {
    static const bool geladen = ombreloRessourcenRegistrieren();
    (void)geladen;
}

} // namespace ombrelo
