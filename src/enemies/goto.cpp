/*
 * Moves an enemy or the player towards a point by setting a velocity and running the usual
 * collision move. The speed shrinks with the distance, and close to the point snap repeats the
 * move to land on it. Walls can still hold the mover short of it.
 */
#include "enemies/goto.h"

#include "enemies/movement.h"
#include "player/player.h"

namespace qp {
namespace {

// With rate 5, least speed 4 and the limit at 30, an offset of 100 gives 20, 10 gives 4 and -400
// gives -30.
Real glideSpeed(Real offset, Real leastSpeed, const Glide& glide) {
    return sign(offset) * min(max(ratio(abs(offset), glide.rate), leastSpeed), glide.maxSpeed);
}

// One move covers only so much, and may be deflected, so landing on a point takes several.
template <class Mover, class Move>
void snap(Mover& self, Real x, Real y, Move move) {
    constexpr int tries = 10;
    for (int i = 0; i < tries; ++i) {
        self.velX = x - self.x;
        self.velY = y - self.y;
        move(self);
    }
}

}  // namespace

void EnemyGotoPosition(class_attackable& self, Real x, Real y, const Glide& glide) {
    const Real dx = x - self.x, dy = y - self.y;
    const Real distance = distanceBetween(self.x, self.y, x, y);
    // Shares the least speed between the axes, so that it holds along the straight line: 3 across
    // and 4 down with minSpeed 5 give 3 and 4.
    self.velX = glideSpeed(dx, glide.minSpeed * ratio(abs(dx), distance), glide);
    self.velY = glideSpeed(dy, glide.minSpeed * ratio(abs(dy), distance), glide);
    EnemyCollisionMove(self);

    if (distanceBetween(self.x, self.y, x, y) <= 2 * glide.snapDist) snap(self, x, y, EnemyCollisionMove);
    self.velX = self.velY = 0;
}

void PlayerGotoPosition(Real x, Real y, const Glide& glide, bool keepVelocity) {
    if (!any<oPlayer>()) return;
    oPlayer& self = player();
    // Saved before anything is cleared, for keepVelocity to restore.
    const std::array motion{self.velX, self.velY, self.addlX, self.addlY};
    const Real dx = x - self.x, dy = y - self.y;
    const bool arriving = distanceBetween(self.x, self.y, x, y) <= glide.snapDist + 1;

    self.addlX = self.addlY = 0;
    // The least speed never exceeds the way left, so it cannot carry her past the point.
    self.velX = glideSpeed(dx, min(abs(dx), glide.minSpeed), glide);
    self.velY = glideSpeed(dy, min(abs(dy), glide.minSpeed), glide);
    PlayerCollisionMove(self);
    if (arriving) snap(self, x, y, PlayerCollisionMove);

    self.velX = self.velY = 0;
    if (keepVelocity) std::tie(self.velX, self.velY, self.addlX, self.addlY) = std::tuple_cat(motion);
}

}  // namespace qp
