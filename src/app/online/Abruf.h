#pragma once
// Fetching a file from the download server. The base address is a setting
// ("Online"/"Server" in the options file, overridden by $OMBRELO_SERVER), so
// tests talk to a server on 127.0.0.1. A file is fetched twice, as the server
// expects: the first answer goes to a temporary file and only decides whether
// the file exists; the second is stored through QSaveFile, so a failure leaves
// an existing file whole. An answer counts only with a 2xx status and more
// than 3 bytes.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QIODevice;
class QTemporaryFile;
class QSaveFile;

namespace ombrelo {

// the server's base address: $OMBRELO_SERVER, else the options file; empty
// when none is set up
QString serverAdresse();
// Why the base address cannot be used, in the user's words: none set up
// (keinServer), or not an http or https address with a host. Empty when it
// can be used.
QString serverMeldung(const QString& basis, const QString& keinServer);
// base address + path, with exactly one "/" between them
QUrl serverUrl(const QString& basis, const QString& pfad);

// The platform says whether there is a network connection; an unknown state
// counts as connected. The server itself is not contacted.
bool IsInternetConnected();

class Abruf : public QObject {
    Q_OBJECT
public:
    enum class Ausgang {
        Gespeichert,  // the file is stored
        KeineDaten,   // no usable answer: the server is down, has no file, timed out
        Schreibfehler // the answer could not be stored; meldung names the file
    };
    struct Ergebnis {
        Ausgang ausgang = Ausgang::KeineDaten;
        QString meldung; // for Schreibfehler
    };
    using Fertig = std::function<void(const Ergebnis&)>;

    explicit Abruf(QObject* eltern = nullptr);
    ~Abruf() override;

    // milliseconds without data after which a transfer is given up
    void setzeZeitlimit(int ms) { zeitlimit_ = ms; }
    bool laeuft() const { return schritt_ != Schritt::Ruht; }

    // Fetches url into ziel and calls fertig on this thread when done. Refused
    // (false, fertig is not called) while a transfer runs.
    bool holen(const QUrl& url, const QString& ziel, Fertig fertig);

    // One fetch into memory, for a page to show: the body of a 2xx answer,
    // nothing on failure. Refused like holen while a transfer runs.
    bool holenText(const QUrl& url, std::function<void(const std::optional<QByteArray>&)> fertig);

    // holen, waiting in a local event loop: for the command-line program
    Ergebnis holenUndWarten(const QUrl& url, const QString& ziel);

private:
    enum class Schritt { Ruht, Pruefen, Laden, Text };
    void anfragen();
    void gelesen();
    void beendet();
    void abschliessen(const Ergebnis& e);

    QNetworkAccessManager* netz_;
    QPointer<QNetworkReply> antwort_;
    std::unique_ptr<QTemporaryFile> temp_;
    std::unique_ptr<QSaveFile> ziel_;
    QIODevice* senke_ = nullptr;
    qint64 bytes_ = 0;
    bool schreibfehler_ = false;
    Schritt schritt_ = Schritt::Ruht;
    QUrl url_;
    QString zielPfad_;
    Fertig fertig_;
    std::function<void(const std::optional<QByteArray>&)> textFertig_;
    QByteArray text_;
    int zeitlimit_ = 30000;
};

// "Die Datei ... konnte nicht geschrieben werden." with the abort line
QString schreibfehlerText(const QString& pfad);

} // namespace ombrelo
