// SPDX-License-Identifier: MIT
// What the clock keeps between runs: placement, stay-on-top, countdown preset and mode.
#pragma once

#include <map>
#include <string>

#include "app/SettingsStore.h"
#include "app/StopWatchEngine.h"

namespace app {

// The clock window's settings between runs: its placement in the hive; stay-on-top, the
// countdown preset and the mode in the settings file. The load and the save each use a store of
// their own, which keeps placement in the registry.
class ClockOptions {
 public:
  explicit ClockOptions(SettingsLocation Location);

  // The start-up read, in order: the placement (RestoreForm), the stay-on-top box, the preset
  // (hours, minutes, seconds; a missing one is 0), from which the countdown starts, then the mode,
  // which stays as it was unless stored as "Normal" or "Countdown". Throws the first error
  // (ERegistryException from the placement, EConvertError at a preset that is not a number) with
  // everything before it read; the options after it are not read.
  void Load(IForm& Form, ICheckBox& Box, ClockState& Clock);

  // The writes at exit, in the order Load reads. An option that Load did not get to read is
  // written only when it changed since; otherwise its file keeps what the user stored there.
  // Throws the first write error; the writes after it are not made.
  void Save(IForm& Form, ICheckBox& Box, const ClockState& Clock);

 private:
  bool Changed(const std::string& Option, const std::string& Text) const;

  SettingsLocation location_;
  // The options Load did not read, each with the text the program held in its place.
  std::map<std::string, std::string> unread_;
};

}  // namespace app
