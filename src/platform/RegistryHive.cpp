// SPDX-License-Identifier: MIT
#include "platform/RegistryHive.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/TextRules.h"

namespace platform {
namespace {

constexpr std::string_view Header = "REGEDIT4";
constexpr std::string_view RootName = "HKEY_CURRENT_USER";
constexpr std::string_view DamagedSuffix = ".damaged";
constexpr std::size_t MaxProblemsKept = 100;
constexpr std::size_t DamagedCopiesKept = 5;

// FNV-1a over the folded name: names that match hash alike.
std::size_t FoldedHash(std::string_view Name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : Name) {
    hash ^= static_cast<unsigned char>(UpperAscii(c));
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  return Text.size() >= Prefix.size() &&
         SameNameIgnoringCase(Text.substr(0, Prefix.size()), Prefix);
}

// A key level: not empty, not too long, no control characters (they would break the file's lines).
bool IsValidKeyName(std::string_view Name) {
  if (Name.empty() || Name.size() > MaxKeyNameLength) return false;
  for (char c : Name)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\\') return false;
  return true;
}

bool IsValidValueName(std::string_view Name) {
  return Name.size() <= MaxValueNameLength && !HasLineBreak(Name);
}

// "a\b" -> {"a","b"}; "" -> {}; one trailing "\" is tolerated; an empty level elsewhere is not.
std::optional<std::vector<std::string>> SplitKeyPath(std::string_view Path) {
  std::vector<std::string> levels;
  if (Path.empty()) return levels;
  if (Path.back() == '\\') Path.remove_suffix(1);
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = Path.find('\\', start);
    const std::string_view level = Path.substr(start, slash - start);
    if (!IsValidKeyName(level)) return std::nullopt;
    levels.emplace_back(level);
    if (levels.size() > MaxKeyDepth) return std::nullopt;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return levels;
}

std::optional<std::uint32_t> ParseHexNumber(std::string_view Digits) {
  if (Digits.empty() || Digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : Digits) {
    const std::optional<int> d = HexDigitValue(c);
    if (!d) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(*d);
  }
  return value;
}

// "aa,bb,cc" -> bytes; the empty list is no bytes.
std::optional<std::string> ParseHexList(std::string_view List) {
  std::string bytes;
  List = Trim(List);
  if (List.empty()) return bytes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = List.find(',', start);
    const std::string_view item = Trim(List.substr(start, comma - start));
    if (item.size() > 2) return std::nullopt;
    const auto byte = ParseHexNumber(item);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return bytes;
}

// A quoted text with the escapes \\ and \". On success `rest` is what follows the closing quote.
std::optional<std::string> ParseQuoted(std::string_view Text, std::string_view& Rest) {
  if (Text.empty() || Text.front() != '"') return std::nullopt;
  std::string result;
  for (std::size_t i = 1; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '"') {
      Rest = Text.substr(i + 1);
      return result;
    }
    if (c == '\\') {
      if (i + 1 >= Text.size() || (Text[i + 1] != '\\' && Text[i + 1] != '"')) return std::nullopt;
      result.push_back(Text[++i]);
    } else {
      result.push_back(c);
    }
  }
  return std::nullopt;
}

std::string Quote(std::string_view Text) {
  std::string result = "\"";
  for (char c : Text) {
    if (c == '\\' || c == '"') result.push_back('\\');
    result.push_back(c);
  }
  result.push_back('"');
  return result;
}

std::optional<RegValue> ParseValueData(std::string_view Data) {
  Data = TrimRight(Data);
  if (!Data.empty() && Data.front() == '"') {
    std::string_view rest;
    auto text = ParseQuoted(Data, rest);
    if (!text || !Trim(rest).empty()) return std::nullopt;
    text->push_back('\0');
    return RegValue{REG_SZ, std::move(*text)};
  }
  if (StartsWithNoCase(Data, "dword:")) {
    const auto number = ParseHexNumber(Data.substr(6));
    if (!number) return std::nullopt;
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<char>(*number >> shift));
    return RegValue{REG_DWORD, std::move(bytes)};
  }
  if (StartsWithNoCase(Data, "hex:")) {
    auto bytes = ParseHexList(Data.substr(4));
    if (!bytes) return std::nullopt;
    return RegValue{REG_BINARY, std::move(*bytes)};
  }
  if (StartsWithNoCase(Data, "hex(")) {
    const std::size_t close = Data.find("):");
    if (close == std::string_view::npos) return std::nullopt;
    const auto type = ParseHexNumber(Data.substr(4, close - 4));
    auto bytes = ParseHexList(Data.substr(close + 2));
    if (!type || !bytes) return std::nullopt;
    return RegValue{*type, std::move(*bytes)};
  }
  return std::nullopt;
}

std::string HexList(std::string_view Bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string result;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (i > 0) result.push_back(',');
    const auto b = static_cast<unsigned char>(Bytes[i]);
    result.push_back(digits[b >> 4]);
    result.push_back(digits[b & 0xF]);
  }
  return result;
}

std::string HexNumber(std::uint32_t Value, int Width) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string result;
  do {
    result.insert(result.begin(), digits[Value & 0xF]);
    Value >>= 4;
  } while (Value != 0);
  while (static_cast<int>(result.size()) < Width) result.insert(result.begin(), '0');
  return result;
}

// A text fits between quotes when it is one zero-terminated text that keeps to one line.
bool FitsQuotedForm(std::string_view Data) {
  if (Data.empty() || Data.back() != '\0') return false;
  const std::string_view text = Data.substr(0, Data.size() - 1);
  return text.find('\0') == std::string_view::npos && !HasLineBreak(text);
}

std::string ValueDataText(const RegValue& Value) {
  if (Value.Type == REG_SZ && FitsQuotedForm(Value.Data))
    return Quote(Value.Data.substr(0, Value.Data.size() - 1));
  if (Value.Type == REG_DWORD && Value.Data.size() == 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(Value.Data[i]);
    return "dword:" + HexNumber(number, 8);
  }
  if (Value.Type == REG_BINARY) return "hex:" + HexList(Value.Data);
  return "hex(" + HexNumber(Value.Type, 1) + "):" + HexList(Value.Data);
}

void WriteKey(const HiveKey& Key, const std::string& Path, bool IsRoot, const ByteSink& Out) {
  if (!IsRoot || !Key.Values.empty()) {
    Out("[" + Path + "]\r\n");
    for (const HiveValue& value : Key.Values)
      Out((value.Name.empty() ? std::string("@") : Quote(value.Name)) + "=" +
          ValueDataText(value.Value) + "\r\n");
    Out("\r\n");
  }
  for (const HiveKey& sub : Key.SubKeys) WriteKey(sub, Path + "\\" + sub.Name, false, Out);
}

HiveKey& SubKeyCreating(HiveKey& Parent, const std::string& Name) {
  if (HiveKey* existing = Parent.FindSubKey(Name)) return *existing;
  Parent.SubKeys.emplace_back(Name);
  return Parent.SubKeys.back();
}

void PutValue(HiveKey& Key, std::string Name, RegValue Value) {
  if (HiveValue* existing = Key.FindValue(Name)) {
    existing->Value = std::move(Value);
    return;
  }
  Key.Values.push_back(HiveValue{std::move(Name), std::move(Value)});
}

// Reads the text line by line as it comes, piece by piece; a problem costs only its own line
// (and, for a key line, the values under it, which have nowhere to go).
class HiveTextReader {
 public:
  // Whole lines are read at once; a line split between pieces waits for its end.
  void Feed(std::string_view Piece) {
    while (!Piece.empty()) {
      const std::size_t end = Piece.find('\n');
      if (end == std::string_view::npos) {
        partial_.append(Piece);
        return;
      }
      if (partial_.empty()) {
        OnLine(Piece.substr(0, end));
      } else {
        partial_.append(Piece.substr(0, end));
        OnLine(partial_);
        partial_.clear();
      }
      Piece.remove_prefix(end + 1);
    }
  }

  HiveParseResult Finish() {
    if (!partial_.empty()) OnLine(std::string(std::move(partial_)));
    if (continuing_) {
      continuing_ = false;
      ReadValueText(joined_);
    }
    // Blank text is an empty hive, not one without its header.
    if (!sawText_) return {};
    return std::move(result_);
  }

 private:
  void OnLine(std::string_view Line) {
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    ++lineNumber_;
    if (lineNumber_ == 1 && Line.starts_with("\xEF\xBB\xBF")) Line.remove_prefix(3);
    if (Line.find_first_not_of(" \t\r") != std::string_view::npos) sawText_ = true;
    if (continuing_) return ContinueValueLine(Line);
    if (lineNumber_ == 1) {
      if (TrimRight(Line) == Header) return;
      Problem("missing REGEDIT4 header");
    }
    ReadLine(Line);
  }

  void Problem(std::string What) {
    if (result_.Problems.size() < MaxProblemsKept)
      result_.Problems.push_back(HiveProblem{lineNumber_, std::move(What)});
    else if (result_.Problems.size() == MaxProblemsKept)
      result_.Problems.push_back(HiveProblem{lineNumber_, "more problems follow"});
  }

  void ReadLine(std::string_view Line) {
    const std::string_view trimmed = Trim(Line);
    if (trimmed.empty() || trimmed.front() == ';') return;
    if (trimmed.front() == '[') return ReadKeyLine(trimmed);
    if (trimmed.front() == '"' || trimmed.front() == '@') return ReadValueLine(trimmed);
    Problem("line not understood");
  }

  void ReadKeyLine(std::string_view Line) {
    current_ = nullptr;
    if (Line.back() != ']') return Problem("key line without closing bracket");
    const std::string_view path = Line.substr(1, Line.size() - 2);
    const std::string_view root = path.substr(0, path.find('\\'));
    if (!SameNameIgnoringCase(root, RootName)) return Problem("key outside HKEY_CURRENT_USER");
    const auto levels = SplitKeyPath(path.substr(std::min(path.size(), root.size() + 1)));
    if (!levels || (root.size() < path.size() && levels->empty()))
      return Problem("invalid key path");
    HiveKey* key = &result_.Root;
    for (const std::string& level : *levels) key = &SubKeyCreating(*key, level);
    current_ = key;
  }

  // Long hex lists go on over several lines, each but the last ending in "\"; the line that
  // ends without one (or the end of the text) completes the value.
  void ReadValueLine(std::string_view Line) {
    if (Line.back() != '\\') return ReadValueText(Line);
    joined_.assign(Line);
    continuing_ = true;
  }

  void ContinueValueLine(std::string_view Line) {
    joined_.pop_back();
    joined_ += Trim(Line);
    if (!joined_.empty() && joined_.back() == '\\') return;
    continuing_ = false;
    ReadValueText(joined_);
  }

  void ReadValueText(std::string_view Rest) {
    std::string name;
    if (Rest.front() == '@') {
      Rest.remove_prefix(1);
    } else {
      auto quoted = ParseQuoted(Rest, Rest);
      if (!quoted || !IsValidValueName(*quoted)) return Problem("invalid value name");
      name = std::move(*quoted);
    }
    Rest = TrimLeft(Rest);
    if (Rest.empty() || Rest.front() != '=') return Problem("value without \"=\"");
    auto value = ParseValueData(TrimLeft(Rest.substr(1)));
    if (!value) return Problem("invalid value data");
    if (current_ == nullptr) return Problem("value outside a key");
    PutValue(*current_, std::move(name), std::move(*value));
  }

  std::string partial_;  // the start of a line whose end is still to come
  std::string joined_;   // a value line continued over several lines, so far
  bool continuing_ = false;
  bool sawText_ = false;
  std::size_t lineNumber_ = 0;
  HiveParseResult result_;
  HiveKey* current_ = nullptr;
};

// A 64-bit hash of a file's bytes taken piece by piece (MurmurHash3's mixing, eight bytes at a
// time), so that whether the file changed is told without keeping its bytes.
class ContentHash {
 public:
  void Add(std::string_view Piece) {
    size_ += Piece.size();
    while (!Piece.empty()) {
      if (pending_ == 0) {
        for (; Piece.size() >= 8; Piece.remove_prefix(8)) Mix(Word(Piece.data()));
        if (Piece.empty()) return;
      }
      const std::size_t take = std::min(Piece.size(), 8 - pending_);
      std::copy_n(Piece.data(), take, tail_ + pending_);
      pending_ += take;
      Piece.remove_prefix(take);
      if (pending_ == 8) {
        Mix(Word(tail_));
        pending_ = 0;
      }
    }
  }

  std::uint64_t Value() const {
    ContentHash last = *this;
    std::fill(last.tail_ + last.pending_, last.tail_ + 8, '\0');
    if (pending_ != 0) last.Mix(Word(last.tail_));
    std::uint64_t h = last.hash_ ^ size_;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
  }

  std::size_t Size() const { return size_; }

 private:
  static std::uint64_t Word(const char* Bytes) {
    std::uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | static_cast<unsigned char>(Bytes[i]);
    return word;
  }
  static std::uint64_t RotateLeft(std::uint64_t X, int By) { return (X << By) | (X >> (64 - By)); }
  void Mix(std::uint64_t Block) {
    Block *= 0x87c37b91114253d5ull;
    Block = RotateLeft(Block, 31);
    Block *= 0x4cf5ad432745937full;
    hash_ ^= Block;
    hash_ = RotateLeft(hash_, 27) * 5 + 0x52dce729;
  }

  std::uint64_t hash_ = 0;
  std::size_t size_ = 0;
  char tail_[8] = {};
  std::size_t pending_ = 0;
};

const HiveKey* Find(const HiveKey& Root, const std::vector<std::string>& Levels) {
  const HiveKey* key = &Root;
  for (const std::string& level : Levels) {
    key = key->FindSubKey(level);
    if (key == nullptr) return nullptr;
  }
  return key;
}

HiveKey* Find(HiveKey& Root, const std::vector<std::string>& Levels) {
  return const_cast<HiveKey*>(Find(std::as_const(Root), Levels));
}

// Creates the hive's folder and the missing ones above it, private to the user.
void MakeFolders(const std::string& Folder) {
  for (std::size_t slash = Folder.find('/', 1);; slash = Folder.find('/', slash + 1)) {
    const std::string prefix = Folder.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

std::string StripTrailingSlashes(std::string Path) {
  while (Path.size() > 1 && Path.back() == '/') Path.pop_back();
  return Path;
}

}  // namespace

template <class List, class NameFunction>
std::size_t NameIndex::Find(const List& Entries, std::string_view Name, NameFunction NameOf) const {
  // A short list is searched faster than hashed, and costs no index.
  constexpr std::size_t ShortList = 8;
  if (Entries.size() <= ShortList) {
    Clear();
    for (std::size_t i = 0; i < Entries.size(); ++i)
      if (SameNameIgnoringCase(NameOf(Entries[i]), Name)) return i;
    return Entries.size();
  }
  if (Entries.size() < indexed_) Clear();
  Extend(Entries, NameOf);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = FoldedHash(Name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::size_t position = slots_[slot] - 1;
    if (SameNameIgnoringCase(NameOf(Entries[position]), Name)) return position;
  }
  return Entries.size();
}

// Open addressing at most half full; growing rebuilds, so adding stays constant time on average.
template <class List, class NameFunction>
void NameIndex::Extend(const List& Entries, NameFunction NameOf) const {
  if (indexed_ == Entries.size()) return;
  if (Entries.size() * 2 > slots_.size()) {
    std::size_t capacity = 32;
    while (capacity < Entries.size() * 2) capacity *= 2;
    slots_.assign(capacity, 0);
    indexed_ = 0;
  }
  const std::size_t mask = slots_.size() - 1;
  for (; indexed_ < Entries.size(); ++indexed_) {
    std::size_t slot = FoldedHash(NameOf(Entries[indexed_])) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(indexed_ + 1);
  }
}

namespace {

std::string_view KeyNameOf(const HiveKey& Key) {
  return Key.Name;
}

std::string_view ValueNameOf(const HiveValue& Value) {
  return Value.Name;
}

}  // namespace

HiveKey* HiveKey::FindSubKey(std::string_view SubKeyName) {
  return const_cast<HiveKey*>(std::as_const(*this).FindSubKey(SubKeyName));
}

const HiveKey* HiveKey::FindSubKey(std::string_view SubKeyName) const {
  const std::size_t at = subKeyIndex_.Find(SubKeys, SubKeyName, KeyNameOf);
  return at < SubKeys.size() ? &SubKeys[at] : nullptr;
}

const HiveValue* HiveKey::FindValue(std::string_view ValueName) const {
  const std::size_t at = valueIndex_.Find(Values, ValueName, ValueNameOf);
  return at < Values.size() ? &Values[at] : nullptr;
}

HiveValue* HiveKey::FindValue(std::string_view ValueName) {
  return const_cast<HiveValue*>(std::as_const(*this).FindValue(ValueName));
}

HiveParseResult ParseHiveText(std::string_view Bytes) {
  HiveTextReader reader;
  reader.Feed(Bytes);
  return reader.Finish();
}

void WriteHiveText(const HiveKey& Root, const ByteSink& Out) {
  Out(std::string(Header) + "\r\n\r\n");
  WriteKey(Root, std::string(RootName), true, Out);
}

std::string HiveToText(const HiveKey& Root) {
  std::string text;
  WriteHiveText(Root, [&text](std::string_view Piece) { text.append(Piece); });
  return text;
}

std::string HivePathFrom(const char* XdgConfigHome, const char* Home) {
  std::string base;
  if (XdgConfigHome != nullptr && XdgConfigHome[0] == '/')
    base = StripTrailingSlashes(XdgConfigHome);
  else
    base = StripTrailingSlashes(Home != nullptr ? Home : "") + "/.config";
  return base + "/quorbel-stopwatch/HKEY_CURRENT_USER.reg";
}

std::string DefaultHivePath() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const struct passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return HivePathFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

struct RegistryHive::Snapshot {
  // What was read, to tell whether the file changed since: how, and its bytes' size and hash.
  FileReadResult Read = FileReadResult::Missing;
  std::size_t Size = 0;
  std::uint64_t Hash = 0;
  HiveParseResult Parsed;
  std::string DamagedBytes;  // the file as read, kept only while it has problems
  // A file that is there but cannot be read must not be replaced.
  bool Readable() const { return Read != FileReadResult::Failed; }
  bool Damaged() const { return !Parsed.Problems.empty(); }
  bool Holds(FileReadResult Outcome, const ContentHash& Content) const {
    return Read == Outcome && Size == Content.Size() && Hash == Content.Value();
  }
  void Identify(FileReadResult Outcome, const ContentHash& Content) {
    Read = Outcome;
    Size = Content.Size();
    Hash = Content.Value();
  }
};

RegistryHive::RegistryHive(std::string HivePath) : path_(std::move(HivePath)) {}

RegistryHive::~RegistryHive() = default;

// The file is parsed as it is read, so its text and its tree are never in memory together; only
// a damaged file's text is kept whole, for its copy.
RegistryHive::Snapshot& RegistryHive::Load() const {
  if (snapshot_) {
    ContentHash now;
    const FileReadResult read = ReadFileInPieces(path_, [&now](std::string_view Piece) {
      now.Add(Piece);
      return true;
    });
    if (snapshot_->Holds(read, now)) return *snapshot_;
    snapshot_.reset();  // the old tree goes before the new one is built
  }
  auto fresh = std::make_unique<Snapshot>();
  ContentHash hash;
  HiveTextReader reader;
  const FileReadResult read = ReadFileInPieces(path_, [&](std::string_view Piece) {
    hash.Add(Piece);
    reader.Feed(Piece);
    return true;
  });
  if (read == FileReadResult::Read) fresh->Parsed = reader.Finish();
  fresh->Identify(read, hash);
  if (fresh->Damaged()) {
    std::string bytes;
    ContentHash copied;
    const FileReadResult again = ReadFileIfExists(path_, bytes);
    copied.Add(bytes);
    // Changed in between: the copy and the tree must come from the same bytes.
    if (!fresh->Holds(again, copied)) {
      fresh->Parsed = again == FileReadResult::Read ? ParseHiveText(bytes) : HiveParseResult{};
      fresh->Identify(again, copied);
    }
    if (fresh->Damaged()) fresh->DamagedBytes = std::move(bytes);
  }
  snapshot_ = std::move(fresh);
  return *snapshot_;
}

namespace {

// The damaged copies beside Path by number: "<file>.damaged" is 1, "<file>.damaged.<n>" is n.
std::vector<std::pair<unsigned long long, std::string>> DamagedCopies(const std::string& Path) {
  std::vector<std::pair<unsigned long long, std::string>> copies;
  const std::string folder = FolderOf(Path);
  const std::size_t slash = Path.find_last_of('/');
  const std::string stem =
      (slash == std::string::npos ? Path : Path.substr(slash + 1)) + std::string(DamagedSuffix);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return copies;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with(stem)) continue;
    name.remove_prefix(stem.size());
    unsigned long long number = 1;
    if (!name.empty()) {
      if (name.front() != '.' || name.size() < 2 || name.size() > 18 ||
          name.find_first_not_of("0123456789", 1) != std::string_view::npos)
        continue;
      number = std::stoull(std::string(name.substr(1)));
    }
    copies.emplace_back(number, folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  std::sort(copies.begin(), copies.end());
  return copies;
}

}  // namespace

// A copy under the next number, unless one of the newest copies already holds these bytes; then
// the oldest copies go, so that repeated damage never fills the folder.
void RegistryHive::KeepDamagedCopy(const std::string& Bytes) const {
  const auto copies = DamagedCopies(path_);
  const std::size_t newest =
      copies.size() > DamagedCopiesKept ? copies.size() - DamagedCopiesKept : 0;
  for (std::size_t i = newest; i < copies.size(); ++i) {
    std::string existing;
    if (ReadFileIfExists(copies[i].second, existing) == FileReadResult::Read && existing == Bytes)
      return;
  }
  const unsigned long long number = copies.empty() ? 1 : copies.back().first + 1;
  const std::string copy = path_ + std::string(DamagedSuffix) +
                           (number == 1 ? std::string() : "." + std::to_string(number));
  if (!WriteFileAtomically(copy, Bytes)) return;
  for (const auto& [old, oldPath] : copies)
    if (old + DamagedCopiesKept <= number) ::unlink(oldPath.c_str());
}

bool RegistryHive::Store(Snapshot& Current) const {
  if (Current.Readable()) {
    MakeFolders(FolderOf(path_));
    if (Current.Damaged()) KeepDamagedCopy(Current.DamagedBytes);
    // Written as it is made: the file's text is never whole in memory beside the tree.
    ContentHash written;
    const bool stored = WriteFileAtomically(path_, [&](const ByteSink& Sink) {
      WriteHiveText(Current.Parsed.Root, [&](std::string_view Piece) {
        written.Add(Piece);
        Sink(Piece);
      });
    });
    if (stored) {
      Current.Identify(FileReadResult::Read, written);
      Current.Parsed.Problems.clear();
      Current.DamagedBytes = std::string();
      return true;
    }
  }
  // The tree now holds a change the file does not: the next call reads the file again.
  snapshot_.reset();
  return false;
}

bool RegistryHive::PathOf(HKEY Key, std::vector<std::string>& Levels) const {
  if (Key == HKEY_CURRENT_USER) {
    Levels.clear();
    return true;
  }
  const auto open = openKeys_.find(Key);
  if (open == openKeys_.end()) return false;
  Levels = open->second;
  return true;
}

HKEY RegistryHive::Remember(std::vector<std::string> Levels) {
  while (nextHandle_ == 0 || nextHandle_ == HKEY_CURRENT_USER || openKeys_.count(nextHandle_) != 0)
    ++nextHandle_;
  const HKEY handle = nextHandle_++;
  openKeys_.emplace(handle, std::move(Levels));
  return handle;
}

RegStatus RegistryHive::CreateKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
  std::vector<std::string> levels;
  if (!PathOf(Parent, levels)) return RegStatus::InvalidHandle;
  const auto below = SplitKeyPath(SubKey);
  if (!below || levels.size() + below->size() > MaxKeyDepth) return RegStatus::InvalidName;

  Snapshot& snapshot = Load();
  HiveKey* key = Find(snapshot.Parsed.Root, levels);
  if (key == nullptr) return RegStatus::NotFound;
  bool created = false;
  for (const std::string& level : *below) {
    const std::size_t known = key->SubKeys.size();
    HiveKey& next = SubKeyCreating(*key, level);
    created = created || key->SubKeys.size() != known;
    levels.push_back(next.Name);
    key = &next;
  }
  if (created && !Store(snapshot)) return RegStatus::WriteFailed;
  Result = Remember(std::move(levels));
  return RegStatus::Success;
}

RegStatus RegistryHive::OpenKey(HKEY Parent, std::string_view SubKey, HKEY& Result) {
  std::vector<std::string> levels;
  if (!PathOf(Parent, levels)) return RegStatus::InvalidHandle;
  const auto below = SplitKeyPath(SubKey);
  if (!below) return RegStatus::InvalidName;

  const HiveKey* key = Find(Load().Parsed.Root, levels);
  if (key == nullptr) return RegStatus::NotFound;
  for (const std::string& level : *below) {
    key = key->FindSubKey(level);
    if (key == nullptr) return RegStatus::NotFound;
    levels.push_back(key->Name);
  }
  Result = Remember(std::move(levels));
  return RegStatus::Success;
}

RegStatus RegistryHive::QueryValue(HKEY Key, std::string_view Name, RegValue& Value) const {
  std::vector<std::string> levels;
  if (!PathOf(Key, levels)) return RegStatus::InvalidHandle;
  const HiveKey* key = Find(Load().Parsed.Root, levels);
  if (key == nullptr) return RegStatus::NotFound;
  const HiveValue* value = key->FindValue(Name);
  if (value == nullptr) return RegStatus::NotFound;
  Value = value->Value;
  return RegStatus::Success;
}

RegStatus RegistryHive::SetValue(HKEY Key, std::string_view Name, DWORD Type,
                                 std::string_view Data) {
  std::vector<std::string> levels;
  if (!PathOf(Key, levels)) return RegStatus::InvalidHandle;
  if (!IsValidValueName(Name)) return RegStatus::InvalidName;

  Snapshot& snapshot = Load();
  HiveKey* key = Find(snapshot.Parsed.Root, levels);
  if (key == nullptr) return RegStatus::NotFound;
  RegValue value{Type, std::string(Data)};
  if (const HiveValue* existing = key->FindValue(Name); existing && existing->Value == value)
    return RegStatus::Success;
  PutValue(*key, std::string(Name), std::move(value));
  return Store(snapshot) ? RegStatus::Success : RegStatus::WriteFailed;
}

RegStatus RegistryHive::CloseKey(HKEY Key) {
  if (Key == HKEY_CURRENT_USER) return RegStatus::Success;
  return openKeys_.erase(Key) != 0 ? RegStatus::Success : RegStatus::InvalidHandle;
}

}  // namespace platform
