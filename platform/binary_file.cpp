/*
 * Reads bytes by position, seeking only when a read does not follow on from the last one.
 */
#include "platform/binary_file.h"

#include "platform/runtime_error.h"

namespace {

constexpr char kUnreadable[] = "Cannot read file";

}  // namespace

BinaryFile::BinaryFile(const std::filesystem::path& path) : name_(path.filename()) {
  // Opening a directory would succeed, and opening a pipe could wait for ever.
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) stream_.open(path, std::ios::binary);
  if (!stream_.is_open()) throw RuntimeError{kUnreadable, name_};
}

int BinaryFile::ReadByteAt(std::int64_t position) {
  if (position != next_position_) {
    // A read past the end leaves the fail flag set, and the seek would fail with it.
    stream_.clear();
    stream_.seekg(position - 1);
  }
  next_position_ = position + 1;

  const int byte = stream_.get();
  // A device error throws, while the end of the file only yields 0.
  if (stream_.bad()) throw RuntimeError{kUnreadable, name_};
  at_end_ = byte == std::ifstream::traits_type::eof();
  return at_end_ ? 0 : byte;
}
