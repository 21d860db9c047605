// SPDX-License-Identifier: MIT
// The registry hive's keys and values, and their text: the regedit export format.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/TextRules.h"
#include "platform/WinTypes.h"

namespace platform {

// Value types; every other number is kept as it is.
constexpr DWORD REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7, REG_QWORD = 11;

// Limits of the system registry; they also bound how deep the parser and the writer recurse.
constexpr std::size_t MaxKeyNameLength = 255, MaxValueNameLength = 16383, MaxKeyDepth = 512;

// A value's type and data bytes; a REG_SZ text carries its terminating zero byte in Data.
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
// their first spelling and are matched without regard to case. Entries are added only through
// SubKey and Put; the lists may be read, and values changed in place.
struct HiveKey {
  std::string Name;
  std::deque<HiveValue> Values;  // no spike of two copies as it grows
  std::vector<HiveKey> SubKeys;
  bool operator==(const HiveKey&) const = default;

  HiveKey* FindSubKey(std::string_view Wanted) { return Find(SubKeys, subKeyAt_, Wanted); }
  HiveValue* FindValue(std::string_view Wanted) { return Find(Values, valueAt_, Wanted); }
  // SubKey and Put add the entry last when there is none of that name.
  HiveKey& SubKey(std::string_view Wanted) { return FindOrAdd(SubKeys, subKeyAt_, Wanted); }
  void Put(std::string_view Wanted, RegValue Value) {
    FindOrAdd(Values, valueAt_, Wanted).Value = std::move(Value);
  }

 private:
  // Where each name sits in its list, by the hash of its upper case, so that a key with many
  // entries is not searched through and its index holds no copies of the names.
  using Index = std::unordered_multimap<std::size_t, std::size_t>;
  static std::size_t Hash(std::string_view Name) {
    return std::hash<std::string>()(UpperCase(Name));
  }
  template <class List>
  static auto Find(List& Entries, const Index& At, std::string_view Wanted)
      -> decltype(&Entries[0]) {
    for (auto [at, end] = At.equal_range(Hash(Wanted)); at != end; ++at)
      if (SameNameIgnoringCase(Entries[at->second].Name, Wanted)) return &Entries[at->second];
    return nullptr;
  }
  template <class List>
  static auto FindOrAdd(List& Entries, Index& At, std::string_view Wanted) -> decltype(Entries[0]) {
    if (auto* found = Find(Entries, At, Wanted)) return *found;
    At.emplace(Hash(Wanted), Entries.size());
    Entries.emplace_back().Name = Wanted;
    return Entries.back();
  }
  Index valueAt_;
  Index subKeyAt_;
};

// The hive below HKEY_CURRENT_USER as read from its text, and the numbers of the first hundred
// lines that could not be understood (skipped; the rest is kept).
struct HiveParseResult {
  HiveKey Root;
  std::vector<std::size_t> Problems;
};

// Reads the regedit export format ("REGEDIT4"). Takes any bytes; never throws on bad input.
HiveParseResult ParseHiveText(std::string_view Bytes);
// Writes the regedit export format, CRLF line ends.
std::string HiveToText(const HiveKey& Root);

// The levels of a key path: "a\b" -> {"a","b"}, "" -> {}, one trailing "\" tolerated. Nothing
// when a level is empty, too long or holds a control character, or the path is too deep.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view Path);
inline bool IsValidValueName(std::string_view Name) {
  return Name.size() <= MaxValueNameLength && !HasLineBreak(Name);
}

}  // namespace platform
