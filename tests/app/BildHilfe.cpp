#include "BildHilfe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace ombrelo {
namespace {

bool ablegen(const QPixmap& bild, const QString& datei) {
    const bool gut = bild.save(datei);
    std::fprintf(stderr, "%s %s\n", gut ? "gespeichert:" : "nicht gespeichert:", qPrintable(datei));
    return gut;
}

void nacheinander(QList<std::function<void()>> schritte, int pauseMs, std::function<void()> ende) {
    if (schritte.isEmpty()) {
        ende();
        return;
    }
    QTimer::singleShot(pauseMs,
                       [schritte = std::move(schritte), pauseMs, ende = std::move(ende)]() mutable {
                           schritte.takeFirst()();
                           nacheinander(std::move(schritte), pauseMs, std::move(ende));
                       });
}

} // namespace

bool aufrufPruefen(int argc, const char* aufruf) {
    if (argc >= 2) return true;
    std::fprintf(stderr, "Aufruf: %s\n", aufruf);
    return false;
}

BildWerkzeug::DatenOrdner::DatenOrdner() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner.path()));
}

BildWerkzeug::BildWerkzeug(int& argc, char** argv) : app(argc, argv) {
    app.setzeDialoge(&dialoge);
}

bool BildWerkzeug::speichern(QWidget* fenster, const QString& datei) {
    const bool gut = ablegen(fenster->grab(), datei);
    ok_ = ok_ && gut;
    return gut;
}

bool BildWerkzeug::bildschirmSpeichern(const QString& datei) {
    const bool gut = ablegen(QGuiApplication::primaryScreen()->grabWindow(0), datei);
    ok_ = ok_ && gut;
    return gut;
}

void BildWerkzeug::gefragtZeigen() const {
    for (const auto& f : dialoge.gefragt())
        std::fprintf(stderr, "gefragt: %s %s\n", qPrintable(f.titel), qPrintable(f.text));
}

int BildWerkzeug::ausfuehren(QList<std::function<void()>> schritte, int pauseMs) {
    nacheinander(std::move(schritte), pauseMs, [this] { app.exit(ok_ ? 0 : 1); });
    return app.exec();
}

QSlider* track(const QWidget& fmain, int g, int j) {
    return fmain.findChild<QWidget*>(QStringLiteral("FrfrSlide%1").arg(g))
        ->findChild<QSlider*>(QStringLiteral("track%1").arg(j));
}

void vollsystem(const QWidget& fmain) {
    auto* knopf = fmain.findChild<QAbstractButton*>(QStringLiteral("BVoll"));
    knopf->click();
    while (!knopf->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace ombrelo
