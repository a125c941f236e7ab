#pragma once
// The help pages shipped with the program: which page a window's help button
// opens (its context number), the contents, and the full-text search.

#include <QList>
#include <QString>
#include <QUrl>

namespace ombrelo {

namespace Hilfe {
inline constexpr int Hauptfenster = 1010;
inline constexpr int Download = 1020;
inline constexpr int Filter = 1050;
// one page for the merge workbench, linking the tip picture and calendar pages
inline constexpr int Fusion = 1100;
inline constexpr int Abbild = 1100;
inline constexpr int Kalender = 1100;
inline constexpr int Scheinformat = 1130;
inline constexpr int Druck = 1140;
inline constexpr int Spezial = 1170;
inline constexpr int SpieltagEdit = 1015;
inline constexpr int EigenesSystem = 1180;
inline constexpr int Gewinnchancen = 1190;
// its own page: 1100 is the workbench page
inline constexpr int Update = 1105;
} // namespace Hilfe

struct HilfeSeite {
    int kontext = 0; // 0: reached through links and the contents only
    QUrl adresse;
    QString titel;
};

// every page, in the order of the contents
QList<HilfeSeite> hilfeSeiten();
// the page of a context number; an unknown one gives the main window's page
QUrl hilfeAdresse(int kontext);
// the words of a search text: split at blanks, quotes and punctuation around
// them dropped
QStringList suchWoerter(const QString& eingabe);
// the pages whose text holds every word, ignoring case; none for no words
QList<HilfeSeite> hilfeSuchen(const QString& eingabe);

} // namespace ombrelo
