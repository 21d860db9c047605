// SPDX-License-Identifier: MIT
// The beep: the sound theme's bell through libcanberra, else the X bell.
#pragma once

#include <memory>
#include <string>

#include "platform/WinTypes.h"

struct ca_context;

namespace desktop {

// The system's default alert sound: the sound theme's "bell" event, played without waiting for
// it to end; the X bell when no sound can be played, also when the sound library is missing.
class Bell {
 public:
  // The sound system is told whose sounds these are: ApplicationName for people, ApplicationId
  // for its own records.
  Bell(std::string ApplicationName, std::string ApplicationId);
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;
  ~Bell();

  // Every type sounds the default alert; the program asks only for type 0.
  void MessageBeep(platform::UINT Type);

 private:
  struct SoundLibrary;

  // Driver null: the sound library's own choice (the sound server).
  bool Play(ca_context*& Context, const char* Driver);
  const SoundLibrary* Sound();

  const std::string applicationName_;
  const std::string applicationId_;
  std::unique_ptr<SoundLibrary> sound_;
  bool soundMissing_ = false;
  ca_context* serverContext_ = nullptr;
  ca_context* alsaContext_ = nullptr;
};

}  // namespace desktop
