/*
 * Looks up dialogue rows by number or by id and collects the answers to a question. The
 * constructor indexes the ids once, and later searches use that index. readDialogueTable compares
 * it with the keys named in code, so a table that lacks one fails at loading and not in the middle
 * of a conversation.
 */
#include "dialogue/box/table.h"

#include "runtime/asset.h"
#include "runtime/runtime.h"

namespace qp {

DialogueTable::DialogueTable(Table cells) : cells_(std::move(cells)) {
    for (int number = 0; number < rows(); ++number) {
        // emplace leaves a key that is already there alone, so the first of two equal ids wins.
        // Rows without an id can't be searched for.
        if (const std::string_view id = row(number).id; !id.empty()) id_cache_.emplace(id, number);
    }
}

DialogueRow DialogueTable::row(int number) const {
    const auto cell = [&](int column) {
        const std::string_view text = cells_.cell(number, column);
        return data_is_valid(text) ? text : std::string_view();
    };
    // The columns follow the order of DialogueRow's members, so the two must change together.
    return {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8)};
}

std::optional<int> DialogueTable::find_line_number(std::string_view id) const {
    const auto found = id_cache_.find(id);
    if (found == id_cache_.end()) return {};
    return found->second;
}

std::vector<std::string> DialogueTable::answersOf(int question) const {
    std::vector<std::string> answers;
    // Stops at the first row without an answer. The list has no gaps, which lets proceed turn an
    // option's index back into a row.
    for (int below = question + 1; !row(below).answer.empty(); ++below) answers.emplace_back(row(below).answer);
    return answers;
}

DialogueTable& dialogueTable() { return global<DialogueTable>(); }

DialogueTable readDialogueTable() {
    constexpr std::string_view file = "Dialogue.csv";
    constexpr std::size_t named = 5;  // a cut table lacks nearly all of them

    DialogueTable table(Table::read(file));
    std::vector<std::string_view> missing;
    for (std::string_view key : dialogueKeysInCode()) {
        if (!table.find_line_number(key)) missing.push_back(key);
    }
    if (missing.empty()) return table;
    std::string reason = "has no row for";
    // With 7 keys missing, the message names 5 and ends in "and 2 more".
    for (std::size_t i = 0; i < std::min(missing.size(), named); ++i) {
        reason += (i ? ", " : " ") + std::string(missing[i]);
    }
    if (missing.size() > named) reason += fmt::format(" and {} more", missing.size() - named);
    throw AssetError(Table::pathOf(file), reason);
}

}  // namespace qp
