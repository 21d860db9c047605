// Any bytes through the integer text rule: no crash, and what parses survives a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view text(reinterpret_cast<const char*>(Data), Size);
  if (const auto value = platform::TryStrToInt(text)) {
    if (platform::TryStrToInt(platform::IntToStr(*value)) != value) std::abort();
  }
  return 0;
}
