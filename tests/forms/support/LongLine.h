// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/TokenTable.h"
#include "support/PanelFixture.h"

#include <QString>

namespace pentro::testing {

// Defines twelve user functions ua ... ul, each calling the one before four times, through the
// panel's line, and returns an expression of millions of their calls: a line that lasts long
// however fast the machine, with no loop of a special function to poll.
inline QString DefineLongLine(PanelFixture& fixture) {
  CalcState& state = fixture.session.Calc().State();
  const QString names = QStringLiteral("abcdefghijkl");
  QString previous;
  for (int k = 0; k < 12; ++k) {
    const QString name = QStringLiteral("u") + names[k];
    state.SetUserFunctionName(tok::kFirstUser + k, name.toStdString());
    fixture.Line()->setText(previous.isEmpty()
                                ? QStringLiteral("t*t+1")
                                : QStringLiteral("%1(t)+%1(t+1)+%1(t+2)+%1(t+3)").arg(previous));
    fixture.panel.StoreEdit();
    state.DefineUserFunction(tok::kFirstUser + k);
    previous = name;
  }
  fixture.Line()->clear();
  return QStringLiteral("ul(1)+ul(2)+ul(3)+ul(4)");
}

}  // namespace pentro::testing
