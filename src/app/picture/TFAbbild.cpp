/*
 * A picture window keeps one image and offers it as JPEG at the slider's quality, as PNG, or on
 * the clipboard, and also offers position saving and help. Each window deletes itself when closed
 * and takes the next number of a file-wide counter for its object name. Saving goes through
 * speichern: a start folder from the options or the screenshot folder, a name suggested from the
 * window title, the save dialog, a forced extension, an overwrite question when that changed the
 * name, the write, and then the folder remembered in the options.
 */
#include "app/picture/TFAbbild.h"

#include "app/common/Befehl.h"
#include "app/common/Bildchen.h"
#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/Ordner.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "app/picture/AbbildSymbole.h"
#include "app/picture/Foto.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FAbbild";
// Counts the windows created; it is only ever raised, so the numbers in object names do not repeat
// while the program runs.
int AbbildAnz = 0;

QPushButton* knopf(const QString& name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(name);
    // Without autoDefault a focused button does not become the default, so Return does not press
    // it.
    k->setAutoDefault(false);
    return k;
}

QToolButton* werkzeug(const QString& name, const QString& text, const QString& tipp) {
    auto* k = new QToolButton;
    k->setObjectName(name);
    k->setText(text);
    k->setToolTip(tipp);
    return k;
}

// The chosen name with its extension replaced ("Test" and "Test.png" both
// give "Test.jpg").
QString mitEndung(const QString& datei, const QString& endung) {
    const QFileInfo f(datei);
    // completeBaseName drops only the last suffix, so "a.b.png" gives "a.b.jpg".
    const QString basis = f.suffix().isEmpty() ? f.fileName() : f.completeBaseName();
    return f.dir().filePath(basis + QLatin1Char('.') + endung);
}

// a caption as a file name: no folder separators in it
QString alsDateiname(QString caption) {
    // For example, "Spanne 1/2" becomes "Spanne 1_2", and a blank caption becomes "Abbild".
    caption.replace(QLatin1Char('/'), QLatin1Char('_'));
    return caption.trimmed().isEmpty() ? QStringLiteral("Abbild") : caption.trimmed();
}

} // namespace

int abbildAnzahl() {
    return AbbildAnz;
}

TFAbbild::TFAbbild(Dialoge& dialoge, const QImage& bild, const QString& caption, bool mitQualitaet,
                   QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), bild_(bild) {
    // The count rises before the name is built, so the first window is "FAbbild1".
    ++AbbildAnz;
    setObjectName(QStringLiteral("FAbbild%1").arg(AbbildAnz));
    // Closing frees the window, so a pointer returned by PanelFoto must not be used after the user
    // closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(bild_));
    // The label never gets smaller than the picture, so the layout cannot crop it.
    Image1->setMinimumSize(bild_.size());

    auto* BSave = knopf(QStringLiteral("BSave"), QStringLiteral("Abbild speichern..."));
    auto* BSavePng = knopf(QStringLiteral("BSavePng"), QStringLiteral("Als PNG speichern..."));
    auto* BCopy = werkzeug(QStringLiteral("BCopy"), QStringLiteral("Kopieren"),
                           QStringLiteral("In Zwischenablage kopieren"));
    BCopy->setIcon(kopierSymbol());
    BCopy->setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* PQual = new QWidget;
    PQual->setObjectName(QStringLiteral("PQual"));
    auto* q = new QHBoxLayout(PQual);
    q->setContentsMargins(0, 0, 0, 0);
    q->setSpacing(3);
    Slider1 = new QSlider(Qt::Horizontal);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // The same 36..100 range that jpegBytes clamps to.
    Slider1->setRange(36, 100);
    Slider1->setSingleStep(1);
    Slider1->setValue(100);
    Slider1->setMinimumWidth(90);
    auto* minus = werkzeug(QStringLiteral("BMinus"), QStringLiteral("-"),
                           QStringLiteral("Geringere Bild-Qualität"));
    auto* plus = werkzeug(QStringLiteral("BPlus"), QStringLiteral("+"),
                          QStringLiteral("Höhere Bild-Qualität"));
    auto* LQual = new QLabel(QString::number(Slider1->value()));
    LQual->setObjectName(QStringLiteral("LQual"));
    LQual->setMinimumWidth(LQual->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 2);
    q->addWidget(new QLabel(QStringLiteral("Bild-Qualität")));
    q->addWidget(minus);
    q->addWidget(Slider1);
    q->addWidget(plus);
    q->addWidget(LQual);
    // The quality panel and the position and help panel are shown or hidden together.
    PQual->setVisible(mitQualitaet);

    auto* oben = new QHBoxLayout;
    oben->setSpacing(4);
    oben->addWidget(BSave);
    oben->addWidget(BSavePng);
    oben->addWidget(BCopy);
    oben->addStretch(1);
    oben->addWidget(PQual);

    auto* BClose = knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"));
    auto* PQual2 = new QWidget;
    PQual2->setObjectName(QStringLiteral("PQual2"));
    auto* p2 = new QHBoxLayout(PQual2);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->setSpacing(2);
    auto* BPosition = werkzeug(QStringLiteral("BPosition"), QString(),
                               QStringLiteral("Fensterposition speichern"));
    BPosition->setIcon(positionsSymbol());
    auto* BHilfe = werkzeug(QStringLiteral("BHilfe"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    p2->addWidget(BPosition);
    p2->addWidget(BHilfe);
    PQual2->setVisible(mitQualitaet);

    auto* unten = new QHBoxLayout;
    unten->addWidget(BClose);
    unten->addWidget(new QLabel(QStringLiteral("Screenshot")));
    unten->addStretch(1);
    unten->addWidget(PQual2);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 4);
    v->setSpacing(4);
    v->addWidget(Image1, 1);
    v->addLayout(oben);
    v->addLayout(unten);
    for (QLayout* l : {static_cast<QLayout*>(oben), static_cast<QLayout*>(unten)})
        l->setContentsMargins(4, 0, 4, 0);

    // the picture and 80 pixels for the bars; wider when the bars need it
    resize(std::max(bild_.width(), minimumSizeHint().width()), bild_.height() + 80);

    FensterPosition p = positionLesen(Name);
    // A negative left edge is kept only with more than one screen; with a single screen it becomes
    // 0.
    if (p.links < 0 && QGuiApplication::screens().size() == 1) p.links = 0;
    move(p.links, p.oben);

    connect(Slider1, &QSlider::valueChanged, LQual, [LQual](int wert) { LQual->setNum(wert); });
    // QSlider keeps its value within its range, so minus at 36 and plus at 100 change nothing.
    connect(minus, &QToolButton::clicked, Slider1,
            [this] { Slider1->setValue(Slider1->value() - 1); });
    connect(plus, &QToolButton::clicked, Slider1,
            [this] { Slider1->setValue(Slider1->value() + 1); });
    connect(BSave, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { BSaveClick(); }); });
    connect(BSavePng, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { BSavePngClick(); }); });
    connect(BCopy, &QToolButton::clicked, this, [this] { BCopyClick(); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    // The position is stored under "FAbbild", shared by all picture windows, not under the
    // numbered object name.
    connect(BPosition, &QToolButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QToolButton::clicked, this, [] { hilfeZeigen(Hilfe::Abbild); });
}

QString TFAbbild::startOrdner() {
    const std::optional<OptionenDatei> d = optionenLesen();
    const QString gespeichert = d ? qs(d->lese(Opt::AbbildPfad)) : QString();
    // The stored folder counts only if it still exists as a folder; otherwise the screenshot
    // folder is created when needed and used.
    if (!gespeichert.isEmpty() && QFileInfo(gespeichert).isDir()) return gespeichert;
    QDir().mkpath(ShotPfad());
    return ShotPfad();
}

bool TFAbbild::speichern(const QString& titel, const QString& filter, const QString& endung,
                         const std::function<QByteArray()>& kodieren) {
    if (bild_.isNull()) {
        dialoge_.warnung(this, QStringLiteral("Kein Bild im Speicher"));
        return false;
    }
    const QString vorschlag =
        QDir(startOrdner()).filePath(alsDateiname(windowTitle()) + QLatin1Char('.') + endung);
    // An empty answer means the dialog was cancelled, and nothing is written.
    const QString gewaehlt = dialoge_.dateiSpeichern(this, titel, vorschlag, filter, endung);
    if (gewaehlt.isEmpty()) return false;
    const QString ziel = mitEndung(gewaehlt, endung);
    // the dialog asked about the name it was given, not about the one with
    // the extension replaced
    if (ziel != gewaehlt && QFileInfo::exists(ziel) &&
        dialoge_.frageJaNein(this, QStringLiteral("Die Datei \"%1\" gibt es schon.\n\n"
                                                  "Soll sie ersetzt werden?")
                                       .arg(QDir::toNativeSeparators(ziel))) != Dialoge::Ja)
        return false;

    try {
        // The encoder runs only now, after a name was chosen; a write failure is shown, and no
        // folder is remembered.
        dateiSicherSchreiben(ziel, kodieren());
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return false;
    }
    // the folder is remembered only for a picture that was written
    QString ordner = QFileInfo(ziel).absolutePath();
    // The folder is stored with a trailing slash.
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    // A failed options write is only shown; the call still returns true because the picture was
    // written.
    try {
        optionenAendern(
            [&](OptionenDatei& d) { d.schreibe(Opt::AbbildPfad, ordner.toStdString()); });
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
    }
    return true;
}

void TFAbbild::BSaveClick() {
    // The quality is read at the click; the lambda captures it by reference and is called only
    // inside speichern.
    const int qualitaet = Slider1->value();
    speichern(QStringLiteral("Abbildung speichern"), QStringLiteral("Abbildungen (*.jpg)"),
              QStringLiteral("jpg"), [&] { return jpegBytes(bild_, qualitaet); });
}

void TFAbbild::BSavePngClick() {
    speichern(QStringLiteral("Abbildung als PNG speichern"),
              QStringLiteral("PNG-Abbildungen (*.png)"), QStringLiteral("png"),
              [&] { return pngBytes(bild_); });
}

void TFAbbild::BCopyClick() {
    if (bild_.isNull()) {
        dialoge_.warnung(this, QStringLiteral("Kein Bild im Speicher"));
        return;
    }
    // The clipboard gets the image itself, not encoded bytes, so the quality setting does not
    // apply.
    QGuiApplication::clipboard()->setImage(bild_);
}

} // namespace ombrelo
