#pragma once
// The application object. Commands catch their own errors (see Befehl.h);
// this is the last net for an exception that escapes an event handler, so the
// program shows it and keeps running instead of ending.

#include <QApplication>
#include <QTranslator>

namespace ombrelo {

class Dialoge;

class Anwendung : public QApplication {
    Q_OBJECT
public:
    Anwendung(int& argc, char** argv);

    // Qt's own texts (standard buttons, file dialogs) in German; false when
    // the translation is not installed
    bool deutschLaden();
    void setzeDialoge(Dialoge* d) { dialoge_ = d; }
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

private:
    Dialoge* dialoge_ = nullptr;
    QTranslator qtDeutsch_;
};

} // namespace ombrelo
