#include "Bell.h"

#include <canberra.h>

#include <QApplication>

namespace desktop {

Bell::~Bell() {
  if (serverContext_ != nullptr) ca_context_destroy(serverContext_);
  if (alsaContext_ != nullptr) ca_context_destroy(alsaContext_);
}

// The sound library stops at the sound server when one is configured but not running; the
// sound card itself may still be there.
void Bell::MessageBeep(platform::UINT /*Type*/) {
  if (Play(serverContext_, nullptr)) return;
  if (Play(alsaContext_, "alsa")) return;
  QApplication::beep();
}

// A context is made at the first beep: connecting to the sound system costs time that a
// program which never beeps need not spend.
bool Bell::Play(ca_context*& Context, const char* Driver) {
  if (Context == nullptr) {
    if (ca_context_create(&Context) != CA_SUCCESS) {
      Context = nullptr;
      return false;
    }
    if (Driver != nullptr) ca_context_set_driver(Context, Driver);
    ca_context_change_props(Context, CA_PROP_APPLICATION_NAME, "Quorbel StopWatch",
                            CA_PROP_APPLICATION_ID, "StopWatch", nullptr);
  }
  return ca_context_play(Context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                         nullptr) == CA_SUCCESS;
}

}  // namespace desktop
