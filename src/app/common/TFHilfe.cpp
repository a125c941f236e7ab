#include "app/common/TFHilfe.h"
#include "app/common/Text.h"

#include "app/common/HilfeSeiten.h"
#include "app/common/Starter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

const QString Stil = QStringLiteral("body { font-size: 10pt; }"
                                    "h1 { color: #0E61A5; font-size: 16pt; }"
                                    "h2 { color: #0E61A5; font-size: 12pt; margin-top: 14px; }"
                                    "code { font-family: monospace; }");

QPushButton* knopf(const QString& name, const QString& text, QStyle::StandardPixmap bild,
                   QWidget* eltern) {
    auto* k = new QPushButton(eltern->style()->standardIcon(bild), text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

QString escape(const QString& s) {
    return s.toHtmlEscaped();
}

} // namespace

TFHilfe::TFHilfe(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("FHilfe"));
    setWindowTitle(fensterTitel() + QStringLiteral(" – Hilfe"));
    setAttribute(Qt::WA_DeleteOnClose);

    BZurueck =
        knopf(QStringLiteral("BZurueck"), QStringLiteral("Zurück"), QStyle::SP_ArrowBack, this);
    BVor = knopf(QStringLiteral("BVor"), QStringLiteral("Vor"), QStyle::SP_ArrowForward, this);
    auto* BStartseite = knopf(QStringLiteral("BStartseite"), QStringLiteral("Startseite"),
                              QStyle::SP_DirHomeIcon, this);
    auto* BSuchen = knopf(QStringLiteral("BSuchen"), QStringLiteral("Suchen..."),
                          QStyle::SP_FileDialogContentsView, this);
    auto* BClose = knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"),
                         QStyle::SP_DialogCloseButton, this);
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(BZurueck);
    leiste->addWidget(BVor);
    leiste->addWidget(BStartseite);
    leiste->addSpacing(12);
    leiste->addWidget(BSuchen);
    leiste->addStretch(1);
    leiste->addWidget(BClose);

    Navigation = new QTabWidget;
    Navigation->setObjectName(QStringLiteral("Navigation"));
    LInhalt = new QListWidget;
    LInhalt->setObjectName(QStringLiteral("LInhalt"));
    for (const HilfeSeite& s : hilfeSeiten()) {
        auto* eintrag = new QListWidgetItem(s.titel, LInhalt);
        eintrag->setData(Qt::UserRole, s.adresse);
    }
    Navigation->addTab(LInhalt, QStringLiteral("Inhalt"));

    auto* suche = new QWidget;
    auto* sv = new QVBoxLayout(suche);
    sv->addWidget(new QLabel(QStringLiteral("Gesuchte Wörter:")));
    ESuche = new QLineEdit;
    ESuche->setObjectName(QStringLiteral("ESuche"));
    ESuche->setClearButtonEnabled(true);
    sv->addWidget(ESuche);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch(1);
    auto* BSuche = new QPushButton(QStringLiteral("Suchen"));
    BSuche->setObjectName(QStringLiteral("BSuche"));
    BSuche->setAutoDefault(false);
    zeile->addWidget(BSuche);
    sv->addLayout(zeile);
    LTreffer = new QLabel(QStringLiteral("Es werden die Seiten aufgelistet, die alle Wörter "
                                         "enthalten."));
    LTreffer->setObjectName(QStringLiteral("LTreffer"));
    LTreffer->setWordWrap(true);
    sv->addWidget(LTreffer);
    Treffer = new QTextBrowser;
    Treffer->setObjectName(QStringLiteral("Treffer"));
    Treffer->setOpenLinks(false);
    sv->addWidget(Treffer, 1);
    Navigation->addTab(suche, QStringLiteral("Suchen"));

    Browser = new QTextBrowser;
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);
    Browser->document()->setDefaultStyleSheet(Stil);
    Browser->document()->setDocumentMargin(12);

    auto* teiler = new QSplitter(Qt::Horizontal);
    teiler->addWidget(Navigation);
    teiler->addWidget(Browser);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({240, 660});

    auto* v = new QVBoxLayout(this);
    v->addLayout(leiste);
    v->addWidget(teiler, 1);
    resize(900, 640);

    connect(BZurueck, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(BVor, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(BStartseite, &QPushButton::clicked, this,
            [this] { zeigeKontext(Hilfe::Hauptfenster); });
    connect(BSuchen, &QPushButton::clicked, this, &TFHilfe::zeigeSuche);
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BZurueck, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BVor, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::sourceChanged, this, &TFHilfe::seiteGewechselt);
    connect(LInhalt, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        Browser->setSource(eintrag->data(Qt::UserRole).toUrl());
    });
    connect(BSuche, &QPushButton::clicked, this, [this] { suchen(ESuche->text()); });
    connect(ESuche, &QLineEdit::returnPressed, this, [this] { suchen(ESuche->text()); });
    connect(Treffer, &QTextBrowser::anchorClicked, this, &TFHilfe::trefferOeffnen);
    BZurueck->setEnabled(false);
    BVor->setEnabled(false);

    zeigeKontext(Hilfe::Hauptfenster);
}

void TFHilfe::zeigeKontext(int kontext) {
    Navigation->setCurrentWidget(LInhalt);
    Browser->setSource(hilfeAdresse(kontext));
}

void TFHilfe::zeigeSuche() {
    Navigation->setCurrentIndex(1);
    ESuche->setFocus();
    ESuche->selectAll();
}

void TFHilfe::suchen(const QString& eingabe) {
    Navigation->setCurrentIndex(1);
    if (ESuche->text() != eingabe) ESuche->setText(eingabe);
    letzteSuche_ = eingabe;
    const QList<HilfeSeite> seiten = hilfeSuchen(eingabe);
    if (suchWoerter(eingabe).isEmpty())
        LTreffer->setText(QStringLiteral("Bitte geben Sie ein oder mehrere Wörter ein."));
    else if (seiten.isEmpty())
        LTreffer->setText(QStringLiteral("Keine Seite enthält alle gesuchten Wörter."));
    else if (seiten.size() == 1)
        LTreffer->setText(QStringLiteral("Eine Seite enthält alle gesuchten Wörter:"));
    else
        LTreffer->setText(
            QStringLiteral("%1 Seiten enthalten alle gesuchten Wörter:").arg(seiten.size()));
    QString html = QStringLiteral("<ul>");
    for (const HilfeSeite& s : seiten)
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(escape(s.adresse.toString()), escape(s.titel));
    html += QStringLiteral("</ul>");
    Treffer->setHtml(seiten.isEmpty() ? QString() : html);
}

QUrl TFHilfe::seite() const {
    return Browser->source();
}

void TFHilfe::seiteGewechselt(const QUrl& url) {
    for (int i = 0; i < LInhalt->count(); ++i) {
        if (LInhalt->item(i)->data(Qt::UserRole).toUrl() == url) {
            LInhalt->setCurrentRow(i);
            return;
        }
    }
    LInhalt->clearSelection();
}

void TFHilfe::trefferOeffnen(const QUrl& url) {
    Browser->setSource(url);
    // scroll to the first place of the first word
    const QStringList woerter = suchWoerter(letzteSuche_);
    if (!woerter.isEmpty()) Browser->find(woerter.first());
}

TFHilfe* hilfeZeigen(int kontext) {
    auto* hilfe = fensterStarten<TFHilfe>(QStringLiteral("FHilfe"), [] { return new TFHilfe; });
    hilfe->zeigeKontext(kontext);
    return hilfe;
}

TFHilfe* hilfeSucheZeigen() {
    auto* hilfe = fensterStarten<TFHilfe>(QStringLiteral("FHilfe"), [] { return new TFHilfe; });
    hilfe->zeigeSuche();
    return hilfe;
}

} // namespace ombrelo
