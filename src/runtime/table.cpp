/*
 * Reads CSV into rows of cells by eating a string_view from the front: each helper removes what it
 * has consumed, and parse goes on until nothing is left. Rows may differ in length, which cell
 * allows for.
 */
#include "runtime/table.h"

#include "runtime/asset.h"
#include "runtime/disk.h"

namespace qp {
namespace {

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeCell(std::string_view& text) {
    std::string cell;
    // Each round takes one quoted stretch. A quote right after the closing one stands for itself
    // and also opens the next stretch, so "a""b" gives a, a quote, then b.
    while (take(text, "\"")) {
        cell += takeUntil(text, "\"");
        take(text, "\"");
        if (text.starts_with('"')) cell += '"';
    }
    return cell += takeUntil(text, ",\r\n");
}

}  // namespace

Table Table::parse(std::string_view csv) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    take(csv, byteOrderMark);

    Table table;
    while (!csv.empty()) {
        auto& row = table.cells_.emplace_back();
        do row.push_back(takeCell(csv));
        while (take(csv, ","));
        // Either may be missing, so CR LF, LF and CR each end one row; a break at the very end
        // adds no further row.
        take(csv, "\r");
        take(csv, "\n");
    }
    return table;
}

Table Table::read(std::string_view name) {
    // The longest of ours is some 20 kB.
    constexpr std::size_t maxBytes = 1 << 20;
    const auto path = pathOf(name);
    const DiskRead csv = readFromDisk(path, maxBytes);
    if (!csv.bytes) throw AssetError(path, csv.failure);
    return parse(*csv.bytes);
}

std::filesystem::path Table::pathOf(std::string_view name) { return assetFolder() / "data" / name; }

const std::string& Table::cell(int row, int column) const {
    // Static, because a reference to it is returned.
    static const std::string missing;
    const bool inside = row >= 0 && row < rows() && column >= 0 && column < std::ssize(cells_[row]);
    return inside ? cells_[row][column] : missing;
}

}  // namespace qp
