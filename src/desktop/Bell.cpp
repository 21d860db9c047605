// SPDX-License-Identifier: MIT
#include "desktop/Bell.h"

#include <canberra.h>
#include <dlfcn.h>
#include <link.h>

#include <QLibrary>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

Bell::Bell(std::function<std::unique_ptr<SoundLibrary>()> LoadSound,
           std::function<void()> RingXBell)
    : loadSound_(std::move(LoadSound)), ringXBell_(std::move(RingXBell)) {}

Bell::~Bell() = default;

// The sound library stops at the sound server when one is configured but not running; the
// sound card itself may still be there.
void Bell::MessageBeep(platform::UINT /*Type*/) {
  if (Play(server_, nullptr)) return;
  if (Play(alsa_, "alsa")) return;
  ringXBell_();
}

// Looked up at the first beep: a program that never beeps need not carry the library and the
// codecs it brings.
SoundLibrary* Bell::Sound() {
  if (!soundLookedUp_) {
    sound_ = loadSound_();
    soundLookedUp_ = true;
  }
  return sound_.get();
}

// A connection is made at its first use, and again at the next beep when it could not be: making
// one costs time that a program which never beeps need not spend.
bool Bell::Play(std::unique_ptr<SoundOutput>& Output, const char* Driver) {
  SoundLibrary* sound = Sound();
  if (sound == nullptr) return false;
  if (!Output) Output = sound->Open(Driver);
  return Output && Output->PlayBell();
}

namespace {

// The sound library's calls, looked up by name.
struct CanberraCalls {
  decltype(&ca_context_create) Create = nullptr;
  decltype(&ca_context_destroy) Destroy = nullptr;
  decltype(&ca_context_set_driver) SetDriver = nullptr;
  decltype(&ca_context_change_props) ChangeProps = nullptr;
  decltype(&ca_context_open) Connect = nullptr;
  decltype(&ca_context_play) PlayEvent = nullptr;
};

// libcanberra unloads a context's driver when it destroys the context, and the toolkit unloads
// libcanberra at exit, while the thread that played the last sound may still be on its way out of
// their code: the program then crashed at exit in that thread. Every part of it loaded so far stays
// loaded to the end (RTLD_NODELETE).
void KeepSoundLibraryLoaded() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* Library, size_t, void* Paths) {
        const std::string_view path = Library->dlpi_name;
        if (path.find("/libcanberra") != std::string_view::npos)
          static_cast<std::vector<std::string>*>(Paths)->emplace_back(path);
        return 0;
      },
      &paths);
  for (const std::string& path : paths)
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

template <typename Function>
bool Resolve(QLibrary& Library, const char* Name, Function& Target) {
  Target = reinterpret_cast<Function>(Library.resolve(Name));
  return Target != nullptr;
}

class CanberraContext final : public SoundOutput {
 public:
  // Calls outlives the context: the library is destroyed after its connections.
  CanberraContext(const CanberraCalls& Calls, ca_context* Context)
      : calls_(Calls), context_(Context) {}
  CanberraContext(const CanberraContext&) = delete;
  CanberraContext& operator=(const CanberraContext&) = delete;
  ~CanberraContext() override { calls_.Destroy(context_); }

  bool PlayBell() override {
    return calls_.PlayEvent(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                            "Alert", nullptr) == CA_SUCCESS;
  }

 private:
  const CanberraCalls& calls_;
  ca_context* const context_;
};

class Canberra final : public SoundLibrary {
 public:
  Canberra(CanberraCalls Calls, std::string ApplicationName, std::string ApplicationId)
      : calls_(Calls),
        applicationName_(std::move(ApplicationName)),
        applicationId_(std::move(ApplicationId)) {}

  std::unique_ptr<SoundOutput> Open(const char* Driver) override {
    ca_context* context = nullptr;
    if (calls_.Create(&context) != CA_SUCCESS) return nullptr;
    if (Driver != nullptr) calls_.SetDriver(context, Driver);
    calls_.ChangeProps(context, CA_PROP_APPLICATION_NAME, applicationName_.c_str(),
                       CA_PROP_APPLICATION_ID, applicationId_.c_str(), nullptr);
    // Connecting loads the driver.
    if (calls_.Connect(context) != CA_SUCCESS) {
      calls_.Destroy(context);
      return nullptr;
    }
    KeepSoundLibraryLoaded();
    return std::make_unique<CanberraContext>(calls_, context);
  }

 private:
  const CanberraCalls calls_;
  const std::string applicationName_;
  const std::string applicationId_;
};

}  // namespace

std::unique_ptr<SoundLibrary> LoadCanberra(std::string ApplicationName, std::string ApplicationId) {
  QLibrary library(QStringLiteral("canberra"), 0);
  CanberraCalls calls;
  const bool found = library.load() && Resolve(library, "ca_context_create", calls.Create) &&
                     Resolve(library, "ca_context_destroy", calls.Destroy) &&
                     Resolve(library, "ca_context_set_driver", calls.SetDriver) &&
                     Resolve(library, "ca_context_change_props", calls.ChangeProps) &&
                     Resolve(library, "ca_context_open", calls.Connect) &&
                     Resolve(library, "ca_context_play", calls.PlayEvent);
  // The library stays loaded while the program runs: QLibrary unloads it only when asked to, or
  // at exit, which KeepSoundLibraryLoaded prevents.
  if (!found) return nullptr;
  return std::make_unique<Canberra>(calls, std::move(ApplicationName), std::move(ApplicationId));
}

}  // namespace desktop
