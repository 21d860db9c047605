// Any bytes as a settings file: reading never fails, and a write reads back what was written
// while the other entries keep their values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view file(reinterpret_cast<const char*>(Data), Size);
  const std::string before = platform::ReadProfileString(file, "Other", "Key", "none");
  (void)platform::ReadProfileString(file, "Setting", "Mode", "");

  const auto written = platform::ApplyProfileWrite(file, "Setting", "Mode", "Countdown");
  if (!written) return 0;
  if (platform::ReadProfileString(*written, "Setting", "Mode", "") != "Countdown") std::abort();
  if (platform::ReadProfileString(*written, "Other", "Key", "none") != before) std::abort();
  return 0;
}
