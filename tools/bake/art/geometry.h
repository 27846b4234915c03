/*
 * Plane geometry for placing pictures: points, upright boxes that grow around what is added, and
 * affine maps that carry both. A box with its edges crossed stands for nothing, and adding or
 * mapping boxes keeps that meaning, so bounds can be collected without a special first case.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qp::bake::art {

struct Point {
    double x = 0, y = 0;
};

// Empty until something is added.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    bool empty() const { return right <= left || bottom <= top; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }

    void add(Point p) {
        *this = {std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y)};
    }
    void add(const Box& other) {
        // The crossed limits of an empty box would otherwise count as corners and stretch this
        // one.
        if (other.empty()) return;
        add(Point{other.left, other.top});
        add(Point{other.right, other.bottom});
    }
    // Boxes that do not meet give crossed edges, which read as empty.
    Box cutTo(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Box scaled(double by) const { return {left * by, top * by, right * by, bottom * by}; }
    Box roundedOut() const { return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)}; }
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine shift(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // Counter-clockwise, with y down.
    static Affine turn(double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        // A quarter turn takes (1, 0) to (0, -1), which is up.
        return {std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle), 0, 0};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Box operator()(const Box& box) const {
        Box around;
        if (box.empty()) return around;
        for (double x : {box.left, box.right}) {
            // Takes all four corners, since after a turn any of them can be the outermost.
            for (double y : {box.top, box.bottom}) around.add((*this)(Point{x, y}));
        }
        return around;
    }
    // The right-hand one applies first.
    Affine operator*(const Affine& o) const {
        const Point origin = (*this)(Point{o.tx, o.ty});
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, origin.x, origin.y};
    }
    double determinant() const { return a * d - b * c; }
    Affine inverse() const {
        // The determinant must not be 0: a map that flattens the plane cannot be undone.
        const double k = 1 / determinant();
        // The shift was applied last, so it is undone first.
        return Affine{d * k, -b * k, -c * k, a * k, 0, 0} * shift(-tx, -ty);
    }
};

}  // namespace qp::bake::art
