// Where data files come from. Nothing is ever written.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/binary_file.h"

class Disk {
 public:
  // The folders are searched in this order. One that may not be searched is passed over, unless it
  // is the last: then its files cannot be read.
  Disk(std::vector<std::filesystem::path> folders, std::ostream& warnings)
      : folders_(std::move(folders)), warnings_(warnings) {}

  // A file that is nowhere reads as empty, with one warning however often it is opened.
  BinaryFile Open(const std::string& name);

 private:
  std::vector<std::filesystem::path> folders_;
  std::ostream& warnings_;
  std::set<std::string> missing_;
};
