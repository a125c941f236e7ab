#pragma once
// The program's compiled-in files (icon, help pages) live in the static
// library ombrelo_app; this registers them before first use.

namespace ombrelo {

void ressourcenLaden();

} // namespace ombrelo
