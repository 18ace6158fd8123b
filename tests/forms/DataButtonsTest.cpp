// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/TokenTable.h"
#include "forms/Pv_VarBook.h"
#include "forms/data/DataButtons.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "support/PanelFixture.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace pentro {

using testing::ErrorShownBy;
using testing::PanelFixture;

namespace {

// The token whose value after Param is the number of points: 3 after Points(3). A new panel has it
// undefined, so IsDefined(kNn) tells whether a computation stored its results.
constexpr int kNn = tok::kFirstStat;

// The main panel with the statistics buttons, and stand-ins for the commands of Eval and
// Histog, which their windows install.
struct DataPanel {
  DataPanel() {
    fixture.panel.Settings().Warnings = false;
    fixture.panel.SetOperationCommand(PanelOperation::Eval, [] {});
    fixture.panel.SetOperationCommand(PanelOperation::Histog, [] {});
    fixture.panel.SetOperationCommand(PanelOperation::Data, [] {});
    buttons = std::make_unique<TDataButtons>(fixture.session, fixture.dialogs, fixture.events,
                                             fixture.panel);
  }
  QToolButton* Button(PanelOperation op) const {
    return fixture.panel.OperationButton(static_cast<int>(op));
  }
  TDataBuffer& Data() { return fixture.session.Engines().Data(); }
  // Fills the buffer with n good X-Y points and tells the windows, as an edit does.
  void Points(int n) {
    // The point count is set first, so that PutPoint has the places 1 to n to overwrite. For n = 0
    // the loop does nothing and the call leaves an empty buffer.
    Data().SetPointCount(n);
    for (int i = 1; i <= n; ++i)
      Data().PutPoint(i, i, 2 * i);
    // Writing to the buffer directly goes past the windows, so the signal has to follow the last
    // write; the buttons are then compared with the finished buffer.
    emit fixture.events.dataEdited();
  }

  // Declared before the buttons, which hold on to its session, dialogs, events and panel. Members
  // are destroyed in reverse order, so the buttons go first.
  PanelFixture fixture;
  std::unique_ptr<TDataButtons> buttons;
};

}  // namespace

// Checks that the statistics buttons of the main panel follow the data buffer, its mode and the
// graph canvas. Each test builds its own DataPanel, changes the buffer, emits the matching signal
// and then reads the state of the buttons. The signal is the link between the two: a write without
// it is not announced. Param is also clicked, once with good points and once with a bad one, to
// see what reaches the calculator state and the settings.
class DataButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }

  void TheButtonsFollowTheNumberOfPointsAndTheMode() {
    struct Case {
      int points;
      bool param;
      bool histog;
      bool eval;
    };
    // The rows give the thresholds: Eval needs one point, Param two and Histog three. They run in
    // ascending order on the same panel, so each row also checks the step from the row before.
    const Case cases[] = {
        {0, false, false, false},
        {1, false, false, true},
        {2, true, false, true},
        {3, true, true, true},
    };
    DataPanel p;
    for (const Case& c : cases) {
      p.Points(c.points);
      QCOMPARE(p.Button(PanelOperation::Param)->isEnabled(), c.param);
      QCOMPARE(p.Button(PanelOperation::Histog)->isEnabled(), c.histog);
      QCOMPARE(p.Button(PanelOperation::Eval)->isEnabled(), c.eval);
    }
    QCOMPARE(p.Button(PanelOperation::Histog)->text(), QStringLiteral("Regres"));
    QCOMPARE(p.Button(PanelOperation::Eval)->toolTip(),
             QStringLiteral("Compute X or Y Data in Buffer as f(t)"));
    // The three points stay; a change of mode alone has to turn the regression button into the
    // histogram button and drop Y from the hint of Eval.
    p.Data().SetBufferMode(BufferMode::XOnly);
    emit p.fixture.events.dataEdited();
    QCOMPARE(p.Button(PanelOperation::Histog)->text(), QStringLiteral("Histog"));
    QCOMPARE(p.Button(PanelOperation::Histog)->toolTip(), QStringLiteral("Draw Histogram"));
    QCOMPARE(p.Button(PanelOperation::Eval)->toolTip(),
             QStringLiteral("Compute X Data in Buffer as f(t)"));
  }

  void ParamComputesTheParametersShowsThemAndWaitsForAChange() {
    DataPanel p;
    p.Points(3);
    p.Button(PanelOperation::Param)->click();
    const CalcState& state = p.fixture.session.Calc().State();
    QVERIFY(state.IsDefined(kNn));
    QVERIFY(state.Value(kNn) == 3);
    QVERIFY(p.fixture.panel.Settings().ParamsCurrent);
    QVERIFY(!p.Button(PanelOperation::Param)->isEnabled());
    QCOMPARE(p.fixture.panel.VariableBook()->currentIndex(),
             static_cast<int>(VariableBookPage::Param));
    QCOMPARE(p.fixture.panel.VariableBook()->ParameterList()->count(), 12);
    // A change of the points makes them stale and Param available again.
    p.Data().PutPoint(2, 5, 5);
    emit p.fixture.events.dataEdited();
    QVERIFY(!p.fixture.panel.Settings().ParamsCurrent);
    QVERIFY(p.Button(PanelOperation::Param)->isEnabled());
  }

  void ParamOverBadPointsShowsTheErrorAndChangesNothing() {
    DataPanel p;
    p.Points(3);
    // One bad coordinate among three points is enough. The count still allows Param, so the click
    // goes through and the failure comes from the computation.
    p.Data().PutPoint(2, BadValue(), 1);
    emit p.fixture.events.dataEdited();
    const QString message =
        ErrorShownBy(p.fixture.dialogs.errBox, [&] { p.Button(PanelOperation::Param)->click(); });
    QCOMPARE(message, QStringLiteral("Bad points in buffer"));
    QVERIFY(!p.fixture.session.Calc().State().IsDefined(kNn));
    QVERIFY(!p.fixture.panel.Settings().ParamsCurrent);
    // The error leaves the computation early, and the busy indicator must be off again all the
    // same.
    QVERIFY(!p.fixture.dialogs.busyBee.Busy());
  }

  void TheGraphCanvasDisablesEveryStatisticsButton() {
    DataPanel p;
    // Five points satisfy the threshold of each button, so the canvas alone can be what disables
    // them, and hiding it must bring them all back.
    p.Points(5);
    emit p.fixture.events.graphShown(true);
    for (PanelOperation op : {PanelOperation::Data, PanelOperation::Param, PanelOperation::Histog,
                              PanelOperation::Eval})
      QVERIFY(!p.Button(op)->isEnabled());
    emit p.fixture.events.graphShown(false);
    for (PanelOperation op : {PanelOperation::Data, PanelOperation::Param, PanelOperation::Histog,
                              PanelOperation::Eval})
      QVERIFY(p.Button(op)->isEnabled());
  }

 private:
  SoundBank sounds_;
  FontRegistry fonts_;
};

}  // namespace pentro

QTEST_MAIN(pentro::DataButtonsTest)
#include "DataButtonsTest.moc"
