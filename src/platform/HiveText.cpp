// SPDX-License-Identifier: MIT
#include "platform/HiveText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

constexpr std::string_view Header = "REGEDIT4";
constexpr std::string_view RootName = "HKEY_CURRENT_USER";
constexpr std::size_t MaxProblemsKept = 100;

// One to MaxDigits hexadecimal digits of either case, and nothing else.
std::optional<std::uint32_t> ParseHex(std::string_view Digits, std::size_t MaxDigits) {
  std::uint32_t value = 0;
  const char* end = Digits.data() + Digits.size();
  const auto [stop, error] = std::from_chars(Digits.data(), end, value, 16);
  if (Digits.empty() || Digits.size() > MaxDigits || error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

// "aa,bb,cc" -> bytes; the empty list is no bytes.
std::optional<std::string> ParseHexList(std::string_view List) {
  std::string bytes;
  if (Trim(List).empty()) return bytes;
  for (std::size_t start = 0, comma = 0; comma != List.npos; start = comma + 1) {
    comma = List.find(',', start);
    const auto byte = ParseHex(Trim(List.substr(start, comma - start)), 2);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

// A quoted text with the escapes \\ and \". On success Rest is what follows the closing quote.
std::optional<std::string> ParseQuoted(std::string_view Text, std::string_view& Rest) {
  std::string result;
  for (std::size_t i = 1; i < Text.size(); ++i) {
    if (Text[i] == '"') {
      Rest = Text.substr(i + 1);
      return result;
    }
    if (Text[i] == '\\' && (++i == Text.size() || (Text[i] != '\\' && Text[i] != '"')))
      return std::nullopt;
    result.push_back(Text[i]);
  }
  return std::nullopt;
}

std::string Quote(std::string_view Text) {
  std::string result = "\"";
  for (char c : Text) result.append(c == '\\' || c == '"' ? "\\" : "").push_back(c);
  return result + "\"";
}

// "text", dword:<hex>, hex:<bytes> (REG_BINARY) or hex(<type>):<bytes>.
std::optional<RegValue> ParseValueData(std::string_view Data) {
  Data = TrimRight(Data);
  if (std::string_view rest; Data.starts_with('"')) {
    auto text = ParseQuoted(Data, rest);
    if (!text || !Trim(rest).empty()) return std::nullopt;
    return RegValue{REG_SZ, *text + '\0'};
  }
  const std::string head = UpperCase(Data.substr(0, 6));
  if (head == "DWORD:") {
    const auto number = ParseHex(Data.substr(6), 8);
    if (!number) return std::nullopt;
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>(*number >> (8 * i));
    return RegValue{REG_DWORD, bytes};
  }
  const std::size_t colon = Data.find(':');
  std::optional<std::uint32_t> type = REG_BINARY;
  if (head.starts_with("HEX(") && colon != Data.npos && Data[colon - 1] == ')')
    type = ParseHex(Data.substr(4, colon - 5), 8);
  else if (!head.starts_with("HEX:"))
    return std::nullopt;
  auto bytes = ParseHexList(Data.substr(colon + 1));
  if (!type || !bytes) return std::nullopt;
  return RegValue{*type, *bytes};
}

std::string Hex(std::uint32_t Value, int Width) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%0*x", Width, Value);
  return digits;
}

std::string HexList(std::string_view Bytes) {
  std::string result;
  for (const unsigned char c : Bytes) result.append(result.empty() ? "" : ",").append(Hex(c, 2));
  return result;
}

// A text goes between quotes when it is one zero-terminated text that keeps to one line.
std::string ValueDataText(const RegValue& Value) {
  const std::string_view text = std::string_view(Value.Data).substr(0, Value.Data.size() - 1);
  if (Value.Type == REG_SZ && Value.Data.ends_with('\0') && text.find('\0') == text.npos &&
      !HasLineBreak(text))
    return Quote(text);
  if (Value.Type == REG_DWORD && Value.Data.size() == 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(Value.Data[i]);
    return "dword:" + Hex(number, 8);
  }
  if (Value.Type == REG_BINARY) return "hex:" + HexList(Value.Data);
  return "hex(" + Hex(Value.Type, 1) + "):" + HexList(Value.Data);
}

void WriteKey(const HiveKey& Key, const std::string& Path, bool IsRoot, std::string& Out) {
  if (!IsRoot || !Key.Values.empty()) {
    Out.append("[").append(Path).append("]\r\n");
    for (const HiveValue& value : Key.Values)
      Out.append(value.Name.empty() ? "@" : Quote(value.Name))
          .append("=")
          .append(ValueDataText(value.Value))
          .append("\r\n");
    Out.append("\r\n");
  }
  for (const HiveKey& sub : Key.SubKeys) WriteKey(sub, Path + "\\" + sub.Name, false, Out);
}

// The key a key line names, made where it is missing; null for a line that names no key below
// HKEY_CURRENT_USER.
HiveKey* KeyOf(HiveKey& Root, std::string_view Line) {
  const std::string_view path = Line.substr(1, Line.size() - 2);
  const std::string_view root = path.substr(0, path.find('\\'));
  const auto levels = SplitKeyPath(path.substr(std::min(path.size(), root.size() + 1)));
  if (!Line.ends_with(']') || !SameNameIgnoringCase(root, RootName) || !levels ||
      (root.size() < path.size() && levels->empty()))
    return nullptr;
  HiveKey* key = &Root;
  for (const std::string& level : *levels) key = &key->SubKey(level);
  return key;
}

// Puts the value a value line (its continuations joined) gives into Key; false when it gives none.
bool PutValue(HiveKey* Key, std::string_view Line) {
  const bool quoted = Line.front() == '"';
  std::optional<std::string> name = quoted ? ParseQuoted(Line, Line) : "";
  Line = TrimLeft(quoted ? Line : Line.substr(1));  // "@", the default value
  auto value = Line.starts_with('=') ? ParseValueData(TrimLeft(Line.substr(1))) : std::nullopt;
  if (!name || !IsValidValueName(*name) || !value || Key == nullptr) return false;
  Key->Put(*name, std::move(*value));
  return true;
}

}  // namespace

// A level holds no control character: it would break the file's lines.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view Path) {
  std::vector<std::string> levels;
  if (Path.empty()) return levels;
  if (Path.ends_with('\\')) Path.remove_suffix(1);
  for (std::size_t start = 0; start <= Path.size(); start += levels.back().size() + 1) {
    const std::string_view level = Path.substr(start, Path.find('\\', start) - start);
    if (level.empty() || level.size() > MaxKeyNameLength || levels.size() == MaxKeyDepth ||
        std::any_of(level.begin(), level.end(),
                    [](char C) { return static_cast<unsigned char>(C) < 0x20; }))
      return std::nullopt;
    levels.emplace_back(level);
  }
  return levels;
}

// Line by line: a problem costs only its own line (and, for a key line, the values under it, which
// have nowhere to go). Long hex lists go on over several lines, each but the last ending in "\".
HiveParseResult ParseHiveText(std::string_view Bytes) {
  HiveParseResult result;
  HiveKey* key = nullptr;
  std::string joined;  // a value line continued over several lines, so far
  bool blank = true;
  std::size_t number = 0;
  const auto understood = [&result, &number](bool Understood) {
    if (!Understood && result.Problems.size() < MaxProblemsKept) result.Problems.push_back(number);
  };
  for (std::size_t at = 0, end = 0; at < Bytes.size(); at = end + 1) {
    end = std::min(Bytes.find('\n', at), Bytes.size());
    std::string_view line = Bytes.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (++number == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    blank = blank && line.find_first_not_of(" \t\r") == line.npos;
    const std::string_view text = Trim(line);
    if (number == 1 && TrimRight(line) == Header) continue;
    if (number == 1) understood(false);  // no header
    if (!joined.empty() || text.starts_with('"') || text.starts_with('@')) {
      joined.append(text);
      if (joined.ends_with('\\')) {
        joined.pop_back();
        continue;
      }
      understood(PutValue(key, joined));
      joined.clear();
    } else if (text.starts_with('[')) {
      key = KeyOf(result.Root, text);
      understood(key != nullptr);
    } else {
      understood(text.empty() || text.starts_with(';'));
    }
  }
  if (!joined.empty()) understood(PutValue(key, joined + "\\"));
  if (blank) return {};  // blank text is an empty hive, not one without its header
  return result;
}

std::string HiveToText(const HiveKey& Root) {
  std::string text = std::string(Header) + "\r\n\r\n";
  WriteKey(Root, std::string(RootName), true, text);
  return text;
}

}  // namespace platform
