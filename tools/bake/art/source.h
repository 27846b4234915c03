#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/value.h"

namespace qp::bake::art {

// An element of a family's SVG, with all that it refers to, ready to stand in a document of its own.
struct Part {
    std::string markup;
    Where where;
};

struct Source;

// The families in which a name is looked up, first to last.
struct Scope {
    std::vector<const Source*> sources;

    const Part* part(const std::string& name) const;
    // An entry of [rigs], [poses] or [colors].
    const Value* entry(std::string_view table, const std::string& name) const;
    // The family that defines the clip.
    const Source* ownerOfClip(const std::string& name) const;
};

// A family as it is written.
struct Source {
    Value toml;
    std::map<std::string, Part> parts;
    Scope scope;  // itself, then what it uses

    std::vector<const Value*> clips() const;
};

// Reads families as they are asked for.
class Library {
public:
    explicit Library(std::filesystem::path root) : root_(std::move(root)) {}

    const Source& family(const std::string& name, const Where& askedAt);

    struct Reference {
        std::string name;
        Scope scope;
    };
    // "fx/kit:star" is looked up in that family, a bare name in the given scope.
    Reference resolve(const std::string& word, const Scope& scope, const Where& where);

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Source>> families_;
};

inline const std::string artFolder = "content/art/";

}  // namespace qp::bake::art
