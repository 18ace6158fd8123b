// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/linalg/Pv_LinOp.h"

#include "base/Exceptions.h"
#include "forms/C_DrgBar.h"
#include "forms/CommonDialogs.h"
#include "forms/FileChoice.h"
#include "forms/Latin1.h"
#include "forms/PanelHooks.h"
#include "forms/Placement.h"
#include "forms/SessionEvents.h"
#include "forms/linalg/Pv_LInpu.h"
#include "linalg/PliFile.h"
#include "platform/Fonts.h"
#include "platform/Sound.h"
#include "session/LinearCommands.h"
#include "session/Session.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace pentro {

namespace {

// Builds the panel's controls and turns clicks, menu choices and keys into entries on entry_,
// which holds the operation and decides what may come next. After an entry, RefreshButtons reads
// entry_ back to set the line text and the enabled buttons, so the widgets keep no operation state
// of their own. Choosing a result is what starts a computation: CarryOut runs it on the session's
// objects, then colours the line and starts the timer that ends the flash. The constructor has to
// create the controls, editor and timer before its first refresh, because the refresh methods use
// them without null checks.
constexpr int kFlashMilliseconds = 500;
constexpr int kGlyphTextHeight = 15;

// The panel's controls at their pixel places.
constexpr int kMargin = 6;
// Buttons 24 wide at a pitch of 26 leave gaps of 2 pixels. The panel comes to 174 + 64 + 6 = 244
// wide and 116 + 22 + 6 = 144 high, so a change to the right column or the command row resizes the
// window too.
constexpr int kButtonHeight = 22;
constexpr int kPitch = 26;
constexpr int kSmallWidth = 24;
constexpr int kRightColumn = 174;
constexpr int kRightWidth = 64;
constexpr int kPanelWidth = kRightColumn + kRightWidth + kMargin;
constexpr QRect kLineRect{kMargin, kMargin, kPanelWidth - 2 * kMargin, 22};
constexpr int kObjectRow = 34;
constexpr int kOperatorRow = 60;
constexpr int kUnaryRow = 86;
constexpr int kCommandRow = 116;
constexpr int kPanelHeight = kCommandRow + kButtonHeight + kMargin;

// The line is yellow while an operation is being entered, green just after it was carried out, and
// grey once the flash has ended with the operation still complete.
const QColor kBuilding(0xFF, 0xFF, 0x00);
const QColor kCarriedOut(0x00, 0xFF, 0x00);
const QColor kAtRest(0xC0, 0xC0, 0xC0);

// The order is shared by kObjectHints, the xObject buttons and the indices used in keyPressEvent.
// RefreshButtons also takes the first three as matrices and the rest as vectors, so a reordering
// must be made in all of these places.
constexpr LinObject kObjects[] = {LinObject::A, LinObject::B, LinObject::C,
                                  LinObject::U, LinObject::V, LinObject::W};

// Relies on the enumerators of the vectors being numbered from U upwards, after those of the
// matrices.
bool IsVectorObject(LinObject object) {
  return static_cast<int>(object) >= static_cast<int>(LinObject::U);
}

// These strings are only marked here; the lookup happens in MakeButton through tr(). The context
// must stay "pentro::TLinOps", or the translations would not be found.
const char* const kObjectHints[] = {QT_TRANSLATE_NOOP("pentro::TLinOps", "Matrix a"),
                                    QT_TRANSLATE_NOOP("pentro::TLinOps", "Matrix b"),
                                    QT_TRANSLATE_NOOP("pentro::TLinOps", "Matrix c"),
                                    QT_TRANSLATE_NOOP("pentro::TLinOps", "Vector u"),
                                    QT_TRANSLATE_NOOP("pentro::TLinOps", "Vector v"),
                                    QT_TRANSLATE_NOOP("pentro::TLinOps", "Vector w")};

// The symbols of the product, dot product and solve characters of the operation record.
constexpr char16_t kProductSymbol = 0x00D7;
constexpr char16_t kDotSymbol = 0x00B7;
constexpr char16_t kSolveSymbol = 0x2572;

// encodeName gives the bytes in the encoding the platform uses for file names, which is what a
// path built from a narrow string expects.
std::filesystem::path FileSystemPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString LinGlyphText(const std::string& text) {
  QString shown;
  for (char c : text) {
    // The cast matters where char is signed: 0x80 would arrive as -128 and never match its case
    // label, which is 128.
    switch (static_cast<unsigned char>(c)) {
      case 0x80:
        shown += QChar(kProductSymbol);
        break;
      case 0x7F:
        shown += QChar(kDotSymbol);
        break;
      case 0x82:
        shown += QChar(kSolveSymbol);
        break;
      default:
        // Every other byte is taken as Latin-1, so each byte of the record becomes exactly one
        // shown character.
        shown += QLatin1Char(c);
        break;
    }
  }
  return shown;
}

TLinOps::TLinOps(Session& session, CommonDialogs& dialogs, SessionEvents& events, PanelHooks& hooks,
                 QWidget* parent)
    : TToolPanel(events, hooks, session.Settings().LinearPos, QStringLiteral("Linear_Algebra"),
                 parent),
      session_(session),
      dialogs_(dialogs),
      events_(events),
      hooks_(hooks),
      fileFolder_(DocumentsFolder()) {
  setObjectName(QStringLiteral("LinOps"));
  setWindowTitle(tr("Linear Algebra"));
  // Lets the panel itself hold the keyboard focus, which keyPressEvent depends on for the letter
  // and operator keys.
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(kPanelWidth, kPanelHeight);

  // The frame behind the controls moves the panel while it has no title bar.
  xBevel = new TDragBar(this);
  xBevel->setObjectName(QStringLiteral("xBevel"));
  // The frame covers the whole panel. It is created first because later siblings are stacked above
  // it; created last, it would lie over the buttons and take their clicks.
  xBevel->setGeometry(rect());
  SetDragFrame(xBevel);

  xOpLine = new QLabel(this);
  xOpLine->setObjectName(QStringLiteral("xOpLine"));
  xOpLine->setGeometry(kLineRect);
  xOpLine->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Keeps QLabel from guessing that an operation text is rich text.
  xOpLine->setTextFormat(Qt::PlainText);
  xOpLine->setIndent(4);
  // A child label does not paint its palette's window colour unless this is set, so the black
  // background depends on it.
  xOpLine->setAutoFillBackground(true);
  QPalette palette = xOpLine->palette();
  palette.setColor(QPalette::Window, Qt::black);
  xOpLine->setPalette(palette);
  SetLineColour(kBuilding);

  BuildButtons();
  BuildPopups();
  editor_ = new TLinInput(session_, dialogs_, hooks_, this);

  xTimer = new QTimer(this);
  xTimer->setObjectName(QStringLiteral("xTimer"));
  // Starting a pending timer again restarts it, so a second operation carried out within 500 ms
  // still gets its full flash.
  xTimer->setSingleShot(true);
  xTimer->setInterval(kFlashMilliseconds);
  connect(xTimer, &QTimer::timeout, this, &TLinOps::xTimerTimer);

  // LoadObjects does not reset the panel itself; the reset after a load comes through this
  // connection.
  connect(&events_, &SessionEvents::objectsLoaded, this, &TLinOps::ResetOperation);
  connect(&events_, &SessionEvents::panelRefreshed, this, &TLinOps::ShowSize);
  ApplyFonts();
  ShowSize();
  RefreshButtons();
}

TLinOps::~TLinOps() = default;

// The hint is an untranslated source string, translated here on its way to the base class. Null
// stands for no hint.
QToolButton* TLinOps::MakeButton(const char* name, const QString& caption, const QRect& geometry,
                                 const char* hint) {
  return TToolPanel::MakeButton(this, name, caption, geometry,
                                hint != nullptr ? tr(hint) : QString());
}

void TLinOps::BuildButtons() {
  // Columns 0 to 2 (matrices) start at x = 6, 32 and 58, columns 3 to 5 (vectors) at 90, 116 and
  // 142. The second group begins 8 pixels after the first ends at 82, which sets the two kinds
  // apart.
  const auto small = [](int column, int row) {
    const int x = column < 3 ? kMargin + column * kPitch : kMargin + 84 + (column - 3) * kPitch;
    return QRect(x, row, kSmallWidth, kButtonHeight);
  };
  for (int i = 0; i < 6; ++i) {
    const LinObject object = kObjects[i];
    const std::string letter = ObjectLetter(object);
    const std::string name = "x" + letter;
    QToolButton* button =
        MakeButton(name.c_str(), Latin1(letter), small(i, kObjectRow), kObjectHints[i]);
    // The object is captured by value because the loop variable is gone by the time of a click.
    connect(button, &QToolButton::clicked, this, [this, object] { xObjectClick(object); });
    xObject[static_cast<std::size_t>(i)] = button;
  }
  xVariables = MakeButton("xVariables", tr("Va&riables"),
                          QRect(kRightColumn, kObjectRow, kRightWidth, kButtonHeight),
                          "Use A..Z as a Scalar");
  connect(xVariables, &QToolButton::clicked, this, &TLinOps::xVariablesClick);

  // Binds each button to its LinOp when it is built, so one handler serves the binary and the
  // unary operators.
  const auto operatorButton = [this](const char* name, const QString& caption, QRect geometry,
                                     const char* hint, LinOp operation) {
    QToolButton* button = MakeButton(name, caption, geometry, hint);
    connect(button, &QToolButton::clicked, this, [this, operation] { xOperatorClick(operation); });
    return button;
  };
  const auto opRect = [](int column) {
    return QRect(kMargin + column * kPitch, kOperatorRow, kSmallWidth, kButtonHeight);
  };
  xAdd = operatorButton("xAdd", QStringLiteral("+"), opRect(0), QT_TR_NOOP("Add"), LinOp::Add);
  xSub = operatorButton("xSub", QStringLiteral("-"), opRect(1), QT_TR_NOOP("Subtract"),
                        LinOp::Subtract);
  xProduct = operatorButton("xProduct", QString(QChar(kProductSymbol)), opRect(2),
                            QT_TR_NOOP("Product"), LinOp::Product);
  xDot = operatorButton("xDot", QString(QChar(kDotSymbol)), opRect(3), QT_TR_NOOP("Dot product"),
                        LinOp::DotProduct);
  xCross = operatorButton("xCross", QStringLiteral("*"), opRect(4), QT_TR_NOOP("Cross Product"),
                          LinOp::CrossProduct);
  xSolve = operatorButton("xSolve", QString(QChar(kSolveSymbol)), opRect(5),
                          "Linear Equation System", LinOp::Solve);
  for (QToolButton* glyph : {xAdd, xSub, xProduct, xDot, xCross, xSolve})
    glyph->setFont(FaceFont(Face::Prop, kGlyphTextHeight));

  // The three buttons start at 6, 46 and 86; the last ends at 124, just short of Clear at 126.
  const auto unaryRect = [](int column) {
    return QRect(kMargin + column * 40, kUnaryRow, 38, kButtonHeight);
  };
  xDet = operatorButton("xDet", QStringLiteral("&det"), unaryRect(0), QT_TR_NOOP("Determinant"),
                        LinOp::Determinant);
  xTrn = operatorButton("xTrn", QStringLiteral("&trn"), unaryRect(1), QT_TR_NOOP("Transposition"),
                        LinOp::Transpose);
  xInv = operatorButton("xInv", QStringLiteral("&inv"), unaryRect(2), QT_TR_NOOP("Inverse"),
                        LinOp::Inverse);

  xResult = MakeButton("xResult", QStringLiteral("="),
                       QRect(kRightColumn, kOperatorRow, kRightWidth, kButtonHeight),
                       QT_TR_NOOP("Compute & Store"));
  xResult->setFont(FaceFont(Face::Prop, kGlyphTextHeight));
  connect(xResult, &QToolButton::clicked, this, &TLinOps::xResultClick);
  xClear = MakeButton("xClear", tr("Clear"), QRect(126, kUnaryRow, 44, kButtonHeight),
                      "Clear Current Line");
  connect(xClear, &QToolButton::clicked, this, &TLinOps::xClearClick);
  xBack = MakeButton("xBack", QString(QChar(0x2190)),
                     QRect(kRightColumn, kUnaryRow, kRightWidth, kButtonHeight),
                     QT_TR_NOOP("Backspace"));
  xBack->setFont(FaceFont(Face::Prop, kGlyphTextHeight));
  connect(xBack, &QToolButton::clicked, this, &TLinOps::xBackClick);

  xSize = MakeButton("xSize", QString(), QRect(kMargin, kCommandRow, 62, kButtonHeight),
                     "Matrix and Vector Size");
  xEdit = MakeButton("xEdit", tr("&Edit"), QRect(70, kCommandRow, 50, kButtonHeight),
                     "Edit Matrix or Vector");
  xFile = MakeButton("xFile", tr("&File"), QRect(122, kCommandRow, 48, kButtonHeight),
                     "Load or Save Matrices and Vectors");
  xExit = MakeButton("xExit", tr("E&xit"),
                     QRect(kRightColumn, kCommandRow, kRightWidth, kButtonHeight), nullptr);
  // The menus are still null at this point, as BuildPopups runs later. The lambdas capture this
  // and read the members at the click, so the order does no harm; capturing the menu pointers
  // themselves would store nulls.
  connect(xSize, &QToolButton::clicked, this, [this] { PopupAt(xpSize, xSize); });
  connect(xEdit, &QToolButton::clicked, this, [this] { PopupAt(xpEdit, xEdit); });
  connect(xFile, &QToolButton::clicked, this, [this] { PopupAt(xpFile, xFile); });
  connect(xExit, &QToolButton::clicked, this, &QWidget::close);
}

void TLinOps::BuildPopups() {
  // One menu serves two purposes, picking a scalar operand and picking where a scalar result goes.
  // variablesForResult_ tells pVariableClick which one is meant.
  xpVariables = new QMenu(this);
  xpVariables->setObjectName(QStringLiteral("xpVariables"));
  const auto variableItem = [this](int code) {
    QAction* action = xpVariables->addAction(QLatin1Char('&') + Latin1(ScalarName(code)));
    // The code is kept in the action so that both openers can look up whether the variable is
    // defined. The check mark shows that state; the toggle made by a click is overwritten at the
    // next opening.
    action->setData(code);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, code] { pVariableClick(code); });
  };
  for (int code = kFirstLetterVariable; code <= kLastLetterVariable; ++code)
    if (IsScalarVariable(code)) variableItem(code);
  variableItem(kScalarT);

  // Builds both result menus and the edit menu; forResult decides whether a choice completes the
  // operation or opens the editor.
  const auto objectMenu = [this](const char* name, std::initializer_list<LinObject> objects,
                                 bool forResult) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    for (LinObject object : objects) {
      QAction* action = menu->addAction(QLatin1Char('&') + Latin1(ObjectLetter(object)));
      if (forResult)
        connect(action, &QAction::triggered, this, [this, object] { pResultObjectClick(object); });
      else
        connect(action, &QAction::triggered, this, [this, object] { pEditClick(object); });
    }
    return menu;
  };
  xpMatrices = objectMenu("xpMatrices", {LinObject::A, LinObject::B, LinObject::C}, true);
  xpVectors = objectMenu("xpVectors", {LinObject::U, LinObject::V, LinObject::W}, true);
  xpEdit = objectMenu(
      "xpEdit", {kObjects[0], kObjects[1], kObjects[2], kObjects[3], kObjects[4], kObjects[5]},
      false);

  xpSize = new QMenu(this);
  xpSize->setObjectName(QStringLiteral("xpSize"));
  for (int n = kMinCommonSize; n <= kMaxObjectSize; ++n)
    connect(xpSize->addAction(QString::number(n)), &QAction::triggered, this,
            [this, n] { pSizeClick(n); });

  xpFile = new QMenu(this);
  xpFile->setObjectName(QStringLiteral("xpFile"));
  connect(xpFile->addAction(tr("&Load")), &QAction::triggered, this, &TLinOps::pLoadClick);
  connect(xpFile->addAction(tr("&Save")), &QAction::triggered, this, &TLinOps::pSaveClick);
}

void TLinOps::ShowPanel() {
  if (isVisible()) {
    raise();
    activateWindow();
    return;
  }
  show();
}

void TLinOps::PlaceFirst() {
  PlaceBesideMain({.right = true, .dx = 24, .below = false, .dy = -36});
}

void TLinOps::Shown() {
  ShowSize();
  RefreshButtons();
  // Activation and focus go to the panel itself, so operands can be typed at once without clicking
  // a button first.
  activateWindow();
  setFocus();
}

void TLinOps::keyPressEvent(QKeyEvent* event) {
  // Keys go through click(), so they take the same path as the mouse. A key whose button is
  // disabled is swallowed: it neither acts nor reaches the base class.
  const auto press = [](QToolButton* button) {
    if (button->isEnabled()) button->click();
  };
  switch (event->key()) {
    case Qt::Key_F1:
      OpenHelp();
      return;
    case Qt::Key_Escape:
      // Escape works in two steps: the first press empties a started operation, the next one
      // closes the panel.
      if (entry_.State() != LinState::Empty)
        xClearClick();
      else
        close();
      return;
    case Qt::Key_Backspace:
      press(xBack);
      return;
    default:
      break;
  }
  // Combinations with Ctrl or Alt are passed on before the letters are looked at, so they are not
  // entered as operands.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    TToolPanel::keyPressEvent(event);
    return;
  }
  const QString text = event->text();
  if (text.size() != 1) {
    TToolPanel::keyPressEvent(event);
    return;
  }
  // The match is case-sensitive, so "A" goes to the base class. A character outside Latin-1 gives
  // 0 here and ends in the default branch.
  switch (text.at(0).toLatin1()) {
    case 'a':
      press(xObject[0]);
      return;
    case 'b':
      press(xObject[1]);
      return;
    case 'c':
      press(xObject[2]);
      return;
    case 'u':
      press(xObject[3]);
      return;
    case 'v':
      press(xObject[4]);
      return;
    case 'w':
      press(xObject[5]);
      return;
    case '+':
      press(xAdd);
      return;
    case '-':
      press(xSub);
      return;
    // The asterisk key is the product, although the button captioned "*" is the cross product,
    // which is typed as "x".
    case '*':
      press(xProduct);
      return;
    case '.':
      press(xDot);
      return;
    case '/':
      press(xSolve);
      return;
    case 'x':
      press(xCross);
      return;
    case '=':
      press(xResult);
      return;
    default:
      TToolPanel::keyPressEvent(event);
      return;
  }
}

void TLinOps::xObjectClick(LinObject object) {
  entry_.EnterObject(object);
  RefreshButtons();
}

// As operands, only variables that have a value can be picked. The states are set at each opening
// because definitions may change between openings.
void TLinOps::xVariablesClick() {
  const CalcState& state = session_.Calc().State();
  for (QAction* action : xpVariables->actions()) {
    const bool defined = state.IsDefined(action->data().toInt());
    action->setChecked(defined);
    action->setEnabled(defined);
  }
  // Must be set before the menu opens: a result menu dismissed without a choice leaves the flag
  // true, and the operand picked here would then be taken as a result.
  variablesForResult_ = false;
  PopupAt(xpVariables, xVariables);
}

void TLinOps::xOperatorClick(LinOp operation) {
  entry_.EnterOperation(operation);
  RefreshButtons();
}

void TLinOps::xResultClick() {
  // The kind of result follows from the operation entered so far and selects the menu; with None,
  // nothing opens.
  switch (entry_.ResultOffered()) {
    case OperandKind::Matrix:
      PopupAt(xpMatrices, xResult);
      break;
    case OperandKind::Vector:
      PopupAt(xpVectors, xResult);
      break;
    case OperandKind::Scalar: {
      // Every variable may receive the result.
      const CalcState& state = session_.Calc().State();
      for (QAction* action : xpVariables->actions()) {
        action->setChecked(state.IsDefined(action->data().toInt()));
        action->setEnabled(true);
      }
      variablesForResult_ = true;
      PopupAt(xpVariables, xResult);
      break;
    }
    case OperandKind::None:
      break;
  }
}

void TLinOps::pVariableClick(int code) {
  if (variablesForResult_) {
    // Cleared as soon as it is used, so the flag covers a single choice.
    variablesForResult_ = false;
    // A choice of "=" is the result, whatever the state would make of a scalar operand.
    if (entry_.EnterResult({OperandKind::Scalar, static_cast<std::uint8_t>(code), LinObject{0}}))
      CarryOut();
    RefreshButtons();
    return;
  }
  entry_.EnterVariable(code);
  RefreshButtons();
}

void TLinOps::pResultObjectClick(LinObject object) {
  // The variable code 0 in the operand below is a filler; CarryOut reads the variable only when
  // the kind is Scalar.
  const OperandKind kind = IsVectorObject(object) ? OperandKind::Vector : OperandKind::Matrix;
  if (entry_.EnterResult({kind, 0, object})) CarryOut();
  RefreshButtons();
}

void TLinOps::xClearClick() {
  entry_.Clear();
  RefreshButtons();
}

void TLinOps::xBackClick() {
  entry_.Backspace();
  RefreshButtons();
}

void TLinOps::CarryOut() {
  if (entry_.State() != LinState::Complete) return;
  // Set only after the computation has returned, so an exception handled by Guard leaves it false.
  // The method then ends without signal, flash or sound, and the operation stays entered.
  bool done = false;
  hooks_.Guard([this, &done] {
    ComputeLinearOperation(session_, entry_.Operation());
    done = true;
  });
  if (!done) return;
  const LinOperand& result = entry_.Operation().result;
  // Announces a changed variable only for scalar results; matrix and vector results, and a result
  // in kScalarT, send no signal.
  if (result.kind == OperandKind::Scalar && result.variable != kScalarT)
    emit events_.variableChanged(result.variable);
  xOpLine->setText(LinGlyphText(entry_.Text()));
  // The callers run RefreshButtons right after this, which leaves the green alone because the
  // entry is still complete.
  SetLineColour(kCarriedOut);
  xTimer->start();
  PlaySound(Sound::Done);
}

void TLinOps::xTimerTimer() {
  // Grey belongs to a finished operation only; a line being entered keeps its yellow.
  if (entry_.State() == LinState::Complete) SetLineColour(kAtRest);
}

// Asks entry_ about each control with the present common size, so it has to run after a change of
// size as well as after an entry.
void TLinOps::RefreshButtons() {
  const int n = session_.Engines().Linear().CommonSize();
  const auto enable = [this, n](QToolButton* button, LinControl control) {
    button->setEnabled(entry_.Enabled(control, n));
  };
  for (std::size_t i = 0; i < xObject.size(); ++i)
    enable(xObject[i], i < 3 ? LinControl::Matrices : LinControl::Vectors);
  enable(xVariables, LinControl::Variables);
  enable(xAdd, LinControl::AddSubtract);
  enable(xSub, LinControl::AddSubtract);
  enable(xProduct, LinControl::Product);
  enable(xDot, LinControl::DotProduct);
  enable(xCross, LinControl::CrossProduct);
  enable(xSolve, LinControl::Solve);
  enable(xResult, LinControl::Result);
  for (QToolButton* unary : {xDet, xTrn, xInv})
    enable(unary, LinControl::Unary);
  xOpLine->setText(LinGlyphText(entry_.Text()));
  // A new entry made during the flash stops the timer and turns the line yellow at once. For a
  // complete entry the colour is left to CarryOut and the timer.
  if (entry_.State() != LinState::Complete) {
    xTimer->stop();
    SetLineColour(kBuilding);
  }
}

void TLinOps::SetLineColour(const QColor& colour) {
  // Starts from the label's own palette, so the black background set in the constructor survives.
  QPalette palette = xOpLine->palette();
  palette.setColor(QPalette::WindowText, colour);
  xOpLine->setPalette(palette);
}

// Drops whatever was entered, since it was built for the objects and size that held before.
void TLinOps::ResetOperation() {
  entry_.Clear();
  ShowSize();
  RefreshButtons();
}

void TLinOps::ShowSize() {
  xSize->setText(tr("&Size: ") + QString::number(session_.Engines().Linear().CommonSize()));
}

void TLinOps::pSizeClick(int n) {
  hooks_.Guard([this, n] { session_.Engines().Linear().SetAllSizes(n); });
  // Runs whether or not the size was set, so the caption shows the size the objects really have.
  // Choosing the present size also empties the operation.
  ResetOperation();
}

void TLinOps::pEditClick(LinObject object) {
  // Taken before the modal call, so the comparison after it covers everything done in the editor.
  // Going from 3 to 4 empties the operation; editing values alone leaves a half-entered "a + b" in
  // place.
  const int before = session_.Engines().Linear().CommonSize();
  editor_->Execute(object);
  // A size changed in the editor is the size of every object.
  if (session_.Engines().Linear().CommonSize() != before)
    ResetOperation();
  else
    RefreshButtons();
}

QString TLinOps::ChooseFile(bool save) {
  const FileRequest request{
      save,
      save ? tr("Save vectors and matrices to a text file")
           : tr("Load vectors and matrices from a text file"),
      tr("Linear Algebra Files (*.pli)"), QStringLiteral("pli"),
      save ? QStringLiteral("SavePliDialog") : QStringLiteral("LoadPliDialog")};
  // The qualifier is needed because this member hides the free function of the same name. The
  // lambda adds the panel as the parent of the file dialog. Both callers take an empty path as
  // nothing to do.
  return pentro::ChooseFile(request, fileFolder_, dialogs_.alertBox,
                            [this](const FileRequest& r, const QString& folder) {
                              return dialogs_.filePicker(this, r, folder);
                            });
}

void TLinOps::pLoadClick() {
  const QString path = ChooseFile(false);
  if (!path.isEmpty()) LoadObjects(path);
}

void TLinOps::pSaveClick() {
  const QString path = ChooseFile(true);
  if (!path.isEmpty()) SaveObjects(path);
}

void TLinOps::LoadObjects(const QString& path) {
  bool loaded = false;
  hooks_.Guard([this, &path, &loaded] {
    ReadPliFile(FileSystemPath(path), session_.Engines().Linear());
    loaded = true;
  });
  // Sent only when the whole read returned, and outside the guarded call, so listeners never hear
  // of a failed load.
  if (loaded) emit events_.objectsLoaded();
}

void TLinOps::SaveObjects(const QString& path) {
  // Saving changes neither the objects nor the operation, so no refresh or signal follows.
  hooks_.Guard([this, &path] { WritePliFile(FileSystemPath(path), session_.Engines().Linear()); });
}

void TLinOps::ApplyFonts() {
  xOpLine->setFont(hooks_.DisplayFont());
  // The editor must already exist, which is why the constructor calls this after creating it.
  editor_->ApplyFonts();
}

}  // namespace pentro
