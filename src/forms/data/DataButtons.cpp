// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/data/DataButtons.h"

#include "forms/CommonDialogs.h"
#include "forms/PanelHooks.h"
#include "forms/SessionEvents.h"
#include "forms/kit/BusyScope.h"
#include "platform/Sound.h"
#include "session/Session.h"
#include "session/StatCommands.h"

namespace pentro {

namespace {

// Fewest points of the sample parameters and of a histogram or a regression.
constexpr int kParameterPoints = 2;
constexpr int kHistogramPoints = 3;

}  // namespace

// The connected events all end in UpdateDataButtons, which works out every button afresh from the
// buffer and the settings. dataEdited is the one that passes true and so may turn the parameters
// stale. The call at the end gives the buttons their first state before any event arrives.
TDataButtons::TDataButtons(Session& session, CommonDialogs& dialogs, SessionEvents& events,
                           PanelHooks& hooks, QObject* parent)
    : QObject(parent), session_(session), dialogs_(dialogs), events_(events), hooks_(hooks) {
  hooks_.SetOperationCommand(PanelOperation::Param, [this] { xParaClick(); });
  hooks_.SetOperationCaption(PanelOperation::Param, QStringLiteral("Param"),
                             tr("Compute Sample Parameters"));
  connect(&events_, &SessionEvents::dataEdited, this, [this] { UpdateDataButtons(true); });
  connect(&events_, &SessionEvents::bufferChanged, this, [this] { UpdateDataButtons(false); });
  connect(&events_, &SessionEvents::panelRefreshed, this, [this] { UpdateDataButtons(false); });
  // Parameters made current by any command (Param, Histog, Regres) leave nothing for Param.
  connect(&events_, &SessionEvents::parametersChanged, this, [this] { UpdateDataButtons(false); });
  connect(&events_, &SessionEvents::graphShown, this, [this](bool shown) {
    graphShown_ = shown;
    UpdateDataButtons(false);
  });
  UpdateDataButtons(false);
}

// The inner block ends the busy indicator before the sound and the signal. If the computation
// throws, the lines after it are skipped and ParamsCurrent keeps its value.
void TDataButtons::xParaClick() {
  {
    const BusyScope busy(dialogs_.busyBee);
    ApplySampleParameters(session_.Engines().Data(), session_.Calc().State());
  }
  // Set before the signal, because this object's own slot reads it during the emit to disable
  // Param.
  session_.Settings().ParamsCurrent = true;
  PlaySound(Sound::Done);
  emit events_.parametersChanged(true);
}

void TDataButtons::UpdateDataButtons(bool staleSums) {
  const TDataBuffer& data = session_.Engines().Data();
  TPanelState& settings = session_.Settings();
  const int count = data.Count();
  const bool xy = data.IsXY();
  hooks_.SetOperationCaption(PanelOperation::Histog,
                             xy ? QStringLiteral("Regres") : QStringLiteral("Histog"),
                             xy ? tr("Polynomial Regression") : tr("Draw Histogram"));
  hooks_.SetOperationCaption(
      PanelOperation::Eval, QStringLiteral("Eval"),
      xy ? tr("Compute X or Y Data in Buffer as f(t)") : tr("Compute X Data in Buffer as f(t)"));
  if (staleSums && !data.SumsValid() && settings.ParamsCurrent) {
    // The flag falls before the emit: the signal calls UpdateDataButtons(false) again from within,
    // which then sees the new state and emits nothing more.
    settings.ParamsCurrent = false;
    emit events_.parametersChanged(false);
  }
  const bool free = !graphShown_;
  hooks_.EnableOperation(PanelOperation::Data, free);
  hooks_.EnableOperation(PanelOperation::Eval, free && count > 0);
  // With two points Param can be enabled while Histog stays off until the third.
  hooks_.EnableOperation(PanelOperation::Histog, free && count >= kHistogramPoints);
  hooks_.EnableOperation(PanelOperation::Param,
                         free && !settings.ParamsCurrent && count >= kParameterPoints);
}

}  // namespace pentro
