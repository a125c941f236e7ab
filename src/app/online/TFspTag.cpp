/*
 * Builds the matchday window: a combo of dates taken from the injected clock, a fetch button with
 * a round status picture beside it, and a checkbox that decides whether a fetched file is loaded.
 * BAbrufenClick parses the chosen date, locks the button and starts SpTagDownload on the shared
 * Abruf; its callback hands the result to fertig through befehl. fertig unlocks the button, shows
 * any message, colours the picture for success or failure and lets Timer2 blink it every 300 ms
 * until Timer3, 5 s later, stops the blinking and turns it neutral again. On success with cbSofort
 * ticked, the stored file goes to einlesen_ when one is set.
 */
#include "app/online/TFspTag.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Fensterknoepfe.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/Ordner.h"
#include "app/common/TFHilfe.h"
#include "app/online/Abruf.h"
#include "app/online/SpieltagHolen.h"
#include "online/SpieltagDownload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace ombrelo {

namespace {

// Qt's dayOfWeek counts Monday as 1 and Sunday as 7, and that number is carried along as the
// fourth field.
Kalendertag tagVon(const QDate& d) {
    return {d.year(), d.month(), d.day(), d.dayOfWeek()};
}

// The date, hour and minute go through datumWert; seconds and milliseconds are added as a share of
// the 86,400,000 ms of a day, so 30.5 s adds 30500 / 86400000, about 0.00035.
double datumWertVon(const QDateTime& t) {
    const QDate d = t.date();
    const QTime z = t.time();
    return datumWert(d.year(), d.month(), d.day(), z.hour(), z.minute()) +
           (z.second() * 1000 + z.msec()) / 86'400'000.0;
}

// the three 12 x 12 pictures of ImageList2: neutral, success, failure
QPixmap statusBild(int bild) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter maler(&p);
    maler.setRenderHint(QPainter::Antialiasing);
    static const QColor farben[] = {QColor(0xB4, 0xB4, 0xB4), QColor(0x0B, 0x9F, 0x3C),
                                    QColor(0xD0, 0x20, 0x20)};
    // The outline is the fill colour darkened by QColor::darker(140); bild indexes the three
    // colours directly, so it must be 0, 1 or 2.
    maler.setPen(farben[bild].darker(140));
    maler.setBrush(farben[bild]);
    // With a half-pixel inset and a diameter of 11, the 1-pixel outline stays inside the 12 x 12
    // picture.
    maler.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    return p;
}

// A word-wrapping label whose text is given as UTF-8, so umlauts survive.
QLabel* text(const char* t, QWidget* eltern) {
    auto* l = new QLabel(QString::fromUtf8(t), eltern);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Qt::Window makes this a separate top-level window even with a parent; the connection check
// defaults to the platform's and can be swapped by setzeVerbindung.
TFspTag::TFspTag(Dialoge& dialoge, Uhr jetzt, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), jetzt_(std::move(jetzt)),
      abruf_(new Abruf(this)), verbunden_([] { return IsInternetConnected(); }) {
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(QStringLiteral("Ombrelo"));

    auto* LDatum = text("Spieltag (1. Tag)", this);
    ComboDate2 = new QComboBox(this);
    ComboDate2->setObjectName(QStringLiteral("ComboDate2"));
    QFont fett = ComboDate2->font();
    fett.setBold(true);
    ComboDate2->setFont(fett);
    LDatum->setBuddy(ComboDate2);

    BAbrufen = new QPushButton(QStringLiteral("Spieltag abrufen"), this);
    BAbrufen->setObjectName(QStringLiteral("BAbrufen"));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(16, 16);
    Image1->setAlignment(Qt::AlignCenter);
    // blinking must not move the button beside it
    QSizePolicy platz = Image1->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    Image1->setSizePolicy(platz);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Timer2 toggles Image1's visibility on each tick; Timer3 fires once after 5 s, because its
    // handler stops it.
    Timer2->setInterval(300);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(5000);

    cbSofort = new QCheckBox(
        QStringLiteral("Heruntergeladenen Spieltag für die Auswertung einlesen"), this);
    cbSofort->setObjectName(QStringLiteral("cbSofort"));
    cbSofort->setChecked(true);
    auto* LGewaehr = text("Datenservice - ohne Verpflichtung, ohne Gewähr", this);
    LGewaehr->setObjectName(QStringLiteral("LGewaehr"));
    auto* LOrdner = text("Heruntergeladene Spieltage werden automa- tisch im Spieltag-Ordner "
                         "gespeichert",
                         this);
    LOrdner->setObjectName(QStringLiteral("LOrdner"));

    const Fensterknoepfe fuss =
        fensterknoepfe(this, dialoge_, Name, Hilfe::Download, "BSchliessen");
    QPushButton* BPosition = fuss.position;
    QPushButton* BHilfe = fuss.hilfe;
    QPushButton* BSchliessen = fuss.schliessen;

    auto* abrufen = new QHBoxLayout;
    abrufen->addWidget(BAbrufen, 1);
    abrufen->addWidget(Image1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addStretch(1);
    unten->addWidget(BSchliessen);
    auto* v = new QVBoxLayout(this);
    v->addWidget(LDatum);
    v->addWidget(ComboDate2);
    v->addLayout(abrufen);
    v->addWidget(cbSofort);
    v->addWidget(LGewaehr);
    v->addWidget(LOrdner);
    v->addStretch(1);
    v->addLayout(unten);
    resize(260, 210);
    // The stored position for "FspTag" is applied; the size is fixed here and is not stored.
    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    datenFuellen();
    zeigeBild(0);

    // The click runs BAbrufenClick through befehl together with dialoge_.
    connect(BAbrufen, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { BAbrufenClick(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { Image1->setVisible(!Image1->isVisible()); });
    connect(Timer3, &QTimer::timeout, this, [this] {
        Timer2->stop();
        zeigeBild(0);
        Image1->setVisible(true);
        Timer3->stop();
    });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { hilfeZeigen(Hilfe::Download); });
    // runs once after creation as well
    Timer3->start();
}

TFspTag::~TFspTag() = default;

void TFspTag::datenFuellen() {
    ComboDate2->clear();
    // The dates come from spieltagDaten for today's date as the injected clock gives it, so tests
    // can fix the day.
    for (const Kalendertag& d : spieltagDaten(tagVon(jetzt_().date())))
        ComboDate2->addItem(QString::fromStdString(datumText(d)));
    // The last entry is preselected; with an empty list this is index -1, which leaves the combo
    // without a selection.
    ComboDate2->setCurrentIndex(ComboDate2->count() - 1);
}

void TFspTag::zeigeBild(int bild) {
    bild_ = bild;
    Image1->setPixmap(statusBild(bild));
}

void TFspTag::BAbrufenClick() {
    const std::optional<Kalendertag> datum =
        spieltagDatumLesen(ComboDate2->currentText().toStdString());
    // A date text that does not parse, or a transfer already running, ends the click without any
    // message, and the button stays enabled.
    if (!datum || abruf_->laeuft()) return;
    // no second transfer while one runs
    BAbrufen->setEnabled(false);
    // The busy cursor stays until fertig removes it.
    setCursor(Qt::BusyCursor);
    // Passes the chosen day, the current time as a date value, the matchday folder and the
    // connection state as read at this moment.
    SpTagDownload(
        *abruf_, *datum, datumWertVon(jetzt_()), SpielPfad(), verbunden_(),
        [this](const SpieltagHolenErgebnis& e) { befehl(this, dialoge_, [&] { fertig(e); }); });
}

void TFspTag::fertig(const SpieltagHolenErgebnis& e) {
    unsetCursor();
    BAbrufen->setEnabled(true);
    // A write failure is shown as an error and any other non-empty message as information, so a
    // success can also bring a message.
    if (e.schreibfehler)
        dialoge_.fehler(this, e.meldung);
    else if (!e.meldung.isEmpty())
        dialoge_.information(this, e.meldung);
    zeigeBild(e.ok ? 1 : 2);
    // The picture is made visible first, so the blinking starts from a shown picture; restarting
    // Timer3 gives the full 5 s again even if an earlier countdown was running.
    Image1->setVisible(true);
    Timer2->start();
    Timer3->start();
    // Only a successful fetch is loaded, and only when the box is ticked and the launcher has set
    // einlesen_.
    if (e.ok && cbSofort->isChecked() && einlesen_) einlesen_(e.datei);
}

} // namespace ombrelo
