#include "forms/numeric/Pv_InBx3.h"

#include "forms/D_Erdisp.h"
#include "forms/ExpressionEdit.h"
#include "forms/Placement.h"
#include "forms/kit/ShowErrors.h"
#include "forms/numeric/NumberFields.h"
#include "platform/Fonts.h"
#include "platform/HelpWindow.h"
#include "platform/Sound.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pentro {

namespace {

constexpr int kWidth = 340;
constexpr int kMargin = 8;
constexpr int kPanelWidth = kWidth - 2 * kMargin;
constexpr int kPanelHeight = 36;
constexpr int kLimitsTop = kMargin;
constexpr int kThirdTop = kLimitsTop + kPanelHeight + 4;
constexpr int kButtonsTop = kThirdTop + kPanelHeight + 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kHeight = kButtonsTop + kButtonHeight + kMargin;
constexpr int kEditTop = 6;
constexpr int kEditHeight = 24;
constexpr int kLabelTop = 8;
constexpr int kLabelHeight = 20;
constexpr int kTextHeight = 13;
constexpr int kEditTextHeight = 14;
constexpr int kSmallButtonWidth = 56;

// The help topics of the modes, in mode order.
const char* const kModeTopics[] = {"Drawing_a_Histogram", "Computing_Sums", "Computing_Integrals",
                                   "Finding_Function_Zeros"};

QFrame* MakePanel(QWidget* parent, const char* name, int top) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(kMargin, top, kPanelWidth, kPanelHeight);
  return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int width) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, kLabelTop, width, kLabelHeight);
  return label;
}

ExpressionEdit* MakeEdit(QWidget* parent, const char* name, int left, int width) {
  auto* edit = new ExpressionEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, kEditTop, width, kEditHeight);
  edit->SetTypingLimit(kNumericFieldLength);
  edit->setFont(FaceFont(Face::Mono, kEditTextHeight));
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption,
                        const QRect& geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

TInBox3::TInBox3(NumberFieldReader reader, TErrBox& errBox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      reader_(std::move(reader)),
      errBox_(errBox) {
  setObjectName(QStringLiteral("InBox3"));
  setModal(true);
  setFont(FaceFont(Face::Prop, kTextHeight));
  setFixedSize(kWidth, kHeight);

  xBevel = new QFrame(this);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  xBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  xBevel->setGeometry(kMargin / 2, kMargin / 2, kWidth - kMargin,
                      kThirdTop + kPanelHeight + kMargin / 2);

  xPanel = MakePanel(this, "xPanel", kLimitsTop);
  xMinLabel = MakeLabel(xPanel, "xMinLabel", QStringLiteral("From"), 8, 38);
  xMinEdit = MakeEdit(xPanel, "xMinEdit", 48, 118);
  xMaxLabel = MakeLabel(xPanel, "xMaxLabel", QStringLiteral("to"), 174, 20);
  xMaxEdit = MakeEdit(xPanel, "xMaxEdit", 196, kPanelWidth - 196 - 8);

  xDxPanel = MakePanel(this, "xDxPanel", kThirdTop);
  xDxLabel = MakeLabel(xDxPanel, "xDxLabel", QStringLiteral("Accuracy:"), 8, 80);
  xDxEdit = MakeEdit(xDxPanel, "xDxEdit", 90, 108);
  xFind = MakeButton(
      xDxPanel, "xFind", "&Find",
      QRect(kPanelWidth - 8 - 2 * kSmallButtonWidth - 4, kEditTop, kSmallButtonWidth, kEditHeight));
  xRound = MakeButton(
      xDxPanel, "xRound", "&Round",
      QRect(kPanelWidth - 8 - kSmallButtonWidth, kEditTop, kSmallButtonWidth, kEditHeight));
  xFind->hide();
  xRound->hide();
  for (QPushButton* button : {xFind, xRound})
    button->setAutoDefault(false);

  xCancel =
      MakeButton(this, "xCancel", "&Cancel",
                 QRect(kWidth - kMargin - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight));
  xOK =
      MakeButton(this, "xOK", "&OK",
                 QRect(xCancel->x() - 8 - kButtonWidth, kButtonsTop, kButtonWidth, kButtonHeight));
  xOK->setDefault(true);

  fields_ = {xMinEdit, xMaxEdit, xDxEdit};
  connect(xOK, &QPushButton::clicked, this, [this] { xOKClick(); });
  connect(xCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(xFind, &QPushButton::clicked, this, [this] { RunCommand(findCommand_); });
  connect(xRound, &QPushButton::clicked, this, [this] { RunCommand(roundCommand_); });
}

bool TInBox3::LimitsInp(TDialogInput<3>& record, LimitsMode mode, const QString& label,
                        const QString& caption) {
  work_ = record.Values;
  mode_ = mode;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (record.Entered) {
      ShowFieldValue(fields_[i], work_[i]);
    } else {
      fields_[i]->clear();
      fields_[i]->setModified(false);
    }
  }
  setWindowTitle(caption);
  xDxLabel->setText(label);
  const bool histogram = mode == LimitsMode::Histogram;
  xFind->setVisible(histogram);
  xRound->setVisible(histogram);
  CenterForm(this);
  accepted_ = false;
  exec();
  if (!accepted_) return false;
  record.Values = work_;
  record.Entered = true;
  return true;
}

std::array<Real80, 3> TInBox3::ReadFields() {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    ReadNumberField(fields_[i], reader_, work_[i]);
  return work_;
}

void TInBox3::ShowValues(const std::array<Real80, 3>& values) {
  work_ = values;
  for (std::size_t i = 0; i < fields_.size(); ++i)
    ShowFieldValue(fields_[i], work_[i]);
}

void TInBox3::xOKClick() {
  const auto read = [this] {
    const std::array<Real80, 3> w = ReadFields();
    CheckLimitsInput(mode_, w[0], w[1], w[2]);
  };
  if (!ShowingErrors(errBox_, read, {}, this)) return;
  accepted_ = true;
  accept();
}

void TInBox3::RunCommand(const std::function<void()>& command) {
  if (command) ShowingErrors(errBox_, command);
}

void TInBox3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  xOK->setDefault(true);
  xMinEdit->selectAll();
  xMinEdit->setFocus(Qt::OtherFocusReason);
  PlaySound(Sound::Input);
}

void TInBox3::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelpTopic(QString::fromLatin1(kModeTopics[static_cast<int>(mode_)]));
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace pentro
