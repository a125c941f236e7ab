#pragma once
// The launchers of the download and update windows, and the one place where
// they reach the main window.

namespace ombrelo {

class Dialoge;
class TFMain;
class TFspTag;
class TFUpdate;

// "FspTag" as the program creates it at start-up: hidden until launched
TFspTag* spTagAnlegen(TFMain& fmain, Dialoge& dialoge);
// "Spieltag- Download...": shows FspTag (created when missing)
TFspTag* spTagStarten(TFMain& fmain, Dialoge& dialoge);
// "Gibt es Neues?...": shows FUpdate, created on first use
TFUpdate* updateStarten(TFMain& fmain, Dialoge& dialoge);
// the buttons "Spieltag- Download..." (BFSpTagVerw) and "Gibt es Neues?..."
// (bsSkinSpeedButton2) on the main window's tool bar
void onlineKnoepfeAnbringen(TFMain& fmain, Dialoge& dialoge);

} // namespace ombrelo
