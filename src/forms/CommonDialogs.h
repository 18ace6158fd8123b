#pragma once

#include "forms/D_Alert.h"
#include "forms/D_BusBee.h"
#include "forms/D_Erdisp.h"
#include "forms/Pv_Settp.h"
#include "forms/Pv_inbox.h"

namespace pentro {

class TAboutBox;

// The dialogs that every window of the program shares, made once at start-up and hidden until
// they are needed.
struct CommonDialogs {
  // Makes the dialogs; the About box has been made before them, as splash window.
  explicit CommonDialogs(TAboutBox& about) : aboutBox(about) {}

  TErrBox errBox;
  TAlertBox alertBox;
  TSetPanel setPanel;
  TBusyBee busyBee{alertBox};
  TInBox inBox{errBox};
  TAboutBox& aboutBox;
};

}  // namespace pentro
