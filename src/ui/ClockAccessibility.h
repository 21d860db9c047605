// SPDX-License-Identifier: MIT
// What assistive technologies hear of the clock.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui {

// The clock's whole time as one sentence for assistive technologies, e.g. "Elapsed time
// 00:01:02" or, counting down, "Time left 00:04:59". Hundredths are left out: a sentence that
// changed a hundred times a second would drown a screen reader.
QString ClockDescription(bool Countdown, const QString& Hours, const QString& Minutes,
                         const QString& Seconds);

// Makes assistive technologies see the clock window as a frame whose children are only the
// controls it lists in TStopWatchFrm::AccessibleControls that are on show: never its hidden
// option box, its skin or its colons. A time field is seen under its accessible name ("Hours"),
// which never changes, with its digits as its text. Safe to call more than once.
void InstallClockAccessibility();

// Tells assistive technologies that a time field now shows New instead of Old: its text, not its
// name, changes. Not to be called for the hundredths: a hundred changes a second would drown a
// screen reader, and the window's description tells the whole time once a second.
void TellNewDigits(QLabel& Field, const QString& Old, const QString& New);

// Speaks short lines to screen readers ("Stop", "Countdown finished"): a notification of one
// pixel under the window's see-through corner, which comes up anew with each line, as screen
// readers expect of a notification. Nobody sees it; it is none of the frame's children.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* Window);

  void Announce(const QString& Line);
};

}  // namespace ui
