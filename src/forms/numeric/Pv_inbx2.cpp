// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numeric/Pv_inbx2.h"

#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/kit/DialogBuilder.h"
#include "forms/kit/ShowErrors.h"
#include "forms/numeric/NumberFields.h"
#include "forms/kit/HelpKey.h"
#include "numeric/NumericInput.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pentro {

namespace {

// Asks for the point and the initial step of a derivative in a modal dialog. DerivInp fills work_
// and the two fields and blocks in exec(); OK evaluates the changed fields into work_, checks the
// step and sets accepted_. The record receives work_ only after that, so cancelling leaves it
// untouched. The argument returns from the record at the next showing, while the step is reset.
constexpr int kWidth = 320;
constexpr int kMargin = 8;
constexpr int kPanelWidth = kWidth - 2 * kMargin;
constexpr int kPanelHeight = 36;
constexpr int kArgumentTop = kMargin;
constexpr int kStepTop = kArgumentTop + kPanelHeight + 4;
constexpr int kNoteTop = kStepTop + kPanelHeight + 6;
constexpr int kNoteHeight = 48;
constexpr int kButtonsTop = kNoteTop + kNoteHeight + 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// Heights add up from the top: step row at 48, note at 48 + 36 + 6 = 90, buttons at 90 + 48 + 10 =
// 148, total 148 + 25 + 8 = 181.
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kLabelWidth = 96;
// Fields start at 8 + 96 + 4 = 108 in a panel 304 wide, which leaves them 304 - 108 - 8 = 188
// pixels.
constexpr int kEditLeft = 8 + kLabelWidth + 4;
constexpr int kEditTop = 6;
constexpr int kEditHeight = 24;
constexpr int kTextHeight = 13;
constexpr int kNoteTextHeight = 12;
constexpr int kEditTextHeight = 14;

// The initial step, on every showing.
constexpr Real80 kInitialStep = 0.001L;
// Must denote the same number as kInitialStep: an untouched field is not evaluated, so the
// constant is used while this text is what the user sees.
const QString kInitialStepText = QStringLiteral("0.001");

// A row of the dialog: a raised panel with a label and the field the label names.
QFrame* MakeRow(const DialogBuilder& build, QWidget* parent, const char* panelName,
                const char* labelName, const QString& caption, const char* editName, int top,
                QLabel*& label, ExpressionEdit*& edit) {
  // Label and field are placed in the panel's own coordinates, so both rows share the same offsets
  // and differ only in top. The two reference parameters hand the new widgets back to the caller's
  // members.
  QFrame* panel = build.Panel(parent, QString::fromLatin1(panelName),
                              QRect(kMargin, top, kPanelWidth, kPanelHeight));
  label = build.Label(panel, QString::fromLatin1(labelName), caption, QRect(8, 8, kLabelWidth, 20));
  edit = build.NumberField(panel, QString::fromLatin1(editName),
                           QRect(kEditLeft, kEditTop, kPanelWidth - kEditLeft - 8, kEditHeight));
  label->setBuddy(edit);
  return panel;
}

}  // namespace

TDerivBox::TDerivBox(NumberFieldReader reader, TErrBox& errBox, QWidget* parent)
    : QDialog(parent, DialogBuilder::Flags()), reader_(std::move(reader)), errBox_(errBox) {
  setObjectName(QStringLiteral("DerivBox"));
  setWindowTitle(tr(" Derivative of Expression"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  setFixedSize(kWidth, kHeight);

  const DialogBuilder build(FaceFont(Face::Mono, kEditTextHeight));
  // Encloses both rows and the note: 4 + 142 = 146, two pixels above the buttons.
  xBevel = build.Bevel(this, QRect(kMargin / 2, kMargin / 2, kWidth - kMargin,
                                   kNoteTop + kNoteHeight + kMargin / 2));
  xPanel = MakeRow(build, this, "xPanel", "xLabel", tr("Argument:"), "xEdit", kArgumentTop, xLabel,
                   xEdit);
  yPanel = MakeRow(build, this, "yPanel", "eLabel", tr("Initial step:"), "eEdit", kStepTop, eLabel,
                   eEdit);
  Text1 = new QLabel(tr("This value usually does NOT affect the accuracy of the "
                        "result. Do not change it unless you know what you are "
                        "doing!"),
                     this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // The dialog has a fixed width, so the note has to wrap within its 296 by 48 pixels.
  Text1->setWordWrap(true);
  Text1->setFont(FaceFont(Face::Prop, kNoteTextHeight));
  Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Text1->setGeometry(kMargin + 4, kNoteTop, kPanelWidth - 8, kNoteHeight);

  const auto [ok, cancel] =
      build.OkCancelRow(*this, kWidth - kMargin, kButtonsTop, {kButtonWidth, kButtonHeight}, 8,
                        [this] { xOKClick(); });
  xOK = ok;
  xCancel = cancel;
}

bool TDerivBox::DerivInp(TDialogInput<2>& record) {
  // An unchanged argument keeps this exact value, because ReadNumberField does not evaluate the
  // displayed text again.
  work_[0] = record.Values[0];
  if (record.Entered) {
    ShowFieldValue(xEdit, work_[0]);
  } else {
    xEdit->clear();
    xEdit->setModified(false);
  }
  // The step starts afresh each time: it rarely matters, and a poor one should not stay.
  work_[1] = kInitialStep;
  eEdit->setText(kInitialStepText);
  // With the mark cleared, OK leaves work_[1] at kInitialStep unless the user edits the field.
  eEdit->setModified(false);
  CenterForm(this);
  // Reset before each exec(), since the same dialog object is shown repeatedly and a cancel does
  // not touch the flag.
  accepted_ = false;
  exec();
  if (!accepted_) return false;
  // The step is stored too: the next showing ignores it, but the caller takes it from the record
  // for the present computation.
  record.Values = work_;
  record.Entered = true;
  return true;
}

void TDerivBox::xOKClick() {
  // The argument is read first, so its error is reported before one in the step. The check runs
  // last, when the step field has just received the focus; it looks at the step alone.
  const auto read = [this] {
    ReadNumberField(xEdit, reader_, work_[0]);
    ReadNumberField(eEdit, reader_, work_[1]);
    CheckDerivativeInput(work_[1]);
  };
  if (!ShowingErrors(errBox_, read, {}, this)) return;
  accepted_ = true;
  accept();
}

void TDerivBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Repeated at every showing, so the argument is selected and focused even if the dialog was last
  // left in the step field.
  xOK->setDefault(true);
  SelectFieldText(xEdit);
  xEdit->setFocus(Qt::OtherFocusReason);
  PlaySound(Sound::Input);
}

void TDerivBox::keyPressEvent(QKeyEvent* event) {
  // F1 ends here once handled; other keys go on to QDialog, where Escape rejects and leaves
  // accepted_ false.
  if (OpenHelpOnF1(event, QStringLiteral("Computing_Derivatives"))) return;
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
