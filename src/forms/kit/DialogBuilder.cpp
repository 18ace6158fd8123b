// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/kit/DialogBuilder.h"

#include "forms/ExpressionEdit.h"
#include "forms/numeric/NumberFields.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace pentro {

// Creates controls as children of the widget passed in, which by Qt's rule owns and deletes them,
// so callers keep the returned pointers only for use. Each maker sets the object name and the
// geometry itself, and no layout moves the controls afterwards. OkCancelRow makes its two buttons
// blank and leaves names, captions and places to PlaceOkCancel, which also serves dialogs that
// bring their own buttons.
QFrame* DialogBuilder::Bevel(QWidget* parent, const QRect& geometry) const {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QStringLiteral("xBevel"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(geometry);
  return bevel;
}

QFrame* DialogBuilder::Panel(QWidget* parent, const QString& name, const QRect& geometry) const {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* DialogBuilder::Label(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& geometry) const {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

ExpressionEdit* DialogBuilder::NumberField(QWidget* parent, const QString& name,
                                           const QRect& geometry) const {
  auto* field = new ExpressionEdit(parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->SetTypingLimit(kNumericFieldLength);
  if (fieldFont_) field->setFont(*fieldFont_);
  return field;
}

QPushButton* DialogBuilder::Button(QWidget* parent, const QString& name, const QString& caption,
                                   const QRect& geometry) const {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  return button;
}

DialogBuilder::OkCancel DialogBuilder::OkCancelRow(QDialog& dialog, int right, int top, QSize size,
                                                   int gap, std::function<void()> ok) const {
  // Cancel is made first: it comes before OK in the tab order.
  auto* cancel = new QPushButton(&dialog);
  auto* okButton = new QPushButton(&dialog);
  const OkCancel buttons{okButton, cancel};
  PlaceOkCancel(buttons, right, top, size, gap);
  // The dialog is the connection's context, so ok is not called once the dialog is destroyed.
  // Nothing here accepts the dialog: ok must close it when the input is good.
  QObject::connect(okButton, &QPushButton::clicked, &dialog, std::move(ok));
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}

void DialogBuilder::PlaceOkCancel(const OkCancel& buttons, int right, int top, QSize size,
                                  int gap) const {
  // With right 300, width 80 and gap 10, Cancel starts at 220 and OK at 220 - 90 = 130, which
  // leaves 210 to 219 free between them.
  const QRect cancelRect(right - size.width(), top, size.width(), size.height());
  buttons.cancel->setObjectName(QStringLiteral("xCancel"));
  // This class is no QObject and has no tr(), so the translation context is named by hand; a
  // change to it loses the existing translations.
  buttons.cancel->setText(QCoreApplication::translate("DialogBuilder", "&Cancel"));
  buttons.cancel->setGeometry(cancelRect);
  buttons.ok->setObjectName(QStringLiteral("xOK"));
  buttons.ok->setText(QCoreApplication::translate("DialogBuilder", "&OK"));
  buttons.ok->setGeometry(cancelRect.translated(-(gap + size.width()), 0));
  buttons.ok->setDefault(true);
}

}  // namespace pentro
