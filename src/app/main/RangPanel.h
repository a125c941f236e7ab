#pragma once
// The counts of the evaluation per rank: "Richtige I - IV:" and
// "Chancen I - IV:", each cell in the colour of its rank.

#include <QWidget>

#include <array>
#include <string>

class QTableWidget;

namespace ombrelo {

class RangPanel : public QWidget {
    Q_OBJECT
public:
    explicit RangPanel(QWidget* eltern = nullptr);
    // [1..4] ranks I..IV; empty texts empty the cells
    void zeigen(const std::array<std::string, 5>& richtige,
                const std::array<std::string, 5>& chancen);

private:
    QTableWidget* GRi = nullptr;
    QTableWidget* GCha = nullptr;
};

} // namespace ombrelo
