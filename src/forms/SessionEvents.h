// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace pentro {

// The changes of the working session that the windows follow. The main panel, which hosts the
// status file and drives the lines, emits them; every window connects to the ones it shows, so
// that a new window needs nothing new of the panel.
class SessionEvents : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // A variable other than t got a new value or lost it (its token code).
  void variableChanged(int code);
  // The list format of the variable and parameter lists changed.
  void listFormatChanged();
  // Every display of the main panel was rebuilt from the calculator state and the settings.
  void panelRefreshed();
  // The settings were pushed into the windows.
  void settingsApplied();
  // The data buffer was replaced as a whole (a load, a reset): its mode and contents.
  void bufferChanged();
  // The matrices and vectors were replaced as a whole (a load, or Clear all).
  void objectsLoaded();
  // A window changed the data buffer's points or mode (an edit, a fill, a sort ...).
  void dataEdited();
  // The sample parameters were computed or became stale; showPage brings the Param page of the
  // variable book to the front.
  void parametersChanged(bool showPage);
  // The graph canvas was shown in place of the books, or hidden again.
  void graphShown(bool shown);
  // The menu bar was switched on or off; the tool panels follow.
  void menuBarChanged(bool shown);
  // A key for the books: Alt with B, R, V (variable book) or S, T, U, L (function book), and
  // Page Up or Page Down (the lists); not sent in the Minimal layout for the Alt keys.
  void bookKeyPressed(int key);
};

}  // namespace pentro
