#pragma once
// "Ich prüfe..." without its window: fetches the update-info file into the
// data folder and reads its last record. Shared by the update window and the
// command-line program.

#include <QString>

#include <functional>

namespace ombrelo {

class Abruf;

struct UpdatePruefungErgebnis {
    bool ok = false;
    QString version; // the online version, on success
    QString meldung; // the information to show on failure
};

// the local copy of the update-info file: data folder + "verinfos.omb"
QString updateInfoDatei();
// where "Download" stores the new package: data folder + "update.deb"
QString updatePaketDatei();

// false when a transfer is still running (fertig is not called then)
bool updatePruefen(Abruf& abruf, std::function<void(const UpdatePruefungErgebnis&)> fertig);

} // namespace ombrelo
