#include "platform/disk.h"

namespace {

// Even the name "." can be looked up only in a folder that may be searched.
bool IsLocked(const std::filesystem::path& folder) {
  std::error_code error;
  return !std::filesystem::exists(folder / ".", error) && error == std::errc::permission_denied;
}

}  // namespace

BinaryFile Disk::Open(const std::string& name) {
  for (const std::filesystem::path& folder : folders_) {
    if (folder != folders_.back() && IsLocked(folder)) continue;
    std::error_code ignored;
    const auto type = std::filesystem::status(folder / name, ignored).type();
    if (type != std::filesystem::file_type::not_found) return BinaryFile(folder / name);
  }
  if (missing_.insert(name).second) warnings_ << name << ": not found, read as empty\n";
  return {};
}
