// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <stdexcept>
#include <string>

#include "desktop/EnvironmentDefault.h"

namespace {

// Runs a body under WithEnvironmentDefault and reads one variable twice: inside the body, where
// the default or the user's own value must show, and afterwards, where the earlier state must be
// back. Rows cover an unset, a set and an empty variable, and a body that throws.
constexpr const char* Name = "STOPWATCH_TEST_DEFAULT";

std::optional<std::string> Variable() {
  // Keeps unset apart from empty, since qEnvironmentVariable returns an empty string for both.
  if (!qEnvironmentVariableIsSet(Name)) return std::nullopt;
  return qEnvironmentVariable(Name).toStdString();
}

struct DefaultRow {
  const char* Name;
  std::optional<std::string> UsersOwn;
  bool BodyThrows;
  std::string SeenByBody;
};
void PrintTo(const DefaultRow& Row, std::ostream* Out) {
  *Out << Row.Name;
}

class EnvironmentDefaultTest : public ::testing::TestWithParam<DefaultRow> {
 protected:
  // The environment belongs to the whole process, so a value set for one row would otherwise reach
  // the next.
  void TearDown() override { qunsetenv(Name); }
};

// Programs started later (the web browser) must see only what the user set.
TEST_P(EnvironmentDefaultTest, TheBodySeesTheDefaultOrTheUsersOwnAndTheEnvironmentIsRestored) {
  const DefaultRow& row = GetParam();
  if (row.UsersOwn) qputenv(Name, QByteArray::fromStdString(*row.UsersOwn));
  std::optional<std::string> seen;
  const auto body = [&seen, &row] {
    // Stored before the throw, so the failing row can also check what the body saw.
    seen = Variable();
    if (row.BodyThrows) throw std::runtime_error("body failed");
  };
  if (row.BodyThrows) {
    EXPECT_THROW(desktop::WithEnvironmentDefault(Name, "1", body), std::runtime_error);
  } else {
    desktop::WithEnvironmentDefault(Name, "1", body);
  }
  EXPECT_EQ(seen, row.SeenByBody);
  // An empty optional means that the variable must be unset again, not merely empty.
  EXPECT_EQ(Variable(), row.UsersOwn);
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, EnvironmentDefaultTest,
    ::testing::Values(DefaultRow{"UnsetGetsTheDefaultForTheCallOnly", std::nullopt, false, "1"},
                      DefaultRow{"TheUsersOwnSettingWins", "0", false, "0"},
                      DefaultRow{"TheUsersEmptySettingWins", "", false, ""},
                      DefaultRow{"AFailingCallStillRestores", std::nullopt, true, "1"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
