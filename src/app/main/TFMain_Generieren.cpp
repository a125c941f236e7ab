// "Tippreihen generieren", the full system, and the finishing steps that
// every producer of rows for the main table runs.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Tabellen.h"
#include "app/common/Text.h"
#include "app/common/ZuHoch.h"
#include "generate/Generator.h"
#include "generate/Vollsystem.h"
#include "model/Zelltext.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace ombrelo {

bool TFMain::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == EEAnz && ereignis->type() == QEvent::KeyPress)
        return EEAnzKeyPress(static_cast<QKeyEvent*>(ereignis));
    if (objekt == G1 && ereignis->type() == QEvent::Resize) zuHochAnpassen(Pzuviel, G1);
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
    // focus moves on; the field keeps its number
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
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
    const TSlider werte = lauf_.sliderWerte();
    if (const std::string fehler = generatorFehler(werte, a); !fehler.empty()) {
        dialoge_.fehler(this, qs(fehler));
        return;
    }
    const GeneratorPlan plan = generatorPlanen(werte, a);
    Struktur lage = plan.lage;
    lauf_.lageSetzen(LageSlider, lage);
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
    lauf_.reihenSetzen(lauf.reihen, Lauf::Herkunft::Generator, {});
}

std::optional<SystemStruktur> TFMain::systemStrukturAufnehmen() {
    const TSlider werte = lauf_.sliderWerte();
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
    std::vector<TErg> alle;
    const std::vector<Tippreihe> reihen = VollsystemEntwickeln(s, alle);
    lauf_.vollsystemSetzen(reihen, std::move(alle), s.N);
}

} // namespace ombrelo
