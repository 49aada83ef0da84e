// How the folder store reports what failed: a StorageError that names the path and the reason.
#pragma once

#include <filesystem>
#include <system_error>

#include "desktop/prelude.h"
#include "kit/services/storage.h"

namespace desktop {

// The error that names the path and the reason, for a caller that logs it rather than throws it.
StorageError ErrorAt(const std::filesystem::path& path, std::error_code reason);

// Throws StorageError naming the path, if there is an error.
void Check(const std::filesystem::path& path, std::error_code error);

// Throws StorageError naming the path and the reason, a system call's errno, which the caller reads
// at once, before any other call can change it.
[[noreturn]] void Fail(const std::filesystem::path& path, int reason);

}  // namespace desktop
