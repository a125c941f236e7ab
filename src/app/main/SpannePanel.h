#pragma once
// "Quotenfaktor-Spanne": the laughing face, the smallest factor, the gauge
// with the current factor, the largest factor and the sad face.

#include "evaluate/Quotenfaktor.h"

#include <QFrame>

class QLabel;
class QProgressBar;

namespace ombrelo {

class SpannePanel : public QFrame {
    Q_OBJECT
public:
    explicit SpannePanel(QWidget* eltern = nullptr);
    // the gauge's range follows only when mitBereich
    void zeigen(const QuotenSpanne& s, bool mitBereich);

private:
    QLabel* LLach = nullptr;
    QLabel* LTrau = nullptr;
    QProgressBar* Gauge1 = nullptr;
};

} // namespace ombrelo
