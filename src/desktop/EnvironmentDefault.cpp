// SPDX-License-Identifier: MIT
#include "desktop/EnvironmentDefault.h"

#include <QByteArray>
#include <QScopeGuard>
#include <QtGlobal>

namespace desktop {

// Sets the variable only where it is missing, even an empty one counting as set; the guard unsets
// it also when Body throws.
void WithEnvironmentDefault(const char* Name, const char* Value,
                            const std::function<void()>& Body) {
  if (qEnvironmentVariableIsSet(Name)) return Body();
  qputenv(Name, QByteArray(Value));
  const auto unset = qScopeGuard([Name] { qunsetenv(Name); });
  Body();
}

}  // namespace desktop
