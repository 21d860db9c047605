// SPDX-License-Identifier: MIT
// The beep: the sound theme's bell through the sound library (libcanberra), else the X bell.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/WinTypes.h"

namespace desktop {

// One connection of the sound library to a sound system; closed when destroyed.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts the sound theme's "bell" event without waiting for it to end; false when it cannot be
  // played.
  virtual bool PlayBell() = 0;
};

// The sound library's connections, each through one driver.
class SoundLibrary {
 public:
  virtual ~SoundLibrary() = default;
  // A connection through Driver (null: the library's own choice, the sound server), or null when
  // none can be made.
  virtual std::unique_ptr<SoundOutput> Open(const char* Driver) = 0;
};

// The system's default alert sound: the sound theme's "bell" event, played without waiting for
// it to end; the X bell when no sound can be played, also when the sound library is missing.
class Bell {
 public:
  // LoadSound is asked once, at the first beep, and gives null when there is no sound library;
  // RingXBell sounds the X bell.
  Bell(std::function<std::unique_ptr<SoundLibrary>()> LoadSound, std::function<void()> RingXBell);
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;
  ~Bell();

  // Every type sounds the default alert; the program asks only for type 0.
  void MessageBeep(platform::UINT Type);

 private:
  bool Play(std::unique_ptr<SoundOutput>& Output, const char* Driver);
  SoundLibrary* Sound();

  std::function<std::unique_ptr<SoundLibrary>()> loadSound_;
  const std::function<void()> ringXBell_;
  bool soundLookedUp_ = false;
  // Before the connections, which it outlives.
  std::unique_ptr<SoundLibrary> sound_;
  std::unique_ptr<SoundOutput> server_;
  std::unique_ptr<SoundOutput> alsa_;
};

// libcanberra, loaded now; null when it is missing. ApplicationName (for people) and ApplicationId
// (for its own records) tell the sound system whose sounds these are.
std::unique_ptr<SoundLibrary> LoadCanberra(std::string ApplicationName, std::string ApplicationId);

}  // namespace desktop
