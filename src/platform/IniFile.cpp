// SPDX-License-Identifier: MIT
#include "platform/IniFile.h"

#include <filesystem>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/Exceptions.h"
#include "platform/TextRules.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Editors may save the file with a UTF-8 byte-order mark; it belongs to no line and is kept.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// One line as byte offsets: [Begin, ContentEnd) its text, [ContentEnd, End) its line end (empty
// only for a last line without one).
struct Line {
  std::size_t Begin = 0, ContentEnd = 0, End = 0;
};

Line LineAt(std::string_view Bytes, std::size_t Begin) {
  const std::size_t end = std::min(Bytes.find_first_of("\r\n", Begin), Bytes.size());
  const bool crlf = end + 1 < Bytes.size() && Bytes[end] == '\r' && Bytes[end + 1] == '\n';
  return {Begin, end, std::min(end + (crlf ? 2 : 1), Bytes.size())};
}

// Where the first section of a name, and the first entry of a key in it, lie in the file.
struct Location {
  std::optional<Line> Header;
  std::size_t SectionEnd = 0;  // where the next section's header begins, or the file's end
  Line LastNonBlank;           // the section's last non-blank line, its header when empty
  std::optional<Line> Entry;
  std::string_view Value;  // the entry's text after "="
};

// One pass that ends at the header after the wanted section.
Location Locate(std::string_view Bytes, std::string_view Section, std::string_view Key) {
  Location found;
  Line line = LineAt(Bytes, Bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
  for (; line.Begin < Bytes.size(); line = LineAt(Bytes, line.End)) {
    const std::string_view text = Bytes.substr(line.Begin, line.ContentEnd - line.Begin);
    const std::string_view trimmed = Trim(text);
    const bool header = trimmed.starts_with('[') && trimmed.find(']') != trimmed.npos;
    if (header && found.Header) break;
    if (header && SameNameIgnoringCase(Trim(trimmed.substr(1, trimmed.find(']') - 1)), Section))
      found.Header = found.LastNonBlank = line;
    if (header || !found.Header) continue;
    if (!trimmed.empty()) found.LastNonBlank = line;
    const std::size_t equals = text.find('=');
    if (!found.Entry && equals != text.npos &&
        SameNameIgnoringCase(Trim(text.substr(0, equals)), Key)) {
      found.Entry = line;
      found.Value = text.substr(equals + 1);
    }
  }
  found.SectionEnd = line.Begin;
  return found;
}

// Sized once: a large file's new text costs its own size and no more.
std::string Spliced(std::string_view Bytes, std::size_t From, std::size_t To,
                    std::string_view Replacement) {
  std::string result;
  result.reserve(Bytes.size() - (To - From) + Replacement.size());
  result.append(Bytes.substr(0, From)).append(Replacement).append(Bytes.substr(To));
  return result;
}

// A missing key goes after the last non-blank line of its section, a missing section at the end;
// new lines end as the file's first line does.
std::string Added(std::string_view Bytes, const Location& Found, std::string_view Section,
                  std::string_view Key, std::string_view Value) {
  const Line first = LineAt(Bytes, 0);
  const std::string_view lineEnd =
      first.End > first.ContentEnd ? Bytes.substr(first.ContentEnd, first.End - first.ContentEnd)
                                   : "\r\n";
  const std::size_t at = Found.Header ? Found.LastNonBlank.End : Bytes.size();
  const bool unended = at > 0 && Bytes.substr(0, at) != ByteOrderMark && Bytes[at - 1] != '\n' &&
                       Bytes[at - 1] != '\r';
  std::string lines(unended ? lineEnd : "");
  if (!Found.Header) lines.append("[").append(Section).append("]").append(lineEnd);
  lines.append(Key).append("=").append(Value).append(lineEnd);
  return Spliced(Bytes, at, at, lines);
}

// The new contents, nothing when the write cannot be represented.
std::optional<std::string> Applied(std::string_view Bytes, const char* Section, const char* Key,
                                   const char* Value) {
  if (Section == nullptr) return std::nullopt;
  const std::string_view section = Trim(Section);
  const std::string_view key = Key != nullptr ? Trim(Key) : std::string_view();
  if (HasLineBreak(section) || section.find(']') != section.npos || HasLineBreak(key) ||
      key.find('=') != key.npos || key.starts_with('[') || (Value && HasLineBreak(Value)))
    return std::nullopt;
  const Location found = Locate(Bytes, section, key);
  if (Key == nullptr && found.Header)
    return Spliced(Bytes, found.Header->Begin, found.SectionEnd, {});
  if (Value == nullptr && found.Entry)
    return Spliced(Bytes, found.Entry->Begin, found.Entry->End, {});
  if (Key == nullptr || Value == nullptr) return std::string(Bytes);
  if (!found.Entry) return Added(Bytes, found, section, key, Value);
  // The blanks after "=" are the file's layout; only the value itself is replaced.
  return Spliced(Bytes, found.Entry->ContentEnd - TrimLeft(found.Value).size(),
                 found.Entry->ContentEnd, Value);
}

bool Exists(const std::string& Path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(Path, error));
}

}  // namespace

std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName) {
  std::string bytes;
  ReadFileIfExists(FileName, bytes);  // empty unless read: the default
  const Location found = Locate(bytes, Trim(Section), Trim(Key));
  std::string_view value = found.Entry ? Trim(found.Value) : TrimRight(Default);
  if (found.Entry && value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  value = value.substr(0, ProfileBufferSize - 1);
  return std::string(value.substr(0, value.find('\0')));  // a C string ends at its first NUL
}

bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value,
                               const std::string& FileName) {
  if (Section == nullptr && Key == nullptr && Value == nullptr) return true;  // nothing is cached
  std::string bytes;
  const FileReadResult read = ReadFileIfExists(FileName, bytes);
  const auto updated =
      read == FileReadResult::Failed ? std::nullopt : Applied(bytes, Section, Key, Value);
  if (!updated) return false;
  // Deleting from a file that is not there leaves it not there.
  if (read == FileReadResult::Missing && updated->empty())
    return IsWritableAtomicallyOrInPlace(FileName);
  return WriteFileAtomicallyOrInPlace(FileName, *updated);
}

const std::string& TIniFile::ReadTarget() const {
  return !userCopy_.empty() && Exists(userCopy_) ? userCopy_ : fileName_;
}

// Once the copy exists it is what the user reads, so it must take the writes too. It starts with
// what the user read so far, so a write changes one value, not all of them; a copy that cannot be
// made shows in the write that follows.
const std::string& TIniFile::WriteTarget() const {
  if (userCopy_.empty() || Exists(userCopy_)) return ReadTarget();
  if (IsWritableAtomicallyOrInPlace(fileName_)) return fileName_;
  std::error_code ignored;
  fs::create_directories(fs::path(userCopy_).parent_path(), ignored);
  std::string bytes;
  if (ReadFileIfExists(fileName_, bytes) == FileReadResult::Read)
    WriteFileAtomically(userCopy_, bytes);
  return userCopy_;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  return GetPrivateProfileString(Section, Ident, Default, ReadTarget());
}

// The message names the file the way the user would find it: absolute, without "." or "..".
void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  const std::string& target = WriteTarget();
  if (WritePrivateProfileString(Section.c_str(), Ident.c_str(), Value.c_str(), target)) return;
  std::error_code error;
  const fs::path full = fs::absolute(target, error);
  throw EIniFileException(
      FormatMessage("Unable to write to %s", error ? target : full.lexically_normal().string()));
}

HKEY TRegIniFile::Open(const std::string& Path, bool Create) const {
  const bool fromRoot = Path.starts_with('\\');
  const HKEY base = fromRoot || currentKey_ == 0 ? HKEY_CURRENT_USER : currentKey_;
  const std::string_view below = std::string_view(Path).substr(fromRoot ? 1 : 0);
  HKEY key = 0;
  const RegStatus status =
      Create ? hive_.CreateKey(base, below, key) : hive_.OpenKey(base, below, key);
  return status == RegStatus::Success ? key : 0;
}

bool TRegIniFile::OpenKey(const std::string& Key, bool CanCreate) {
  const HKEY opened = Open(Key, CanCreate);
  if (opened == 0) return false;
  hive_.CloseKey(currentKey_);
  currentKey_ = opened;
  return true;
}

std::int32_t TRegIniFile::ReadInteger(const std::string& Section, const std::string& Name,
                                      std::int32_t Default) {
  const HKEY key = Open(Section, false);
  RegValue value;
  const bool found = key != 0 && hive_.QueryValue(key, Name, value) == RegStatus::Success;
  hive_.CloseKey(key);  // before an error leaves
  if (!found) return Default;
  if (!value.Data.empty() && value.Type != REG_SZ && value.Type != REG_EXPAND_SZ)
    throw ERegistryException(FormatMessage("Invalid data type for '%s'", Name));
  return TryStrToInt(value.Data.substr(0, value.Data.find('\0'))).value_or(Default);
}

void TRegIniFile::WriteText(const std::string& Section, const std::string& Name,
                            const std::string& Text) {
  const HKEY key = Open(Section, true);
  if (key == 0) throw ERegistryException(FormatMessage("Failed to create key %s", Section));
  const RegStatus status = hive_.SetValue(key, Name, REG_SZ, Text + '\0');
  hive_.CloseKey(key);
  if (status != RegStatus::Success)
    throw ERegistryException(FormatMessage("Failed to set data for '%s'", Name));
}

}  // namespace platform
