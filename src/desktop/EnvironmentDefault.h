// SPDX-License-Identifier: MIT
// A default for an environment variable for the span of one call, the user's own setting winning.
#pragma once

#include <functional>

namespace desktop {

// Runs Body with the environment variable Name set to Value, unless the user has set Name
// already: the user's choice wins. Afterwards the environment is as it was, so that programs
// started later (the web browser) see only the user's own settings.
void WithEnvironmentDefault(const char* Name, const char* Value, const std::function<void()>& Body);

}  // namespace desktop
