// The filter window's construction: the input table, the four test boxes
// with their count panels, the result table with its distribution, and the
// buttons. The commands are in TFFilter_Eingabe.cpp and TFFilter_Filtern.cpp.

#include "app/filter/TFFilter.h"

#include "app/common/Befehl.h"
#include "app/common/Bildchen.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/GridsModell.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/TFHilfe.h"
#include "app/common/Tabellen.h"
#include "app/common/Text.h"
#include "app/common/VerteilungsModell.h"
#include "app/common/ZellstilDelegate.h"
#include "app/common/ZuHoch.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FFilter";

QPushButton* knopf(const QString& name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

QToolButton* symbolKnopf(const QString& name, const QIcon& bild, const QString& tipp) {
    auto* k = new QToolButton;
    k->setObjectName(name);
    k->setIcon(bild);
    k->setToolTip(tipp);
    k->setAutoRaise(true);
    return k;
}

QLabel* beschriftung(const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The table with its "zu hoch" panel lying over it; both grow together.
QWidget* mitZuHochPanel(QTableView* tabelle, QLabel*& panel, const QString& name) {
    auto* platz = new QWidget;
    auto* g = new QGridLayout(platz);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(tabelle, 0, 0);
    panel = new QLabel(zuHochText());
    panel->setObjectName(name);
    panel->setWordWrap(true);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setMargin(16);
    panel->setAutoFillBackground(true);
    g->addWidget(panel, 0, 0, Qt::AlignCenter);
    panel->setFixedWidth(300);
    panel->hide();
    return platz;
}

QTableView* reihenTabelle(GridsModell* modell, const QString& name, ZellstilDelegate::Quelle quelle,
                          int qfBreite) {
    auto* t = new QTableView;
    t->setObjectName(name);
    t->setModel(modell);
    new ZellstilDelegate(t, std::move(quelle), gridsRegel);
    tabelleEinrichten(t);
    t->horizontalHeader()->setDefaultSectionSize(23);
    t->setColumnWidth(0, 48);
    t->setColumnWidth(GridsModell::SpalteQF, qfBreite);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QSize groesse = tabellenGroesse(t, 10, true);
    t->setFixedWidth(groesse.width());
    t->setMinimumHeight(groesse.height());
    return t;
}

} // namespace

TFFilter::TFFilter(Dialoge& dialoge, FilterLaufZugang zugang, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), zugang_(std::move(zugang)),
      ungefM_(std::make_shared<std::vector<TErg>>()),
      zufall_(zugang_.saat ? Zufall(zugang_.saat()) : Zufall()) {
    setObjectName(QString::fromUtf8(Name.data(), Name.size()));
    setWindowTitle(fensterTitel());
    g1Modell_ = new GridsModell(24, this);
    g2Modell_ = new GridsModell(24, this);
    g3Modell_ = new VerteilungsModell(this);
    waechter_ = new QFutureWatcher<KongruenzErgebnis>(this);

    auto* spalten = new QHBoxLayout;
    spalten->addWidget(eingabeBauen(), 0);
    spalten->addWidget(einstellungenBauen(), 0);
    spalten->addWidget(ergebnisBauen(), 0);

    auto* BPosition = symbolKnopf(QStringLiteral("BPosition"), positionsSymbol(),
                                  QStringLiteral("Fensterposition speichern"));
    auto* BHilfe = symbolKnopf(QStringLiteral("BHilfe"), hilfeSymbol(), QStringLiteral("Hilfe"));
    Image5 = symbolKnopf(QStringLiteral("Image5"), infoSymbol(), QStringLiteral("Zur Webseite"));
    auto* BClose = knopf(QStringLiteral("BClose"), QStringLiteral("Schließen"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addWidget(Image5);
    unten->addStretch(1);
    unten->addWidget(BClose);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addLayout(spalten, 1);
    v->addLayout(unten);
    resize(sizeHint().width(), 730);

    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    connect(BPosition, &QToolButton::clicked, this,
            [this] { ausfuehren([this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QToolButton::clicked, this, [] { hilfeZeigen(Hilfe::Filter); });
    connect(Image5, &QToolButton::clicked, this, [this] { ausfuehren([this] { Image5Click(); }); });
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
    connect(waechter_, &QFutureWatcher<KongruenzErgebnis>::finished, this, [this] {
        ausfuehren([this] {
            KongruenzErgebnis k = waechter_->result();
            FilterStand s = std::move(laufStand_);
            sperren(false);
            // a stop at program end leaves nothing to show
            if (k.gestoppt) return;
            kongruenzEintragen(s, std::move(k));
            ergebnisZeigen(std::move(s));
        });
    });
}

TFFilter::~TFFilter() {
    stop_ = true;
    waechter_->waitForFinished();
}

void TFFilter::ausfuehren(const std::function<void()>& ablauf) {
    befehl(this, dialoge_, ablauf);
}

FarbKontext TFFilter::farbKontext() const {
    FarbKontext k;
    k.markierung = markierung_;
    k.struktur = lage2_;
    k.TendM = zugang_.TendM();
    return k;
}

QWidget* TFFilter::eingabeBauen() {
    auto* platz = new QWidget;
    auto* v = new QVBoxLayout(platz);
    v->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    LDatei = beschriftung({}, QStringLiteral("LDatei"));
    LReihen = beschriftung({}, QStringLiteral("LReihen"));
    kopf->addWidget(beschriftung(QStringLiteral("Tippreihen:")));
    kopf->addWidget(LDatei, 1);
    kopf->addWidget(LReihen);
    v->addLayout(kopf);
    G1 = reihenTabelle(
        g1Modell_, QStringLiteral("G1"), [this] { return farbKontext(); }, 48);
    v->addWidget(mitZuHochPanel(G1, Pzuviel, QStringLiteral("Pzuviel")), 1);

    BOpen1 = knopf(QStringLiteral("BOpen1"), QStringLiteral("Tippreihen einlesen..."));
    BPaste = knopf(QStringLiteral("BPaste"), QStringLiteral("Zwischenablage einlesen..."));
    BGridDel = symbolKnopf(QStringLiteral("BGridDel"), style()->standardIcon(QStyle::SP_TrashIcon),
                           QStringLiteral("Tabelle leeren"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BOpen1);
    knoepfe->addWidget(BPaste);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BGridDel);
    v->addLayout(knoepfe);

    auto* mark = new QGroupBox(QStringLiteral("In der Tabelle farblich markieren"));
    mark->setObjectName(QStringLiteral("RGMark"));
    auto* mv = new QVBoxLayout(mark);
    RGMark = new QButtonGroup(this);
    const char* punkte[] = {"Bänke und Zweiwege", "Tendenzwerte A B C"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(punkte[i]));
        r->setObjectName(QStringLiteral("RGMark%1").arg(i));
        RGMark->addButton(r, i);
        mv->addWidget(r);
    }
    RGMark->button(0)->setChecked(true);
    v->addWidget(mark);

    connect(BOpen1, &QPushButton::clicked, this, [this] { ausfuehren([this] { BOpen1Click(); }); });
    connect(BPaste, &QPushButton::clicked, this, [this] { ausfuehren([this] { BPasteClick(); }); });
    connect(BGridDel, &QToolButton::clicked, this,
            [this] { ausfuehren([this] { BGridDelClick(); }); });
    connect(RGMark, &QButtonGroup::idClicked, this, [this](int id) {
        markierung_ = static_cast<Markierung>(id);
        G1->viewport()->update();
        g2->viewport()->update();
    });
    return platz;
}

QLabel* TFFilter::zaehlPanel(int i) {
    auto* p = new QLabel;
    p->setObjectName(QStringLiteral("PRaus%1").arg(i));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p->setMinimumWidth(72);
    PRausse[static_cast<std::size_t>(i)] = p;
    return p;
}

QGroupBox* TFFilter::zaehlBoxBauen(QGroupBox* box, const char* kopf, int erstesSpin,
                                   const char* const zeilen[3], const int panels[4]) {
    box->setCheckable(true);
    box->setChecked(true);
    auto* g = new QGridLayout(box);
    g->setVerticalSpacing(3);
    const char* koepfe[] = {kopf, "Min", "Max", "gefiltert"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(beschriftung(QString::fromUtf8(koepfe[c])), 0, c, Qt::AlignCenter);
    for (int r = 0; r < 3; ++r) {
        const int i = erstesSpin + r;
        g->addWidget(beschriftung(QString::fromUtf8(zeilen[r])), r + 1, 0, Qt::AlignCenter);
        for (int j = 1; j <= 2; ++j) {
            auto* s = new QSpinBox;
            s->setObjectName(QStringLiteral("spin%1%2").arg(i).arg(j));
            s->setRange(0, Spiele);
            TZspins[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = s;
            g->addWidget(s, r + 1, j);
        }
        g->addWidget(zaehlPanel(panels[r]), r + 1, 3);
    }
    g->addWidget(beschriftung(QStringLiteral("Gesamt:")), 4, 2, Qt::AlignRight);
    g->addWidget(zaehlPanel(panels[3]), 4, 3);
    return box;
}

QGroupBox* TFFilter::quotenBoxBauen() {
    GRQF = new QGroupBox(QStringLiteral("Quotenfaktor-Spanne pro Reihe"));
    GRQF->setObjectName(QStringLiteral("GRQF"));
    GRQF->setCheckable(true);
    GRQF->setChecked(true);
    auto* g = new QGridLayout(GRQF);
    g->setVerticalSpacing(3);
    PMin = beschriftung({}, QStringLiteral("PMin"));
    PMax = beschriftung({}, QStringLiteral("PMax"));
    QLabel* werte[3] = {nullptr, PMin, PMax};
    const char* texte[3] = {"", "min.", "max."};
    for (int i = 1; i <= 2; ++i) {
        auto* s = new QSlider(Qt::Horizontal);
        s->setObjectName(QStringLiteral("sliderQF%1").arg(i));
        s->setSingleStep(1);
        s->setPageStep(10);
        SliderQF[static_cast<std::size_t>(i)] = s;
        werte[i]->setMinimumWidth(48);
        werte[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(beschriftung(QString::fromUtf8(texte[i])), i - 1, 0);
        g->addWidget(s, i - 1, 1);
        g->addWidget(werte[i], i - 1, 2);
        g->addWidget(zaehlPanel(i + 3), i - 1, 3);
        QLabel* wert = werte[i];
        connect(s, &QSlider::valueChanged, wert,
                [wert](int pos) { wert->setText(qs(formatDezimal(pos / 10.0, 1))); });
    }
    g->addWidget(beschriftung(QStringLiteral("Gesamt:")), 2, 2, Qt::AlignRight);
    g->addWidget(zaehlPanel(7), 2, 3);
    g->setColumnStretch(1, 1);
    return GRQF;
}

QGroupBox* TFFilter::kongruenzBoxBauen() {
    GrKon = new QGroupBox(QStringLiteral("Maximale Kongruenz der Reihen"));
    GrKon->setObjectName(QStringLiteral("GrKon"));
    GrKon->setCheckable(true);
    GrKon->setChecked(true);
    auto* g = new QGridLayout(GrKon);
    SliderKon = new QSlider(Qt::Horizontal);
    SliderKon->setObjectName(QStringLiteral("SliderKon"));
    SliderKon->setRange(KonMin, KonMax);
    SliderKon->setPageStep(1);
    SliderKon->setTickPosition(QSlider::TicksBelow);
    PKon = beschriftung({}, QStringLiteral("PKon"));
    PKon->setMinimumWidth(48);
    PKon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(SliderKon, &QSlider::valueChanged, PKon,
            [this](int pos) { PKon->setText(QString::number(pos)); });
    Bar1 = new QProgressBar;
    Bar1->setObjectName(QStringLiteral("Bar1"));
    Bar1->setRange(0, 100);
    Bar1->setValue(0);
    g->addWidget(SliderKon, 0, 0);
    g->addWidget(PKon, 0, 1);
    g->addWidget(zaehlPanel(8), 0, 2);
    g->addWidget(Bar1, 1, 0, 1, 3);
    g->setColumnStretch(0, 1);
    return GrKon;
}

QWidget* TFFilter::einstellungenBauen() {
    auto* platz = new QWidget;
    auto* v = new QVBoxLayout(platz);
    v->setContentsMargins(0, 0, 0, 0);

    GRTZ = new QGroupBox(QStringLiteral("Tipzzeichenhäufigkeit pro Reihe"));
    GRTZ->setObjectName(QStringLiteral("GRTZ"));
    const char* const zeichen[3] = {"1", "0", "2"};
    const int tzPanels[4] = {1, 2, 3, 6};
    v->addWidget(zaehlBoxBauen(GRTZ, "TZ", 1, zeichen, tzPanels));

    GrTen = new QGroupBox(QStringLiteral("Tendenzenhäufigkeit pro Reihe"));
    GrTen->setObjectName(QStringLiteral("GrTen"));
    const char* const raenge[3] = {"A", "B", "C"};
    const int tenPanels[4] = {9, 10, 11, 12};
    v->addWidget(zaehlBoxBauen(GrTen, "ABC", 4, raenge, tenPanels));

    v->addWidget(quotenBoxBauen());
    v->addWidget(kongruenzBoxBauen());

    auto* gesamt = new QHBoxLayout;
    gesamt->addStretch(1);
    gesamt->addWidget(beschriftung(QStringLiteral("Insges. gefiltert")));
    gesamt->addWidget(zaehlPanel(13));
    v->addLayout(gesamt);

    BFilter2 = knopf(QStringLiteral("BFilter2"), QStringLiteral("Jetzt filtern"));
    QFont fett = BFilter2->font();
    fett.setBold(true);
    BFilter2->setFont(fett);
    BFilter2->setMinimumHeight(36);
    v->addWidget(BFilter2);

    BFilterOpen = knopf(QStringLiteral("BFilterOpen"), QStringLiteral("Parameter öffnen..."));
    BFiltersave = knopf(QStringLiteral("BFiltersave"), QStringLiteral("Parameter speichern..."));
    auto* para = new QHBoxLayout;
    para->addWidget(BFilterOpen);
    para->addWidget(BFiltersave);
    v->addLayout(para);
    LDatei2 = beschriftung({}, QStringLiteral("LDatei2"));
    v->addWidget(LDatei2);
    v->addStretch(1);

    einstellungenSetzen(FilterEinstellungen{});

    connect(BFilter2, &QPushButton::clicked, this,
            [this] { ausfuehren([this] { BFilter2Click(); }); });
    connect(BFilterOpen, &QPushButton::clicked, this,
            [this] { ausfuehren([this] { BFilterOpenClick(); }); });
    connect(BFiltersave, &QPushButton::clicked, this,
            [this] { ausfuehren([this] { BFiltersaveClick(); }); });
    return platz;
}

QWidget* TFFilter::ergebnisBauen() {
    auto* platz = new QWidget;
    auto* v = new QVBoxLayout(platz);
    v->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    LDatei3 = beschriftung({}, QStringLiteral("LDatei3"));
    LReihen3 = beschriftung({}, QStringLiteral("LReihen3"));
    kopf->addWidget(beschriftung(QStringLiteral("Gefilterte Reihen:")));
    kopf->addWidget(LDatei3, 1);
    kopf->addWidget(LReihen3);
    v->addLayout(kopf);
    g2 = reihenTabelle(
        g2Modell_, QStringLiteral("g2"), [this] { return farbKontext(); }, 64);
    v->addWidget(mitZuHochPanel(g2, PZuviel2, QStringLiteral("PZuviel2")), 1);

    v->addWidget(beschriftung(QStringLiteral("Tippzeichenverteilung")));
    G3 = verteilungsGitter(
        g3Modell_, [this] { return farbKontext(); }, g2->width());
    G3->setObjectName(QStringLiteral("G3"));
    // marks the games whose signs fell short of the structure
    QAbstractItemDelegate* alt = G3->itemDelegate();
    new ZellstilDelegate(
        G3, [this] { return farbKontext(); },
        [this](const FarbKontext& k, int spalte, std::string_view text) {
            ZellStil st = G2Zellstil(k.struktur, spalte, text);
            if (text.empty() || spalte < 1 || spalte > Spiele) return st;
            const auto g = static_cast<std::size_t>(spalte);
            if (verteilung_.ungewM[1][g])
                st.hintergrund = 0xFF7777;
            else if (verteilung_.ungewM[2][g])
                st.hintergrund = 0xFFB7B7;
            return st;
        });
    delete alt;
    v->addWidget(G3);

    auto* legende = new QHBoxLayout;
    const std::pair<const char*, const char*> eintraege[] = {{"#FF7777", "=ungewollt Bank"},
                                                             {"#FFB7B7", "=ungewollt ZW"}};
    for (const auto& [farbe, text] : eintraege) {
        auto* f = new QLabel;
        f->setFixedSize(14, 14);
        f->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray;").arg(farbe));
        legende->addWidget(f);
        legende->addWidget(beschriftung(QString::fromUtf8(text)));
    }
    legende->addStretch(1);
    v->addLayout(legende);

    BSave = knopf(QStringLiteral("BSave"), QStringLiteral("Tippreihen speichern..."));
    BSave2 = knopf(QStringLiteral("BSave2"), QStringLiteral("Im CSV-Format speichern..."));
    BCopy2 = knopf(QStringLiteral("BCopy2"), QStringLiteral("Reihen in die Zwischenablage"));
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {BSave, BSave2, BCopy2})
        knoepfe->addWidget(k);
    v->addLayout(knoepfe);

    connect(BSave, &QPushButton::clicked, this, [this] { ausfuehren([this] { BSaveClick(); }); });
    connect(BSave2, &QPushButton::clicked, this, [this] { ausfuehren([this] { BSave2Click(); }); });
    connect(BCopy2, &QPushButton::clicked, this, [this] { ausfuehren([this] { BCopy2Click(); }); });
    return platz;
}

FilterEinstellungen TFFilter::einstellungen() const {
    FilterEinstellungen e;
    e.GRTZ = GRTZ->isChecked();
    e.GRQF = GRQF->isChecked();
    e.GrKon = GrKon->isChecked();
    e.GrTen = GrTen->isChecked();
    for (std::size_t i = 1; i <= 6; ++i)
        for (std::size_t j = 1; j <= 2; ++j)
            e.spin[i][j - 1] = TZspins[i][j]->value();
    for (std::size_t c = 1; c <= 2; ++c)
        e.qf[c] = {SliderQF[c]->minimum(), SliderQF[c]->maximum(), SliderQF[c]->value()};
    e.kon = SliderKon->value();
    return e;
}

void TFFilter::einstellungenSetzen(const FilterEinstellungen& e) {
    GRTZ->setChecked(e.GRTZ);
    GRQF->setChecked(e.GRQF);
    GrKon->setChecked(e.GrKon);
    GrTen->setChecked(e.GrTen);
    for (std::size_t i = 1; i <= 6; ++i)
        for (std::size_t j = 1; j <= 2; ++j)
            TZspins[i][j]->setValue(e.spin[i][j - 1]);
    // each slider: minimum, then maximum, then the position
    for (std::size_t c = 1; c <= 2; ++c) {
        SliderQF[c]->setMinimum(e.qf[c].min);
        SliderQF[c]->setMaximum(e.qf[c].max);
    }
    for (std::size_t c = 1; c <= 2; ++c) {
        SliderQF[c]->setValue(e.qf[c].pos);
        // the label also when the value did not change
        (c == 1 ? PMin : PMax)->setText(qs(formatDezimal(SliderQF[c]->value() / 10.0, 1)));
    }
    SliderKon->setValue(e.kon);
    PKon->setText(QString::number(SliderKon->value()));
}

} // namespace ombrelo
