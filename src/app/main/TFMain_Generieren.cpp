// "Tippreihen generieren", the full system, and the finishing steps that
// every producer of rows for the main table runs.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/ReihenModell.h"
#include "app/common/Tabellen.h"
#include "app/common/Text.h"
#include "generate/Generator.h"
#include "generate/Vollsystem.h"
#include "model/Zelltext.h"
#include "rows/Restarbeiten.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace ombrelo {

bool TFMain::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == EEAnz && ereignis->type() == QEvent::KeyPress)
        return EEAnzKeyPress(static_cast<QKeyEvent*>(ereignis));
    return QMainWindow::eventFilter(objekt, ereignis);
}

// True drops the key. Enter runs the command; digits and backspace pass, and so
// do keys that type nothing (cursor keys, Delete, Ctrl shortcuts; the validator
// keeps pasted text to digits); every other character is dropped.
bool TFMain::EEAnzKeyPress(QKeyEvent* taste) {
    switch (taste->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ausfuehren([this] { BGenerierClick(); });
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = taste->text();
    if (text.isEmpty() || (taste->modifiers() & Qt::ControlModifier)) return false;
    return !(text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'));
}

// The wanted count. An empty edit is no number: the error box says so and
// nothing changes.
int TFMain::anzahlLesen() const {
    const std::string text = EEAnz->text().toStdString();
    if (trimmen(text).empty()) throw KonvertierFehler("'' ist kein gültiger Ganzzahlwert.");
    return StrInInteger(text);
}

void TFMain::BGenerierClick() {
    const int a = anzahlLesen();
    const TSlider werte = lauf_.slider.werte();
    if (const std::string fehler = generatorFehler(werte, a); !fehler.empty()) {
        dialoge_.fehler(this, qs(fehler));
        return;
    }
    const GeneratorPlan plan = generatorPlanen(werte, a);
    lauf_.lagen[LageSlider] = plan.lage;
    if (plan.uebergabe != Uebergabe::Keine) {
        BVollClick();
        dialoge_.information(this, qs(uebergabeMeldung(plan.uebergabe)));
        return;
    }
    if (!plan.warnung.empty()) dialoge_.information(this, qs(plan.warnung));

    GeneratorLauf lauf;
    {
        WarteCursor warten;
        lauf = generatorAusfuehren(plan, lauf_.zufall);
    }
    if (const std::string t = trickserMeldung(lauf.doppanz); !t.empty())
        dialoge_.information(this, qs(t));

    WarteCursor warten;
    const int n = static_cast<int>(lauf.reihen.size());
    reihenInG1(lauf.reihen);
    Restarbeiten(n);
}

std::optional<SystemStruktur> TFMain::systemStrukturAufnehmen() {
    const TSlider werte = lauf_.slider.werte();
    // a game without any sign would give no rows at all
    if (const std::string fehler = generatorFehler(werte, 1); !fehler.empty()) {
        dialoge_.fehler(this, qs(fehler));
        return std::nullopt;
    }
    return StrukturAufnehmen(werte, cbOriginal->isChecked(), lauf_.zufall);
}

void TFMain::BVollClick() {
    const std::optional<SystemStruktur> struktur = systemStrukturAufnehmen();
    if (!struktur) return;
    const SystemStruktur& s = *struktur;
    WarteCursor warten;
    const std::vector<Tippreihe> reihen = VollsystemEntwickeln(s, lauf_.Alle13er);
    const bool zuViel = s.N >= TabellenGrenze;
    if (!zuViel) {
        reihenInG1(reihen);
        if (lauf_.mitSpieltag) quotenfaktorenSchreiben();
        tabellenStruktur();
        RestarbeitenA(true);
    }
    Pzuviel->setVisible(zuViel);
    LReihen->setText(QString::number(s.N));
    LDatei->setText(QStringLiteral("Voll-System"));
}

void TFMain::reihenInG1(const std::vector<Tippreihe>& reihen) {
    g1Modell_->aendern([&](ReihenTabelle& t) { t.setzeReihen(reihen); });
}

void TFMain::Restarbeiten(int n) {
    bool zeichen = false;
    g1Modell_->aendern(
        [&](ReihenTabelle& t) { zeichen = restarbeitenZaehlen(t, n, lauf_.anz102Real); });
    if (!zeichen) return;
    verteilungZeigen(lauf_.anz102Real);
    if (lauf_.mitSpieltag) quotenfaktorenSchreiben();
    lauf_.TippM.clear();
    rangGitterLeeren(GRi);
    rangGitterLeeren(GCha);
    tabellenStruktur();
    LReihen->setText(zahlText(n));
    LDatei->clear();
    // the table shows its rows again, so the note about a system held only in
    // memory no longer describes it
    Pzuviel->hide();
}

void TFMain::RestarbeitenA(bool mitAuswertung) {
    TippMfuellen(lauf_.G1, lauf_.TippM, lauf_.anz102Real);
    verteilungZeigen(lauf_.anz102Real);
    if (mitAuswertung) auswerten();
}

} // namespace ombrelo
