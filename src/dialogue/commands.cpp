/*
 * Runs the commands of dialogue rows and fills values into their text. Registration fills a table
 * by name; parse_commands then splits a row's text into calls, and run() looks each one up. A
 * command may open another conversation and so lead back into parse_commands, which is why the
 * depth is kept in shared state.
 */
#include "dialogue/commands.h"

#include <map>

#include "core/game_system.h"
#include "dialogue/box/table.h"
#include "dialogue/textbox.h"
#include "player/player.h"

namespace qp {
namespace {

// Filled before main() and never changed afterwards.
std::map<std::string_view, Command>& registry() {
    // Built on first use, so registrations made before main() find it ready in whatever order they
    // run. The keys are views, so the names must outlive the table, as literals do.
    static std::map<std::string_view, Command> commands;
    return commands;
}

// Turns give(coin,3) into the name give with coin and 3. Only the first comma divides, so a,b,c
// becomes a and b,c. If no command stands before the bracket, the whole text is kept as the name,
// and run() reports it.
CommandCall takeApart(std::string_view command) {
    const std::size_t open = command.find('(');
    if (open == command.npos || !findCommand(command.substr(0, open))) return {.name = std::string(command)};

    std::string_view arguments = command.substr(open + 1);
    if (!arguments.empty()) arguments.remove_suffix(1);
    const std::size_t comma = arguments.find(',');
    return {std::string(command.substr(0, open)), std::string(arguments.substr(0, comma)),
            comma == arguments.npos ? "" : std::string(arguments.substr(comma + 1))};
}

void run(Instance& self, obj_textbox& box, const CommandCall& call) {
    // Tested before the table, so an end word always ends the conversation, even if a command had
    // that name.
    if (call.isEndWord()) {
        box.last_message = true;
    } else if (const Command* command = findCommand(call.name); !command) {
        reportError(fmt::format("Dialogue row {} calls \"{}\", which is no command", box.current_line, call.name));
    } else if (command->withText) {
        command->withText(self, call.first, call.second);
    } else {
        command->plain(self);
    }
}

// A row may start a conversation whose first row starts another, and so on.
struct CommandNesting {
    // Depths 0 to 7 may run, which makes eight levels; the ninth is reported and closes the
    // textbox.
    static constexpr int limit = 8;
    int depth = 0;
};

struct InlineVariable {
    std::string_view name;
    std::string (*read)();
};

constexpr InlineVariable inlineVariables[] = {
    {"oPlayer.nodes", [] { return toText(player().nodes); }},
    {"oPlayer.HP", [] { return toText(player().HP); }},
    {"oPlayer.rezPercent", [] { return toText(player().rezPercent); }},
    {"game_system.nodeBank", [] { return toText(game().nodeBank); }},
    {"game_system.aShards", [] { return toText(game().aShards); }},
};

std::optional<std::string> readVariable(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view owner = name.substr(0, dot), field = dot == name.npos ? "" : name.substr(dot + 1);
    // The owner must be alive in the room before any reader runs, since the readers fetch it
    // without a test of their own.
    if (const Kind ownerKind = findKind(owner); !ownerKind || !first(ownerKind)) {
        reportError(fmt::format("Error! Object \"{}\" does not exist!", owner));
        return {};
    }
    for (const InlineVariable& variable : inlineVariables) {
        if (variable.name == name) return variable.read();
    }
    reportError(fmt::format("Error! Object \"{}\"'s variable \"{}\" does not exist!", owner, field));
    return {};
}

// For trying the command column out.
void cmd_test() { debugLog("Dialogue commands work."); }
REGISTER_COMMAND(cmd_test);

}  // namespace

bool registerCommand(std::string_view name, Script<> function) {
    // emplace keeps the first entry, so a second registration of a name changes nothing and
    // returns false.
    return registry().emplace(name, Command{.plain = function}).second;
}

bool registerCommand(std::string_view name, Command::WithText function) {
    return registry().emplace(name, Command{.withText = function}).second;
}

const Command* findCommand(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : &found->second;
}

bool CommandCall::isEndWord() const {
    return name == "end" || name == "END" || name == "End" || name == "E" || name == "e";
}

// Splits at each & outside quotes and drops the quotes themselves: say("a&b")&end gives say(a&b)
// and end.
std::vector<CommandCall> splitCommands(std::string_view text) {
    std::vector<CommandCall> calls;
    std::string command;
    const auto finishCommand = [&] {
        if (data_is_valid(command)) calls.push_back(takeApart(command));
        command.clear();
    };

    bool quoted = false;
    char before = 0;
    for (const char character : text) {
        if (before == '\\') {
            // The backslash was already added as an ordinary character, and the one after it now
            // takes its place. An escaped & or quote thus loses its special meaning.
            command.back() = character;
        } else if (character == '"') {
            quoted = !quoted;
        } else if (character == '&' && !quoted) {
            finishCommand();
        } else {
            command += character;
        }
        before = character;
    }
    // No & follows the last command, so it is finished here.
    finishCommand();
    return calls;
}

void parse_commands(Instance& self, obj_textbox& box, std::string_view text) {
    CommandNesting& nesting = global<CommandNesting>();
    if (nesting.depth >= nesting.limit) {
        reportError(fmt::format("The commands of dialogue row {} call each other without end", box.current_line));
        return closeTextboxNow();
    }
    // Goes back on every way out, so commands that follow one another do not add up.
    ScopedValue deeper(nesting.depth, nesting.depth + 1);
    for (const CommandCall& call : splitCommands(text)) {
        // Asked before each call, because an earlier one may have closed the box; the rest are
        // then skipped.
        if (box.exists()) run(self, box, call);
    }
}

std::string parse_inline_variables(std::string text) {
    // With 40 HP, {oPlayer.HP} becomes 40. An unknown name is reported and stays in the text with
    // its braces, and starting again at open + 1 moves the search past it.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) break;
        const std::optional<std::string> value = readVariable(text.substr(open + 1, close - open - 1));
        if (value) text.replace(open, close - open + 1, *value);
    }
    return text;
}

}  // namespace qp
