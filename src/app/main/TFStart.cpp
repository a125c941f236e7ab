#include "app/main/TFStart.h"
#include "app/common/Text.h"

#include "app/common/Ressourcen.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr int Breite = 400;
constexpr int Hoehe = 300;
// opacity steps of the fades, in 1/255, one about every millisecond
constexpr int AusVon = 250;
constexpr int EinVon = 5;
constexpr int Stufe = 5;
constexpr int PauseMs = 100;

void setzeDeckkraft(QWidget* w, int wert) {
    w->setWindowOpacity(wert / 255.0);
}

QFont schrift(int pixel, bool fett) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

} // namespace

TFStart::TFStart(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    ressourcenLaden();
    setObjectName(QStringLiteral("FStart"));
    setWindowTitle(fensterTitel());

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(Breite, Hoehe);
    Image1->setPixmap(bild());

    BWeiter = new QPushButton(QStringLiteral("Weiter"));
    BWeiter->setObjectName(QStringLiteral("BWeiter"));
    BWeiter->setEnabled(false);
    BWeiter->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(8, 6, 8, 8);
    unten->addStretch(1);
    unten->addWidget(BWeiter);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(Image1);
    v->addLayout(unten);
    setFixedSize(sizeHint());

    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        move(schirm->availableGeometry().center() - rect().center());

    takt_ = new QTimer(this);
    takt_->setTimerType(Qt::PreciseTimer);
    takt_->setInterval(1);
    connect(takt_, &QTimer::timeout, this, &TFStart::schritt);
    connect(BWeiter, &QPushButton::clicked, this, [this] {
        BWeiter->hide();
        close();
    });
}

TFStart::~TFStart() {
    // never leave the main window invisible, however the fade ended
    if (haupt_) haupt_->setWindowOpacity(1.0);
}

void TFStart::setHauptfenster(QWidget* fenster) {
    haupt_ = fenster;
    if (haupt_) haupt_->setWindowOpacity(0.0);
}

void TFStart::startFertig() {
    BWeiter->setEnabled(true);
    BWeiter->setCursor(Qt::PointingHandCursor);
}

void TFStart::closeEvent(QCloseEvent* ereignis) {
    if (phase_ == Phase::Fertig) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    if (phase_ != Phase::Ruhe) return;
    phase_ = Phase::Aus;
    deckkraft_ = AusVon;
    setzeDeckkraft(this, deckkraft_);
    takt_->start();
}

void TFStart::schritt() {
    if (phase_ == Phase::Aus) {
        deckkraft_ -= Stufe;
        setzeDeckkraft(this, deckkraft_);
        if (deckkraft_ > 0) return;
        takt_->stop();
        hide();
        phase_ = Phase::Pause;
        QTimer::singleShot(PauseMs, this, &TFStart::einblenden);
    } else if (phase_ == Phase::Ein) {
        deckkraft_ += Stufe;
        if (haupt_) setzeDeckkraft(haupt_, deckkraft_);
        if (deckkraft_ < 255 && haupt_) return;
        takt_->stop();
        abschliessen();
    }
}

void TFStart::einblenden() {
    if (!haupt_) {
        abschliessen();
        return;
    }
    phase_ = Phase::Ein;
    deckkraft_ = EinVon;
    setzeDeckkraft(haupt_, deckkraft_);
    if (!haupt_->isVisible()) haupt_->show();
    takt_->start();
}

void TFStart::abschliessen() {
    phase_ = Phase::Fertig;
    if (haupt_) haupt_->setWindowOpacity(1.0);
    Q_EMIT fertig();
    deleteLater();
}

QPixmap TFStart::bild() {
    ressourcenLaden();
    QPixmap p(Breite, Hoehe);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient verlauf(0, 0, 0, Hoehe);
    verlauf.setColorAt(0.0, QColor(0x0E, 0x61, 0xA5));
    verlauf.setColorAt(1.0, QColor(0x07, 0x33, 0x5A));
    m.fillRect(p.rect(), verlauf);

    QSvgRenderer symbol(QStringLiteral(":/ombrelo.svg"));
    symbol.render(&m, QRectF(28, 40, 120, 120));

    m.setPen(Qt::white);
    m.setFont(schrift(46, true));
    m.drawText(QRect(166, 48, 220, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ombrelo"));
    m.setFont(schrift(15, false));
    m.drawText(QRect(168, 106, 220, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version ") + programmVersion());
    m.setPen(QColor(0xFF, 0xAA, 0x00));
    m.setFont(schrift(17, true));
    m.drawText(QRect(0, 180, Breite, 26), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Tippreihen für die 13er Wette"));

    // one tip row of 13 signs, coloured as the row tables colour bankers and two-ways
    const char reihe[] = "1021102012101";
    const QColor farben[] = {QColor(0xCE, 0xFF, 0x9D), QColor(0xD2, 0xF0, 0xFF), Qt::white};
    constexpr int Kasten = 22, Abstand = 4;
    const int x0 = (Breite - 13 * Kasten - 12 * Abstand) / 2;
    m.setFont(schrift(14, true));
    for (int g = 0; g < 13; ++g) {
        const QRect r(x0 + g * (Kasten + Abstand), 228, Kasten, Kasten);
        m.setPen(Qt::NoPen);
        m.setBrush(farben[g % 3]);
        m.drawRoundedRect(r, 3, 3);
        m.setPen(QColor(0x1E, 0x1E, 0x1E));
        m.drawText(r, Qt::AlignCenter, QString(QLatin1Char(reihe[g])));
    }
    return p;
}

} // namespace ombrelo
