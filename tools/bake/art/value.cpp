/*
 * Reads TOML into a tree of Values that remember their file and line, and cuts text values into
 * statements. readToml parses a file and convert copies the toml++ nodes, so the tree does not
 * need the parser's table afterwards. The getters check the kind or range when asked and throw a
 * BakeError at the value's own line. statements uses split for the words and counts lines on from
 * where the text starts.
 */
#include "bake/art/value.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/common/files.h"

namespace qp::bake::art {
namespace {

Value convert(const toml::node& node, std::string_view key, const std::string& file) {
    Value value{.where = {file, static_cast<int>(node.source().begin.line)}, .key = std::string(key)};
    if (const auto* table = node.as_table()) {
        for (const auto& [name, item] : *table) value.items.push_back(convert(item, name.str(), file));
        // toml++ keeps a table's keys sorted by name; this brings back the written order. Entries
        // on one line, as in an inline table, stay in name order.
        std::stable_sort(value.items.begin(), value.items.end(),
                         [](const Value& a, const Value& b) { return a.where.line < b.where.line; });
    } else if (const auto* list = node.as_array()) {
        value.kind = Value::Kind::List;
        for (const auto& item : *list) value.items.push_back(convert(item, key, file));
    } else if (const auto* text = node.as_string()) {
        value.kind = Value::Kind::Text;
        value.rawText = text->get();
        // TOML drops the line end that follows opening quotes.
        const auto breaks = std::count(value.rawText.begin(), value.rawText.end(), '\n');
        if (node.source().end.line - node.source().begin.line > breaks) ++value.where.line;
    } else if (const auto* flag = node.as_boolean()) {
        value.kind = Value::Kind::Flag;
        value.rawNumber = flag->get();
    } else {
        value.kind = Value::Kind::Number;
        // Dates and times end up here as NaN, which fails both comparisons in number().
        value.rawNumber = node.value_or(std::nan(""));
    }
    return value;
}

}  // namespace

const std::string& Value::text() const {
    if (kind != Kind::Text) fail("must be a text in quotes");
    return rawText;
}

double Value::number(double least, double most) const {
    if (kind == Kind::Number && rawNumber >= least && rawNumber <= most) return rawNumber;
    fail(fmt::format("must be a number from {} to {}", least, most));
}

int Value::integer(int least, int most) const {
    // The kind and range are checked first, so the cast below fits. 3.0 passes, 3.5 does not.
    if (number(least, most) != std::floor(rawNumber)) fail("must be a whole number");
    return static_cast<int>(rawNumber);
}

bool Value::flag() const {
    if (kind != Kind::Flag) fail("must be true or false");
    return rawNumber != 0;
}

const std::vector<Value>& Value::list() const {
    if (kind != Kind::List || items.empty()) fail("must be a list with something in it");
    return items;
}

const std::vector<Value>& Value::table() const {
    if (kind != Kind::Table) fail("must be a table");
    return items;
}

const Value* Value::find(std::string_view name) const {
    const auto found =
        std::find_if(table().begin(), table().end(), [&](const Value& item) { return item.key == name; });
    return found == items.end() ? nullptr : &*found;
}

const std::string& Value::constantName() const {
    // The empty test comes first because key[0] is read next. fx_2 passes; 2fx and a-b do not.
    if (key.empty() || std::isdigit(key[0]) || !std::all_of(key.begin(), key.end(), isNameCharacter)) {
        fail("cannot be the name of a constant");
    }
    return key;
}

Value readToml(const std::filesystem::path& root, const std::string& path) {
    try {
        return convert(toml::parse(readFile(root / path)), "", path);
    } catch (const toml::parse_error& error) {
        throw BakeError({path, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
    }
}

std::vector<Statement> statements(const Value& text) {
    std::vector<Statement> found;
    Where where = text.where;
    for (std::string_view rest = text.text(); !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of(";\n"), rest.size());
        if (auto words = split(rest.substr(0, end), " \t\r"); !words.empty()) found.push_back({words, where});
        // A semicolon leaves the line as it is, so in "a 1; b" both statements get the same one.
        if (end < rest.size() && rest[end] == '\n') ++where.line;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return found;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::optional<double> parseNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word has to be a number, so 12px gives nothing. Put as a negation, the test also
    // turns away nan, which from_chars accepts.
    if (error != std::errc() || end != word.end() || !(std::abs(number) < 1e6)) return {};
    return number;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace qp::bake::art
