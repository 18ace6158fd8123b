// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/ConversionChoices.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace pentro {

class PanelHooks;
class Session;

// A confirmed choice of the conversion dialog: a category and two of its units, numbered as the
// unit table numbers them.
struct UnitChoice {
  int category = 1;
  int from = 1;
  int to = 1;
};

// The unit conversion dialog: a category and the units to convert the last result from and to.
// It remembers the category and, per category, the units of the last confirmed conversion for
// the run; a cancelled showing changes nothing of that, and the lists keep what they showed.
class TConvPanel : public QDialog {
  Q_OBJECT

 public:
  // The dialog, hidden; its command converts the session's last result and shows it through the
  // panel's hooks.
  TConvPanel(Session& session, PanelHooks& hooks, QWidget* parent = nullptr);

  // Shows the dialog modally (its lists filled at the first showing); the choice when the user
  // confirmed, which is then remembered; nothing when cancelled.
  std::optional<UnitChoice> Execute();
  // "Co&nvert" of the main panel: asks for the units, then converts the last result into the
  // variable stored last, shown with the "done" sound. Errors pass on to the caller.
  void xConvertClick();

  // The choices remembered for the run.
  const ConversionChoices& Choices() const { return choices_; }

  // --- Controls.
  QComboBox* CategoryBox() const { return xcoConv; }
  QComboBox* FromBox() const { return xcoFrom; }
  QComboBox* ToBox() const { return xcoTo; }
  QPushButton* OkButton() const { return xOK; }
  QPushButton* CancelButton() const { return xCancel; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Fills the category list and selects the current category.
  void Fill();
  // A category was selected: the unit lists get its units and its remembered positions.
  void xcoConvChange(int index);
  // "&OK" (tag 1) or "&Cancel" (tag 0).
  void xOKClick(int tag);

  Session& session_;
  PanelHooks& hooks_;
  ConversionChoices choices_;
  bool filled_ = false;
  QLabel* convLabel_;
  QLabel* fromLabel_;
  QLabel* toLabel_;
  QComboBox* xcoConv;
  QComboBox* xcoFrom;
  QComboBox* xcoTo;
  QPushButton* xOK;
  QPushButton* xCancel;
};

}  // namespace pentro
