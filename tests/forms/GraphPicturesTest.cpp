// SPDX-License-Identifier: GPL-3.0-or-later
// The example graphs of the help pages, drawn by the graph panel of a main panel and checked for
// what a person looks for in them. With PENTRO_HELP_PICTURES set to a folder, each picture is
// also written there as PNG (the help pages' pictures are made this way).
#include "forms/graph/Pv_Graph.h"
#include "forms/graph/Pv_gropt.h"
#include "forms/graph/Pv_inbx4.h"
#include "graph/GraphColours.h"
#include "platform/Fonts.h"
#include "session/GraphCommands.h"
#include "support/PanelFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <random>

namespace pentro {

using testing::ModalDriver;
using testing::PanelFixture;

namespace {

// The folder of the help pictures, empty when they are not wanted.
QString PictureFolder() {
  return qEnvironmentVariable("PENTRO_HELP_PICTURES");
}

// Does nothing when no folder is set, so the checks run the same either way. The folder has to
// exist already, since saving an image does not create it. A failed save marks the running test as
// failed but returns only from this helper, so the caller carries on.
void Keep(const QImage& image, const char* name) {
  const QString folder = PictureFolder();
  if (folder.isEmpty()) return;
  QVERIFY(image.save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG"));
}

void Keep(QWidget* widget, const char* name) {
  Keep(widget->grab().toImage(), name);
}

}  // namespace

// The checks read the list of drawing operations the graph panel records, not the finished image,
// so they can ask for a kind and a colour of operation. Each test gets a fresh fixture and graph
// panel from init, and nothing plotted in one test reaches the next.
class GraphPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(fonts_.FontsLoaded()); }
  void init() {
    p_ = std::make_unique<PanelFixture>(PanelLayout::Advanced);
    graph_ = std::make_unique<TGraphPanel>(p_->session, p_->dialogs, p_->events, p_->panel);
    graph_->Install();
  }
  void cleanup() {
    // The graph panel was built on the fixture's session, dialogs, events and panel, so it has to
    // go before them.
    graph_.reset();
    p_.reset();
  }

  void SineOverMinusTenToTen() {
    Plot("sin t", {"-10", "10", "-1.5", "1.5"});
    const TGraphContext& c = Context();
    // The curve reaches both extremes: rows near y = 1 and y = -1 hold curve pixels.
    const Rgb curve = GraphColourRgb(kFirstCurveColour, false);
    // Rows grow downwards, so the row of y = 1 is the smaller number. A segment counts as high
    // when its upper end comes within one pixel of that row or lies above it, and as low by the
    // mirrored test.
    const int top = Row(1);
    const int bottom = Row(-1);
    bool high = false;
    bool low = false;
    for (const CanvasOp& op : graph_->Recorder().Ops()) {
      if (op.kind != CanvasOp::Kind::Line || op.colour != curve) continue;
      high = high || std::min(op.y0, op.y1) <= top + 1;
      low = low || std::max(op.y0, op.y1) >= bottom - 1;
    }
    QVERIFY(high && low);
    QCOMPARE(c.Range.XMin, -10.0L);
    Keep(graph_.get(), "graph_sine.png");
    Keep(&p_->panel, "graph_panel.png");
  }

  void ReciprocalOverMinusOneToOneHasNoLineAcrossThePole() {
    Plot("1/t", {"-1", "1", "-10", "10"});
    const int pole = Column(0);
    const Rgb curve = GraphColourRgb(kFirstCurveColour, false);
    int left = 0;
    int right = 0;
    for (const CanvasOp& op : graph_->Recorder().Ops()) {
      if (op.kind != CanvasOp::Kind::Line || op.colour != curve) continue;
      // Both comparisons are strict, so a segment may end on the pole's own column; only one with
      // ends on opposite sides fails.
      QVERIFY2(!(std::min(op.x0, op.x1) < pole && std::max(op.x0, op.x1) > pole),
               "a segment crosses the pole");
      if (op.x1 < pole) ++left;
      if (op.x0 > pole) ++right;
    }
    // Without this count an empty graph would pass, as it has no segment that could cross the
    // pole. Segments touching the pole's column may count for neither side.
    QVERIFY(left > 5 && right > 5);
    Keep(graph_.get(), "graph_reciprocal.png");
  }

  void ThreeThousandDataPointsAreSinglePixels() {
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XY);
    data.SetPointCount(3000);
    // The fixed seed gives the same picture on each run with the same standard library.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.15);
    // Points are numbered from 1, so x runs from 10/3000 up to exactly 10.
    for (int i = 1; i <= 3000; ++i) {
      const double x = 10.0 * i / 3000;
      data.PutPoint(i, x, std::sin(x) * std::exp(-x / 6) + noise(random));
    }
    emit p_->events.bufferChanged();
    // The driver has to be in place before the call that opens the box.
    ModalDriver range({{"fill the range box and confirm it", [](QWidget* modal) {
                          auto* box = qobject_cast<TInBox4*>(modal);
                          box->FindButton()->click();
                          box->RoundButton()->click();
                          box->OkButton()->click();
                        }}});
    p_->panel.Guard([&] { graph_->RegresDegree(0); });
    QVERIFY(range.Finished());
    int pixels = 0;
    for (const CanvasOp& op : graph_->Recorder().Ops())
      if (op.kind == CanvasOp::Kind::Pixel && op.colour == GraphColourRgb(kPointColour, false))
        ++pixels;
    // Operations are counted, not lit pixels, so two points landing on the same spot still count
    // as two.
    QCOMPARE(pixels, 3000);
    Keep(graph_.get(), "graph_data.png");
  }

  void AHistogramOfNormalValues() {
    TDataBuffer& data = p_->session.Engines().Data();
    data.SetBufferMode(BufferMode::XOnly);
    data.SetPointCount(1000);
    std::mt19937 random(11);
    std::normal_distribution<double> normal(50, 12);
    for (int i = 1; i <= 1000; ++i)
      data.PutPoint(i, normal(random), 0);
    // With mean 50 and deviation 12, the limits 0 and 100 lie more than four deviations out, so
    // hardly a value falls outside.
    const THistogram h = DrawBufferHistogram(graph_->Document(), data, 0, 100, 20);
    graph_->ShowCanvas(true);
    int bars = 0;
    for (const CanvasOp& op : graph_->Recorder().Ops())
      if (op.kind == CanvasOp::Kind::Frame && op.colour == GraphColourRgb(kFirstCurveColour, false))
        ++bars;
    // Every bin gets its outline, an empty one too.
    QCOMPARE(bars, h.Bins);
    QVERIFY(Context().Range.YMax >= *std::max_element(h.Count.begin(), h.Count.end()));
    Keep(graph_.get(), "graph_histogram.png");
  }

  void ALogLogPlotIsAStraightLine() {
    // The limits fit the curve from corner to corner: 0.1 squared is 0.01 and 100 squared is
    // 10000.
    Plot("t^2", {"0.1", "100", "0.01", "10000"}, true, true);
    const TGraphContext& c = Context();
    QVERIFY(c.Range.LogX && c.Range.LogY);
    // On a logarithmic axis the range holds the base-ten logarithm of the limit, so 0.1 becomes
    // -1.
    QCOMPARE(c.Range.XMin, -1.0L);
    // Decade labels on both axes.
    QStringList labels;
    for (const CanvasOp& op : graph_->Recorder().Ops())
      if (op.kind == CanvasOp::Kind::Text) labels << QString::fromStdString(op.text);
    // The order counts too: seven labels for y from 0.01 to 10000, then four for x from 0.1 to
    // 100. Any further text on the graph would fail the comparison.
    QCOMPARE(labels,
             (QStringList{".01", ".1", "1", "10", "100", "1000", "1E4", ".1", "1", "10", "100"}));
    Keep(graph_.get(), "graph_loglog.png");
  }

  void TheDialogsOfTheGraph() {
    // Plot is not used here because it confirms the box and then expects a graph.
    ModalDriver range({{"look at the range box and cancel it", [](QWidget* modal) {
                          auto* box = qobject_cast<TInBox4*>(modal);
                          QTest::keyClicks(box->Field(0), QStringLiteral("-10"));
                          QTest::keyClicks(box->Field(1), QStringLiteral("10"));
                          QTest::keyClicks(box->Field(2), QStringLiteral("-1.5"));
                          QTest::keyClicks(box->Field(3), QStringLiteral("1.5"));
                          Keep(box, "graph_range.png");
                          box->CancelButton()->click();
                        }}});
    p_->Line()->setText(QStringLiteral("sin t"));
    p_->Click("xPlot");
    QVERIFY(range.Finished());
    ModalDriver options({{"look at the options and cancel them", [](QWidget* modal) {
                            Keep(modal, "graph_options.png");
                            qobject_cast<TOptPanel*>(modal)->CancelButton()->click();
                          }}});
    p_->panel.MenuItem(PanelMenuItem::GraphOptions)->trigger();
    QVERIFY(options.Finished());
  }

 private:
  const TGraphContext& Context() const { return p_->session.Records().graph; }
  // Valid once a plot has set range and scale. With XMin -10, XScale 0.05 and Left 40, x = 0 gives
  // 200 + 40 = column 240. On a logarithmic axis x has to be passed as its logarithm.
  int Column(long double x) const {
    const TGraphContext& c = Context();
    return static_cast<int>(std::lround((x - c.Range.XMin) / c.XScale)) + c.Left;
  }
  // The difference is taken as YMin - y so that larger values move up from Bottom. With YMin -1.5,
  // YScale 0.01 and Bottom 300, y = 1 gives -250 + 300 = row 50.
  int Row(long double y) const {
    const TGraphContext& c = Context();
    return static_cast<int>(std::lround((c.Range.YMin - y) / c.YScale)) + c.Bottom;
  }
  // The limits are four texts in the order lowest x, highest x, lowest y, highest y. A failed
  // check in here ends only this helper, not the test that called it.
  void Plot(const char* line, const QStringList& limits, bool logX = false, bool logY = false) {
    p_->Line()->setText(QString::fromLatin1(line));
    ModalDriver range({{"fill the range box and confirm it", [&](QWidget* modal) {
                          auto* box = qobject_cast<TInBox4*>(modal);
                          for (int i = 0; i < 4; ++i)
                            QTest::keyClicks(box->Field(i), limits[i]);
                          box->LogXBox()->setChecked(logX);
                          box->LogYBox()->setChecked(logY);
                          box->OkButton()->click();
                        }}});
    p_->Click("xPlot");
    QVERIFY(range.Finished());
    QVERIFY(p_->session.Settings().GraphPresent);
  }

  FontRegistry fonts_;
  // Members are destroyed in reverse order, so keeping the fixture above the graph panel preserves
  // the order used in cleanup.
  std::unique_ptr<PanelFixture> p_;
  std::unique_ptr<TGraphPanel> graph_;
};

}  // namespace pentro

// The macro creates the application object before the test object, so the font registry member is
// constructed with an application already running.
QTEST_MAIN(pentro::GraphPicturesTest)
#include "GraphPicturesTest.moc"
