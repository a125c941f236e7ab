/*
 * Connects the download and update windows to the main window. It creates them as children of the
 * main window, hands them callbacks into it, and puts buttons on its tool bar that open them
 * through fensterStarten.
 */
#include "app/online/OnlineStarten.h"

#include "app/common/Starter.h"
#include "app/main/TFMain.h"
#include "app/online/TFUpdate.h"
#include "app/online/TFspTag.h"

#include <QToolBar>
#include <QToolButton>

namespace ombrelo {

TFspTag* spTagAnlegen(TFMain& fmain, Dialoge& dialoge) {
    // The lookup by object name reuses an existing download window instead of creating a second
    // one. The clock given to the window is the current local time.
    if (auto* f = fmain.findChild<TFspTag*>(QString::fromLatin1(TFspTag::Name))) return f;
    // a child window of the main window: it goes with it
    auto* f = new TFspTag(
        dialoge, [] { return QDateTime::currentDateTime(); }, &fmain);
    // a downloaded matchday is loaded as such, without evaluation and
    // without becoming the start-up matchday
    f->setzeEinlesen([&fmain](const QString& pfad) { return fmain.SpieltagEinlesen(pfad); });
    return f;
}

TFspTag* spTagStarten(TFMain& fmain, Dialoge& dialoge) {
    return fensterStarten<TFspTag>(QString::fromLatin1(TFspTag::Name),
                                   [&] { return spTagAnlegen(fmain, dialoge); });
}

TFUpdate* updateStarten(TFMain& fmain, Dialoge& dialoge) {
    return fensterStarten<TFUpdate>(QString::fromLatin1(TFUpdate::Name), [&] {
        auto* f = new TFUpdate(dialoge, &fmain);
        // the normal close, with the main window's questions
        f->setzeBeenden([&fmain] { fmain.close(); });
        return f;
    });
}

void onlineKnoepfeAnbringen(TFMain& fmain, Dialoge& dialoge) {
    // Without a tool bar named ToolBar1, no buttons are added.
    auto* leiste = fmain.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    if (!leiste) return;
    const auto knopf = [&](const char* name, const QString& text, auto starten) {
        // The button is created without a parent. addWidget puts it into the tool bar.
        auto* k = new QToolButton;
        k->setObjectName(QString::fromLatin1(name));
        k->setText(text);
        k->setToolTip(text);
        k->setAutoRaise(true);
        // fmain and dialoge are captured by reference, so both must outlive the buttons. The
        // starter function pointer is copied.
        QObject::connect(k, &QToolButton::clicked, &fmain,
                         [&fmain, &dialoge, starten] { starten(fmain, dialoge); });
        leiste->addWidget(k);
    };
    leiste->addSeparator();
    knopf("BFSpTagVerw", QStringLiteral("Spieltag- Download..."), &spTagStarten);
    knopf("bsSkinSpeedButton2", QStringLiteral("Gibt es Neues?..."), &updateStarten);
}
} // namespace ombrelo
