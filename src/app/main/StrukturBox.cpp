#include "app/main/StrukturBox.h"

#include "app/common/Text.h"
#include "model/Struktur.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace ombrelo {
namespace {

QLabel* wertFeld(const QString& name, int breite) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(breite);
    return l;
}

} // namespace

StrukturBox::StrukturBox(QWidget* eltern)
    : QGroupBox(QStringLiteral("Tipp-Struktur für..."), eltern) {
    setObjectName(QStringLiteral("GBStruktur"));
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(6, 4, 6, 6);
    gitter->setVerticalSpacing(3);

    auto* quelle = new QWidget;
    quelle->setObjectName(QStringLiteral("RGfor"));
    auto* h = new QHBoxLayout(quelle);
    h->setContentsMargins(0, 0, 0, 0);
    RGfor = new QButtonGroup(this);
    const char* punkte[] = {"Slider", "Tippreihen"};
    for (int i = 0; i < 2; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(punkte[i]));
        knopf->setObjectName(QStringLiteral("RGfor%1").arg(punkte[i]));
        RGfor->addButton(knopf, i);
        h->addWidget(knopf);
    }
    RGfor->button(0)->setChecked(true);
    connect(RGfor, &QButtonGroup::idClicked, this, &StrukturBox::quelleGewaehlt);
    gitter->addWidget(quelle, 0, 0, 1, 3);

    PB = wertFeld(QStringLiteral("PB"), 44);
    PZW = wertFeld(QStringLiteral("PZW"), 44);
    PDW = wertFeld(QStringLiteral("PDW"), 44);
    const char* koepfe[] = {"Bänke", "ZWe", "DWe"};
    QLabel* felder[] = {PB, PZW, PDW};
    for (int i = 0; i < 3; ++i) {
        auto* kopf = new QLabel(QString::fromUtf8(koepfe[i]));
        kopf->setAlignment(Qt::AlignCenter);
        gitter->addWidget(kopf, 1, i, Qt::AlignHCenter);
        gitter->addWidget(felder[i], 2, i, Qt::AlignHCenter);
    }
    auto* voll = new QHBoxLayout;
    voll->addWidget(new QLabel(QStringLiteral("Tippreihen im Vollsystem:")));
    PAnz = wertFeld(QStringLiteral("PAnz"), 70);
    voll->addWidget(PAnz);
    gitter->addLayout(voll, 3, 0, 1, 3);
}

int StrukturBox::quelle() const {
    return RGfor->checkedId() == 1 ? 1 : 0;
}

void StrukturBox::setQuelle(int quelle) {
    RGfor->button(quelle == 1 ? 1 : 0)->setChecked(true);
}

void StrukturBox::zeigen(int baenke, int zweiwege, int dreiwege) {
    PAnz->setText(zahlText(kombinationen(zweiwege, dreiwege)));
    PZW->setText(QString::number(zweiwege));
    PDW->setText(QString::number(dreiwege));
    PB->setText(QString::number(baenke));
}

void StrukturBox::leeren() {
    for (QLabel* l : {PB, PZW, PDW, PAnz})
        l->clear();
}

} // namespace ombrelo
