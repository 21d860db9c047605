// SPDX-License-Identifier: MIT
// Any bytes as a registry hive file, then a run of registry calls on it through the file.
// Parsing never fails and what was understood survives being written and read again; every call
// answers as a plain model of the registry says, and the file holds the model's values after.
//
// Input: two bytes (little-endian) giving the length of the file's bytes, the file, then the
// calls. When the length runs past the end, the whole input is the file and no calls follow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "platform/RegistryHive.h"

namespace {

using namespace platform;

// Bytes handed out one at a time; zeros once they are used up.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
  bool Empty() const { return bytes_.empty(); }
  std::uint8_t Next() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  // A short name from few letters, so that names meet again in another letter case.
  std::string Name(std::string_view alphabet) {
    std::string name;
    for (int length = Next() % 4; length > 0; --length)
      name.push_back(alphabet[Next() % alphabet.size()]);
    return name;
  }

 private:
  std::string_view bytes_;
};

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

// The registry as keys by folded path (levels joined by "\"), each with values by folded name.
struct Model {
  std::map<std::string, std::map<std::string, RegValue>> keys;

  void Add(const HiveKey& key, const std::string& path) {
    auto& values = keys[path];
    for (const HiveValue& value : key.Values) values[Folded(value.Name)] = value.Value;
    for (const HiveKey& sub : key.SubKeys) Add(sub, path + "\\" + Folded(sub.Name));
  }
};

// The levels below a key, as the registry splits a path, or nothing for an invalid one.
std::optional<std::vector<std::string>> Levels(std::string_view path) {
  std::vector<std::string> levels;
  if (path.empty()) return levels;
  if (path.back() == '\\') path.remove_suffix(1);
  while (true) {
    const std::string_view level = path.substr(0, path.find('\\'));
    if (level.empty() || level.size() > MaxKeyNameLength) return std::nullopt;
    for (const char c : level)
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    levels.push_back(Folded(level));
    if (level.size() == path.size()) return levels;
    path.remove_prefix(level.size() + 1);
  }
}

std::string Joined(std::string path, const std::vector<std::string>& levels) {
  for (const std::string& level : levels) path += "\\" + level;
  return path;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

void RunCalls(const std::string& path, Model& model, Bytes& calls) {
  RegistryHive hive(path);
  std::vector<std::pair<HKEY, std::string>> open{{HKEY_CURRENT_USER, ""}};
  for (int count = 0; !calls.Empty() && count < 64; ++count) {
    const std::uint8_t op = calls.Next();
    const std::size_t which = calls.Next() % open.size();
    const auto [handle, keyPath] = open[which];
    switch (op % 5) {
      case 0:
      case 1: {
        const std::string subKey = calls.Name("aAbB\\\n");
        const auto levels = Levels(subKey);
        const std::string target = levels ? Joined(keyPath, *levels) : "";
        HKEY result = 0;
        if (op % 5 == 0) {
          const RegStatus status = hive.CreateKey(handle, subKey, result);
          Check(status == (levels ? RegStatus::Success : RegStatus::InvalidName));
          if (levels) model.keys[target];
          for (std::string prefix = target; levels && prefix.size() > keyPath.size();
               prefix.resize(prefix.rfind('\\')))
            model.keys[prefix];
        } else {
          const RegStatus status = hive.OpenKey(handle, subKey, result);
          const bool exists = levels && model.keys.count(target) != 0;
          Check(status == (!levels  ? RegStatus::InvalidName
                           : exists ? RegStatus::Success
                                    : RegStatus::NotFound));
        }
        if (result != 0) open.emplace_back(result, target);
        break;
      }
      case 2: {
        const std::string name = calls.Name("xXyY\"\\");
        const RegValue value{calls.Next() % 12u, calls.Name(std::string_view("\0\1ab\"\\\r", 7))};
        Check(hive.SetValue(handle, name, value.Type, value.Data) == RegStatus::Success);
        model.keys[keyPath][Folded(name)] = value;
        break;
      }
      case 3: {
        const std::string name = calls.Name("xXyY\"\\");
        RegValue value;
        const RegStatus status = hive.QueryValue(handle, name, value);
        const auto& values = model.keys[keyPath];
        const auto found = values.find(Folded(name));
        Check(status == (found != values.end() ? RegStatus::Success : RegStatus::NotFound));
        Check(found == values.end() || value == found->second);
        break;
      }
      default:
        if (which == 0) break;
        Check(hive.CloseKey(handle) == RegStatus::Success);
        Check(hive.CloseKey(handle) == RegStatus::InvalidHandle);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(which));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view input(reinterpret_cast<const char*>(Data), Size);
  const std::size_t length = Size >= 2 ? Data[0] | (Data[1] << 8) : Size + 1;
  const bool withCalls = Size >= 2 && length <= Size - 2;
  const std::string_view file = withCalls ? input.substr(2, length) : input;

  const auto first = ParseHiveText(file);
  const auto second = ParseHiveText(HiveToText(first.Root));
  Check(second.Root == first.Root && second.Problems.empty());
  if (!withCalls) return 0;

  const fuzz::FuzzFolder folder("hive-fuzz");
  const std::string path = folder.FileWith("HKEY_CURRENT_USER.reg", file);
  Model model;
  model.Add(first.Root, "");
  Bytes calls(input.substr(2 + length));
  RunCalls(path, model, calls);

  // The file holds what the model holds: every change was written, nothing else was.
  std::string bytes;
  Check(ReadFileIfExists(path, bytes) == FileReadResult::Read);
  Model stored;
  stored.Add(ParseHiveText(bytes).Root, "");
  Check(stored.keys == model.keys);
  return 0;
}
