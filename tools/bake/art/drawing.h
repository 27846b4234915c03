#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/colors.h"

namespace qp::bake::art {

struct Clip;

// What a node shows: a part in its final colours, or another clip.
struct Picture {
    Part part;
    std::shared_ptr<const Clip> clip;
};
using Pictures = std::vector<std::shared_ptr<const Picture>>;

// The numbers of a node. Those before Depth are eased between keys; the others change at a key.
enum Channel {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Opacity,
    Red,
    Green,
    Blue,
    Flash,
    Frame,
    Line,
    Ink,
    Arc,
    StepX,
    StepY,
    AreaWidth,
    AreaHeight,
    Vary,
    Spin,
    Depth,
    Copies,
    Seed,
    Hidden,
    Adds,
    ChannelCount
};

struct Node {
    std::string name, parent;
    Where where;
    Scope scope;
    std::optional<Pictures> pictures;  // one is picked for each copy
    std::array<std::optional<double>, ChannelCount> rest, now;

    double operator[](Channel channel) const;
};

// Back to front. The first is "all".
using Drawing = std::vector<Node>;

// Reads the language of rigs, poses and keys.
class DrawingReader {
public:
    using ClipLoader = std::function<std::shared_ptr<const Clip>(const Library::Reference&, const Where&)>;

    DrawingReader(Library& library, const Recolor& recolor, ClipLoader loadClip)
        : library_(library), recolor_(recolor), loadClip_(std::move(loadClip)) {}

    // Makes nodes.
    void draw(Drawing& drawing, const Value& text, const Scope& scope);
    // Checks the tree, and gives each node that names no picture the one of its own name.
    void finish(Drawing& drawing);
    // Moves nodes from their rest.
    void pose(Drawing& drawing, const Statement& statement, const Scope& scope);

private:
    enum class Mode { Rig, Pose };

    bool takeIn(Mode mode, Drawing& drawing, const Statement& statement, const Scope& scope);
    void set(Mode mode, Node& node, const Statement& statement, const Scope& scope);
    std::shared_ptr<const Picture> findPicture(const std::string& word, const Scope& scope, const Where& where);

    Library& library_;
    const Recolor& recolor_;
    ClipLoader loadClip_;
    std::vector<const Value*> open_;  // the rigs and poses being taken in
};

Drawing emptyDrawing();
const Node* findNode(const Drawing& drawing, const std::string& name);

}  // namespace qp::bake::art
