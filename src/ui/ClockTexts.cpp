// SPDX-License-Identifier: MIT
#include "ui/ClockTexts.h"

#include <QCoreApplication>

namespace ui {

namespace {

// The engine decides by these words, so only the panel may show them translated.
constexpr const char* EngineCaptions[] = {QT_TRANSLATE_NOOP("ui::TStopWatchFrm", "Start"),
                                          QT_TRANSLATE_NOOP("ui::TStopWatchFrm", "Stop")};

// Looked up at each call, so the result follows the translator installed at that moment.
QString Translated(const char* Text) {
  return QCoreApplication::translate("ui::TStopWatchFrm", Text);
}

}  // namespace

QString ShownRunCaption(const std::string& EngineCaption) {
  for (const char* caption : EngineCaptions) {
    // Compares contents, not pointers, since one side is a std::string.
    if (EngineCaption == caption) return Translated(caption);
  }
  return QString::fromLocal8Bit(EngineCaption);
}

std::string EngineRunCaption(const QString& Shown) {
  for (const char* caption : EngineCaptions) {
    // The way back from ShownRunCaption: each word is translated again and compared with what the
    // panel shows, so the translation of "Stop" gives "Stop". Should both words share one
    // translation, "Start" wins as the first in the table.
    if (Shown == Translated(caption)) return caption;
  }
  return Shown.toLocal8Bit().toStdString();
}

QString CountdownEndSummary() {
  return QCoreApplication::translate("ui::TStopWatchFrm", "Countdown finished");
}

QString CountdownEndBody(const app::ClockState& Clock) {
  using app::StopWatchEngine;
  // Hours, minutes and seconds in that order: a preset of five minutes reads 00:05:00.
  const std::string preset = StopWatchEngine::TwoDigits(Clock.PresetHours) + ':' +
                             StopWatchEngine::TwoDigits(Clock.PresetMinutes) + ':' +
                             StopWatchEngine::TwoDigits(Clock.PresetSeconds);
  return QCoreApplication::translate("ui::TStopWatchFrm", "%1 is up")
      .arg(QString::fromStdString(preset));
}

}  // namespace ui
