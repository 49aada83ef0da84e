#include "desktop/services/storage_errors.h"

namespace desktop {

void Check(const std::filesystem::path& path, std::error_code error) {
  if (error) throw StorageError(path.string() + ": " + error.message());
}

void Fail(const std::filesystem::path& path, int reason) {
  throw StorageError(path.string() + ": " + std::generic_category().message(reason));
}

}  // namespace desktop
