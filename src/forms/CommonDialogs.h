// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/D_Alert.h"
#include "forms/D_BusBee.h"
#include "forms/D_Erdisp.h"
#include "forms/FileChoice.h"
#include "forms/Pv_Settp.h"
#include "forms/Pv_inbox.h"

namespace pentro {

class TAboutBox;

// The dialogs that every window of the program shares, made once at start-up and hidden until
// they are needed. The file dialogs and the questions are reached through seams that a test can
// answer in place of the user: filePicker, and alertBox's answerer (AnswerQuestionsWith).
struct CommonDialogs {
  // Makes the dialogs; the About box has been made before them, as splash window.
  explicit CommonDialogs(TAboutBox& about) : aboutBox(about) {}

  TErrBox errBox;
  TAlertBox alertBox;
  TSetPanel setPanel;
  TBusyBee busyBee{alertBox};
  TInBox inBox{errBox};
  TAboutBox& aboutBox;
  // Picks the file names of the file commands: the program's own file dialog.
  DialogFilePicker filePicker = PickFile;

  // Lets answerer answer the alert box's questions; an empty one restores the box.
  void AnswerQuestionsWith(QuestionAnswerer answerer) { alertBox.AnswerWith(std::move(answerer)); }
};

}  // namespace pentro
