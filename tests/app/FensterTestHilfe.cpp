#include "FensterTestHilfe.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace ombrelo {
namespace {

QtMessageHandler testAusgabe = nullptr;

void ohnePlattformWarnungen(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    testAusgabe(typ, ort, text);
}

} // namespace

void plattformWarnungenAus() {
    testAusgabe = qInstallMessageHandler(&ohnePlattformWarnungen);
}

void plattformWarnungenAn() {
    qInstallMessageHandler(testAusgabe);
}

int anzahlFenster(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

void alleFensterSchliessen() {
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parentWidget()) fenster.append(w);
    for (const QPointer<QWidget>& w : fenster)
        delete w.data();
}

void ausfuehrbar(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool dateiAnlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace ombrelo
