/*
 * Turns one frame of a clip into a flat list of parts to draw, sorted back to front. Stamper walks
 * the frame's nodes from node 0 and, for each copy, works out place, paint, depth and seed from
 * the parent's and hands them on to the children. A node that shows another clip calls stampsOf
 * again and lays the result in its own place. Random numbers come from Dice, so they repeat from
 * run to run.
 */
#include "bake/art/stamps.h"

#include <fmt/core.h>

namespace qp::bake::art {
namespace {

// The same seed gives the same numbers on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    // The top 53 bits, as many as a double holds exactly, give a number from 0 up to but not
    // including 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double eitherWay() { return fraction() * 2 - 1; }

private:
    std::uint64_t state_;
};

// What a node hands down to its children.
struct Inherited {
    Affine place;
    Paint paint;
    double depth = 0;
    std::uint64_t seed = 0;
    // Of the outermost repeated node: its copies are drawn whole, one after another, at its place in the order.
    std::optional<std::pair<int, int>> nodeAndCopy;
};

Paint combined(const Paint& outer, const Paint& inner) {
    return {outer.red * inner.red,         outer.green * inner.green,          outer.blue * inner.blue,
            outer.opacity * inner.opacity, std::max(outer.flash, inner.flash), outer.adds || inner.adds};
}

Paint paintOf(const Node& node) {
    const auto unit = [&](Channel channel) { return std::clamp(node[channel], 0.0, 1.0); };
    return {unit(Red), unit(Green), unit(Blue), unit(Opacity), unit(Flash), node[Adds] != 0};
}

Affine placeOf(const Node& node, int copy, int copies, Dice& dice) {
    const double vary = node[Vary];
    // The four draws are made whatever the layout, so setting or clearing an area, step or arc
    // leaves the numbers that follow unchanged.
    const double size = 1 - vary * dice.fraction(), spin = node[Spin] * dice.eitherWay();
    const double u = dice.fraction(), v = dice.fraction();

    Affine position = Affine::shift(node[X], node[Y]);
    if (node.now[AreaWidth] || node.now[AreaHeight]) {
        // Each copy gets its own strip of the width: with 4 copies and a width of 100, copy 2 with
        // u at 0.5 lands at 62.5.
        position = position * Affine::shift((copy + u) / copies * node[AreaWidth], v * node[AreaHeight]);
    } else if (node.now[StepX] || node.now[StepY]) {
        position = position * Affine::shift(copy * node[StepX], copy * node[StepY]);
    } else if (copies > 1) {
        // An arc has a copy at both ends: with no variation, 3 copies over 90 degrees stand at
        // -45, 0 and 45. A full circle divides by the number of copies instead, or the last would
        // land on the first. X and Y are turned around the parent's origin and so give the radius.
        const double step = node.now[Arc] ? node[Arc] / (copies - 1) : 360.0 / copies;
        const double angle = step * (copy + vary * (u - 0.5)) - node[Arc] / 2, reach = 1 - vary * v;
        position = Affine::turn(angle) * Affine::shift(node[X] * reach, node[Y] * reach);
    }
    return position * Affine::turn(node[Angle] + spin) * Affine::scale(node[ScaleX] * size, node[ScaleY] * size);
}

std::string withText(std::string markup, const std::string& text) {
    std::string escaped;
    for (char c : text) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    for (auto at = markup.find(textVariable); at != std::string::npos; at = markup.find(textVariable, at)) {
        markup.replace(at, textVariable.size(), escaped);
        at += escaped.size();
    }
    return markup;
}

// Walks the tree of one frame.
class Stamper {
public:
    Stamper(const Clip& clip, double frame) : clip_(clip), frame_(frame), drawing_(clip.drawingAt(frame)) {}

    std::vector<Stamp> run() {
        visit(0, {});
        // Stamps that come from one shown clip share the same order, so the sort has to be stable
        // to keep them as that clip sorted them.
        std::stable_sort(stamps_.begin(), stamps_.end(),
                         [](const Stamp& a, const Stamp& b) { return a.order < b.order; });
        return std::move(stamps_);
    }

private:
    void visit(int index, const Inherited& parent) {
        const Node& node = drawing_[index];
        if (node[Hidden]) return;
        const int copies = static_cast<int>(node[Copies]);
        // Goes by way of a signed number, since converting a negative double straight to an
        // unsigned one is undefined.
        const auto seed = static_cast<std::int64_t>(node[Seed]);
        // Seeded by name, so that adding a node leaves the others' dice alone.
        Dice dice(parent.seed + Sprite(node.name).key() + Dice(seed).next());

        for (int copy = 0; copy < copies; ++copy) {
            // Braces fix the order from left to right, so placeOf draws its dice before the copy's
            // own seed is drawn.
            Inherited own{parent.place * placeOf(node, copy, copies, dice), combined(parent.paint, paintOf(node)),
                          parent.depth + node[Depth], dice.next(), parent.nodeAndCopy};
            if (copies > 1 && !own.nodeAndCopy) own.nodeAndCopy = {index, copy};
            show(index, own);
            for (int child = 1; child < std::ssize(drawing_); ++child) {
                if (drawing_[child].parent == node.name) visit(child, own);
            }
        }
    }

    void show(int index, const Inherited& state) {
        const Node& node = drawing_[index];
        if (node.pictures->empty()) return;
        const auto& picture = (*node.pictures)[state.seed % node.pictures->size()];
        if (!picture) return;

        // At equal depth, node 3 with two copies and a child 5 sorts as (3, 0, 3), (3, 0, 5), (3,
        // 1, 3), (3, 1, 5): copy 0 is whole before copy 1 begins.
        const auto [anchor, copy] = state.nodeAndCopy.value_or(std::pair(index, 0));
        ++shown_;
        for (Stamp& stamp : picture->clip ? stampsOfClip(node, *picture->clip) : stampsOfPart(node, picture->part)) {
            stamps_.push_back({std::move(stamp.part),
                               state.place * stamp.place,
                               combined(state.paint, stamp.paint),
                               node.now[Ink].value_or(stamp.outline),
                               node.name,
                               shown_,
                               {state.depth, anchor, copy, index}});
        }
    }

    std::vector<Stamp> stampsOfPart(const Node& node, Part part) const {
        if (!clip_.texts.empty()) {
            part.markup = withText(part.markup, clip_.texts[static_cast<std::size_t>(frame_) % clip_.texts.size()]);
        }
        if (node.now[Line]) {
            // Set on a group around the part, the width reaches just those elements that have none
            // of their own.
            part.markup = fmt::format("<g stroke-width=\"{:.2f}\">{}</g>", std::max(node[Line], 0.0), part.markup);
        }
        return {Stamp{.part = std::move(part), .outline = clip_.outline}};
    }

    std::vector<Stamp> stampsOfClip(const Node& node, const Clip& shown) const {
        const double frame = node.now[Frame].value_or(frame_);
        if (shown.loops || shown.frames == 1) {
            // Wraps frames below zero too: with 10 frames, 12.5 becomes 2.5 and -1 becomes 9.
            return stampsOf(shown, frame - std::floor(frame / shown.frames) * shown.frames);
        }
        return frame >= 0 && frame < shown.frames ? stampsOf(shown, frame) : std::vector<Stamp>();
    }

    const Clip& clip_;
    double frame_;
    Drawing drawing_;
    std::vector<Stamp> stamps_;
    int shown_ = 0;
};

}  // namespace

std::vector<Stamp> stampsOf(const Clip& clip, double frame) { return Stamper(clip, frame).run(); }

}  // namespace qp::bake::art
