// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace pentro {

class ExpressionEdit;

// Makes the controls of the numeric dialogs at their pixel places, named as the program names
// them: raised panels, labels, number fields (expression edits for one value, at most
// kNumericFieldLength characters) and push buttons, with the OK and Cancel pair.
class DialogBuilder {
 public:
  // The OK and Cancel buttons of a dialog.
  struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
  };

  // Number fields show fieldFont, or inherit the dialog's font when there is none.
  explicit DialogBuilder(std::optional<QFont> fieldFont = std::nullopt)
      : fieldFont_(std::move(fieldFont)) {}

  // The window flags of a numeric dialog: a title with a close button, a fixed size.
  static Qt::WindowFlags Flags() {
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
  }

  // The sunken bevel (xBevel) around a dialog's rows.
  QFrame* Bevel(QWidget* parent, const QRect& geometry) const;
  // A raised panel that groups a row of controls.
  QFrame* Panel(QWidget* parent, const QString& name, const QRect& geometry) const;
  QLabel* Label(QWidget* parent, const QString& name, const QString& caption,
                const QRect& geometry) const;
  ExpressionEdit* NumberField(QWidget* parent, const QString& name, const QRect& geometry) const;
  QPushButton* Button(QWidget* parent, const QString& name, const QString& caption,
                      const QRect& geometry) const;
  // "&Cancel" (xCancel) with its right edge at right, and left of it, gap pixels apart, "&OK"
  // (xOK), the default button; OK runs ok, Cancel rejects the dialog. Cancel comes first in the
  // tab order.
  OkCancel OkCancelRow(QDialog& dialog, int right, int top, QSize size, int gap,
                       std::function<void()> ok) const;
  // Names and places OK and Cancel made by the dialog itself, as OkCancelRow does; OK becomes
  // the default button.
  void PlaceOkCancel(const OkCancel& buttons, int right, int top, QSize size, int gap) const;

 private:
  std::optional<QFont> fieldFont_;
};

}  // namespace pentro
