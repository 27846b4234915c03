/*
 * Turns statements about rigs and poses into a flat list of nodes that hang from each other by
 * parent name. Drawing makes the nodes, taking in whole rigs by recursion; finishing needs all
 * nodes in place, as it checks the parents and supplies pictures; posing sets current values
 * relative to the rest values that drawing left. The text of a rig or pose is read in the scope it
 * was found in, so a scope travels with the statements and is kept in the nodes.
 */
#include "bake/art/drawing.h"

#include <algorithm>
#include <utility>

namespace qp::bake::art {
namespace {

const std::string rootName = "all";

const std::map<std::string, std::vector<Channel>> channelsByWord = {
    {"x", {X}},       {"y", {Y}},         {"r", {Angle}},      {"s", {ScaleX, ScaleY}}, {"sx", {ScaleX}},
    {"sy", {ScaleY}}, {"o", {Opacity}},   {"flash", {Flash}},  {"f", {Frame}},          {"z", {Depth}},
    {"line", {Line}}, {"ink", {Ink}},     {"*", {Copies}},     {"arc", {Arc}},          {"dx", {StepX}},
    {"dy", {StepY}},  {"w", {AreaWidth}}, {"h", {AreaHeight}}, {"vary", {Vary}},        {"spin", {Spin}},
    {"seed", {Seed}},
};

double neutral(Channel channel) {
    constexpr Channel factors[] = {ScaleX, ScaleY, Opacity, Red, Green, Blue, Copies};
    // The count is 1 for a listed factor and 0 for anything else, so an unset scale or opacity
    // changes nothing.
    return std::count(std::begin(factors), std::end(factors), channel);
}

// What a pose means by this number, given where the rig has the node.
double fromRest(const Node& node, Channel channel, double number) {
    // With x at rest 10, a pose's 5 gives 15; with a scale at rest 2, 1.5 gives 3; an opacity is
    // simply replaced. The sum starts from rest, not from the current value, so a later pose of
    // the same channel replaces an earlier one.
    const double rest = node.rest[channel].value_or(neutral(channel));
    if (channel == X || channel == Y || channel == Angle || channel == Depth) return rest + number;
    if (channel == ScaleX || channel == ScaleY) return rest * number;
    return number;
}

Node* findNode(Drawing& drawing, const std::string& name) {
    return const_cast<Node*>(art::findNode(std::as_const(drawing), name));
}

void checkAncestors(const Drawing& drawing, const Node& node) {
    std::size_t steps = 0;
    for (const Node* at = &node; at->name != rootName;) {
        const Node* parent = art::findNode(drawing, at->parent);
        if (!parent) throw BakeError(at->where, "there is no node " + at->parent + " to be a parent");
        // A path to the root cannot have more steps than there are nodes, so more of them mean a
        // ring.
        if (++steps > drawing.size()) throw BakeError(node.where, node.name + " hangs from a ring of parents");
        at = parent;
    }
}

}  // namespace

double Node::operator[](Channel channel) const { return now[channel].value_or(neutral(channel)); }

// The root's picture list is set but empty, so that finish does not look for a picture named
// "all".
Drawing emptyDrawing() { return {Node{.name = rootName, .pictures = Pictures()}}; }

const Node* findNode(const Drawing& drawing, const std::string& name) {
    const auto found = std::find_if(drawing.begin(), drawing.end(), [&](const Node& n) { return n.name == name; });
    return found == drawing.end() ? nullptr : &*found;
}

void DrawingReader::draw(Drawing& drawing, const Value& text, const Scope& scope) {
    for (const Statement& statement : statements(text)) {
        const std::string& name = statement.words[0];
        const bool isBare = statement.words.size() == 1;
        const std::size_t firstNew = drawing.size();
        // If a node has this name already, the statement changes that node and takes in no rig.
        const bool isRig = !findNode(drawing, name) && takeIn(Mode::Rig, drawing, statement, scope);
        if (isBare && (isRig || takeIn(Mode::Pose, drawing, statement, scope))) continue;

        // Looked up again because the rig just taken in may have made a node of its own name,
        // which then gets the settings.
        if (!findNode(drawing, name)) {
            // A rig with settings hangs from a joint of its own name.
            for (std::size_t i = firstNew; i < drawing.size(); ++i) {
                if (drawing[i].parent == rootName) drawing[i].parent = name;
            }
            // Added after the loop above, or the new node would become its own parent. push_back
            // may move the nodes, so pointers into the drawing do not outlast it.
            drawing.push_back({.name = name, .parent = rootName, .where = statement.where, .scope = scope});
        }
        set(Mode::Rig, *findNode(drawing, name), statement, scope);
    }
}

void DrawingReader::finish(Drawing& drawing) {
    for (Node& node : drawing) {
        checkAncestors(drawing, node);
        if (node.pictures) continue;
        const auto isChild = [&](const Node& other) { return other.parent == node.name; };
        // A picture of the node's own name comes first; failing that, a node with children is a
        // mere joint.
        if (const auto picture = findPicture(node.name, node.scope, node.where)) {
            node.pictures = Pictures{picture};
        } else if (std::any_of(drawing.begin(), drawing.end(), isChild)) {
            node.pictures = Pictures();
        } else {
            throw BakeError(node.where, "there is no part, clip, rig or pose " + node.name);
        }
    }
}

void DrawingReader::pose(Drawing& drawing, const Statement& statement, const Scope& scope) {
    if (statement.words.size() == 1 && takeIn(Mode::Pose, drawing, statement, scope)) return;
    Node* node = findNode(drawing, statement.words[0]);
    if (!node) statement.fail("there is no pose or node " + statement.words[0]);
    set(Mode::Pose, *node, statement, scope);
}

// False if the statement names no rig or pose. Within itself, its name is free for a node.
bool DrawingReader::takeIn(Mode mode, Drawing& drawing, const Statement& statement, const Scope& scope) {
    const auto [name, home] = library_.resolve(statement.words[0], scope, statement.where);
    const Value* text = home.entry(mode == Mode::Rig ? "rigs" : "poses", name);
    // An open text is known by its address. If rig a draws b and b names a, the inner a is not
    // taken in again, which ends the recursion.
    if (!text || std::count(open_.begin(), open_.end(), text)) return false;

    open_.push_back(text);
    if (mode == Mode::Rig) {
        draw(drawing, *text, home);
    } else {
        for (const Statement& inner : statements(*text)) pose(drawing, inner, home);
    }
    open_.pop_back();
    return true;
}

void DrawingReader::set(Mode mode, Node& node, const Statement& statement, const Scope& scope) {
    const auto assign = [&](Channel channel, double number) {
        if (mode == Mode::Rig) node.rest[channel] = number;
        // A rig's number becomes both rest and current value; a pose leaves the rest alone.
        node.now[channel] = mode == Mode::Rig ? number : fromRest(node, channel, number);
    };
    for (auto word = statement.words.begin() + 1; word != statement.words.end(); ++word) {
        if (*word == "hide" || *word == "show") {
            assign(Hidden, *word == "hide");
        } else if (*word == "add") {
            assign(Adds, true);
        } else if (word->starts_with('<')) {
            // The root must stay without a parent, since the walk in checkAncestors ends there.
            if (mode == Mode::Pose || node.name == rootName) statement.fail("only a rig or draw can set a parent");
            node.parent = word->substr(1);
        } else if (word->starts_with('=')) {
            node.pictures = Pictures();
            for (const std::string& name : split(word->substr(1), "|")) {
                node.pictures->push_back(findPicture(name, scope, statement.where));
                // If nothing bears that name, "none" stays in the list as a null picture, so
                // "=bat|none" offers two choices, one of them blank.
                if (!node.pictures->back() && name != "none") statement.fail("there is no part or clip " + name);
            }
        } else if (word->starts_with('#') || word->starts_with('$')) {
            const Color tint = Colors{scope, recolor_}.parse(*word, statement.where);
            assign(Red, tint.r / 255.0);
            assign(Green, tint.g / 255.0);
            assign(Blue, tint.b / 255.0);
        } else {
            // "x-3.5" splits into "x" and "-3.5". Without the min, a word with no digit would pass
            // npos to substr, which throws.
            const std::size_t digits = std::min(word->find_first_of("+-.0123456789"), word->size());
            const auto channels = channelsByWord.find(word->substr(0, digits));
            const auto number = parseNumber(word->substr(digits));
            if (channels == channelsByWord.end() || !number) statement.fail(*word + " is no setting of a node");
            for (Channel channel : channels->second) assign(channel, *number);
        }
    }
}

// A part comes before a clip of the same name. Its colours are resolved in the scope it was found
// in, with the reader's changes on top. Null tells the caller that there is neither.
std::shared_ptr<const Picture> DrawingReader::findPicture(const std::string& word, const Scope& scope,
                                                          const Where& where) {
    const Library::Reference reference = library_.resolve(word, scope, where);
    if (const Part* part = reference.scope.part(reference.name)) {
        return std::make_shared<Picture>(
            Picture{.part = {Colors{reference.scope, recolor_}.apply(*part), part->where}});
    }
    if (!reference.scope.ownerOfClip(reference.name)) return nullptr;
    return std::make_shared<Picture>(Picture{.clip = loadClip_(reference, where)});
}

}  // namespace qp::bake::art
