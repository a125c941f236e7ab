#include "app/rows/TFTippverw.h"

#include "app/common/Bildchen.h"
#include "app/filter/TFFilter.h"

#include "app/common/Befehl.h"
#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/Ordner.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "rows/Tippverw.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FTippverw";

const QString Erklaerung = QStringLiteral(
    "Hier können Tippreihen in der Mitte zusammengeführt werden, die Sie links und rechts "
    "einlesen lassen oder über die Zwischenablage einfügen. Doppelte Reihen bleiben dabei "
    "unberücksichtigt, werden also nicht doppelt aufgeführt. In der Mitte können Sie sich aber "
    "auch nur die doppelten Tippreihen anzeigen lassen.");

const QString FilterText = QStringLiteral("Tippreihen als Textdatei (*.txt)");
const QString FilterCsv = QStringLiteral("Tippreihen im CSV-Format (*.csv)");

QPushButton* knopf(const char* name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(QString::fromUtf8(name));
    k->setAutoDefault(false);
    return k;
}

QLabel* beschriftung(const QString& name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

std::string text(const QPlainTextEdit* feld) {
    return feld->toPlainText().toStdString();
}

} // namespace

TippverwFeld::TippverwFeld(QWidget* eltern) : QPlainTextEdit(eltern) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // rows are short; no wrapping keeps 100,000 lines quick to lay out
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int hinzu) { tabsErsetzen(position, hinzu); });
}

int TippverwFeld::zeilen() const {
    const QTextDocument* d = document();
    if (d->isEmpty()) return 0;
    const int n = d->blockCount();
    // a line break at the very end opens no row
    return d->lastBlock().length() <= 1 ? n - 1 : n;
}

void TippverwFeld::setzeOhneTabs(const QString& text) {
    amErsetzen_ = true;
    document()->setPlainText(text);
    amErsetzen_ = false;
}

void TippverwFeld::insertFromMimeData(const QMimeData* quelle) {
    if (!quelle->hasText()) return;
    QString t = quelle->text();
    t.replace(QLatin1Char('\t'), QLatin1Char(','));
    insertPlainText(t);
}

void TippverwFeld::tabsErsetzen(int position, int hinzu) {
    if (amErsetzen_ || hinzu <= 0) return;
    // only what came in is looked at: a keystroke costs one character
    QTextCursor neu(document());
    neu.setPosition(position);
    neu.setPosition(std::min(position + hinzu, document()->characterCount() - 1),
                    QTextCursor::KeepAnchor);
    const QString eingefuegt = neu.selectedText();
    if (!eingefuegt.contains(QLatin1Char('\t'))) return;
    amErsetzen_ = true;
    QTextCursor c(document());
    c.beginEditBlock();
    for (qsizetype i = eingefuegt.indexOf(QLatin1Char('\t')); i >= 0;
         i = eingefuegt.indexOf(QLatin1Char('\t'), i + 1)) {
        c.setPosition(position + static_cast<int>(i));
        c.setPosition(position + static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral(","));
    }
    c.endEditBlock();
    amErsetzen_ = false;
}

TFTippverw::TFTippverw(Dialoge& dialoge, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge) {
    setObjectName(QStringLiteral("FTippverw"));
    setWindowTitle(fensterTitel());

    auto* erklaerung = new QLabel(Erklaerung);
    erklaerung->setObjectName(QStringLiteral("LErklaerung"));
    erklaerung->setWordWrap(true);

    auto* spalten = new QHBoxLayout;
    spalten->addWidget(spalteBauen(links_, 1), 1);
    spalten->addWidget(spalteBauen(mitte_, 3), 1);
    spalten->addWidget(spalteBauen(rechts_, 2), 1);

    auto* BPosition = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), {});
    BPosition->setObjectName(QStringLiteral("bsSkinSpeedButton13"));
    BPosition->setToolTip(QStringLiteral("Fensterposition speichern"));
    BPosition->setAutoDefault(false);
    auto* BHilfe = knopf("bsSkinSpeedButton5", QStringLiteral("?"));
    BHilfe->setToolTip(QStringLiteral("Hilfe"));
    BHilfe->setFixedWidth(BPosition->sizeHint().width());
    auto* BClose = knopf("BClose", QStringLiteral("Schließen"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    auto* Image5 = new QToolButton;
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setIcon(infoSymbol());
    Image5->setAutoRaise(true);
    Image5->setToolTip(QStringLiteral("Zur Webseite"));
    unten->addWidget(Image5);
    unten->addStretch(1);
    unten->addWidget(BClose);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(erklaerung);
    v->addLayout(spalten, 1);
    v->addLayout(unten);
    resize(960, 634);

    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    connect(BPosition, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QPushButton::clicked, this, [] { hilfeZeigen(Hilfe::Fusion); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Image5, &QToolButton::clicked, this, [this] { webseiteZeigen(dialoge_, this); });
}

QWidget* TFTippverw::spalteBauen(Seite& s, int nummer) {
    const QString n = QString::number(nummer);
    auto* spalte = new QWidget;
    auto* v = new QVBoxLayout(spalte);
    v->setContentsMargins(0, 0, 0, 0);

    s.feld = new TippverwFeld;
    s.feld->setObjectName(QStringLiteral("M") + n);
    s.datei = beschriftung(QStringLiteral("LDatei") + n, {});
    s.datei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // a long path must not widen the window; it stays readable as a tip
    s.datei->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    s.zeilen = beschriftung(nummer == 1 ? QStringLiteral("LZeilen") : QStringLiteral("LZeilen") + n,
                            QStringLiteral("0"));
    s.loeschen = knopf(nummer == 1   ? "BDel1"
                       : nummer == 2 ? "BDel2"
                                     : "BDel3",
                       QStringLiteral("Textfeld löschen"));
    s.loeschen->setEnabled(false);

    auto* oben = new QGridLayout;
    if (nummer == 3) {
        auto* fusion = knopf("bsSkinSpeedButton6", QStringLiteral("Tippreihen zu-\nsammenführen"));
        auto* auflisten =
            knopf("bsSkinSpeedButton2", QStringLiteral("Doppelte Tipp-\nreihen auflisten"));
        oben->addWidget(fusion, 0, 0);
        oben->addWidget(auflisten, 0, 1);
        // level with the append boxes of the side fields
        oben->setRowMinimumHeight(1, QCheckBox(QStringLiteral("x")).sizeHint().height());
        befehlVerbinden(fusion, &TFTippverw::bsSkinSpeedButton6Click);
        befehlVerbinden(auflisten, &TFTippverw::bsSkinSpeedButton2Click);
    } else {
        const bool l = nummer == 1;
        auto* lesen =
            knopf(l ? "BOpen1" : "bsSkinSpeedButton7", QStringLiteral("Tippreihen\neinlesen..."));
        auto* doppelte = knopf(l ? "bsSkinSpeedButton1" : "bsSkinSpeedButton3",
                               QStringLiteral("Doppelte\nlöschen"));
        s.dran = new QCheckBox(QStringLiteral("Neue Reihen an bestehende anhängen"));
        s.dran->setObjectName(l ? QStringLiteral("cbdran1") : QStringLiteral("cbdran2"));
        oben->addWidget(lesen, 0, 0);
        oben->addWidget(doppelte, 0, 1);
        oben->addWidget(s.dran, 1, 0, 1, 2);
        befehlVerbinden(lesen, l ? &TFTippverw::BOpen1Click : &TFTippverw::bsSkinSpeedButton7Click);
        befehlVerbinden(doppelte, l ? &TFTippverw::bsSkinSpeedButton1Click
                                    : &TFTippverw::bsSkinSpeedButton3Click);
    }
    v->addLayout(oben);
    v->addWidget(s.feld, 1);

    auto* zahlen = new QGridLayout;
    zahlen->addWidget(new QLabel(QStringLiteral("Datei:")), 0, 0);
    zahlen->addWidget(s.datei, 0, 1, 1, 3);
    zahlen->addWidget(new QLabel(QStringLiteral("Reihen:")), 1, 0);
    zahlen->addWidget(s.zeilen, 1, 1);
    if (nummer == 3) {
        LRaus = beschriftung(QStringLiteral("LRaus"), QStringLiteral("0"));
        zahlen->addWidget(new QLabel(QStringLiteral("Doppelt:")), 1, 2);
        zahlen->addWidget(LRaus, 1, 3);
    }
    zahlen->setColumnStretch(3, 1);
    zahlen->addWidget(s.loeschen, 1, 4);
    v->addLayout(zahlen);
    befehlVerbinden(s.loeschen, nummer == 1   ? &TFTippverw::BDel1Click
                                : nummer == 2 ? &TFTippverw::BDel2Click
                                              : &TFTippverw::BDel3Click);

    if (nummer == 3) {
        auto* BSave = knopf("BSave", QStringLiteral("Tippreihen speichern..."));
        auto* kopieren =
            knopf("bsSkinSpeedButton4", QStringLiteral("Tippreihen in die Zwischenablage"));
        auto* BFilter2 = knopf("BFilter2", QStringLiteral("Tippreihen filtern..."));
        for (QPushButton* k : {BSave, kopieren, BFilter2})
            v->addWidget(k);
        befehlVerbinden(BSave, &TFTippverw::BSaveClick);
        befehlVerbinden(kopieren, &TFTippverw::bsSkinSpeedButton4Click);
        befehlVerbinden(BFilter2, &TFTippverw::BFilter2Click);
    }

    Seite* seite = &s;
    connect(s.feld, &QPlainTextEdit::textChanged, this, [this, seite] { feldGeaendert(*seite); });
    return spalte;
}

void TFTippverw::befehlVerbinden(QPushButton* k, void (TFTippverw::*b)()) {
    connect(k, &QPushButton::clicked, this,
            [this, b] { befehl(this, dialoge_, [this, b] { (this->*b)(); }); });
}

void TFTippverw::feldGeaendert(Seite& s) {
    if (busy_) return;
    const int n = s.feld->zeilen();
    s.zeilen->setText(zahlText(n));
    const bool leer = s.feld->document()->isEmpty();
    s.loeschen->setEnabled(!leer);
    if (leer) {
        s.datei->clear();
        s.datei->setToolTip({});
    }
}

void TFTippverw::feldSetzen(Seite& s, const std::string& t) {
    // a command's text carries no tabs either
    s.feld->setzeOhneTabs(qs(NeuStringReplace(t, "\t", ",")));
}

void TFTippverw::dateiEinlesen(Seite& s) {
    const QString pfad =
        dialoge_.dateiOeffnen(this, QStringLiteral("Eine Text-Datei einlesen"), ScheinPfad(),
                              QStringLiteral("Text-Dateien (*.txt *.csv)"));
    if (pfad.isEmpty()) return;
    // the whole file first: a read that fails leaves the field as it was
    std::optional<QByteArray> bytes;
    try {
        bytes = dateiBytesLesen(pfad);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return;
    }
    if (!bytes) {
        dialoge_.fehler(this, qs(dateiUnlesbarMeldung(pfad.toStdString())));
        return;
    }
    const std::string neu = dateiAlsFeldText(std::string_view(bytes->constData(), bytes->size()));
    const std::string alt = s.dran->isChecked() ? text(s.feld) : std::string();
    busy_ = true;
    feldSetzen(s, anhaengen(alt, neu));
    s.datei->setText(ohneOrdner(pfad));
    s.datei->setToolTip(pfad);
    busy_ = false;
    feldGeaendert(s);
    s.feld->moveCursor(QTextCursor::Start);
    // an empty file leaves an empty field, which has no file
    if (s.feld->document()->isEmpty()) {
        s.datei->clear();
        s.datei->setToolTip({});
    }
}

void TFTippverw::BOpen1Click() {
    dateiEinlesen(links_);
}

void TFTippverw::bsSkinSpeedButton7Click() {
    dateiEinlesen(rechts_);
}

void TFTippverw::doppelteLoeschen(Seite& s) {
    const std::string t = text(s.feld);
    if (t.empty()) {
        dialoge_.fehler(this, qs(leeresFeldMeldung()));
        return;
    }
    const DoppelteErgebnis d = ombrelo::doppelteLoeschen(t);
    if (d.text != t) feldSetzen(s, d.text);
    dialoge_.information(this, qs(doppelteMeldung(d.geloescht)));
}

void TFTippverw::bsSkinSpeedButton1Click() {
    doppelteLoeschen(links_);
}

void TFTippverw::bsSkinSpeedButton3Click() {
    doppelteLoeschen(rechts_);
}

void TFTippverw::feldLeeren(Seite& s) {
    s.feld->clear();
    s.datei->clear();
    s.datei->setToolTip({});
    s.zeilen->setText(QStringLiteral("0"));
}

void TFTippverw::BDel1Click() {
    feldLeeren(links_);
}

void TFTippverw::BDel2Click() {
    feldLeeren(rechts_);
}

void TFTippverw::BDel3Click() {
    feldLeeren(mitte_);
}

void TFTippverw::bsSkinSpeedButton6Click() {
    const std::string l = text(links_.feld);
    const std::string r = text(rechts_.feld);
    if (const auto meldung = fusionLeerMeldung(l, r)) {
        dialoge_.fehler(this, qs(*meldung));
        return;
    }
    WarteCursor warten;
    FusionErgebnis e = zusammenfuehren(l, r);
    // the empty lines leave both fields
    if (e.links != l) feldSetzen(links_, e.links);
    if (e.rechts != r) feldSetzen(rechts_, e.rechts);
    busy_ = true;
    feldSetzen(mitte_, e.mitte);
    LRaus->setText(zahlText(e.doppelt));
    busy_ = false;
    feldGeaendert(mitte_);
    mitte_.feld->moveCursor(QTextCursor::Start);
}

void TFTippverw::bsSkinSpeedButton2Click() {
    const std::string l = text(links_.feld);
    const std::string r = text(rechts_.feld);
    if (const auto meldung = fusionLeerMeldung(l, r)) {
        dialoge_.fehler(this, qs(*meldung));
        return;
    }
    WarteCursor warten;
    const FusionErgebnis e = gemeinsameAuflisten(l, r);
    feldSetzen(mitte_, e.mitte);
    LRaus->setText(zahlText(e.doppelt));
    mitte_.zeilen->setText(zahlText(e.doppelt));
}

void TFTippverw::BSaveClick() {
    const Dialoge::Speicherziel ziel = dialoge_.dateiSpeichernMitFilter(
        this, QStringLiteral("Tippreihen speichern"), ScheinPfad(),
        FilterText + QStringLiteral(";;") + FilterCsv, QStringLiteral("txt"));
    if (ziel.datei.isEmpty()) return;
    const std::string t = text(mitte_.feld);
    if (t.empty()) {
        dialoge_.fehler(this, qs(nichtsZuSpeichernMeldung()));
        return;
    }
    const SpeicherFormat format =
        ziel.filter == FilterCsv ? SpeicherFormat::Csv : SpeicherFormat::Text;
    const SpeicherErgebnis e = speicherText(t, format);
    if (e.feld != t) feldSetzen(mitte_, e.feld);
    if (e.fehlerZeile) {
        dialoge_.fehler(this, qs(zeileOhneTippzeichenMeldung(*e.fehlerZeile)));
        return;
    }
    if (e.bytes.empty()) {
        dialoge_.fehler(this, qs(nichtsZuSpeichernMeldung()));
        return;
    }
    try {
        dateiSicherSchreiben(ziel.datei, QByteArray::fromStdString(e.bytes));
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, qs(f.what()));
        return;
    }
    mitte_.datei->setText(QFileInfo(ziel.datei).absoluteFilePath());
    mitte_.datei->setToolTip(mitte_.datei->text());
}

void TFTippverw::bsSkinSpeedButton4Click() {
    QGuiApplication::clipboard()->setText(mitte_.feld->toPlainText());
}

void TFTippverw::BFilter2Click() {
    const std::string t = text(mitte_.feld);
    if (t.empty()) return;
    const FilterUebergabe u = filterUebergabe(t);
    QGuiApplication::clipboard()->setText(qs(u.zwischenablage));
    if (u.fehlerZeile) {
        dialoge_.fehler(this, qs(zeileOhneTippzeichenMeldung(*u.fehlerZeile)));
        return;
    }
    if (u.reihen.empty()) {
        dialoge_.fehler(this, QStringLiteral("Es gibt nichts zu filtern.\n\n"
                                             "Ich breche erst einmal ab."));
        return;
    }
    if (filterUebergabe_) filterUebergabe_(u.reihen);
}

} // namespace ombrelo
