// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/units/Pv_uconv.h"

#include "forms/units/UnitNames.h"

#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/kit/HelpKey.h"
#include "forms/kit/DialogBuilder.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "session/ConvertCommand.h"
#include "session/Session.h"
#include "units/UnitConversion.h"
#include "units/UnitTable.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pentro {

namespace {

// Asks for a category and two units in a modal dialog and converts the calculator's last result
// with them. xConvertClick drives the path: it stores the pending edit, runs Execute, and hands
// the converted value to the panel's hooks. Execute fills the lists once, and a change of category
// rebuilds both unit lists through xcoConvChange. List positions count from 0 and the unit table
// from 1, so each crossing adds or subtracts 1. choices_ changes only after a confirmed showing.
constexpr int kWidth = 264;
constexpr int kMargin = 12;
constexpr int kLabelWidth = 64;
constexpr int kRowTop = 12;
constexpr int kRowPitch = 32;
constexpr int kRowHeight = 24;
constexpr int kComboLeft = kMargin + kLabelWidth;
constexpr int kComboWidth = kWidth - kComboLeft - kMargin;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Three rows and a gap of 6 lie above the buttons: 12 + 3 * 32 + 6 = 114, which makes kHeight 114
// + 25 + 12 = 151.
constexpr int kButtonsTop = kRowTop + 3 * kRowPitch + 6;
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kTextHeight = 13;
constexpr int kItemsShown = 12;

// Returns the box and hands its label back through the reference; parent owns both. Row 2 lands at
// y = 12 + 2 * 32 = 76.
QComboBox* MakeRow(QWidget* parent, const char* name, const char* caption, int row,
                   QLabel*& label) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setMaxVisibleItems(kItemsShown);
  // A list that drops down below the box, so that it shows at most kItemsShown entries.
  combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  // A box with a style sheet takes no font from the dialog, nor does its list, a window of its
  // own; both get the face that draws the backslash of the temperature units as the degree sign.
  const QFont face = FaceFont(Face::Prop, kTextHeight);
  combo->setFont(face);
  combo->view()->setFont(face);
  combo->setGeometry(kComboLeft, kRowTop + row * kRowPitch, kComboWidth, kRowHeight);
  label = new QLabel(QCoreApplication::translate("pentro::TConvPanel", caption), parent);
  // The buddy makes the caption's & shortcut move the focus to the box.
  label->setBuddy(combo);
  label->setGeometry(kMargin, kRowTop + row * kRowPitch, kLabelWidth - 4, kRowHeight);
  return combo;
}

}  // namespace

// MakeRow sets the label pointers while the boxes are being initialised. The labels are declared
// before the boxes and have no initialiser; declared after them with one, they would be
// overwritten.
TConvPanel::TConvPanel(Session& session, PanelHooks& hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      hooks_(hooks),
      xcoConv(MakeRow(this, "xcoConv", QT_TR_NOOP("Co&nvert"), 0, convLabel_)),
      xcoFrom(MakeRow(this, "xcoFrom", QT_TR_NOOP("&From"), 1, fromLabel_)),
      xcoTo(MakeRow(this, "xcoTo", QT_TR_NOOP("&To"), 2, toLabel_)),
      xOK(new QPushButton(this)),
      xCancel(new QPushButton(this)) {
  setObjectName(QStringLiteral("ConvPanel"));
  setWindowTitle(tr(" Convert Last Result"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  setFixedSize(kWidth, kHeight);
  DialogBuilder().PlaceOkCancel({xOK, xCancel}, kWidth - kMargin, kButtonsTop,
                                {kButtonWidth, kButtonHeight}, 8);
  xOK->setProperty("tag", 1);
  xCancel->setProperty("tag", 0);
  connect(xOK, &QPushButton::clicked, this, [this] { xOKClick(1); });
  connect(xCancel, &QPushButton::clicked, this, [this] { xOKClick(0); });
  connect(xcoConv, &QComboBox::currentIndexChanged, this,
          [this](int index) { xcoConvChange(index); });
}

void TConvPanel::Fill() {
  for (int c = 1; c <= kUnitCategoryCount; ++c)
    xcoConv->addItem(UnitText(CategoryName(c)));
  xcoConv->setCurrentIndex(choices_.Category() - 1);
  // setCurrentIndex signals only when the index changes, so the direct call fills the unit lists
  // even if the category was already current. Filling them twice gives the same lists.
  xcoConvChange(choices_.Category() - 1);
  filled_ = true;
}

void TConvPanel::xcoConvChange(int index) {
  const int category = index + 1;
  // An index of -1, no selection, becomes category 0 and leaves the unit lists as they are.
  if (category < 1 || category > kUnitCategoryCount) return;
  for (QComboBox* box : {xcoFrom, xcoTo}) {
    box->clear();
    for (int u = 1; u <= UnitCount(category); ++u)
      box->addItem(UnitText(UnitName(category, u)));
  }
  xcoFrom->setCurrentIndex(choices_.From(category) - 1);
  xcoTo->setCurrentIndex(choices_.To(category) - 1);
}

std::optional<UnitChoice> TConvPanel::Execute() {
  if (!filled_) Fill();
  CenterForm(this);
  // Returning here on Cancel skips Remember, so the earlier choices stay.
  if (exec() != QDialog::Accepted) return std::nullopt;
  // The lists hold the table's order, so their positions are the engine's numbers whatever the
  // language of the names shown.
  const UnitChoice choice{xcoConv->currentIndex() + 1, xcoFrom->currentIndex() + 1,
                          xcoTo->currentIndex() + 1};
  choices_.Remember(choice.category, choice.from, choice.to);
  return choice;
}

void TConvPanel::xConvertClick() {
  hooks_.StoreEdit();
  const std::optional<UnitChoice> choice = Execute();
  if (!choice) return;
  Calculator& calc = session_.Calc();
  // If this throws, nothing is stored as a result, but the confirmed units are already remembered.
  const Real80 converted = ConvertLastResult(calc, choice->category, choice->from, choice->to);
  hooks_.StoreValueAsResult(calc.State().lastStored, true, converted);
}

void TConvPanel::xOKClick(int tag) {
  if (tag == 1)
    accept();
  else
    reject();
}

void TConvPanel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  xcoConv->setFocus(Qt::OtherFocusReason);
  PlaySound(Sound::Input);
}

void TConvPanel::keyPressEvent(QKeyEvent* event) {
  if (OpenHelpOnF1(event, QStringLiteral("Unit_Conversion"))) return;
  // Keys other than the help key must reach QDialog, which turns Escape into a cancel.
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
