#pragma once

#include "platform/WinTypes.h"

struct ca_context;

namespace desktop {

// The system's default alert sound: the sound theme's "bell" event, played without waiting for
// it to end; the X bell when no sound can be played.
class Bell {
 public:
  Bell() = default;
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;
  ~Bell();

  // Every type sounds the default alert; the program asks only for type 0.
  void MessageBeep(platform::UINT Type);

 private:
  // Driver null: the sound library's own choice (the sound server).
  static bool Play(ca_context*& Context, const char* Driver);

  ca_context* serverContext_ = nullptr;
  ca_context* alsaContext_ = nullptr;
};

}  // namespace desktop
