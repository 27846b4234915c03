#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qp::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
// Makes the folders, and replaces the file in one step. A file that already holds these bytes keeps its date.
void writeFile(const fs::path& path, std::string_view bytes);
// The files below root/folder whose names end so, as sorted paths from the root. None if there is no such folder.
std::vector<std::string> listFiles(const fs::path& root, const std::string& folder, std::string_view ending = "");

}  // namespace qp::bake
