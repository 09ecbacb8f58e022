#include "platform/disk.h"

BinaryFile Disk::Open(const std::string& name) {
  for (const std::filesystem::path& folder : folders_) {
    std::error_code ignored;
    const auto type = std::filesystem::status(folder / name, ignored).type();
    if (type != std::filesystem::file_type::not_found) return BinaryFile(folder / name);
  }
  if (missing_.insert(name).second) warnings_ << name << ": not found, read as empty\n";
  return {};
}
