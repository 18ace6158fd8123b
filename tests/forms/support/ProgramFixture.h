// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/CommonDialogs.h"
#include "forms/ProgramWindows.h"
#include "forms/Pv_about.h"
#include "forms/SessionEvents.h"
#include "forms/panel/Pv_Main.h"
#include "session/Session.h"

namespace pentro::testing {

// The program's windows on one session, as the program makes them.
struct ProgramFixture {
  TAboutBox about;
  CommonDialogs dialogs{about};
  Session session;
  SessionEvents events;
  TCalPanel panel{session, events, dialogs};
  TProgramWindows windows{session, dialogs, events, panel};
};

}  // namespace pentro::testing
