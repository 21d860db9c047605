// SPDX-License-Identifier: MIT
// What the clock engine sees of its window: the fields it writes and the sound it makes.
#pragma once

#include <string>

namespace app {

enum class TimeField { Hours, Minutes, Seconds, Hundredths };

// Everything the clock engine touches of its window and the platform.
class IClockFace {
 public:
  virtual ~IClockFace() = default;

  virtual void SetFieldText(TimeField Field, const std::string& Text) = 0;
  virtual std::string FieldText(TimeField Field) const = 0;

  // "Start" while stopped, "Stop" while running.
  virtual std::string RunCaption() const = 0;
  virtual void SetRunCaption(const std::string& Caption) = 0;

  virtual void SetTimerEnabled(bool Enabled) = 0;
  virtual void SetTrayTip(const std::string& Tip) = 0;

  virtual bool AlwaysOnTopChecked() const = 0;
  virtual void SetStayOnTop(bool StayOnTop) = 0;

  // Brings the application back if minimized; nothing otherwise.
  virtual void RestoreApplication() = 0;
  virtual void MessageBeep(unsigned Type) = 0;
  // Tells the desktop that a countdown has run out, for a user who neither saw nor heard it.
  virtual void AnnounceCountdownEnd() = 0;
  virtual void ProcessMessages() = 0;
};

}  // namespace app
