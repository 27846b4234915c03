/*
 * Resolves the colour words of the art sources to plain RGB values. A name is followed step by
 * step through the clip's changes, the scope's own colours and the standard ones until a plain
 * colour ends the chain, and the outcome may then be swapped once more by its value. Markup takes
 * the same path word by word. Changes are keyed by bare names and by six-digit lower-case hex, so
 * code that fills the table must keep to these two forms.
 */
#include "bake/art/colors.h"

#include <fmt/core.h>

#include <algorithm>

namespace qp::bake::art {
namespace {

const std::map<std::string, Color> standardColors = {
    {"ink", inkColor},
    {"white", Color::hex(0xf4f6ff)},
    {"cyan", Color::hex(0x38f2ff)},
    {"magenta", Color::hex(0xff3d9a)},
    {"green", Color::hex(0x5dffb0)},
    {"orange", Color::hex(0xff7a3d)},
    {"red", Color::hex(0xff3048)},
    {"yellow", Color::hex(0xffd23e)},
    {"blue", Color::hex(0x3d7bff)},
    {"violet", Color::hex(0x7c5cff)},
    {"steel", Color::hex(0x4a4a6e)},
    {"grey", Color::hex(0x9aa0c0)},
};

std::string hexText(Color color) { return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b); }

// Gives nothing for a word that is not a whole hex colour. "#fa0" has its digits doubled to
// "#ffaa00"; lengths other than 3 or 6 digits fail.
std::optional<Color> parseHex(std::string word) {
    if (!word.starts_with('#') || word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return {};
    if (word.size() == 4) word = {'#', word[1], word[1], word[2], word[2], word[3], word[3]};
    if (word.size() != 7) return {};
    return Color::hex(std::stoul(word.substr(1), nullptr, 16));
}

// Shadows lean to indigo, as the outline does.
Color shade(Color c) {
    // Even the largest results fit a byte: 255, 255, 255 becomes 177, 165, 201.
    return {std::uint8_t(c.r * 68 / 100 + 4), std::uint8_t(c.g * 64 / 100 + 2), std::uint8_t(c.b * 72 / 100 + 18)};
}

Color highlight(Color c) {
    const auto lift = [](int channel) { return std::uint8_t(channel + (255 - channel) / 2); };
    return {lift(c.r), lift(c.g), lift(c.b)};
}

Color read(const Colors& colors, const std::string& word, const Where& where, int depth) {
    constexpr int deepestName = 16;
    if (const auto color = parseHex(word)) return *color;
    if (!word.starts_with('$')) throw BakeError(where, word + " is no colour: write #rrggbb or $name");
    if (depth > deepestName) throw BakeError(where, "the colour " + word + " is defined by itself");

    // Strips the last suffix, so suffixes apply from left to right: "$red.dark.light" lightens the
    // darkened red.
    const auto base = [&] { return read(colors, word.substr(0, word.rfind('.')), where, depth + 1); };
    if (word.ends_with(".dark")) return shade(base());
    if (word.ends_with(".light")) return highlight(base());

    const std::string name = word.substr(1);
    // Changes come first and stay in force while definitions are followed, so a colour defined as
    // "$main" follows a change of main.
    if (colors.recolor.contains(name)) return colors.recolor.at(name);
    if (const Value* own = colors.scope.entry("colors", name)) return read(colors, own->text(), own->where, depth + 1);
    if (standardColors.contains(name)) return standardColors.at(name);
    throw BakeError(where, "there is no colour " + word);
}

}  // namespace

Color Colors::parse(const std::string& word, const Where& where) const {
    const Color color = read(*this, word, where, 0);
    // A single lookup, not repeated on its result, lets two colours trade places.
    const auto changed = recolor.find(hexText(color));
    return changed == recolor.end() ? color : changed->second;
}

std::string Colors::apply(const Part& part) const {
    const std::string& markup = part.markup;
    std::string result;
    for (std::size_t at = 0; at < markup.size();) {
        std::size_t end = at + 1;
        if (markup[at] == '$' || markup[at] == '#') {
            while (end < markup.size() && (isNameCharacter(markup[end]) || markup[end] == '.')) ++end;
        }
        const std::string word = markup.substr(at, end - at);
        const bool isName = word.size() > 1 && word[0] == '$' && !std::isdigit(word[1]) && word != textVariable;
        // After url( or href=" a # starts an element's id, which may look like hex: "#bad" must
        // not become "#bbaadd" there.
        const bool isValue = parseHex(word) && !result.ends_with("url(") && !result.ends_with("href=\"");
        result += isName || isValue ? hexText(parse(word, part.where)) : word;
        at = end;
    }
    return result;
}

Recolor Colors::with(const Value& table) const {
    Recolor merged = recolor;
    for (const Value& change : table.table()) {
        const auto value = parseHex(change.key);
        const std::string name = change.key.substr(change.key.starts_with('$') ? 1 : 0);
        // emplace leaves a key that is already there, so the changes passed in win over this
        // table's.
        merged.emplace(value ? hexText(*value) : name, parse(change.text(), change.where));
    }
    return merged;
}

}  // namespace qp::bake::art
