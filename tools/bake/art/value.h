#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/error.h"

namespace qp::bake::art {

// A TOML value that knows its line. Asking it for what it is not is a fault in the source.
struct Value {
    enum class Kind { Text, Number, Flag, List, Table };

    Kind kind = Kind::Table;
    Where where;
    std::string key;
    std::string rawText;
    double rawNumber = 0;
    std::vector<Value> items;  // of a list or table, in the order written

    const std::string& text() const;
    double number(double least, double most) const;
    int integer(int least, int most) const;
    bool flag() const;
    const std::vector<Value>& list() const;
    const std::vector<Value>& table() const;
    const Value* find(std::string_view name) const;

    // The key, which must be fit to name a constant.
    const std::string& constantName() const;
    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where, key + " " + reason); }
};

Value readToml(const std::filesystem::path& root, const std::string& path);

// The words between two semicolons or line ends of a text.
struct Statement {
    std::vector<std::string> words;
    Where where;

    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where, reason); }
};

std::vector<Statement> statements(const Value& text);
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::optional<double> parseNumber(std::string_view word);
bool isNameCharacter(char c);

}  // namespace qp::bake::art
