// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the main panel's size: the yardstick of the start-up and exit times of
// the desktop program (scripts/startup-time.sh). It ends at Alt+F4 or Esc.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) close();
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  BareWindow window;
  window.resize(567, 275);
  window.show();
  return QApplication::exec();
}
