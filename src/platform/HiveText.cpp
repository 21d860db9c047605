// SPDX-License-Identifier: MIT
#include "platform/HiveText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "platform/TextRules.h"

namespace platform {
namespace {

constexpr std::string_view Header = "REGEDIT4";
constexpr std::string_view RootName = "HKEY_CURRENT_USER";
constexpr std::size_t MaxProblemsKept = 100;

// A key level: not empty, not too long, no control characters (they would break the file's lines).
bool IsValidKeyName(std::string_view Name) {
  return !Name.empty() && Name.size() <= MaxKeyNameLength &&
         std::none_of(Name.begin(), Name.end(),
                      [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == '\\'; });
}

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
    if (Text[i] == '\\' && (i + 1 == Text.size() || (Text[i + 1] != '\\' && Text[i + 1] != '"')))
      return std::nullopt;
    result.push_back(Text[i] == '\\' ? Text[++i] : Text[i]);
  }
  return std::nullopt;
}

std::string Quote(std::string_view Text) {
  std::string result = "\"";
  for (char c : Text) result.append(c == '\\' || c == '"' ? "\\" : "").push_back(c);
  return result + "\"";
}

bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  return SameNameIgnoringCase(Text.substr(0, Prefix.size()), Prefix);
}

std::optional<RegValue> ParseValueData(std::string_view Data) {
  Data = TrimRight(Data);
  std::string_view rest;
  if (Data.starts_with('"')) {
    auto text = ParseQuoted(Data, rest);
    if (!text || !Trim(rest).empty()) return std::nullopt;
    return RegValue{REG_SZ, *text + '\0'};
  }
  if (StartsWithNoCase(Data, "dword:")) {
    const auto number = ParseHex(Data.substr(6), 8);
    if (!number) return std::nullopt;
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>(*number >> shift));
    return RegValue{REG_DWORD, bytes};
  }
  std::optional<std::uint32_t> type = REG_BINARY;
  const std::size_t close = Data.find("):");
  if (StartsWithNoCase(Data, "hex:")) {
    rest = Data.substr(4);
  } else if (StartsWithNoCase(Data, "hex(") && close != Data.npos) {
    type = ParseHex(Data.substr(4, close - 4), 8);
    rest = Data.substr(close + 2);
  } else {
    return std::nullopt;
  }
  auto bytes = ParseHexList(rest);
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
  for (const char c : Bytes)
    result.append(result.empty() ? "" : ",").append(Hex(static_cast<unsigned char>(c), 2));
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

// Reads the text line by line; a problem costs only its own line (and, for a key line, the values
// under it, which have nowhere to go).
class HiveTextReader {
 public:
  HiveParseResult Read(std::string_view Text) {
    for (std::size_t at = 0; at < Text.size(); at = std::min(Text.find('\n', at), Text.size()) + 1)
      ReadLine(Text.substr(at, Text.find('\n', at) - at));
    if (!joined_.empty()) ReadValue(joined_ + "\\");
    if (!sawText_) return {};  // blank text is an empty hive, not one without its header
    return std::move(result_);
  }

 private:
  void ReadLine(std::string_view Line) {
    if (Line.ends_with('\r')) Line.remove_suffix(1);
    if (++lineNumber_ == 1 && Line.starts_with("\xEF\xBB\xBF")) Line.remove_prefix(3);
    sawText_ = sawText_ || Line.find_first_not_of(" \t\r") != std::string_view::npos;
    const std::string_view trimmed = Trim(Line);
    if (!joined_.empty()) return ReadValueLine(trimmed);
    if (lineNumber_ == 1 && TrimRight(Line) == Header) return;
    if (lineNumber_ == 1) Problem();  // no header
    if (trimmed.empty() || trimmed.front() == ';') return;
    if (trimmed.front() == '[') return ReadKeyLine(trimmed);
    if (trimmed.front() == '"' || trimmed.front() == '@') return ReadValueLine(trimmed);
    Problem();
  }

  void Problem() {
    if (result_.Problems.size() < MaxProblemsKept) result_.Problems.push_back(lineNumber_);
  }

  // A key outside HKEY_CURRENT_USER, or one whose path is invalid, is a problem.
  void ReadKeyLine(std::string_view Line) {
    current_ = nullptr;
    const std::string_view path = Line.substr(1, Line.size() - 2);
    const std::string_view root = path.substr(0, path.find('\\'));
    const auto levels = SplitKeyPath(path.substr(std::min(path.size(), root.size() + 1)));
    if (!Line.ends_with(']') || !SameNameIgnoringCase(root, RootName) || !levels ||
        (root.size() < path.size() && levels->empty()))
      return Problem();
    current_ = &result_.Root;
    for (const std::string& level : *levels) current_ = &current_->SubKey(level);
  }

  // Long hex lists go on over several lines, each but the last ending in "\"; the line that
  // ends without one (or the end of the text) completes the value.
  void ReadValueLine(std::string_view Line) {
    joined_.append(Line);
    if (joined_.ends_with('\\')) return joined_.pop_back();
    ReadValue(joined_);
    joined_.clear();
  }

  void ReadValue(std::string_view Rest) {
    std::string name;
    if (Rest.front() == '"') {
      auto quoted = ParseQuoted(Rest, Rest);
      if (!quoted || !IsValidValueName(*quoted)) return Problem();
      name = std::move(*quoted);
    } else {
      Rest.remove_prefix(1);  // "@", the default value
    }
    Rest = TrimLeft(Rest);
    auto value = Rest.starts_with('=') ? ParseValueData(TrimLeft(Rest.substr(1))) : std::nullopt;
    if (!value || current_ == nullptr) return Problem();
    current_->Put(name, std::move(*value));
  }

  std::string joined_;  // a value line continued over several lines, so far
  bool sawText_ = false;
  std::size_t lineNumber_ = 0;
  HiveParseResult result_;
  HiveKey* current_ = nullptr;
};

}  // namespace

std::string HiveKey::Folded(std::string_view Name) {
  std::string upper(Name);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  return upper;
}

std::optional<std::vector<std::string>> SplitKeyPath(std::string_view Path) {
  std::vector<std::string> levels;
  if (Path.empty()) return levels;
  if (Path.back() == '\\') Path.remove_suffix(1);
  for (std::size_t start = 0; start <= Path.size();) {
    const std::size_t slash = std::min(Path.find('\\', start), Path.size());
    const std::string_view level = Path.substr(start, slash - start);
    if (!IsValidKeyName(level) || levels.size() == MaxKeyDepth) return std::nullopt;
    levels.emplace_back(level);
    start = slash + 1;
  }
  return levels;
}

bool IsValidValueName(std::string_view Name) {
  return Name.size() <= MaxValueNameLength && !HasLineBreak(Name);
}

HiveParseResult ParseHiveText(std::string_view Bytes) {
  return HiveTextReader().Read(Bytes);
}

std::string HiveToText(const HiveKey& Root) {
  std::string text = std::string(Header) + "\r\n\r\n";
  WriteKey(Root, std::string(RootName), true, text);
  return text;
}

}  // namespace platform
