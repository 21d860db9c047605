// SPDX-License-Identifier: MIT
// The user's registry hive: keys and values kept in one text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/WinTypes.h"

namespace platform {

// Handles of open registry keys. HKEY_CURRENT_USER is predefined and always open.
using HKEY = std::uint32_t;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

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

enum class RegStatus {
  Success,
  NotFound,       // no such key or value
  InvalidName,    // an empty level inside a path, a name too long or with a line break
  InvalidHandle,  // a handle that is not open
  WriteFailed,    // the hive file could not be replaced (or a damaged one could not be kept)
};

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

// Finds a name in a list by its case-folded hash once the list is long, so that a key with many
// values or subkeys is not searched from the start for each of them. It follows its list by
// count: entries are only ever added at the end or changed in place without renaming.
class NameIndex {
 public:
  // The position of the entry named Name (case-folded), or Entries.size().
  template <class List, class NameFunction>
  std::size_t Find(const List& Entries, std::string_view Name, NameFunction NameOf) const;
  // Copies start without an index; they build their own on their first search.
  NameIndex() = default;
  NameIndex(const NameIndex&) {}
  NameIndex& operator=(const NameIndex&) {
    Clear();
    return *this;
  }
  NameIndex(NameIndex&&) = default;
  NameIndex& operator=(NameIndex&&) = default;
  bool operator==(const NameIndex&) const { return true; }

 private:
  template <class List, class NameFunction>
  void Extend(const List& Entries, NameFunction NameOf) const;
  void Clear() const {
    slots_.clear();
    indexed_ = 0;
  }

  mutable std::vector<std::uint32_t> slots_;  // position + 1 of an entry, 0 for a free slot
  mutable std::size_t indexed_ = 0;
};

// One key with its values and subkeys, each in the order in which it was first created.
// Names keep their letter case and are matched without regard to it.
struct HiveKey {
  HiveKey() = default;
  explicit HiveKey(std::string KeyName, std::deque<HiveValue> KeyValues = {},
                   std::vector<HiveKey> KeySubKeys = {})
      : Name(std::move(KeyName)), Values(std::move(KeyValues)), SubKeys(std::move(KeySubKeys)) {}

  std::string Name;
  // A deque: a key with very many values grows without copying them or leaving spare room.
  std::deque<HiveValue> Values;
  std::vector<HiveKey> SubKeys;
  bool operator==(const HiveKey&) const = default;

  HiveKey* FindSubKey(std::string_view SubKeyName);
  const HiveKey* FindSubKey(std::string_view SubKeyName) const;
  const HiveValue* FindValue(std::string_view ValueName) const;
  HiveValue* FindValue(std::string_view ValueName);

 private:
  NameIndex valueIndex_;
  NameIndex subKeyIndex_;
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
// The same text handed to Out a line or so at a time.
void WriteHiveText(const HiveKey& Root, const ByteSink& Out);

// ${XDG_CONFIG_HOME:-$HOME/.config}/quorbel-stopwatch/HKEY_CURRENT_USER.reg. A relative or empty
// XDG_CONFIG_HOME is ignored, as the base-directory convention asks.
std::string HivePathFrom(const char* XdgConfigHome, const char* Home);
std::string DefaultHivePath();

// The current user's registry hive, kept in one text file. Every call reads the file afresh (and
// parses it only when its bytes changed since) and every change replaces it atomically, so two
// programs that write one after the other keep the later values and a crash never leaves half a
// file. A missing file is an empty hive. A file with lines that cannot be understood is copied
// beside itself ("<file>.damaged", then ".damaged.2" and up, the highest the newest) before it is
// first replaced; only the newest few copies are kept, and a copy that cannot be made does not stop
// the change.
class RegistryHive {
 public:
  explicit RegistryHive(std::string HivePath);
  ~RegistryHive();
  RegistryHive(const RegistryHive&) = delete;
  RegistryHive& operator=(const RegistryHive&) = delete;

  const std::string& Path() const { return path_; }

  // SubKey is relative to Parent, levels separated by "\"; the empty path opens Parent again.
  // CreateKey creates every missing level.
  RegStatus CreateKey(HKEY Parent, std::string_view SubKey, HKEY& Result);
  RegStatus OpenKey(HKEY Parent, std::string_view SubKey, HKEY& Result);
  RegStatus QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const;
  RegStatus SetValue(HKEY Key, std::string_view Name, DWORD Type, std::string_view Data);
  RegStatus CloseKey(HKEY Key);

  // Keys opened or created and not yet closed (the predefined root does not count).
  std::size_t OpenKeyCount() const { return openKeys_.size(); }

 private:
  struct Snapshot;
  // The hive as the file holds it now: parsed again only when the file's bytes changed.
  Snapshot& Load() const;
  bool Store(Snapshot& Current) const;
  void KeepDamagedCopy(const std::string& Bytes) const;
  bool PathOf(HKEY Key, std::vector<std::string>& Levels) const;
  HKEY Remember(std::vector<std::string> Levels);

  std::string path_;
  std::map<HKEY, std::vector<std::string>> openKeys_;
  HKEY nextHandle_ = 1;
  mutable std::unique_ptr<Snapshot> snapshot_;
};

}  // namespace platform
