#include "ProfileFile.h"

#include <algorithm>
#include <vector>

#include "AtomicFile.h"

namespace platform {
namespace {

constexpr std::string_view DefaultLineEnd = "\r\n";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != text.npos;
}

// One line of the file as byte offsets: [begin, contentEnd) is the text, [contentEnd, end) its
// line end (empty only for a last line without one).
struct Line {
  std::size_t begin;
  std::size_t contentEnd;
  std::size_t end;
};

enum class LineKind { Section, Entry, Other };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;       // section or key name, trimmed
  std::size_t valueBegin = 0;  // entries: offset just after the "="
};

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < bytes.size()) {
    std::size_t contentEnd = bytes.find_first_of("\r\n", begin);
    if (contentEnd == bytes.npos) {
      lines.push_back({begin, bytes.size(), bytes.size()});
      break;
    }
    std::size_t end = contentEnd + 1;
    if (bytes[contentEnd] == '\r' && end < bytes.size() && bytes[end] == '\n') ++end;
    lines.push_back({begin, contentEnd, end});
    begin = end;
  }
  return lines;
}

ParsedLine Parse(std::string_view bytes, const Line& line) {
  const std::string_view content = bytes.substr(line.begin, line.contentEnd - line.begin);
  const std::string_view trimmed = Trim(content);
  ParsedLine parsed;
  if (!trimmed.empty() && trimmed.front() == '[') {
    const std::size_t close = trimmed.find(']');
    if (close != trimmed.npos) {
      parsed.kind = LineKind::Section;
      parsed.name = Trim(trimmed.substr(1, close - 1));
      return parsed;
    }
  }
  const std::size_t equals = content.find('=');
  if (equals != content.npos) {
    parsed.kind = LineKind::Entry;
    parsed.name = Trim(content.substr(0, equals));
    parsed.valueBegin = line.begin + equals + 1;
  }
  return parsed;
}

// The lines of one file with their meaning, and where a given section and key sit in it.
class ProfileText {
 public:
  explicit ProfileText(std::string_view bytes) : bytes_(bytes), lines_(SplitLines(bytes)) {
    parsed_.reserve(lines_.size());
    for (const Line& line : lines_) parsed_.push_back(Parse(bytes_, line));
  }

  // Line indexes [header, end) of the first section with this name, end being the next header.
  struct Span {
    std::size_t header;
    std::size_t end;
  };

  std::optional<Span> FindSection(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (parsed_[i].kind != LineKind::Section || !SameName(parsed_[i].name, name)) continue;
      std::size_t end = i + 1;
      while (end < lines_.size() && parsed_[end].kind != LineKind::Section) ++end;
      return Span{i, end};
    }
    return std::nullopt;
  }

  std::optional<std::size_t> FindEntry(const Span& span, std::string_view key) const {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
      if (parsed_[i].kind == LineKind::Entry && SameName(parsed_[i].name, key)) return i;
    return std::nullopt;
  }

  // The line after which a new entry of the section goes: its last non-blank line.
  std::size_t LastEntryLine(const Span& span) const {
    std::size_t last = span.header;
    for (std::size_t i = span.header + 1; i < span.end; ++i)
      if (!Trim(Content(i)).empty()) last = i;
    return last;
  }

  std::string_view Value(std::size_t index) const {
    return bytes_.substr(parsed_[index].valueBegin,
                         lines_[index].contentEnd - parsed_[index].valueBegin);
  }

  std::string_view Content(std::size_t index) const {
    return bytes_.substr(lines_[index].begin, lines_[index].contentEnd - lines_[index].begin);
  }

  const Line& LineAt(std::size_t index) const { return lines_[index]; }
  std::size_t LineCount() const { return lines_.size(); }
  std::size_t ValueBegin(std::size_t index) const { return parsed_[index].valueBegin; }

  // New lines follow the file's own line ends.
  std::string_view LineEnd() const {
    for (const Line& line : lines_)
      if (line.end > line.contentEnd)
        return bytes_.substr(line.contentEnd, line.end - line.contentEnd);
    return DefaultLineEnd;
  }

 private:
  std::string_view bytes_;
  std::vector<Line> lines_;
  std::vector<ParsedLine> parsed_;
};

std::string Spliced(std::string_view bytes, std::size_t from, std::size_t to,
                    std::string_view replacement) {
  std::string result;
  result.reserve(bytes.size() - (to - from) + replacement.size());
  result.append(bytes.substr(0, from));
  result.append(replacement);
  result.append(bytes.substr(to));
  return result;
}

bool IsRepresentable(std::string_view section, const char* key, const char* value) {
  if (HasLineBreak(section) || Trim(section).find(']') != std::string_view::npos) return false;
  if (key != nullptr) {
    const std::string_view name = Trim(key);
    if (HasLineBreak(name) || name.find('=') != name.npos) return false;
    if (!name.empty() && name.front() == '[') return false;
  }
  return value == nullptr || !HasLineBreak(value);
}

std::string CutToBuffer(std::string_view text) {
  return std::string(text.substr(0, ProfileBufferSize - 1));
}

}  // namespace

std::optional<std::string_view> FindProfileValue(std::string_view FileBytes,
                                                 std::string_view Section, std::string_view Key) {
  const ProfileText text(FileBytes);
  const auto span = text.FindSection(Trim(Section));
  if (!span) return std::nullopt;
  const auto entry = text.FindEntry(*span, Trim(Key));
  if (!entry) return std::nullopt;
  return text.Value(*entry);
}

std::string ReadProfileString(std::string_view FileBytes, std::string_view Section,
                              std::string_view Key, std::string_view Default) {
  const auto raw = FindProfileValue(FileBytes, Section, Key);
  if (!raw) {
    while (!Default.empty() && IsBlank(Default.back())) Default.remove_suffix(1);
    return CutToBuffer(Default);
  }
  std::string_view value = Trim(*raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return CutToBuffer(value);
}

std::optional<std::string> ApplyProfileWrite(std::string_view FileBytes, const char* Section,
                                             const char* Key, const char* Value) {
  if (Section == nullptr || !IsRepresentable(Section, Key, Value)) return std::nullopt;
  const std::string_view section = Trim(Section);
  const ProfileText text(FileBytes);
  const auto span = text.FindSection(section);

  if (Key == nullptr) {
    if (!span) return std::string(FileBytes);
    const std::size_t to =
        span->end < text.LineCount() ? text.LineAt(span->end).begin : FileBytes.size();
    return Spliced(FileBytes, text.LineAt(span->header).begin, to, {});
  }

  const std::string_view key = Trim(Key);
  const auto entry = span ? text.FindEntry(*span, key) : std::nullopt;
  if (Value == nullptr) {
    if (!entry) return std::string(FileBytes);
    const Line& line = text.LineAt(*entry);
    return Spliced(FileBytes, line.begin, line.end, {});
  }
  if (entry) {
    // The blanks after "=" are the file's layout; only the value itself is replaced.
    const std::string_view old = text.Value(*entry);
    const std::size_t layout = std::min(old.find_first_not_of(" \t"), old.size());
    return Spliced(FileBytes, text.ValueBegin(*entry) + layout, text.LineAt(*entry).contentEnd,
                   Value);
  }

  const std::string_view lineEnd = text.LineEnd();
  std::string added;
  std::size_t at = FileBytes.size();
  if (span) {
    const Line& last = text.LineAt(text.LastEntryLine(*span));
    at = last.end;
    if (last.end == last.contentEnd) added.append(lineEnd);
  } else {
    if (!FileBytes.empty() && FileBytes.back() != '\n' && FileBytes.back() != '\r')
      added.append(lineEnd);
    added.append("[").append(section).append("]").append(lineEnd);
  }
  added.append(key).append("=").append(Value).append(lineEnd);
  return Spliced(FileBytes, at, at, added);
}

std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                    std::string_view Default, const std::string& FileName) {
  std::string bytes;
  if (ReadFileIfExists(FileName, bytes) != FileReadResult::Read) bytes.clear();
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
