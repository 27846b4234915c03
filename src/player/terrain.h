// What every mover asks of the level. Solid means a tile of the collision layer, or an instance whose solid flag is
// set.
#pragma once

#include <concepts>
#include <string_view>

#include "runtime/collision.h"

namespace qp {

inline constexpr std::string_view collisionLayer = "CollisionMap";

// Whether its mask, placed at x, y, would meet anything solid.
bool CollisionCheck(const Instance& self, Real x, Real y, std::string_view layer = collisionLayer);
// The same for any shape, such as `Probe::point(x, y)`.
bool CollisionCheck(const Probe& probe, std::string_view layer = collisionLayer);
// The same, for tiles only.
bool tileCollisionCheck(const Instance& self, Real x, Real y, std::string_view layer = collisionLayer);
// For a spinning shot: whether its leading edge would enter a full tile, or its mask a solid instance, on a move to x,
// y.
bool CollisionCheckStill(Instance& self, Real x, Real y);

// What a mover knows of the ground. Derive from it to use CheckGrounded.
struct GroundContact {
    bool onGround = false;
    bool closeToGround = false;   // within 40 px
    bool closerToGround = false;  // within 16 px
};

// Updates the contact and gives `onGround`. For the player this is also where she lands.
bool CheckGrounded(Instance& self, GroundContact& contact);
template <std::derived_from<GroundContact> Mover>
bool CheckGrounded(Mover& self) {
    return CheckGrounded(self, self);
}

}  // namespace qp
