// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace pentro {

class PanelHooks;
class Session;
class SessionEvents;
struct CommonDialogs;

// The statistics buttons of the main panel: the Param command, and the states, captions and
// hints of Param, Histog (Regres in X-Y mode), Eval and Data, which follow the data buffer and
// are all disabled while the graph canvas is shown.
class TDataButtons : public QObject {
  Q_OBJECT

 public:
  // Installs the Param command and shows the buttons as the buffer is.
  TDataButtons(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
               QObject* parent = nullptr);

  // Param: the sample parameters into nn .. cv with the busy indicator; then the "done" sound
  // and the Param page in front. An error (bad points, too few) leaves the variables as they
  // were and passes on to the panel's error box.
  void xParaClick();
  // Sets the buttons' states, captions and hints from the buffer; after a change of the points
  // (staleSums) parameters of sums no longer valid turn stale.
  void UpdateDataButtons(bool staleSums);

 private:
  Session& session_;
  CommonDialogs& dialogs_;
  SessionEvents& events_;
  PanelHooks& hooks_;
  bool graphShown_ = false;
};

}  // namespace pentro
