/*
 * Reads a family's TOML and SVG and answers lookups by name across the families it uses. Library
 * loads a family on first request and keeps it. PartReader gathers the ids and style elements of
 * the SVG, then turns each element with an id, and what it refers to, into a Part. A family's
 * scope starts with itself and goes on with the scopes it uses; lookups take the first match, so
 * its own names win over borrowed ones.
 */
#include "bake/art/source.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/common/files.h"

namespace qp::bake::art {
namespace {

bool isClipName(std::string_view key) {
    return key != "use" && key != "colors" && key != "defaults" && key != "rigs" && key != "poses";
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Cuts an SVG file into parts.
class PartReader {
public:
    // The text is kept beside the parsed document because pugixml gives places as offsets, which
    // lineAt turns into lines. path_ must stay declared before text_, whose initializer reads it.
    PartReader(const fs::path& root, std::string path) : path_(std::move(path)), text_(readFile(root / path_)) {
        const auto parsed = document_.load_buffer(text_.data(), text_.size());
        if (!parsed) throw BakeError(lineAt(parsed.offset), parsed.description());
        collect(document_.document_element());
    }

    std::map<std::string, Part> parts() const {
        std::map<std::string, Part> parts;
        for (const auto& [id, element] : elements_) {
            const std::string markup = withInheritedStyle(element);
            // The element's own id counts as defined from the start, or a part that refers to
            // itself would be copied into its own definitions. The style elements are searched
            // too, since their rules can point at a gradient.
            std::set<std::string> defined{id};
            const std::string definitions = styles_ + referredToBy(styles_ + markup, defined);
            parts[id] = {fmt::format("<defs>{}</defs>{}", definitions, markup), lineAt(element.offset_debug())};
        }
        return parts;
    }

private:
    Where lineAt(std::ptrdiff_t offset) const {
        const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
        return {path_, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
    }

    void collect(pugi::xml_node parent) {
        for (pugi::xml_node element : parent.children()) {
            if (std::string_view(element.name()) == "style") styles_ += markupOf(element);
            const std::string id = element.attribute("id").value();
            if (!id.empty() && !elements_.emplace(id, element).second) {
                throw BakeError(lineAt(element.offset_debug()), "the id " + id + " is used twice");
            }
            collect(element);
        }
    }

    // A part keeps the paint of the groups it stands in, but not their place.
    static std::string withInheritedStyle(pugi::xml_node element) {
        std::string markup = markupOf(element);
        // Wraps from the nearest group outwards, so the inner group's value wins, as it did in the
        // drawing. Names are compared by their beginnings: fill also takes fill-opacity, while
        // transform and opacity match nothing and stay behind.
        for (pugi::xml_node parent = element.parent(); parent; parent = parent.parent()) {
            std::string style;
            for (pugi::xml_attribute attribute : parent.attributes()) {
                const std::string name = attribute.name();
                for (const char* inherited : {"fill", "stroke", "font", "text", "letter", "paint", "color", "class"}) {
                    if (name.starts_with(inherited)) style += " " + name + "=\"" + attribute.value() + "\"";
                }
            }
            if (!style.empty()) markup = fmt::format("<g{}>{}</g>", style, markup);
        }
        return markup;
    }

    std::string referredToBy(const std::string& markup, std::set<std::string>& defined) const {
        std::string definitions;
        for (const std::string_view opening : {"url(#", "href=\"#"}) {
            for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at + 1)) {
                const auto start = at + opening.size();
                const std::string id = markup.substr(start, markup.find_first_of(")\"", start) - start);
                const auto element = elements_.find(id);
                if (element == elements_.end()) {
                    throw BakeError(lineAt(text_.find(std::string(opening) + id)), "nothing has the id " + id);
                }
                // The set is shared by the whole recursion, so a gradient that two shapes use is
                // written once, and elements that refer to each other in a circle do not recurse
                // for ever.
                if (!defined.insert(id).second) continue;
                const std::string definition = markupOf(element->second);
                definitions += definition + referredToBy(definition, defined);
            }
        }
        return definitions;
    }

    std::string path_, text_, styles_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elements_;
};

}  // namespace

const Part* Scope::part(const std::string& name) const {
    for (const Source* source : sources) {
        if (const auto found = source->parts.find(name); found != source->parts.end()) return &found->second;
    }
    return nullptr;
}

const Value* Scope::entry(std::string_view table, const std::string& name) const {
    for (const Source* source : sources) {
        const Value* entries = source->toml.find(table);
        if (const Value* found = entries ? entries->find(name) : nullptr) return found;
    }
    return nullptr;
}

const Source* Scope::ownerOfClip(const std::string& name) const {
    for (const Source* source : sources) {
        if (isClipName(name) && source->toml.find(name)) return source;
    }
    return nullptr;
}

std::vector<const Value*> Source::clips() const {
    std::vector<const Value*> clips;
    for (const Value& item : toml.items) {
        if (isClipName(item.key)) clips.push_back(&item);
    }
    return clips;
}

const Source& Library::family(const std::string& name, const Where& askedAt) {
    if (const auto known = families_.find(name); known != families_.end()) return *known->second;
    const std::string path = artFolder + name;
    if (!exists(root_ / (path + ".toml"))) throw BakeError(askedAt, "there is no family " + name);

    // The entry goes into the map before the uses are followed. If a uses b and b uses a, the
    // inner call finds a, with just itself in its scope so far, and the recursion ends.
    Source& source = *(families_[name] = std::make_unique<Source>());
    source.toml = readToml(root_, path + ".toml");
    if (exists(root_ / (path + ".svg"))) source.parts = PartReader(root_, path + ".svg").parts();
    source.scope.sources = {&source};
    if (const Value* uses = source.toml.find("use")) {
        for (const Value& used : uses->list()) {
            // A copy, not a reference: a family that names itself in its uses would otherwise grow
            // the vector this loop is reading.
            const Scope borrowed = family(used.text(), used.where).scope;
            for (const Source* other : borrowed.sources) source.scope.sources.push_back(other);
        }
    }
    return source;
}

Library::Reference Library::resolve(const std::string& word, const Scope& scope, const Where& where) {
    // Just the first colon splits, so a:b:c asks family a for b:c. Whether the name exists is not
    // tested here.
    const auto colon = word.find(':');
    if (colon == std::string::npos) return {word, scope};
    return {word.substr(colon + 1), family(word.substr(0, colon), where).scope};
}

}  // namespace qp::bake::art
