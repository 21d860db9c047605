// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/TextRules.h"

namespace platform {
namespace {

struct NameRow {
  std::string_view A;
  std::string_view B;
  bool Same;
};

// The profile file and the hive each folded case their own way (one down, one up); the bytes
// between 'Z' and 'a' are where the two foldings could have differed.
TEST(TextRules, NamesDifferingOnlyInTheCaseOfAsciiLettersAreTheSame) {
  const NameRow rows[] = {
      {"Settings", "SETTINGS", true},
      {"settings", "Settings", true},
      {"", "", true},
      {"Top", "Top ", false},
      {"Top", "Tip", false},
      {"_", "_", true},
      {"_", "\x7f", false},
      {"[", "{", false},  // '[' + 32 is '{': no letter, so no fold joins them
      {"^", "~", false},
      {"]", "}", false},
      {"@", "`", false},
      {"a_b", "A_B", true},
      {"\xc3\xa9", "\xc3\x89", false},  // é and É: UTF-8 bytes are not letters here
  };
  for (const NameRow& row : rows) {
    EXPECT_EQ(SameNameIgnoringCase(row.A, row.B), row.Same)
        << '"' << row.A << "\" \"" << row.B << '"';
    EXPECT_EQ(SameNameIgnoringCase(row.B, row.A), row.Same)
        << '"' << row.B << "\" \"" << row.A << '"';
  }
}

TEST(TextRules, TrimsSpacesAndTabsButNotLineEnds) {
  EXPECT_EQ(Trim(" \t a b \t "), "a b");
  EXPECT_EQ(Trim("\r\na\r\n"), "\r\na\r\n");
  EXPECT_EQ(TrimLeft("  a  "), "a  ");
  EXPECT_EQ(TrimRight("  a  "), "  a");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_TRUE(HasLineBreak("a\rb"));
  EXPECT_TRUE(HasLineBreak("a\n"));
  EXPECT_FALSE(HasLineBreak("a\tb"));
}

TEST(TextRules, FolderOfAPathIsDotForABareNameAndSlashAtTheRoot) {
  EXPECT_EQ(FolderOf("StopWatch.INI"), ".");
  EXPECT_EQ(FolderOf("/StopWatch.INI"), "/");
  EXPECT_EQ(FolderOf("/opt/sw/StopWatch.INI"), "/opt/sw");
  EXPECT_EQ(FolderOf("sw/StopWatch.INI"), "sw");
}

}  // namespace
}  // namespace platform
