// SPDX-License-Identifier: MIT
// The registry hive's file: reading it, replacing it, keeping a damaged one.
#pragma once

#include <string>

#include "platform/AtomicFile.h"
#include "platform/HiveText.h"

namespace platform {

// The hive's keys as its file holds them. A missing file, or one that cannot be read, is an empty
// hive. A file with lines that cannot be understood is copied beside itself ("<file>.damaged",
// then ".damaged.2" and up, the highest the newest) before it is first replaced; only the newest
// few copies are kept, and a copy that cannot be made does not stop the change.
class HiveFile {
 public:
  explicit HiveFile(std::string Path) : path_(std::move(Path)) {}

  // The file read afresh, and parsed again only when its bytes changed since.
  HiveKey& Load();
  // Replaces the file (and makes its missing folders, private to the user) with the keys as Load
  // gave them and changed since. False when the file cannot be replaced, or was there but could
  // not be read; the change is then forgotten.
  bool Store();

 private:
  std::string path_;
  bool loaded_ = false;
  FileReadResult read_ = FileReadResult::Missing;
  std::string bytes_;  // the file as last read or written
  HiveParseResult parsed_;
};

}  // namespace platform
