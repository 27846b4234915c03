// What a row of the dialogue table may call and read. Nothing is within its reach unless it is registered here.
#pragma once

#include "runtime/runtime.h"

namespace qp {

struct obj_textbox;

// A function that a row calls as `name`, `name(first)` or `name(first,second)`. It runs as whoever applies the row:
// the caller of start_dialogue for a conversation's first row, the text box for every later one.
struct Command {
    using WithText = void (*)(Instance& self, std::string_view first, std::string_view second);

    Script<> plain;
    WithText withText = nullptr;
};

bool registerCommand(std::string_view name, Script<> function);
bool registerCommand(std::string_view name, Command::WithText function);
// Null if nothing is registered under that name.
const Command* findCommand(std::string_view name);

// One command of a row, taken apart.
struct CommandCall {
    std::string name, first, second;

    bool isEndWord() const;
};

// Splits at each "&" that is neither quoted nor escaped. Nothing is trimmed.
std::vector<CommandCall> splitCommands(std::string_view text);
// Runs a row's commands in order as `self`, for as long as the box lasts.
void parse_commands(Instance& self, obj_textbox& box, std::string_view text);

// Fills in placeholders such as {oPlayer.nodes}. One that cannot be read is reported and shown as it is written.
std::string parse_inline_variables(std::string text);

}  // namespace qp

// Lets dialogue rows call a function by its name. Write it once, after the function.
#define REGISTER_COMMAND(function) \
    [[maybe_unused]] static const bool function##Registered = ::qp::registerCommand(#function, function)
