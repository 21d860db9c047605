// SPDX-License-Identifier: MIT
// The registry hive's keys and values, and their text: the regedit export format.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>  // unordered_multimap
#include <vector>

#include "platform/WinTypes.h"

namespace platform {

// Value types; every other number is kept as it is.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

// Limits of the system registry; they also bound how deep the parser and the writer recurse.
constexpr std::size_t MaxKeyNameLength = 255;
constexpr std::size_t MaxValueNameLength = 16383;
constexpr std::size_t MaxKeyDepth = 512;

// A value as the registry keeps it: its type and its data bytes. A REG_SZ text carries its
// terminating zero byte in Data.
struct RegValue {
  DWORD Type = REG_NONE;
  std::string Data;
  bool operator==(const RegValue&) const = default;
};

struct HiveValue {
  std::string Name;  // empty: the key's default value
  RegValue Value;
  bool operator==(const HiveValue&) const = default;
};

// One key with its values and subkeys, each in the order in which it was first created. Names keep
// their first spelling and are matched without regard to case. Entries are added through SubKey
// and Put; the lists may be read, and values changed in place.
struct HiveKey {
  std::string Name;
  std::deque<HiveValue> Values;  // no spike of two copies as it grows
  std::vector<HiveKey> SubKeys;
  bool operator==(const HiveKey& Other) const {
    return Name == Other.Name && Values == Other.Values && SubKeys == Other.SubKeys;
  }

  const HiveKey* FindSubKey(std::string_view SubKeyName) const;
  HiveKey* FindSubKey(std::string_view SubKeyName);
  const HiveValue* FindValue(std::string_view ValueName) const;
  HiveValue* FindValue(std::string_view ValueName);
  // The subkey of that name, added last when there is none.
  HiveKey& SubKey(std::string_view SubKeyName);
  // Sets the value of that name, added last when there is none.
  void Put(std::string_view ValueName, RegValue Value);

 private:
  // Where each name sits in its list, so that a key with many entries is not searched through.
  mutable std::unordered_multimap<std::size_t, std::size_t> valueAt_;
  mutable std::unordered_multimap<std::size_t, std::size_t> subKeyAt_;
};

struct HiveProblem {
  std::size_t Line = 0;  // 1-based
  std::string What;
};

// The hive below HKEY_CURRENT_USER as read from its text, and every line that could not be
// understood (skipped; the rest is kept).
struct HiveParseResult {
  HiveKey Root;
  std::vector<HiveProblem> Problems;
};

// Reads the regedit export format ("REGEDIT4"). Takes any bytes; never throws on bad input.
HiveParseResult ParseHiveText(std::string_view Bytes);
// Writes the regedit export format, CRLF line ends.
std::string HiveToText(const HiveKey& Root);

// The levels of a key path: "a\b" -> {"a","b"}, "" -> {}, one trailing "\" tolerated. Nothing
// when a level is empty, too long or holds a control character, or the path is too deep.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view Path);
// A value name: not too long, no line break.
bool IsValidValueName(std::string_view Name);

}  // namespace platform
