#pragma once
// The help window: the program's German help pages with back, forward and
// home, a contents list and a full-text search. There is one help window;
// every window's help button opens it at its context number.

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace ombrelo {

class TFHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TFHilfe(QWidget* eltern = nullptr);

    void zeigeKontext(int kontext);
    // the search page, ready for typing
    void zeigeSuche();
    // lists the pages that hold all the words, each a link
    void suchen(const QString& eingabe);
    QUrl seite() const;

private:
    void seiteGewechselt(const QUrl& url);
    void trefferOeffnen(const QUrl& url);

    QPushButton* BZurueck = nullptr;
    QPushButton* BVor = nullptr;
    QTabWidget* Navigation = nullptr;
    QListWidget* LInhalt = nullptr;
    QLineEdit* ESuche = nullptr;
    QLabel* LTreffer = nullptr;
    QTextBrowser* Treffer = nullptr;
    QTextBrowser* Browser = nullptr;
    QString letzteSuche_;
};

// The one help window, brought to the front at that context / at its search page.
TFHilfe* hilfeZeigen(int kontext);
TFHilfe* hilfeSucheZeigen();

} // namespace ombrelo
