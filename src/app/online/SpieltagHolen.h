#pragma once
// "Spieltag abrufen" without its window: the checks, the folder, the fetch
// and the message, shared by the download window and the command-line program.

#include "model/Datum.h"

#include <QString>

#include <functional>

namespace ombrelo {

class Abruf;

struct SpieltagHolenErgebnis {
    bool ok = false;
    bool nichtAbgerufen = false; // no server set up or no connection: nothing was asked
    bool schreibfehler = false;  // the file could not be stored: an error, not information
    QString meldung;             // the message to show; empty on success
    QString datei;               // the stored file
};

// Fetches the matchday of the Saturday datum into ordner (created when
// missing). jetzt (days since 1899-12-30) chooses the message for a failure;
// verbunden is the platform's connection state. Calls fertig when done;
// false when a transfer is still running.
bool SpTagDownload(Abruf& abruf, const Kalendertag& datum, double jetzt, const QString& ordner,
                   bool verbunden, std::function<void(const SpieltagHolenErgebnis&)> fertig);

} // namespace ombrelo
