// SPDX-License-Identifier: MIT
#include "desktop/EnvironmentDefault.h"

#include <QByteArray>
#include <QtGlobal>

namespace desktop {

void WithEnvironmentDefault(const char* Name, const char* Value,
                            const std::function<void()>& Body) {
  const bool usersOwn = qEnvironmentVariableIsSet(Name);
  if (!usersOwn) qputenv(Name, QByteArray(Value));
  try {
    Body();
  } catch (...) {
    if (!usersOwn) qunsetenv(Name);
    throw;
  }
  if (!usersOwn) qunsetenv(Name);
}

}  // namespace desktop
