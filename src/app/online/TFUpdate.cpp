/*
 * The update window. Its left column holds the version check, the download and install panels, the
 * news button and a globe button, and a text browser fills the right side. Every button runs its
 * handler through befehl with the shared Dialoge. All network work goes through one Abruf, and
 * beschaeftigt disables BPruefen, BDown, BNeues and Image5 while a transfer runs. The connection
 * test and the URL opener are the function members verbunden_ and oeffnen_. The flow runs from the
 * check, which reveals Panel6 when an update is offered, to the download, which reveals PInst, to
 * the install step, which hands the package to the desktop and may call beenden_.
 */
#include "app/online/TFUpdate.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Fensterknoepfe.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "app/online/Abruf.h"
#include "app/online/UpdatePruefung.h"
#include "online/UpdateInfo.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace ombrelo {

namespace {

// Converts UTF-8 text from a string_view.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Makes a word-wrapped label from UTF-8 text.
QLabel* text(const char* t, QWidget* eltern) {
    auto* l = new QLabel(QString::fromUtf8(t), eltern);
    l->setWordWrap(true);
    return l;
}

// Makes a bold, centred, sunken version panel at least 90 pixels wide.
QLabel* versionsFeld(const char* name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(90);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QFrame* feld(const char* name, QWidget* eltern) {
    auto* f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// the picture that opens the server's web page: a globe
QIcon weltSymbol() {
    // Draws on a transparent 32×32 pixmap: an outer circle, a narrow ellipse for the meridian, and
    // a horizontal and a vertical line through the centre.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(0x1F, 0x5F, 0xA8), 2));
    m.setBrush(QColor(0xDD, 0xEB, 0xF8));
    m.drawEllipse(QRectF(3, 3, 26, 26));
    m.setBrush(Qt::NoBrush);
    m.drawEllipse(QRectF(10, 3, 12, 26));
    m.drawLine(QPointF(3, 16), QPointF(29, 16));
    m.drawLine(QPointF(16, 3), QPointF(16, 29));
    return QIcon(p);
}

} // namespace

// The defaults ask the platform for its connection state and open URLs with the desktop's handler.
TFUpdate::TFUpdate(Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), abruf_(new Abruf(this)),
      verbunden_([] { return IsInternetConnected(); }),
      oeffnen_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(fensterTitel());

    auto* gruppe = new QGroupBox(QStringLiteral("Programmversion"), this);
    gruppe->setObjectName(QStringLiteral("GBVersion"));
    BPruefen = new QPushButton(QStringLiteral("Ich prüfe..."), gruppe);
    BPruefen->setObjectName(QStringLiteral("BPruefen"));
    PAkt = versionsFeld("PAkt", gruppe);
    POnl = versionsFeld("POnl", gruppe);
    auto* pruefen = new QHBoxLayout;
    pruefen->addWidget(text("Auf Aktualität des Programms prüfen:", gruppe), 1);
    pruefen->addWidget(BPruefen);
    auto* versionen = new QGridLayout;
    versionen->addWidget(text("Installierte Version", gruppe), 0, 0);
    versionen->addWidget(text("Aktuelle Version", gruppe), 0, 1);
    versionen->addWidget(PAkt, 1, 0);
    versionen->addWidget(POnl, 1, 1);
    auto* g = new QVBoxLayout(gruppe);
    g->addLayout(pruefen);
    g->addLayout(versionen);
    g->addWidget(text("Wenn die Update-Prüfung positiv verläuft, dann wird hier ein Download- und "
                      "ein Installations- Button eingeblendet.",
                      gruppe));

    Panel6 = feld("Panel6", this);
    PDown = feld("PDown", Panel6);
    BDown = new QPushButton(QStringLiteral("Download"), PDown);
    BDown->setObjectName(QStringLiteral("BDown"));
    auto* d = new QHBoxLayout(PDown);
    d->addWidget(
        text("Nach Abschluss des Downloads wird der Button [Installieren] sichtbar.", PDown), 1);
    d->addWidget(BDown);
    PInst = feld("PInst", Panel6);
    BInst = new QPushButton(QStringLiteral("Installieren"), PInst);
    BInst->setObjectName(QStringLiteral("BInst"));
    auto* i = new QHBoxLayout(PInst);
    i->addWidget(text("Das Update-Paket wird an die Paketverwaltung übergeben. Dort bestätigen Sie "
                      "die Installation; danach ist Ombrelo neu zu starten.",
                      PInst),
                 1);
    i->addWidget(BInst);
    auto* p6 = new QVBoxLayout(Panel6);
    p6->setContentsMargins(4, 4, 4, 4);
    p6->addWidget(PDown);
    p6->addWidget(PInst);
    // The download panel stays hidden until a check offers an update, and the install panel stays
    // hidden until a download succeeds.
    Panel6->hide();
    PInst->hide();

    BNeues = new QPushButton(QStringLiteral("Gibt es Neues?"), this);
    BNeues->setObjectName(QStringLiteral("BNeues"));
    Image5 = new QToolButton(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setIcon(weltSymbol());
    Image5->setIconSize(QSize(32, 32));
    Image5->setAutoRaise(true);
    Image5->setToolTip(QStringLiteral("Die Internetseite im Browser öffnen"));
    Browser1 = new QTextBrowser(this);
    Browser1->setObjectName(QStringLiteral("Browser1"));
    // links go to the desktop's browser, not into this view
    Browser1->setOpenLinks(false);

    const Fensterknoepfe fuss = fensterknoepfe(this, dialoge_, Name, Hilfe::Update, "BSchliessen");
    QPushButton* BPosition = fuss.position;
    QPushButton* BHilfe = fuss.hilfe;
    QPushButton* BSchliessen = fuss.schliessen;

    // the left column keeps its width and scrolls when the window is low, so
    // its wrapped notes are never squeezed
    auto* spalte = new QWidget;
    auto* links = new QVBoxLayout(spalte);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(gruppe);
    links->addWidget(Panel6);
    auto* neues = new QHBoxLayout;
    neues->addWidget(BNeues);
    neues->addStretch(1);
    neues->addWidget(Image5);
    links->addLayout(neues);
    links->addStretch(1);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("SpalteLinks"));
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollen->setWidget(spalte);
    // The fixed width of 360 keeps the left column as it is, and the browser takes all the extra
    // width.
    rollen->setFixedWidth(360);
    auto* oben = new QHBoxLayout;
    oben->addWidget(rollen, 0);
    oben->addWidget(Browser1, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addStretch(1);
    unten->addWidget(BSchliessen);
    auto* v = new QVBoxLayout(this);
    v->addLayout(oben, 1);
    v->addLayout(unten);
    resize(760, 420);
    // The window reopens at the position saved under its name.
    const FensterPosition pos = positionLesen(Name);
    move(pos.links, pos.oben);

    // Turns a member function into a slot that runs it through befehl with dialoge_.
    const auto ausfuehren = [this](void (TFUpdate::*fn)()) {
        return [this, fn] { befehl(this, dialoge_, [this, fn] { (this->*fn)(); }); };
    };
    connect(BPruefen, &QPushButton::clicked, this, ausfuehren(&TFUpdate::BPruefenClick));
    connect(BDown, &QPushButton::clicked, this, ausfuehren(&TFUpdate::BDownClick));
    connect(BInst, &QPushButton::clicked, this, ausfuehren(&TFUpdate::BInstClick));
    connect(BNeues, &QPushButton::clicked, this, ausfuehren(&TFUpdate::BNeuesClick));
    connect(Image5, &QToolButton::clicked, this, ausfuehren(&TFUpdate::Image5Click));
    connect(Browser1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { befehl(this, dialoge_, [this, url] { linkOeffnen(url); }); });
    // F1 opens the update help page.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { hilfeZeigen(Hilfe::Update); });
}

TFUpdate::~TFUpdate() = default;

void TFUpdate::beschaeftigt(bool ja) {
    // no second transfer while one runs
    for (QPushButton* k : {BPruefen, BDown, BNeues})
        k->setEnabled(!ja);
    Image5->setEnabled(!ja);
    if (ja)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// The buttons are locked before the start. If updatePruefen refuses, no callback will come, so
// they are unlocked here. On success PAkt shows the installed version, POnl shows the server's
// version, and updateAngeboten decides whether Panel6 appears.
void TFUpdate::BPruefenClick() {
    beschaeftigt(true);
    const bool gestartet = updatePruefen(*abruf_, [this](const UpdatePruefungErgebnis& e) {
        beschaeftigt(false);
        befehl(this, dialoge_, [&] {
            if (!e.ok) return dialoge_.information(this, e.meldung);
            PAkt->setText(programmVersion());
            POnl->setText(e.version);
            Panel6->setVisible(
                updateAngeboten(e.version.toStdString(), programmVersion().toStdString()));
        });
    });
    if (!gestartet) beschaeftigt(false);
}

void TFUpdate::BDownClick() {
    // The connection and the server address are checked before the old package is deleted.
    if (!verbunden_())
        return dialoge_.information(
            this, QStringLiteral("Für den Download der Installations-Datei muss eine "
                                 "Verbindung zum Internet bestehen.\n\nIch breche ab."));
    const QString basis = serverAdresse();
    if (const QString m = serverMeldung(basis, qs(UpdateText::KeinServer)); !m.isEmpty())
        return dialoge_.information(this, m);
    const QString datei = updatePaketDatei();
    // a package of an earlier download is never handed over by mistake
    QFile::remove(datei);
    PInst->hide();
    beschaeftigt(true);
    // On Gespeichert the install panel appears. On KeineDaten the user is asked to try later. On
    // Schreibfehler an error names the file.
    const bool gestartet = abruf_->holen(
        serverUrl(basis, qs(UpdatePaketPfad)), datei, [this](const Abruf::Ergebnis& e) {
            beschaeftigt(false);
            befehl(this, dialoge_, [&] {
                switch (e.ausgang) {
                case Abruf::Ausgang::Gespeichert:
                    PInst->show();
                    break;
                case Abruf::Ausgang::KeineDaten:
                    dialoge_.information(this, QStringLiteral("Der Download ist gescheitert. "
                                                              "Versuchen Sie es bitte später noch "
                                                              "einmal."));
                    break;
                case Abruf::Ausgang::Schreibfehler:
                    dialoge_.fehler(this, e.meldung);
                    break;
                }
            });
        });
    if (!gestartet) beschaeftigt(false);
}

void TFUpdate::BInstClick() {
    // The native path is used only in the messages. The package must exist and be accepted by the
    // opener as a local file URL. Otherwise the user is told to install it by hand.
    const QString datei = QDir::toNativeSeparators(updatePaketDatei());
    if (!QFile::exists(updatePaketDatei()) || !oeffnen_(QUrl::fromLocalFile(updatePaketDatei())))
        return dialoge_.information(
            this, QStringLiteral("Das Update-Paket \"%1\" konnte nicht an die Paketverwaltung "
                                 "übergeben werden. Bitte installieren Sie es mit der "
                                 "Paketverwaltung, zum Beispiel mit\n\nsudo apt install "
                                 "\"%1\"\n\nIch breche ab.")
                      .arg(datei));
    const QString frage =
        QStringLiteral("Das Update-Paket \"%1\" wurde an die Paketverwaltung übergeben. "
                       "Bestätigen Sie dort die Installation; danach ist Ombrelo neu zu "
                       "starten.\n\nSoll Ombrelo jetzt beendet werden?")
            .arg(datei);
    // The program closes only when the user answers Ja and a close callback has been set.
    if (dialoge_.frageJaNein(this, frage) == Dialoge::Ja && beenden_) beenden_();
}

void TFUpdate::BNeuesClick() {
    if (!verbunden_())
        return dialoge_.information(this, QStringLiteral("Für den Seiten-Aufruf muss eine "
                                                         "Verbindung zum Internet bestehen."));
    const QString basis = serverAdresse();
    if (const QString m = serverMeldung(basis, qs(UpdateText::KeinServer)); !m.isEmpty())
        return dialoge_.information(this, m);
    const QUrl url = serverUrl(basis, qs(NeuigkeitenPfad));
    beschaeftigt(true);
    // The news page is fetched into memory. On failure the browser shows a short notice with the
    // HTML-escaped address.
    const bool gestartet =
        abruf_->holenText(url, [this, url](const std::optional<QByteArray>& seite) {
            beschaeftigt(false);
            if (!seite) {
                Browser1->setHtml(QStringLiteral("<p>Die Seite <b>%1</b> konnte nicht geladen "
                                                 "werden.</p>")
                                      .arg(url.toDisplayString().toHtmlEscaped()));
                return;
            }
            // relative links lead to the server
            Browser1->document()->setBaseUrl(url);
            Browser1->setHtml(QString::fromUtf8(*seite));
        });
    if (!gestartet) beschaeftigt(false);
}

// Opens the server's root page in the desktop browser, after the same connection and address
// checks.
void TFUpdate::Image5Click() {
    if (!verbunden_())
        return dialoge_.information(this, QStringLiteral("Für den Aufruf der Seite muss eine "
                                                         "Verbindung zum Internet bestehen."));
    const QString basis = serverAdresse();
    if (const QString m = serverMeldung(basis, qs(UpdateText::KeinServer)); !m.isEmpty())
        return dialoge_.information(this, m);
    linkOeffnen(serverUrl(basis, QStringLiteral("/")));
}

void TFUpdate::linkOeffnen(const QUrl& url) {
    // A relative link is resolved against the base set when the news page was loaded: a link
    // "info.html" on a page at ".../neu/seite.html" becomes ".../neu/info.html". An absolute URL
    // is left unchanged.
    const QUrl ziel = Browser1->document()->baseUrl().resolved(url);
    if (!oeffnen_(ziel))
        dialoge_.information(this, QStringLiteral("Die Seite \"%1\" konnte nicht im Browser "
                                                  "geöffnet werden.\n\nIch breche ab.")
                                       .arg(ziel.toDisplayString()));
}

} // namespace ombrelo
