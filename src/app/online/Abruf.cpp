/*
 * Resolves and checks the download server's address and fetches files from it with Abruf, one
 * transfer at a time, driven by QNetworkReply signals. holen runs two requests to the same URL.
 * The Pruefen step streams into a temporary file only to judge the answer. The Laden step streams
 * into a QSaveFile, which is committed only when that answer is usable and fully written.
 * holenText is a single Text step into memory. schritt_ is the state that gelesen and beendet
 * share. Every path resets it to Ruht before calling the caller's callback, so the callback may
 * start the next fetch.
 */
#include "app/online/Abruf.h"

#include "app/common/Einstellungen.h"
#include "online/SpieltagDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryFile>

#include <utility>

namespace ombrelo {

// A non-empty environment variable, after trimming, wins over the options file. Without an options
// file the result is empty.
QString serverAdresse() {
    const QString umgebung = qEnvironmentVariable("OMBRELO_SERVER").trimmed();
    if (!umgebung.isEmpty()) return umgebung;
    const std::optional<OptionenDatei> datei = optionenLesen();
    return datei ? QString::fromStdString(datei->lese(Opt::OnlineServer)).trimmed() : QString();
}

QString serverMeldung(const QString& basis, const QString& keinServer) {
    if (basis.isEmpty()) return keinServer;
    const QUrl url(basis, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
        !url.host().isEmpty())
        return {};
    return QStringLiteral("Die Server-Adresse \"%1\" ist keine http- oder https-Adresse. Bitte "
                          "prüfen Sie den Eintrag \"Server\" im Abschnitt \"Online\" der Datei "
                          "\"optionen.ini\".\n\nIch breche ab.")
        .arg(basis);
}

QUrl serverUrl(const QString& basis, const QString& pfad) {
    QString b = basis;
    // Drops every trailing "/" from the base and adds one before the path when the path lacks it,
    // so "…/" with "x" and "…" with "/x" both give "…/x".
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return QUrl(b + (pfad.startsWith(QLatin1Char('/')) ? pfad : QLatin1Char('/') + pfad));
}

// The first call loads a reachability backend. Any state other than Disconnected, including
// Unknown, counts as connected.
bool IsInternetConnected() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true; // no backend: unknown
    const auto r = QNetworkInformation::instance()->reachability();
    return r != QNetworkInformation::Reachability::Disconnected;
}

QString schreibfehlerText(const QString& pfad) {
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.\n\nIch breche erst "
                          "einmal ab.")
        .arg(QDir::toNativeSeparators(pfad));
}

Abruf::Abruf(QObject* eltern) : QObject(eltern), netz_(new QNetworkAccessManager(this)) {
    // nothing is ever answered from a cache
    netz_->setCache(nullptr);
}

// Disconnects before aborting, so the finished signal that abort emits never reaches beendet on an
// object being destroyed. No callback is called.
Abruf::~Abruf() {
    if (antwort_) {
        antwort_->disconnect(this);
        antwort_->abort();
    }
}

bool Abruf::holen(const QUrl& url, const QString& ziel, Fertig fertig) {
    if (laeuft()) return false;
    url_ = url;
    zielPfad_ = ziel;
    fertig_ = std::move(fertig);
    // QTemporaryFile replaces the XXXXXX with a unique name in the system's temp folder.
    temp_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/ombrelo-XXXXXX"));
    // When the temporary file cannot be opened, fertig has already been called with Schreibfehler
    // by the time true is returned.
    if (!temp_->open()) {
        schritt_ = Schritt::Pruefen;
        abschliessen({Ausgang::Schreibfehler, schreibfehlerText(temp_->fileTemplate())});
        return true;
    }
    schritt_ = Schritt::Pruefen;
    senke_ = temp_.get();
    anfragen();
    return true;
}

bool Abruf::holenText(const QUrl& url,
                      std::function<void(const std::optional<QByteArray>&)> fertig) {
    if (laeuft()) return false;
    url_ = url;
    textFertig_ = std::move(fertig);
    text_.clear();
    schritt_ = Schritt::Text;
    // Text answers are collected in text_, so no sink is used.
    senke_ = nullptr;
    anfragen();
    return true;
}

Abruf::Ergebnis Abruf::holenUndWarten(const QUrl& url, const QString& ziel) {
    Ergebnis ergebnis;
    QEventLoop schleife;
    const bool gestartet = holen(url, ziel, [&](const Ergebnis& e) {
        ergebnis = e;
        schleife.quit();
    });
    // fertig can run inside holen, for example when the temporary file fails. In that case quit
    // came before exec, so the loop is entered only while the transfer still runs. A refused call
    // returns the default KeineDaten.
    if (gestartet && laeuft()) schleife.exec();
    return ergebnis;
}

void Abruf::anfragen() {
    QNetworkRequest anfrage(url_);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ombrelo"));
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    anfrage.setTransferTimeout(zeitlimit_);
    // The counters are reset for each request because Laden reuses them after Pruefen.
    bytes_ = 0;
    schreibfehler_ = false;
    antwort_ = netz_->get(anfrage);
    connect(antwort_, &QNetworkReply::readyRead, this, &Abruf::gelesen);
    connect(antwort_, &QNetworkReply::finished, this, &Abruf::beendet);
}

void Abruf::gelesen() {
    const QByteArray daten = antwort_->readAll();
    bytes_ += daten.size();
    if (schritt_ == Schritt::Text) {
        text_ += daten;
        return;
    }
    // The first short write latches schreibfehler_, and no later chunk is written after it.
    if (!schreibfehler_ && senke_->write(daten) != daten.size()) schreibfehler_ = true;
}

void Abruf::beendet() {
    QNetworkReply* antwort = antwort_;
    // finished can arrive with unread data, so that data is read before the byte count is judged.
    if (antwort->bytesAvailable() > 0) gelesen();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool gut = antwort->error() == QNetworkReply::NoError &&
                     antwortBrauchbar(status, static_cast<std::size_t>(bytes_));
    // The reply is deleted later because this runs inside its own finished signal.
    antwort->deleteLater();
    antwort_ = nullptr;

    if (schritt_ == Schritt::Text) {
        schritt_ = Schritt::Ruht;
        // The callback and the text are moved out and the state is set to Ruht first, so the
        // callback may call holenText again.
        auto fertig = std::move(textFertig_);
        textFertig_ = nullptr;
        const QByteArray text = std::exchange(text_, {});
        if (fertig) fertig(gut ? std::optional<QByteArray>(text) : std::nullopt);
        return;
    }
    if (schritt_ == Schritt::Pruefen) {
        // Pruefen is over. On a usable answer the target's folder is created and the same url_ is
        // requested again into the QSaveFile.
        temp_.reset(); // removes the temporary file
        if (!gut) return abschliessen({Ausgang::KeineDaten, {}});
        QDir().mkpath(QFileInfo(zielPfad_).absolutePath());
        ziel_ = std::make_unique<QSaveFile>(zielPfad_);
        if (!ziel_->open(QIODevice::WriteOnly)) {
            ziel_.reset();
            return abschliessen({Ausgang::Schreibfehler, schreibfehlerText(zielPfad_)});
        }
        schritt_ = Schritt::Laden;
        senke_ = ziel_.get();
        return anfragen();
    }

    // For Laden, cancelWriting on failure leaves any existing target file untouched. commit
    // replaces it only when every chunk was written.
    std::unique_ptr<QSaveFile> ziel = std::move(ziel_);
    senke_ = nullptr;
    if (!gut) {
        ziel->cancelWriting();
        return abschliessen({Ausgang::KeineDaten, {}});
    }
    if (schreibfehler_ || !ziel->commit())
        return abschliessen({Ausgang::Schreibfehler, schreibfehlerText(zielPfad_)});
    abschliessen({Ausgang::Gespeichert, {}});
}

// Clears all the transfer state before calling fertig, which is moved out so that a new holen from
// inside it starts clean.
void Abruf::abschliessen(const Ergebnis& e) {
    schritt_ = Schritt::Ruht;
    senke_ = nullptr;
    temp_.reset();
    ziel_.reset();
    Fertig fertig = std::move(fertig_);
    fertig_ = nullptr;
    if (fertig) fertig(e);
}

} // namespace ombrelo
