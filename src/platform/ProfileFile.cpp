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

enum class LineKind { Section, Entry, Other };

struct ParsedLine {
  LineKind Kind = LineKind::Other;
  std::string_view Name;       // section or key name, trimmed
  std::size_t ValueBegin = 0;  // entries: offset just after the "="
};

std::size_t FirstLineBegin(std::string_view Bytes) {
  return Bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
}

// Hands out the file's lines one after the other. Nothing is kept per line, so a search costs one
// pass over the bytes and no memory beyond them, whatever the file's size.
class LineReader {
 public:
  explicit LineReader(std::string_view Bytes) : bytes_(Bytes), next_(FirstLineBegin(Bytes)) {}

  bool Next(Line& Span) {
    if (next_ >= bytes_.size()) return false;
    Span.Begin = next_;
    Span.ContentEnd = std::min(bytes_.find_first_of("\r\n", next_), bytes_.size());
    Span.End = Span.ContentEnd;
    if (Span.End < bytes_.size()) {
      ++Span.End;
      if (bytes_[Span.ContentEnd] == '\r' && Span.End < bytes_.size() && bytes_[Span.End] == '\n')
        ++Span.End;
    }
    next_ = Span.End;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t next_;
};

// ValueBegin counts from the start of Content. Inlined into both of its callers: as a call of its
// own it made every setting read and write a quarter slower.
[[gnu::always_inline]] inline ParsedLine ParseContent(std::string_view Content) {
  const std::string_view trimmed = Trim(Content);
  ParsedLine parsed;
  if (!trimmed.empty() && trimmed.front() == '[') {
    const std::size_t close = trimmed.find(']');
    if (close != trimmed.npos) {
      parsed.Kind = LineKind::Section;
      parsed.Name = Trim(trimmed.substr(1, close - 1));
      return parsed;
    }
  }
  const std::size_t equals = Content.find('=');
  if (equals != Content.npos) {
    parsed.Kind = LineKind::Entry;
    parsed.Name = Trim(Content.substr(0, equals));
    parsed.ValueBegin = equals + 1;
  }
  return parsed;
}

ParsedLine Parse(std::string_view Bytes, const Line& Span) {
  ParsedLine parsed = ParseContent(Bytes.substr(Span.Begin, Span.ContentEnd - Span.Begin));
  parsed.ValueBegin += Span.Begin;
  return parsed;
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
  LineReader reader(Bytes);
  Line line;
  while (reader.Next(line)) {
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
    if (!Trim(Bytes.substr(line.Begin, line.ContentEnd - line.Begin)).empty())
      found.LastNonBlank = line;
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
  LineReader reader(Bytes);
  Line line;
  while (reader.Next(line))
    if (line.End > line.ContentEnd)
      return Bytes.substr(line.ContentEnd, line.End - line.ContentEnd);
  return DefaultLineEnd;
}

std::string Spliced(std::string_view Bytes, std::size_t From, std::size_t To,
                    std::string_view Replacement) {
  std::string result;
  result.reserve(Bytes.size() - (To - From) + Replacement.size());
  result.append(Bytes.substr(0, From));
  result.append(Replacement);
  result.append(Bytes.substr(To));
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

}  // namespace

std::optional<std::string_view> FindProfileValue(std::string_view FileBytes,
                                                 std::string_view Section, std::string_view Key) {
  const Location found = Locate(FileBytes, Trim(Section), Trim(Key));
  if (!found.EntryFound) return std::nullopt;
  return FileBytes.substr(found.ValueBegin, found.Entry.ContentEnd - found.ValueBegin);
}

ProfileValueSearch::ProfileValueSearch(std::string_view Section, std::string_view Key)
    : section_(Trim(Section)), key_(Trim(Key)) {}

bool ProfileValueSearch::Feed(std::string_view Piece) {
  while (!done_ && !Piece.empty()) {
    // A CRLF pair makes an empty line between its two bytes, which finds nothing.
    const std::size_t end = Piece.find_first_of("\r\n");
    if (end == Piece.npos) {
      partial_.append(Piece);
      break;
    }
    if (partial_.empty()) {
      done_ = !ReadLine(Piece.substr(0, end));
    } else {
      partial_.append(Piece.substr(0, end));
      done_ = !ReadLine(partial_);
      partial_.clear();
    }
    Piece.remove_prefix(end + 1);
  }
  return !done_;
}

std::optional<std::string> ProfileValueSearch::Finish() {
  if (!done_ && !partial_.empty()) ReadLine(std::string(std::move(partial_)));
  done_ = true;
  return std::move(value_);
}

// False once the answer is known: the key found, or the wanted section over.
bool ProfileValueSearch::ReadLine(std::string_view Content) {
  if (firstLine_ && Content.starts_with(ByteOrderMark)) Content.remove_prefix(ByteOrderMark.size());
  firstLine_ = false;
  const ParsedLine parsed = ParseContent(Content);
  if (!inSection_) {
    inSection_ = parsed.Kind == LineKind::Section && SameNameIgnoringCase(parsed.Name, section_);
    return true;
  }
  if (parsed.Kind == LineKind::Section) return false;
  if (parsed.Kind != LineKind::Entry || !SameNameIgnoringCase(parsed.Name, key_)) return true;
  value_ = std::string(Content.substr(parsed.ValueBegin));
  return false;
}

namespace {

std::string AsRead(std::optional<std::string_view> Raw, std::string_view Default) {
  if (!Raw) {
    while (!Default.empty() && IsBlank(Default.back())) Default.remove_suffix(1);
    return CutToBuffer(Default);
  }
  std::string_view value = Trim(*Raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return CutToBuffer(value);
}

}  // namespace

std::string ReadProfileString(std::string_view FileBytes, std::string_view Section,
                              std::string_view Key, std::string_view Default) {
  // Text already in memory is searched in place: no copy of the names or the value.
  return AsRead(FindProfileValue(FileBytes, Section, Key), Default);
}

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

std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName) {
  // Read only as far as the answer: a large file costs neither its size in memory nor, when
  // the program's sections come first, the time to read it all.
  ProfileValueSearch search(Section, Key);
  const FileReadResult read =
      ReadFileInPieces(FileName, [&search](std::string_view Piece) { return search.Feed(Piece); });
  return AsRead(read == FileReadResult::Read ? search.Finish() : std::nullopt, Default);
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
