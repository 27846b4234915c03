/*
 * Checks the shipped dialogue table as data, without playing any conversation. One test walks
 * every row below the headings and looks up its portrait, sound, jump target and commands, then
 * measures its text against the box. From each row with an id it also searches for a way to an end
 * word, through canEnd. The other test compares the table with the list of keys gathered from the
 * code.
 */
#include <set>

#include "dialogue/box/phases.h"
#include "dialogue/commands.h"
#include "dialogue/talk.h"

namespace qp {
namespace {

bool endsConversation(const DialogueRow& row) {
    // A row can carry several commands, and an end word counts wherever it stands among them.
    const std::vector<CommandCall> calls = splitCommands(row.commands);
    return std::any_of(calls.begin(), calls.end(), [](const CommandCall& call) { return call.isEndWord(); });
}

// Whether some choice of answers leads from this row to an end word, without running into another conversation.
bool canEnd(int line, std::set<int> seen = {}) {
    const DialogueTable& table = dialogueTable();
    // A row seen before means a loop. The set is passed by value, so each answer searches with its
    // own copy and a row tried in vain under one answer is open to the next.
    if (line >= table.rows() || !seen.insert(line).second) return false;
    const DialogueRow row = table.row(line);
    const auto endsVia = [&](std::string_view id) {
        // An unknown id becomes the row count, which is out of range and so counts as a dead end.
        return canEnd(table.find_line_number(id).value_or(table.rows()), seen);
    };

    // Comes before the question and the jump: once an end word is there, what follows does not
    // matter.
    if (endsConversation(row)) return true;
    if (!row.question.empty()) {
        // The answers stand directly below their question, and the first row without one ends the
        // list.
        for (int answer = line + 1; !table.row(answer).answer.empty(); ++answer) {
            if (endsVia(table.row(answer).gotoId)) return true;
        }
        // With no answer that leads out, the search must not fall through to the row below.
        return false;
    }
    // Without a jump the talk goes on to the next row, unless that has an id, since a new
    // conversation starts there.
    return row.gotoId.empty() ? table.row(line + 1).id.empty() && canEnd(line + 1, seen) : endsVia(row.gotoId);
}

TEST(DialogueData, EveryRowResolvesFitsAndLeadsToAnEnd) {
    TestWorld world(smallStage);
    const DialogueTable& table = dialogueTable();
    for (int line = 1; line < table.rows(); ++line) {  // below the headings
        const DialogueRow row = table.row(line);
        // Rows count from 0 here; the added 1 gives the line as a text editor counts it.
        SCOPED_TRACE(fmt::format("line {}: {}", line + 1, row.text));

        EXPECT_TRUE(row.portrait.empty() || findSprite(row.portrait));
        EXPECT_TRUE(row.sound.empty() || findSound(row.sound));
        EXPECT_TRUE(row.gotoId.empty() || table.find_line_number(row.gotoId));
        // Exactly one of the two is filled: a row is either spoken or an answer.
        EXPECT_NE(row.text.empty(), row.answer.empty());
        for (const CommandCall& call : splitCommands(row.commands)) {
            EXPECT_TRUE(call.isEndWord() || findCommand(call.name)) << call.name;
        }
        // Variables are filled in and commands taken out first, so that the width measured is that
        // of the words the player sees.
        const std::string shown = trim_commands(parse_inline_variables(std::string(row.text)));
        EXPECT_LE(wrapText(boxTextStyle().font, shown, boxTextStyle().wrapWidth).size(), 2u);

        if (row.id.empty()) continue;
        // The lookup yields one line for each id, so a second row with the same id gets the
        // other's number.
        EXPECT_EQ(table.find_line_number(row.id), line) << "the id is taken";
        EXPECT_TRUE(canEnd(line));
    }
}

// The build lists the keys of the code, and the start refuses a table without their rows: the shipped one has them all.
TEST(DialogueData, EveryKeyInTheCodeHasItsRows) {
    TestWorld world(smallStage);
    const std::span<const std::string_view> keys = dialogueKeysInCode();
    // A sample of keys in different styles, with digits, dashes and a dot, to show that the
    // gathering misses none of these forms.
    for (std::string_view key : {"CUT_Intro", "DIA_BRISKO-10", "ActDia_CD4-7.5", "Tutorial_Rez", "GAME_OVER",
                                 "MEME3_Start", "UNLOCK_Breaker"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key << " was not found in the code";
    }
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "CUT_Arrival"), keys.end()) << "a key in a comment is no key";
    EXPECT_NO_THROW(readDialogueTable());
}

}  // namespace
}  // namespace qp
