#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qp {

// The whole file, or nothing if it cannot be read to its end.
std::optional<std::string> readFromDisk(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it, so the path holds the old bytes or the new ones, never a part.
// Makes the folders that are missing.
[[nodiscard]] std::error_code writeToDisk(const std::filesystem::path& path, std::string_view bytes);

}  // namespace qp
