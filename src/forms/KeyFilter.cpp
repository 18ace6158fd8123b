// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/KeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <array>
#include <string_view>

namespace pentro {

namespace {

constexpr char kBackspace = '\b';

// The printable characters that the expression language has no use for.
constexpr std::string_view kDroppedPrintable = "$%&:;<>@[]_|";

struct GlyphEntry {
  int key;
  char glyph;
};

// In the order E, P, D, 2, 3.
constexpr std::array<GlyphEntry, 5> kGlyphKeys = {{
    {Qt::Key_E, '`'},
    {Qt::Key_P, '~'},
    {Qt::Key_D, '\\'},
    {Qt::Key_2, '{'},
    {Qt::Key_3, '}'},
}};

}  // namespace

char FilterKey(char c) {
  if (c == kBackspace) return c;
  if (c < ' ' || c > '~') return '\0';
  return kDroppedPrintable.find(c) == std::string_view::npos ? c : '\0';
}

char GlyphKey(int key, Qt::KeyboardModifiers modifiers) {
  if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) return '\0';
  for (const GlyphEntry& entry : kGlyphKeys)
    if (entry.key == key) return entry.glyph;
  return '\0';
}

bool SendGlyphKey(int key, Qt::KeyboardModifiers modifiers) {
  const char glyph = GlyphKey(key, modifiers);
  if (glyph == '\0') return false;
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) return true;
  // Qt's key codes of the ASCII punctuation are the characters' own codes.
  QKeyEvent typed(QEvent::KeyPress, glyph, Qt::NoModifier, QString(QLatin1Char(glyph)));
  QApplication::sendEvent(target, &typed);
  return true;
}

}  // namespace pentro
