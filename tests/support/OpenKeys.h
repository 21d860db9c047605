// SPDX-License-Identifier: MIT
// How many keys a hive holds open: what tests check to see that every opened key was closed.
#pragma once

#include <cstddef>

#include "platform/RegistryHive.h"

namespace platform {

struct RegistryHiveProbe {
  static std::size_t OpenKeyCount(const RegistryHive& Hive) { return Hive.openKeys_.size(); }
};

}  // namespace platform

namespace test_support {

// Keys opened or created and not yet closed (the predefined root does not count).
inline std::size_t OpenKeyCount(const platform::RegistryHive& Hive) {
  return platform::RegistryHiveProbe::OpenKeyCount(Hive);
}

}  // namespace test_support
