#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qp {

// A grid of texts, counted from 0. Cells outside it read as empty.
class Table {
public:
    // From CSV. A cell in double quotes may hold commas, line breaks and "" for a quote; a blank line is a row.
    static Table parse(std::string_view csv);
    // One of the tables in data/, such as "Shop.csv". Throws AssetError, with the reason, if it cannot be read.
    static Table read(std::string_view name);
    // Where that table lies, for an error that names it.
    static std::filesystem::path pathOf(std::string_view name);

    int rows() const { return static_cast<int>(cells_.size()); }
    const std::string& cell(int row, int column) const;

private:
    std::vector<std::vector<std::string>> cells_;
};

}  // namespace qp
