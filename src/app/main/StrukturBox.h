#pragma once
// "Tipp-Struktur für...": whether the display follows the sliders or the
// rows, and the bankers, two-ways, three-ways and full-system size it shows.

#include <QGroupBox>

class QButtonGroup;
class QLabel;

namespace ombrelo {

class StrukturBox : public QGroupBox {
    Q_OBJECT
public:
    explicit StrukturBox(QWidget* eltern = nullptr);

    // 0 "Slider", 1 "Tippreihen"
    int quelle() const;
    void setQuelle(int quelle);
    QButtonGroup* quellen() const { return RGfor; }

    void zeigen(int baenke, int zweiwege, int dreiwege);
    // no rows: nothing to describe
    void leeren();

Q_SIGNALS:
    // the user chose where the display's structure comes from
    void quelleGewaehlt();

private:
    QButtonGroup* RGfor = nullptr;
    QLabel* PB = nullptr;
    QLabel* PZW = nullptr;
    QLabel* PDW = nullptr;
    QLabel* PAnz = nullptr;
};

} // namespace ombrelo
