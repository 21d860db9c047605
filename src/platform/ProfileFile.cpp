// SPDX-License-Identifier: MIT
#include "platform/ProfileFile.h"

#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/TextRules.h"

namespace platform {
namespace {

constexpr std::string_view DefaultLineEnd = "\r\n";
// Editors may save the file with a UTF-8 byte-order mark; it belongs to no line and is kept.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// One line of the file as byte offsets: [Begin, ContentEnd) is the text, [ContentEnd, End) its
// line end (empty only for a last line without one).
struct Line {
  std::size_t Begin = 0;
  std::size_t ContentEnd = 0;
  std::size_t End = 0;
};

std::size_t FirstLineBegin(std::string_view Bytes) {
  return Bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

Line LineAt(std::string_view Bytes, std::size_t Begin) {
  Line line{Begin, std::min(Bytes.find_first_of("\r\n", Begin), Bytes.size()), 0};
  line.End = std::min(line.ContentEnd + 1, Bytes.size());
  if (line.End < Bytes.size() && Bytes[line.ContentEnd] == '\r' && Bytes[line.End] == '\n')
    ++line.End;
  return line;
}

enum class LineKind { Section, Entry, Blank, Other };

struct ParsedLine {
  LineKind Kind = LineKind::Other;
  std::string_view Name;       // section or key name, trimmed
  std::size_t ValueBegin = 0;  // entries: offset just after the "="
};

ParsedLine Parse(std::string_view Bytes, const Line& Span) {
  const std::string_view content = Bytes.substr(Span.Begin, Span.ContentEnd - Span.Begin);
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty()) return {LineKind::Blank, {}, 0};
  if (trimmed.front() == '[' && trimmed.find(']') != trimmed.npos)
    return {LineKind::Section, Trim(trimmed.substr(1, trimmed.find(']') - 1)), 0};
  const std::size_t equals = content.find('=');
  if (equals == content.npos) return {};
  return {LineKind::Entry, Trim(content.substr(0, equals)), Span.Begin + equals + 1};
}

// Where the first section of a name, and the first entry of a key in it, sit in the file.
struct Location {
  bool SectionFound = false;
  Line Header;
  std::size_t SectionEnd = 0;  // where the next section's header begins, or the file's end
  Line LastNonBlank;           // the section's last non-blank line, its header when empty
  bool EntryFound = false;
  Line Entry;
  std::size_t ValueBegin = 0;
};

// One pass that ends at the header after the wanted section.
Location Locate(std::string_view Bytes, std::string_view Section, std::string_view Key) {
  Location found;
  for (Line line = LineAt(Bytes, FirstLineBegin(Bytes)); line.Begin < Bytes.size();
       line = LineAt(Bytes, line.End)) {
    const ParsedLine parsed = Parse(Bytes, line);
    if (!found.SectionFound) {
      if (parsed.Kind == LineKind::Section && SameNameIgnoringCase(parsed.Name, Section)) {
        found.SectionFound = true;
        found.Header = found.LastNonBlank = line;
      }
      continue;
    }
    if (parsed.Kind == LineKind::Section) {
      found.SectionEnd = line.Begin;
      return found;
    }
    if (parsed.Kind != LineKind::Blank) found.LastNonBlank = line;
    if (!found.EntryFound && parsed.Kind == LineKind::Entry &&
        SameNameIgnoringCase(parsed.Name, Key)) {
      found.EntryFound = true;
      found.Entry = line;
      found.ValueBegin = parsed.ValueBegin;
    }
  }
  found.SectionEnd = Bytes.size();
  return found;
}

// New lines follow the file's own line ends.
std::string_view LineEndOf(std::string_view Bytes) {
  const Line first = LineAt(Bytes, 0);
  return first.End > first.ContentEnd ? Bytes.substr(first.ContentEnd, first.End - first.ContentEnd)
                                      : DefaultLineEnd;
}

std::string Spliced(std::string_view Bytes, std::size_t From, std::size_t To,
                    std::string_view Replacement) {
  // Sized once: a large file's new text costs its own size and no more.
  std::string result;
  result.reserve(Bytes.size() - (To - From) + Replacement.size());
  result.append(Bytes.substr(0, From)).append(Replacement).append(Bytes.substr(To));
  return result;
}

bool IsRepresentable(std::string_view Section, const char* Key, const char* Value) {
  if (HasLineBreak(Section) || Trim(Section).find(']') != std::string_view::npos) return false;
  if (Key != nullptr) {
    const std::string_view name = Trim(Key);
    if (HasLineBreak(name) || name.find('=') != name.npos) return false;
    if (!name.empty() && name.front() == '[') return false;
  }
  return Value == nullptr || !HasLineBreak(Value);
}

// The caller gets a C string: it ends at the buffer's size or at the first NUL, whichever is first.
std::string CutToBuffer(std::string_view Text) {
  Text = Text.substr(0, ProfileBufferSize - 1);
  return std::string(Text.substr(0, Text.find('\0')));
}

// The reader's result for these file contents.
std::string ReadProfileString(std::string_view FileBytes, std::string_view Section,
                              std::string_view Key, std::string_view Default) {
  const Location found = Locate(FileBytes, Trim(Section), Trim(Key));
  if (!found.EntryFound) return CutToBuffer(TrimRight(Default));
  std::string_view value =
      Trim(FileBytes.substr(found.ValueBegin, found.Entry.ContentEnd - found.ValueBegin));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return CutToBuffer(value);
}

// One write applied to file contents: the new contents, nothing when it cannot be represented.
std::optional<std::string> ApplyProfileWrite(std::string_view FileBytes, const char* Section,
                                             const char* Key, const char* Value) {
  if (Section == nullptr || !IsRepresentable(Section, Key, Value)) return std::nullopt;
  const std::string_view section = Trim(Section);
  const std::string_view key = Key != nullptr ? Trim(Key) : std::string_view();
  const Location found = Locate(FileBytes, section, key);

  if (Key == nullptr) {
    if (!found.SectionFound) return std::string(FileBytes);
    return Spliced(FileBytes, found.Header.Begin, found.SectionEnd, {});
  }
  if (Value == nullptr) {
    if (!found.EntryFound) return std::string(FileBytes);
    return Spliced(FileBytes, found.Entry.Begin, found.Entry.End, {});
  }
  if (found.EntryFound) {
    // The blanks after "=" are the file's layout; only the value itself is replaced.
    const std::string_view old =
        FileBytes.substr(found.ValueBegin, found.Entry.ContentEnd - found.ValueBegin);
    const std::size_t layout = std::min(old.find_first_not_of(" \t"), old.size());
    return Spliced(FileBytes, found.ValueBegin + layout, found.Entry.ContentEnd, Value);
  }

  const std::string_view lineEnd = LineEndOf(FileBytes);
  std::string added;
  std::size_t at = FileBytes.size();
  if (found.SectionFound) {
    at = found.LastNonBlank.End;
    if (found.LastNonBlank.End == found.LastNonBlank.ContentEnd) added.append(lineEnd);
  } else {
    if (FileBytes.size() > FirstLineBegin(FileBytes) && FileBytes.back() != '\n' &&
        FileBytes.back() != '\r')
      added.append(lineEnd);
    added.append("[").append(section).append("]").append(lineEnd);
  }
  added.append(key).append("=").append(Value).append(lineEnd);
  return Spliced(FileBytes, at, at, added);
}

}  // namespace

std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName) {
  std::string bytes;
  ReadFileIfExists(FileName, bytes);  // empty unless read: the default
  return ReadProfileString(bytes, Section, Key, Default);
}

bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value,
                               const std::string& FileName) {
  if (Section == nullptr && Key == nullptr && Value == nullptr) return true;
  std::string bytes;
  const FileReadResult read = ReadFileIfExists(FileName, bytes);
  if (read == FileReadResult::Failed) return false;
  const auto updated = ApplyProfileWrite(bytes, Section, Key, Value);
  if (!updated) return false;
  // Deleting from a file that is not there leaves it not there.
  if (read == FileReadResult::Missing && updated->empty()) return IsWritableTarget(FileName);
  return WriteFileAtomicallyOrInPlace(FileName, *updated);
}

}  // namespace platform
