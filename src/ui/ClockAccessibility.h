// SPDX-License-Identifier: MIT
// What assistive technologies hear of the clock.
#pragma once

#include <QString>

namespace ui {

// The clock's whole time as one sentence for assistive technologies, e.g. "Elapsed time
// 00:01:02" or, counting down, "Time left 00:04:59". Hundredths are left out: a sentence that
// changed a hundred times a second would drown a screen reader.
QString ClockDescription(bool Countdown, const QString& Hours, const QString& Minutes,
                         const QString& Seconds);

// Makes assistive technologies see the clock window as a frame whose children are only the
// controls it lists in TStopWatchFrm::AccessibleControls that are on show: never its hidden
// option box, its skin or its colons. Safe to call more than once.
void InstallClockAccessibility();

}  // namespace ui
