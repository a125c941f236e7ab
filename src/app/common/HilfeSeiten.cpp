#include "app/common/HilfeSeiten.h"

#include "app/common/Ressourcen.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

namespace ombrelo {
namespace {

struct Eintrag {
    int kontext;
    const char* datei;
};

// the contents: the main window, the windows in the order a tip is made, printing last
constexpr Eintrag Seiten[] = {
    {Hilfe::Hauptfenster, "hauptfenster.html"},
    {Hilfe::Download, "download.html"},
    {Hilfe::Spezial, "spezial.html"},
    {Hilfe::EigenesSystem, "eigenes-system.html"},
    {Hilfe::Gewinnchancen, "gewinnchancen.html"},
    {Hilfe::Filter, "filter.html"},
    {Hilfe::Fusion, "fusion.html"},
    {0, "abbild.html"},
    {0, "kalender.html"},
    {Hilfe::Scheinformat, "scheinformat.html"},
    {Hilfe::Druck, "druck.html"},
    {Hilfe::SpieltagEdit, "spieltag-bearbeiten.html"},
    {Hilfe::Update, "update.html"},
};

QUrl adresse(const char* datei) {
    return QUrl(QStringLiteral("qrc:/hilfe/") + QLatin1String(datei));
}

QString lesen(const QUrl& url) {
    QFile f(QLatin1Char(':') + url.path());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString titelVon(const QString& html) {
    static const QRegularExpression titel(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return titel.match(html).captured(1).simplified();
}

QString reinerText(const QString& html) {
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

} // namespace

QList<HilfeSeite> hilfeSeiten() {
    ressourcenLaden();
    QList<HilfeSeite> seiten;
    for (const Eintrag& e : Seiten) {
        const QUrl url = adresse(e.datei);
        seiten.append({e.kontext, url, titelVon(lesen(url))});
    }
    return seiten;
}

QUrl hilfeAdresse(int kontext) {
    for (const Eintrag& e : Seiten)
        if (e.kontext != 0 && e.kontext == kontext) return adresse(e.datei);
    return adresse(Seiten[0].datei);
}

QStringList suchWoerter(const QString& eingabe) {
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    // quotes, brackets and sentence marks around a word; hyphens inside stay
    static const QRegularExpression rand(QStringLiteral("^[^\\w]+|[^\\w]+$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList woerter;
    for (QString w : eingabe.split(leer, Qt::SkipEmptyParts)) {
        w.remove(rand);
        if (!w.isEmpty()) woerter.append(w.toCaseFolded());
    }
    return woerter;
}

QList<HilfeSeite> hilfeSuchen(const QString& eingabe) {
    const QStringList woerter = suchWoerter(eingabe);
    QList<HilfeSeite> treffer;
    if (woerter.isEmpty()) return treffer;
    for (const HilfeSeite& s : hilfeSeiten()) {
        const QString text =
            (s.titel + QLatin1Char('\n') + reinerText(lesen(s.adresse))).toCaseFolded();
        bool alle = true;
        for (const QString& w : woerter)
            alle = alle && text.contains(w);
        if (alle) treffer.append(s);
    }
    return treffer;
}

} // namespace ombrelo
