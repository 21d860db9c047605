// SPDX-License-Identifier: MIT
#include "desktop/Bell.h"

#include <canberra.h>

#include <QApplication>
#include <QLibrary>
#include <utility>

namespace desktop {

// The sound library's calls, looked up when the first beep comes: a program that never beeps
// need not carry the library and the codecs it brings, and one without it still has the X bell.
struct Bell::SoundLibrary {
  decltype(&ca_context_create) Create = nullptr;
  decltype(&ca_context_destroy) Destroy = nullptr;
  decltype(&ca_context_set_driver) SetDriver = nullptr;
  decltype(&ca_context_change_props) ChangeProps = nullptr;
  decltype(&ca_context_play) PlayEvent = nullptr;
};

namespace {

template <typename Function>
bool Resolve(QLibrary& Library, const char* Name, Function& Target) {
  Target = reinterpret_cast<Function>(Library.resolve(Name));
  return Target != nullptr;
}

}  // namespace

Bell::Bell(std::string ApplicationName, std::string ApplicationId)
    : applicationName_(std::move(ApplicationName)), applicationId_(std::move(ApplicationId)) {}

Bell::~Bell() {
  if (serverContext_ != nullptr) sound_->Destroy(serverContext_);
  if (alsaContext_ != nullptr) sound_->Destroy(alsaContext_);
}

// The sound library stops at the sound server when one is configured but not running; the
// sound card itself may still be there.
void Bell::MessageBeep(platform::UINT /*Type*/) {
  if (Play(serverContext_, nullptr)) return;
  if (Play(alsaContext_, "alsa")) return;
  QApplication::beep();
}

const Bell::SoundLibrary* Bell::Sound() {
  if (sound_ || soundMissing_) return sound_.get();
  QLibrary library(QStringLiteral("canberra"), 0);
  auto sound = std::make_unique<SoundLibrary>();
  const bool found = library.load() && Resolve(library, "ca_context_create", sound->Create) &&
                     Resolve(library, "ca_context_destroy", sound->Destroy) &&
                     Resolve(library, "ca_context_set_driver", sound->SetDriver) &&
                     Resolve(library, "ca_context_change_props", sound->ChangeProps) &&
                     Resolve(library, "ca_context_play", sound->PlayEvent);
  // The library stays loaded: QLibrary unloads only when asked to.
  if (found) sound_ = std::move(sound);
  soundMissing_ = !found;
  return sound_.get();
}

// A context is made at the first beep: connecting to the sound system costs time that a
// program which never beeps need not spend.
bool Bell::Play(ca_context*& Context, const char* Driver) {
  const SoundLibrary* sound = Sound();
  if (sound == nullptr) return false;
  if (Context == nullptr) {
    if (sound->Create(&Context) != CA_SUCCESS) {
      Context = nullptr;
      return false;
    }
    if (Driver != nullptr) sound->SetDriver(Context, Driver);
    sound->ChangeProps(Context, CA_PROP_APPLICATION_NAME, applicationName_.c_str(),
                       CA_PROP_APPLICATION_ID, applicationId_.c_str(), nullptr);
  }
  return sound->PlayEvent(Context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                          nullptr) == CA_SUCCESS;
}

}  // namespace desktop
