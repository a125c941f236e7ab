#include "TestDialoge.h"

namespace ombrelo {

Dialoge::Knopf TestDialoge::meldung(QWidget*, Symbol symbol, const QString& titel,
                                    const QString& text, Knoepfe knoepfe) {
    gefragt_.append({symbol, titel, text, knoepfe});
    if (!antworten_.isEmpty()) return antworten_.dequeue();
    // unanswered: the harmless way out
    if (knoepfe & Ok) return Ok;
    if (knoepfe & Abbrechen) return Abbrechen;
    return Nein;
}

QString TestDialoge::dateiOeffnen(QWidget*, const QString& titel, const QString&, const QString&) {
    gefragt_.append({Symbol::Frage, titel, QString(), Kein});
    return dateien_.isEmpty() ? QString() : dateien_.dequeue();
}

QString TestDialoge::dateiSpeichern(QWidget*, const QString& titel, const QString&, const QString&,
                                    const QString&) {
    gefragt_.append({Symbol::Frage, titel, QString(), Kein});
    return dateien_.isEmpty() ? QString() : dateien_.dequeue();
}

} // namespace ombrelo
