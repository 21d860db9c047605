// Any bytes as a registry hive file: parsing never fails, and what was understood survives being
// written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/RegistryHive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const auto first =
      platform::ParseHiveText(std::string_view(reinterpret_cast<const char*>(Data), Size));
  const auto second = platform::ParseHiveText(platform::HiveToText(first.Root));
  if (!(second.Root == first.Root) || !second.Problems.empty()) std::abort();
  return 0;
}
