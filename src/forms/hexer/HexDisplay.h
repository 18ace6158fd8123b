// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/kit/FilteredLineEdit.h"

#include <functional>

namespace pentro {

// The display of the computer-math panel: a line edit where every character that reaches it,
// typed or pasted (keys, context menu, middle button), passes the panel's filter of the current
// base. A paste longer than the display holds is refused as a whole, never cut.
class HexDisplay : public FilteredLineEdit {
  Q_OBJECT

 public:
  // The character that a typed one becomes, '\0' when it is dropped.
  using CharFilter = std::function<char(char)>;

  explicit HexDisplay(QWidget* parent = nullptr);

  // Installs the filter of typed characters.
  void SetFilter(CharFilter filter) { filter_ = std::move(filter); }
  // Installs what happens to a paste that does not fit the display (its filtered text).
  void SetOverflow(std::function<void()> refused) { refused_ = std::move(refused); }

  // The text as it would be typed: each character through the filter; a sign that opens the
  // text is kept when it lands at the start of the display.
  QString Filtered(const QString& text) const;
  // Inserts text at the caret as if typed; false when it would not fit and nothing changed.
  bool InsertTyped(const QString& text);

 signals:
  // The user changed the text through a paste.
  void pasted();

 protected:
  QString FilterComposed(const QString& text) const override { return Filtered(text); }
  // Inserts pasted text as typed; a paste that does not fit is refused.
  void PasteText(const QString& text) override;
  void CutSelection() override;

 private:
  // The caret position where an insertion lands (the start of the selection, if any).
  int InsertionPoint() const;

  CharFilter filter_;
  std::function<void()> refused_;
};

}  // namespace pentro
