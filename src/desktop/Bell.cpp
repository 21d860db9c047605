#include "Bell.h"

#include <canberra.h>

#include <QApplication>

namespace desktop {

Bell::~Bell() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

void Bell::MessageBeep(platform::UINT /*Type*/) {
  if (!PlayThemeBell()) QApplication::beep();
}

// The context is made at the first beep: connecting to the sound server costs time that a
// program which never beeps need not spend.
bool Bell::PlayThemeBell() {
  if (context_ == nullptr) {
    if (ca_context_create(&context_) != CA_SUCCESS) {
      context_ = nullptr;
      return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Quorbel StopWatch",
                            CA_PROP_APPLICATION_ID, "StopWatch", nullptr);
  }
  return ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                         nullptr) == CA_SUCCESS;
}

}  // namespace desktop
