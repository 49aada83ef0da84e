/*
 * Turns a path and a failure into one StorageError, which Check and Fail both build through
 * ErrorAt.
 */
#include "desktop/services/storage_errors.h"

namespace desktop {

StorageError ErrorAt(const std::filesystem::path& path, std::error_code reason) {
  return StorageError(path.string() + ": " + reason.message());
}

void Check(const std::filesystem::path& path, std::error_code error) {
  if (error) throw ErrorAt(path, error);
}

void Fail(const std::filesystem::path& path, int reason) {
  // The generic category reads the number as an errno value.
  throw ErrorAt(path, {reason, std::generic_category()});
}

}  // namespace desktop
