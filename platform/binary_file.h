// A data file, read byte by byte. Past its end it reads as zeros, so no file is ever too short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

class BinaryFile {
 public:
  // An empty file.
  BinaryFile() = default;

  // Like the reads, this throws a RuntimeError if the file cannot be read.
  explicit BinaryFile(const std::filesystem::path& path);

  // Positions count from 1.
  int ReadByteAt(std::int64_t position);
  int ReadNextByte() { return ReadByteAt(next_position_); }

  // True only after a read past the end: not after the last byte, nor for an unread empty file.
  bool at_end() const { return at_end_; }

 private:
  std::string name_;
  std::ifstream stream_;
  std::int64_t next_position_ = 1;
  bool at_end_ = false;
};
