/*
 * Small building blocks for boss scripts, each acting on the current frame. The movers repeat the
 * ordinary collision move so that a fast boss is still checked against walls along the way. The
 * animation helpers change the frame or its speed and report when a point is reached, so a script
 * calls them again on each frame.
 */
#include "bosses/moves.h"

#include <utility>

#include "combat/attack.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/enemy.h"
#include "gimmicks/gimmick.h"

namespace qp {

void moveTimes(class_attackable& self, int moves) {
    for (int i = 0; i < moves; ++i) EnemyCollisionMove(self);
}

void gotoTimes(class_attackable& self, int steps, Real x, Real y, const Glide& glide) {
    for (int i = 0; i < steps; ++i) EnemyGotoPosition(self, x, y, glide);
}

void dropToFloor(class_attackable& self) {
    constexpr int maxMoves = 30;
    constexpr Real fallSpeed = 30;
    // On the ground already, it makes no move and leaves velY alone.
    for (int i = 0; i < maxMoves && !CheckGrounded(self); ++i) {
        self.velY = fallSpeed;
        EnemyCollisionMove(self);
    }
}

bool solidAhead(const class_attackable& self, Real distance, Real drop) {
    return CollisionCheck(self, self.x + distance * self.facingDir, self.y + drop);
}

bool loopLastTwoFrames(Instance& self) {
    if (!animation_end(self)) return false;
    // Of 12 frames, numbered 0 to 11, it goes back to 10.
    self.animFrame = self.frameCount() - 2;
    return true;
}

bool rewind(Instance& self) {
    self.animSpeed = -1;
    // Backwards, the frame falls by the sprite's speed per step, so less than one step from 0
    // counts as there. At a speed of 0.25 that is from frame 0.25 down.
    return self.animFrame <= info(self.sprite).speed;
}

void restAfterParry(class_attackable& self) {
    // The flag is cleared as it is read, so one parry is answered once.
    if (!std::exchange(self.parriedThisFrame, false)) return;
    clearEnemyHitboxes(self);
    self.state = ENEMY_STATE_FREE;
    self.sprite = self.restingSprite;
}

void knockPlayerUp() {
    constexpr Real lift = -10;
    // A staff may land while she is gone, between a fall and her return.
    oPlayer* found = first<oPlayer>();
    if (!found || !found->onGround || found->state == PLAYER_STATE_DASH) return;

    oPlayer& pyxa = *found;
    PlayerAttackReset(pyxa);
    PlayerFreeze();
    pyxa.gravTimer = 5;
    pyxa.velY = pyxa.addlY = lift;
    pyxa.noControlFrames = 7;
}

void keepComboAlive() { player().comboTimer = player().maxComboTime; }

}  // namespace qp
