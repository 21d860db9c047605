// SPDX-License-Identifier: MIT
// A scratch folder for one input of a fuzz target that goes through files: memory-backed where
// there is one (every write syncs), removed when the input is done. Made per input, since
// libFuzzer ends its runs without running the exit handlers.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzFolder {
 public:
  explicit FuzzFolder(const char* Prefix) {
    std::string pattern =
        (std::filesystem::exists("/dev/shm") ? std::string("/dev/shm")
                                             : std::filesystem::temp_directory_path().string()) +
        "/" + Prefix + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  // A file in the folder with these bytes; its path.
  std::string FileWith(const std::string& Name, std::string_view Bytes) const {
    const std::string file = (path_ / Name).string();
    std::ofstream(file, std::ios::binary)
        .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
