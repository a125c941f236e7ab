#pragma once
// A picture window: one screenshot, which can be saved as JPEG (or PNG) or
// copied to the clipboard. One window per screenshot, freed when closed;
// their names count on through the run: FAbbild1, FAbbild2, ...

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QSlider;

namespace ombrelo {

class Dialoge;

// the picture windows created since program start
int abbildAnzahl();

class TFAbbild : public QWidget {
    Q_OBJECT
public:
    // mitQualitaet: the quality slider and the position and help buttons
    TFAbbild(Dialoge& dialoge, const QImage& bild, const QString& caption, bool mitQualitaet,
             QWidget* eltern = nullptr);

    const QImage& bild() const { return bild_; }

    void BSaveClick();
    void BSavePngClick();
    void BCopyClick();

    // Where the save dialog starts: the stored folder while it exists, else
    // the screenshot folder (created when missing).
    static QString startOrdner();

private:
    // asks, encodes, writes; true when the file was written
    bool speichern(const QString& titel, const QString& filter, const QString& endung,
                   const std::function<QByteArray()>& kodieren);

    Dialoge& dialoge_;
    QImage bild_;
    QLabel* Image1 = nullptr;
    QSlider* Slider1 = nullptr;
};

} // namespace ombrelo
