// SPDX-License-Identifier: MIT
// A scratch folder for the fuzz targets that go through files: memory-backed where there is one
// (every write syncs), made on first use and removed when the process ends normally.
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

  // An empty folder again, holding one file with these bytes; its path.
  std::string FileWith(const std::string& Name, std::string_view Bytes) const {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    const std::string file = (path_ / Name).string();
    std::ofstream(file, std::ios::binary)
        .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace fuzz
