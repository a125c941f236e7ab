// ombrelo-cli herunterladen and neuigkeiten: the download window's fetch and
// the update window's check, on the same rules and with the same messages.

#include "Befehl.h"

#include "app/common/Ordner.h"
#include "app/online/Abruf.h"
#include "app/online/SpieltagHolen.h"
#include "app/online/UpdatePruefung.h"
#include "online/SpieltagDownload.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>

#include <algorithm>
#include <ostream>

namespace ombrelo::cli {

namespace {

// exit status when the server has no data, cannot be reached or is not set up
constexpr int NichtErhalten = 3;

// a QCoreApplication for the network's event loop, unless one runs already
struct QtUmgebung {
    int argc = 1;
    char name[12] = "ombrelo-cli";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    QtUmgebung() {
        if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(argc, argv);
    }
};

double jetztWert() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QDate d = jetzt.date();
    const QTime t = jetzt.time();
    return datumWert(d.year(), d.month(), d.day(), t.hour(), t.minute()) +
           (t.second() * 1000 + t.msec()) / 86'400'000.0;
}

Kalendertag heute() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day(), d.dayOfWeek()};
}

} // namespace

int herunterladen(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--datum", "--ordner"}, {});
    const std::string text = o.wert("--datum");
    const std::optional<Kalendertag> datum = spieltagDatumLesen(text);
    const std::vector<Kalendertag> liste = spieltagDaten(heute());
    if (!datum || std::none_of(liste.begin(), liste.end(),
                               [&](const Kalendertag& d) { return gleicherTag(d, *datum); }))
        throw Eingabefehler("Das Datum \"" + text +
                            "\" ist kein Spieltag der Liste: Samstage vom " +
                            datumText(liste.front()) + " bis zum " + datumText(liste.back()) +
                            " im Format TT.MM.JJJJ.\n\nIch breche erst einmal ab.");
    const QString ordner =
        o.hat("--ordner") ? QString::fromStdString(o.wert("--ordner")) : SpielPfad();

    QtUmgebung qt;
    Abruf abruf;
    SpieltagHolenErgebnis ergebnis;
    bool fertig = false;
    QEventLoop schleife;
    SpTagDownload(abruf, *datum, jetztWert(), ordner, IsInternetConnected(),
                  [&](const SpieltagHolenErgebnis& e) {
                      ergebnis = e;
                      fertig = true;
                      schleife.quit();
                  });
    if (!fertig) schleife.exec();
    if (!ergebnis.ok) {
        u.fehler << ergebnis.meldung.toStdString() << '\n';
        // the file could not be stored: not the server's fault
        return ergebnis.schreibfehler ? 1 : NichtErhalten;
    }
    u.fehler << "Gespeichert: " << QDir::toNativeSeparators(ergebnis.datei).toStdString() << '\n';
    return 0;
}

int neuigkeiten(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {}, {});
    QtUmgebung qt;
    ordnerAnlegen();
    Abruf abruf;
    UpdatePruefungErgebnis ergebnis;
    bool fertig = false;
    QEventLoop schleife;
    updatePruefen(abruf, [&](const UpdatePruefungErgebnis& e) {
        ergebnis = e;
        fertig = true;
        schleife.quit();
    });
    if (!fertig) schleife.exec();
    if (!ergebnis.ok) {
        u.fehler << ergebnis.meldung.trimmed().toStdString() << '\n';
        return NichtErhalten;
    }
    u.aus << "Installierte Version: " OMBRELO_VERSION "\n"
          << "Aktuelle Version: " << ergebnis.version.toStdString() << '\n';
    return 0;
}

} // namespace ombrelo::cli
