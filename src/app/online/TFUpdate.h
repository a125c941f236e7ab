#pragma once
// "FUpdate": compares the installed version with the one the download server
// names, fetches the new package into the data folder and hands it to the
// desktop's package installer. Shows the news page of the server. Created on
// first use and hidden, not destroyed, when closed.

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace ombrelo {

class Abruf;
class Dialoge;

class TFUpdate : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Name = "FUpdate";

    explicit TFUpdate(Dialoge& dialoge, QWidget* eltern = nullptr);
    ~TFUpdate() override;

    // The one contact with the main window: its normal close (with its
    // questions), offered after the package was handed over. Set by the
    // launcher.
    void setzeBeenden(std::function<void()> beenden) { beenden_ = std::move(beenden); }
    // seams for tests: the connection state and the desktop's "open"
    void setzeVerbindung(std::function<bool()> verbunden) { verbunden_ = std::move(verbunden); }
    void setzeOeffnen(std::function<bool(const QUrl&)> oeffnen) { oeffnen_ = std::move(oeffnen); }
    Abruf& abruf() { return *abruf_; }

    void BPruefenClick();
    void BDownClick();
    void BInstClick();
    void BNeuesClick();
    void Image5Click();

    QPushButton* BPruefen = nullptr;
    QLabel* PAkt = nullptr;
    QLabel* POnl = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* PDown = nullptr;
    QPushButton* BDown = nullptr;
    QFrame* PInst = nullptr;
    QPushButton* BInst = nullptr;
    QPushButton* BNeues = nullptr;
    QToolButton* Image5 = nullptr;
    QTextBrowser* Browser1 = nullptr;

private:
    void linkOeffnen(const QUrl& url);
    void beschaeftigt(bool ja);

    Dialoge& dialoge_;
    Abruf* abruf_;
    std::function<void()> beenden_;
    std::function<bool()> verbunden_;
    std::function<bool(const QUrl&)> oeffnen_;
};

} // namespace ombrelo
