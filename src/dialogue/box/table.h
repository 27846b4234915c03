// data/Dialogue.csv: every word that a text box shows. docs/story.md describes its columns.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "runtime/table.h"

namespace qp {

// A cell that holds one space counts as empty, and reads so.
struct DialogueRow {
    std::string_view id, portrait, sound, speaker, text, commands, question, answer, gotoId;
};

class DialogueTable {
public:
    DialogueTable() = default;
    explicit DialogueTable(Table cells);

    int rows() const { return cells_.rows(); }
    DialogueRow row(int number) const;
    // The first row with that id.
    std::optional<int> find_line_number(std::string_view id) const;
    // What a question row offers: the answer cells of the rows below it.
    std::vector<std::string> answersOf(int question) const;

private:
    Table cells_;
    std::map<std::string, int, std::less<>> id_cache_;
};

// The scene runner loads it at start-up.
DialogueTable& dialogueTable();
// data/Dialogue.csv. Throws AssetError, naming the keys, if it lacks the rows of any that the code names.
DialogueTable readDialogueTable();
// Every key that the code names, as the build found them.
std::span<const std::string_view> dialogueKeysInCode();

inline bool data_is_valid(std::string_view cell) { return !cell.empty() && cell != " "; }

}  // namespace qp
