// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the program's metadata and README on the offscreen platform: the main
// panel with a graph, the data editor and the linear algebra panel, each saved as NAME-SCALE.png
// in the folder given (the scale is QT_SCALE_FACTOR's, 1 unless set).
#include "forms/data/DataButtons.h"
#include "forms/data/Pv_dated.h"
#include "forms/graph/Pv_Graph.h"
#include "forms/graph/Pv_inbx4.h"
#include "forms/linalg/Pv_LinOp.h"
#include "platform/Fonts.h"
#include "stats/DataBuffer.h"
#include "support/ModalDriver.h"
#include "support/PanelFixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

// Lets the windows lay themselves out and paint.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget& window, const QString& folder, const char* name) {
  Settle();
  const int scale = static_cast<int>(std::lround(window.devicePixelRatioF()));
  const QString path = folder + QStringLiteral("/%1-%2.png").arg(QLatin1String(name)).arg(scale);
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: screenshots FOLDER\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  pentro::FontRegistry fonts;
  pentro::testing::PanelFixture p(pentro::PanelLayout::Advanced);
  pentro::TGraphPanel graph(p.session, p.dialogs, p.events, p.panel);
  graph.Install();
  pentro::TDataButtons buttons(p.session, p.dialogs, p.events, p.panel);
  p.dialogs.busyBee.SetPollInterval(0);
  pentro::TDataEdit editor(p.session, p.dialogs, p.events, p.panel);
  pentro::TLinOps linear(p.session, p.dialogs, p.events, p.panel);

  // The graph of a damped wave; the range box is filled when it opens (a window that no step
  // expects is closed by the fallback driver of the test support).
  p.Line()->setText(QStringLiteral("exp(-t/8)*sin t"));
  {
    pentro::testing::ModalDriver range({{"fill the range box", [](QWidget* modal) {
                                           auto* box = qobject_cast<pentro::TInBox4*>(modal);
                                           if (box == nullptr) return;
                                           const char* values[] = {"0", "20", "-1.2", "1.2"};
                                           for (int i = 0; i < 4; ++i) {
                                             box->Field(i)->selectAll();
                                             QTest::keyClicks(box->Field(i),
                                                              QString::fromLatin1(values[i]));
                                           }
                                           box->OkButton()->click();
                                         }}});
    p.Click("xPlot");
  }
  if (!graph.isVisible()) {
    std::fprintf(stderr, "screenshots: the graph was not drawn (%s)\n",
                 qPrintable(p.dialogs.errBox.Text()));
    return 1;
  }
  bool ok = Save(p.panel, folder, "main");

  pentro::TDataBuffer& data = p.session.Engines().Data();
  data.EmptyBuffer();
  data.SetBufferMode(pentro::BufferMode::XY);
  data.SetPointCount(8);
  for (int i = 0; i < 8; ++i)
    data.PutPoint(i + 1, i + 1, 1.5L * (i + 1) + std::sin(static_cast<double>(i)));
  emit p.events.bufferChanged();
  editor.ShowEditor();
  ok = Save(editor, folder, "data") && ok;
  editor.hide();

  pentro::LinearAlgebra& lin = p.session.Engines().Linear();
  lin.Matrix(pentro::LinObject::A).Set(1, 1, 2);
  lin.Matrix(pentro::LinObject::A).Set(2, 2, 3);
  lin.Matrix(pentro::LinObject::A).Set(1, 2, -1);
  linear.ShowPanel();
  ok = Save(linear, folder, "linalg") && ok;
  return ok ? 0 : 1;
}
