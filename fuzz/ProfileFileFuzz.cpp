// SPDX-License-Identifier: MIT
// Any bytes as a settings file, and any section, key and value written to it, through the file as
// the program reads and writes it: reading never fails, the write reads back as written, every
// other entry keeps its value, the file's bytes are those of the write on its text, and they change
// in at most one line (or by whole new lines).
//
// Input: section "\x01" key "\x01" value "\x01" file. Without those three separators the whole
// input is the file and the write is Mode=Countdown in [Setting]. A value of "\x02" deletes the
// key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzFolder.h"
#include "platform/AtomicFile.h"
#include "platform/IniFile.h"

namespace {

struct Write {
  std::string section = "Setting";
  std::string key = "Mode";
  std::string value = "Countdown";
  bool deletes = false;
  std::string_view file;
};

Write Split(std::string_view input) {
  Write write;
  write.file = input;
  std::string* fields[] = {&write.section, &write.key, &write.value};
  std::size_t at = 0;
  std::vector<std::string> parts;
  for (int i = 0; i < 3; ++i) {
    const std::size_t end = input.find('\x01', at);
    if (end == input.npos) return write;
    // The names and the value are C strings: they end at a NUL.
    const std::string_view part = input.substr(at, end - at);
    parts.emplace_back(part.substr(0, part.find('\0')));
    at = end + 1;
  }
  for (int i = 0; i < 3; ++i) *fields[i] = std::move(parts[i]);
  write.deletes = write.value == "\x02";
  write.file = input.substr(at);
  return write;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The (section, key) pairs of a file's entries, read with a second, plain reading of the format.
std::vector<std::pair<std::string, std::string>> Entries(std::string_view file) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
  std::string section;
  bool inSection = false;
  while (!file.empty() && entries.size() < 64) {
    const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
    const std::string_view line = file.substr(0, end);
    file.remove_prefix(std::min(end + 1, file.size()));
    const std::string_view trimmed = Trim(line);
    if (trimmed.starts_with('[') && trimmed.find(']') != trimmed.npos) {
      section = Trim(trimmed.substr(1, trimmed.find(']') - 1));
      inSection = true;
    } else if (inSection && line.find('=') != line.npos) {
      entries.emplace_back(section, Trim(line.substr(0, line.find('='))));
    }
  }
  return entries;
}

// What a reader gets for a value as written: blanks and one pair of quotes off, then a C string.
std::string ExpectedRead(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  value = value.substr(0, platform::ProfileBufferSize - 1);
  return std::string(value.substr(0, value.find('\0')));
}

bool Refusable(const Write& write) {
  const auto breaks = [](std::string_view text) { return text.find_first_of("\r\n") != text.npos; };
  const std::string_view key = Trim(write.key);
  return breaks(write.section) || Trim(write.section).find(']') != std::string_view::npos ||
         breaks(key) || key.find('=') != key.npos || key.starts_with('[') ||
         (!write.deletes && breaks(write.value));
}

// Outside one changed stretch the bytes are equal, and that stretch spans no line end of the old
// file: one line was edited, or lines were added or removed whole.
bool ChangesOneLineAtMost(std::string_view before, std::string_view after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
    ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
  const std::string_view added = after.substr(prefix, after.size() - prefix - suffix);
  return removed.empty() || added.empty() || removed.find_first_of("\r\n") == removed.npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const fuzz::FuzzFolder folder("profile-fuzz");
  const Write write = Split(std::string_view(reinterpret_cast<const char*>(Data), Size));
  const std::string path = folder.FileWith("StopWatch.INI", write.file);
  const auto read = [&path](std::string_view Section, std::string_view Key) {
    return platform::GetPrivateProfileString(Section, Key, "\x02", path);
  };
  const auto entries = Entries(write.file);
  std::vector<std::string> before;
  for (const auto& [section, key] : entries) before.push_back(read(section, key));

  const bool stored =
      platform::WritePrivateProfileString(write.section.c_str(), write.key.c_str(),
                                          write.deletes ? nullptr : write.value.c_str(), path);
  std::string now;
  if (platform::ReadFileIfExists(path, now) != platform::FileReadResult::Read) std::abort();
  if (!stored) {
    if (!Refusable(write) || now != write.file) std::abort();
    return 0;
  }
  const std::string_view section = Trim(write.section);
  const std::string_view key = Trim(write.key);
  if (read(section, key) != (write.deletes ? std::string("\x02") : ExpectedRead(write.value))) {
    // Deleting removes only the first entry of the key; a later duplicate may come to light.
    if (!write.deletes) std::abort();
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (SameName(entries[i].first, section) && SameName(entries[i].second, key)) continue;
    if (read(entries[i].first, entries[i].second) != before[i]) std::abort();
  }
  if (!ChangesOneLineAtMost(write.file, now)) std::abort();
  return 0;
}
