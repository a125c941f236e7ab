// The end of the main window's creation and its close: the settings of the
// options file, the files it names, and the question for unsaved results.

#include "app/main/TFMain.h"

#include "app/common/DateiZugriff.h"
#include "app/common/Dialoge.h"
#include "app/common/Einstellungen.h"
#include "app/common/Text.h"
#include "app/main/ErgebnisLeiste.h"
#include "app/main/GeneratorBox.h"
#include "app/main/StrukturBox.h"
#include "app/main/SystemBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace ombrelo {

void TFMain::beimStart() {
    // Without an options file the controls keep their initial state, which
    // is not what the keys' defaults would give.
    const std::optional<OptionenDatei> datei = optionenLesen();
    const OptionenDatei* d = datei ? &*datei : nullptr;
    const MainEinstellungen e = mainEinstellungen(d);
    ergebnisLeiste_->setSofort(e.sofort);
    systemBox_->cbOriginal->setChecked(e.original);
    strukturBox_->setQuelle(e.struktur);
    RGforClick();
    generatorBox_->EEAnz->setText(qs(e.anzahl));
    const FensterPosition pos =
        d ? d->position(objectName().toStdString()) : positionStandard(objectName().toStdString());
    move(pos.links, pos.oben);
    if (!d) return;

    // In this order; a file that is gone by now, or that the reader would
    // refuse (a FIFO, a device, too large a text), is skipped without a word.
    const QString spieltag = qs(d->lese(Opt::StartSpieltag));
    const QString positionen = qs(d->lese(Opt::StartPositionen));
    const QString spielschein = qs(d->lese(Opt::StartSpielschein));
    if (dateiLesbar(spieltag, TSpieltagGroesse)) ausfuehren([&] { SpieltagEinlesen(spieltag); });
    if (dateiLesbar(positionen, TSliderGroesse))
        ausfuehren([&] { PositionenEinlesen(positionen); });
    if (dateiLesbar(spielschein)) ReihenDateiBeimStart(spielschein);
}

void TFMain::closeEvent(QCloseEvent* ereignis) {
    // "Abbrechen" keeps the window; so do results the user wants kept that
    // could not be written (the error was shown). "Nein" lets it go.
    if (!ergebnisseSichern()) {
        ereignis->ignore();
        return;
    }
    // a worker still making rows is stopped; its rows would go nowhere
    arbeitBeenden();
    ausfuehren([this] { einstellungenSchreiben(); });
    andereFensterSchliessen();
    ereignis->accept();
}

void TFMain::einstellungenSchreiben() {
    const MainEinstellungen e{generatorBox_->EEAnz->text().toStdString(),
                              systemBox_->cbOriginal->isChecked(), strukturQuelle(),
                              ergebnisLeiste_->sofort()};
    optionenAendern([&](OptionenDatei& d) { mainEinstellungenSchreiben(d, e); });
}

} // namespace ombrelo
