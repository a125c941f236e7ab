/*
 * Edits one matchday: a date field and two mode radios above a table over SpieltagEditModell, file
 * commands below. A matchday enters through zeigen, as an empty input, from a .sptag file or from
 * a CSV file; saving builds the record from eingabe() and basis_ through the core and writes it,
 * keeping the written bytes in dateiStand_ to notice later changes made elsewhere. geaendert_
 * tracks unsaved edits of cells and date, and each command that replaces the matchday, as well as
 * closing, first passes aenderungenKlaeren. Übernehmen saves when needed and hands the path to the
 * callback set by setzeUebernehmen.
 */
#include "app/spieltag/TFSpieltagEdit.h"

#include "app/common/Befehl.h"
#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/HilfeSeiten.h"
#include "app/common/Ordner.h"
#include "app/common/TFHilfe.h"
#include "app/common/Text.h"
#include "app/spieltag/SpieltagEditModell.h"
#include "display/SpieltagText.h"
#include "input/SpieltagCsv.h"
#include "model/Datum.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ombrelo {
namespace {

constexpr std::string_view Name = "FSpieltagEdit";
const QString Filter = QStringLiteral("Spieltag-Datei (*.sptag)");
const QString DatumFormat = QStringLiteral("dd.MM.yyyy");

QPushButton* knopf(const char* name, const char* text) {
    auto* k = new QPushButton(QString::fromUtf8(text));
    k->setObjectName(QString::fromUtf8(name));
    k->setAutoDefault(false);
    return k;
}

// the Saturday of the week that day lies in, or the next one
QDate samstagAb(QDate tag) {
    // Qt numbers Monday 1 to Sunday 7, Saturday being 6: a Monday adds (6-1+7)%7 = 5 days, a
    // Saturday 0, a Sunday (6-7+7)%7 = 6, reaching the next Saturday.
    return tag.addDays((Qt::Saturday - tag.dayOfWeek() + 7) % 7);
}

} // namespace

TFSpieltagEdit::TFSpieltagEdit(Dialoge& dialoge, std::function<QDate()> heute, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), heute_(std::move(heute)) {
    setObjectName(QStringLiteral("FSpieltagEdit"));
    setWindowTitle(QStringLiteral("Spieltag bearbeiten - ") + fensterTitel());

    auto* lDatum = new QLabel(QStringLiteral("&Datum (Samstag):"));
    EDatum = new QDateEdit;
    EDatum->setObjectName(QStringLiteral("EDatum"));
    EDatum->setDisplayFormat(DatumFormat);
    EDatum->setCalendarPopup(true);
    EDatum->setLocale(QLocale(QLocale::German, QLocale::Germany));
    EDatum->setMinimumDate(QDate(1900, 1, 1));
    lDatum->setBuddy(EDatum);
    LSpanne = new QLabel;
    LSpanne->setObjectName(QStringLiteral("LSpanne"));
    RBQuoten = new QRadioButton(QStringLiteral("&Quoten"));
    RBQuoten->setObjectName(QStringLiteral("RBQuoten"));
    RBTendenzen = new QRadioButton(QStringLiteral("&Tendenzen"));
    RBTendenzen->setObjectName(QStringLiteral("RBTendenzen"));
    // Odds mode matches the model's initial quotenModus_; only RBQuoten's toggled signal is
    // connected, which fires for either choice because the two radios exclude each other.
    RBQuoten->setChecked(true);
    LDatei = new QLabel;
    LDatei->setObjectName(QStringLiteral("LDatei"));

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(lDatum);
    kopf->addWidget(EDatum);
    kopf->addWidget(LSpanne);
    kopf->addSpacing(24);
    kopf->addWidget(new QLabel(QStringLiteral("Eingabe:")));
    kopf->addWidget(RBQuoten);
    kopf->addWidget(RBTendenzen);
    kopf->addStretch(1);
    kopf->addWidget(LDatei);

    modell_ = new SpieltagEditModell(this);
    GSpiele = new QTableView;
    GSpiele->setObjectName(QStringLiteral("GSpiele"));
    GSpiele->setModel(modell_);
    GSpiele->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GSpiele->setSelectionMode(QAbstractItemView::SingleSelection);
    GSpiele->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QHeaderView* h = GSpiele->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setSectionResizeMode(SpieltagEditModell::Heim, QHeaderView::Stretch);
    h->setSectionResizeMode(SpieltagEditModell::Gast, QHeaderView::Stretch);
    // fixed widths for the short fields; the names take the rest, at least
    // this much, so a smaller window does not squeeze them to nothing
    int fest = GSpiele->verticalHeader()->sizeHint().width() + 4;
    // The fixed columns sum to 118 + 3×60 + 3×70 + 60 + 60 + 52 + 62 = 742 plus the row header and
    // 4, and each name column is granted 110 more; the odds columns count even while hidden.
    for (int s = SpieltagEditModell::Anstoss; s < SpieltagEditModell::SpaltenAnzahl; ++s) {
        const int breite = s == SpieltagEditModell::Anstoss    ? 118
                           : s == SpieltagEditModell::Ergebnis ? 62
                           : s == SpieltagEditModell::Tore     ? 52
                           : s >= SpieltagEditModell::Tendenz1 && s <= SpieltagEditModell::Tendenz2
                               ? 70
                               : 60;
        h->resizeSection(s, breite);
        fest += breite;
    }
    GSpiele->setMinimumWidth(fest + 2 * 110);

    BNeu = knopf("BNeu", "Neu");
    BOeffnen = knopf("BOeffnen", "Öffnen...");
    BCsv = knopf("BCsv", "CSV einlesen...");
    BSpeichern = knopf("BSpeichern", "Speichern");
    BSpeichernUnter = knopf("BSpeichernUnter", "Speichern unter...");
    BUebernehmen = knopf("BUebernehmen", "Übernehmen");
    BUebernehmen->setToolTip(QStringLiteral(
        "Speichert den Spieltag und liest ihn im Hauptfenster ein wie \"Spieltag einlesen...\""));
    auto* BPosition = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), {});
    BPosition->setObjectName(QStringLiteral("BPosition"));
    BPosition->setToolTip(QStringLiteral("Fensterposition speichern"));
    BPosition->setAutoDefault(false);
    auto* BHilfe = knopf("BHilfe", "?");
    BHilfe->setToolTip(QStringLiteral("Hilfe"));
    BHilfe->setFixedWidth(BPosition->sizeHint().width());
    auto* BSchliessen = knopf("BSchliessen", "Schließen");

    auto* unten = new QHBoxLayout;
    for (QPushButton* k : {BNeu, BOeffnen, BCsv, BSpeichern, BSpeichernUnter})
        unten->addWidget(k);
    unten->addSpacing(16);
    unten->addWidget(BUebernehmen);
    unten->addStretch(1);
    unten->addWidget(BPosition);
    unten->addWidget(BHilfe);
    unten->addWidget(BSchliessen);

    auto* v = new QVBoxLayout(this);
    v->addLayout(kopf);
    v->addWidget(GSpiele, 1);
    v->addLayout(unten);
    resize(1180, 520);
    // The window starts at the position stored last with the position button under Name.
    const FensterPosition p = positionLesen(Name);
    move(p.links, p.oben);

    // every button's command: an error it does not handle ends in the error box
    const auto ausfuehren = [this](auto befehlFn) {
        // The save commands return bool; the cast drops it so every command fits the same wrapper.
        return [this, befehlFn] {
            befehl(this, dialoge_, [this, befehlFn] { (void)(this->*befehlFn)(); });
        };
    };
    connect(BNeu, &QPushButton::clicked, this, ausfuehren(&TFSpieltagEdit::BNeuClick));
    connect(BOeffnen, &QPushButton::clicked, this, ausfuehren(&TFSpieltagEdit::BOeffnenClick));
    connect(BCsv, &QPushButton::clicked, this, ausfuehren(&TFSpieltagEdit::BCsvClick));
    connect(BSpeichern, &QPushButton::clicked, this, ausfuehren(&TFSpieltagEdit::BSpeichernClick));
    connect(BSpeichernUnter, &QPushButton::clicked, this,
            ausfuehren(&TFSpieltagEdit::BSpeichernUnterClick));
    connect(BUebernehmen, &QPushButton::clicked, this,
            ausfuehren(&TFSpieltagEdit::BUebernehmenClick));
    connect(BPosition, &QPushButton::clicked, this,
            [this] { befehl(this, dialoge_, [this] { SavePosition(Name, x(), y()); }); });
    connect(BHilfe, &QPushButton::clicked, this, [] { hilfeZeigen(Hilfe::SpieltagEdit); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [] { hilfeZeigen(Hilfe::SpieltagEdit); });
    connect(BSchliessen, &QPushButton::clicked, this, &QWidget::close);
    // Switching mode changes only which cells are shown and editable; it does not mark the
    // matchday changed.
    connect(RBQuoten, &QRadioButton::toggled, this, [this](bool an) {
        modell_->setzeQuotenModus(an);
        spaltenZeigen();
    });
    // A new date changes the matchday, so it counts as an edit like a changed cell.
    connect(EDatum, &QDateEdit::dateChanged, this, [this] {
        kopfZeigen();
        markieren(true);
    });
    connect(modell_, &SpieltagEditModell::geaendert, this, [this] { markieren(true); });

    // Starting with a new matchday fills the table, date and labels before the window is first
    // shown.
    BNeuClick();
}

SpieltagEingabe TFSpieltagEdit::eingabe() const {
    SpieltagEingabe e = modell_->eingabe();
    // The date lives only in EDatum; whatever datum the model's input holds is replaced here.
    e.datum = EDatum->date().toString(DatumFormat).toStdString();
    return e;
}

void TFSpieltagEdit::zeigen(const SpieltagEingabe& e, const TSpieltag& basis, const QString& pfad,
                            bool quoten, bool geaendert) {
    basis_ = basis;
    pfad_ = pfad;
    modell_->setzeEingabe(e);
    (quoten ? RBQuoten : RBTendenzen)->setChecked(true);
    const QDate tag = QDate::fromString(QString::fromStdString(e.datum), DatumFormat);
    {
        // Blocking the signal keeps this set date from marking the matchday edited; a missing or
        // unreadable date falls back to the coming Saturday.
        const QSignalBlocker still(EDatum);
        EDatum->setDate(tag.isValid() ? tag : samstagAb(heute_()));
    }
    kopfZeigen();
    // Needed even after setChecked above, which emits toggled only when the mode really changes.
    spaltenZeigen();
    markieren(geaendert);
}

void TFSpieltagEdit::kopfZeigen() {
    const QDate d = EDatum->date();
    QString text =
        QStringLiteral("Spieltag: ") + qs(SpieltagSpanne(datumWert(d.year(), d.month(), d.day())));
    // Any day is accepted; a day that is not a Saturday is only flagged in the label.
    if (d.dayOfWeek() != Qt::Saturday) text += QStringLiteral(" (kein Samstag)");
    LSpanne->setText(text);
}

void TFSpieltagEdit::spaltenZeigen() {
    const bool quoten = modell_->quotenModus();
    for (int s = SpieltagEditModell::Quote1; s <= SpieltagEditModell::Quote2; ++s)
        GSpiele->setColumnHidden(s, !quoten);
}

void TFSpieltagEdit::markieren(bool geaendert) {
    geaendert_ = geaendert;
    // The label shows just the file name, with " *" while unsaved; the tool tip holds the full
    // path, empty for a new matchday.
    const QString name = pfad_.isEmpty() ? QStringLiteral("(neuer Spieltag)") : ohneOrdner(pfad_);
    LDatei->setText(geaendert_ ? name + QStringLiteral(" *") : name);
    LDatei->setToolTip(pfad_);
}

// True when the caller may drop the current matchday: nothing is unsaved, the user said no, or
// said yes and the save succeeded; Abbrechen or a failed or cancelled save give false.
bool TFSpieltagEdit::aenderungenKlaeren() {
    if (!geaendert_) return true;
    const Dialoge::Knopf k = dialoge_.frageJaNeinAbbrechen(
        this, QStringLiteral("Die Änderungen am Spieltag sind nicht gespeichert.\n"
                             "Sollen sie gespeichert werden?"));
    if (k == Dialoge::Ja) return BSpeichernClick();
    return k == Dialoge::Nein;
}

void TFSpieltagEdit::BNeuClick() {
    if (!aenderungenKlaeren()) return;
    SpieltagEingabe e;
    e.datum = samstagAb(heute_()).toString(DatumFormat).toStdString();
    // A new matchday: no file, no base record, odds mode, unchanged.
    zeigen(e, TSpieltag{}, {}, true, false);
}

void TFSpieltagEdit::BOeffnenClick() {
    if (!aenderungenKlaeren()) return;
    const QString datei =
        dialoge_.dateiOeffnen(this, QStringLiteral("Spieltag öffnen"), SpielPfad(), Filter);
    if (datei.isEmpty()) return;
    const std::optional<QByteArray> bytes = dateiBytesLesenOderMelden(datei, dialoge_, this);
    if (!bytes) return;
    SpieltagOderFehler s = spieltagAusBytes(alsBytes(*bytes), datei.toStdString());
    // A file the core cannot read is reported and the matchday on screen stays as it was.
    if (!s) {
        dialoge_.fehler(this, qs(s.fehler));
        return;
    }
    // An opened file is shown in tendency mode, its record kept as basis_ for the next save and
    // its bytes remembered for ueberschreibenErlaubt.
    zeigen(eingabeAusSpieltag(*s.spieltag), *s.spieltag, datei, false, false);
    dateiStand_ = *bytes;
}

void TFSpieltagEdit::BCsvClick() {
    if (!aenderungenKlaeren()) return;
    const QString datei = dialoge_.dateiOeffnen(this, QStringLiteral("CSV-Datei einlesen"),
                                                SpielPfad(), QStringLiteral("CSV-Datei (*.csv)"));
    if (datei.isEmpty()) return;
    const std::optional<QByteArray> bytes = dateiBytesLesenOderMelden(datei, dialoge_, this);
    if (!bytes) return;
    // The CSV text is passed as a view over the read bytes, without copying them into a string.
    const CsvEingabeOderFehler c = spieltagCsvLesen(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
        datei.toStdString());
    if (!c) {
        dialoge_.fehler(this, qs(c.fehler));
        return;
    }
    // a new matchday: it has no file yet
    zeigen(*c.eingabe, TSpieltag{}, {}, true, true);
}

bool TFSpieltagEdit::BSpeichernClick() {
    // A matchday without a file, new or from CSV, goes through the save-as dialog.
    if (pfad_.isEmpty()) return BSpeichernUnterClick();
    return speichernNach(pfad_);
}

bool TFSpieltagEdit::BSpeichernUnterClick() {
    const QDate d = EDatum->date();
    // downloaded matchdays are named after their Saturday
    const QString vorschlag =
        SpielPfad() + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".sptag");
    // The dialog starts at the current file or, for a new matchday, in SpielPfad() with the date
    // as ddMMyyyy plus .sptag.
    QString datei = dialoge_.dateiSpeichern(this, QStringLiteral("Spieltag speichern unter"),
                                            pfad_.isEmpty() ? vorschlag : pfad_, Filter,
                                            QStringLiteral("sptag"));
    if (datei.isEmpty()) return false;
    // A name typed without a suffix gets .sptag, so "woche" is saved as "woche.sptag"; a name with
    // another suffix keeps it.
    if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".sptag");
    return speichernNach(datei);
}

bool TFSpieltagEdit::ueberschreibenErlaubt(const QString& pfad) {
    // only the file this window holds: another one was chosen in the dialog
    if (pfad != pfad_) return true;
    std::optional<QByteArray> jetzt;
    try {
        jetzt = dateiBytesLesen(pfad);
    } catch (const DateiFehler&) {
        return true; // the write reports what is wrong with the file
    }
    // No bytes, or the same bytes as last read or written here, mean no change from elsewhere;
    // only different bytes bring the question.
    if (!jetzt || *jetzt == dateiStand_) return true;
    return dialoge_.frageJaNein(
               this, QStringLiteral("Die Datei \"%1\" wurde geändert, seit dieses Fenster sie "
                                    "gelesen oder gespeichert hat, etwa durch \"Spieltag "
                                    "speichern\" im Hauptfenster.\n"
                                    "Soll sie trotzdem überschrieben werden?")
                         .arg(pfad)) == Dialoge::Ja;
}

bool TFSpieltagEdit::speichernNach(const QString& pfad) {
    // The record is built first, so invalid input is refused before any question about overwriting
    // and before the file is touched.
    SpieltagOderFehler s = spieltagBauen(eingabe(), basis_);
    if (!s) {
        dialoge_.fehler(this, qs(s.fehler));
        return false;
    }
    if (!ueberschreibenErlaubt(pfad)) return false;
    const std::vector<std::uint8_t> bytes = spieltagZuBytes(*s.spieltag);
    try {
        dateiSicherSchreiben(pfad, bytes);
    } catch (const DateiFehler& f) {
        dialoge_.fehler(this, QString::fromStdString(f.what()));
        return false;
    }
    // Keeping exactly the written bytes lets the next save to this path tell its own write from a
    // change made elsewhere.
    dateiStand_ = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
    // The saved record becomes the base of the next save, and the path the window's file.
    basis_ = std::move(*s.spieltag);
    pfad_ = pfad;
    markieren(false);
    return true;
}

void TFSpieltagEdit::BUebernehmenClick() {
    // Without a callback the button does nothing.
    if (!uebernehmen_) return;
    // Handing over needs a file on disk matching the table: unsaved or fileless input is saved
    // first, and a refused or cancelled save stops here.
    if ((geaendert_ || pfad_.isEmpty()) && !BSpeichernClick()) return;
    uebernehmen_(pfad_);
}

void TFSpieltagEdit::closeEvent(QCloseEvent* ereignis) {
    if (!aenderungenKlaeren()) {
        // Ignoring the event keeps the window open when the user cancels or the save fails.
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}

} // namespace ombrelo
