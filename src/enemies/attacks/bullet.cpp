/*
 * Flies an enemy's shot along a straight line until its health or time runs out, a wall stops it,
 * or it has hit the player. The Shoot functions spawn it and fill in its speed, size and
 * direction. Each step then renews its speed, ages it and tests for walls and contact. A deflector
 * may turn it instead of ending it, and onDestroy shows the burst.
 */
#include "enemies/attacks/bullet.h"

#include "art/enemies/impacts.h"
#include "art/enemies/shots.h"
#include "enemies/enemy.h"
#include "gimmicks/bumpers/deflector.h"

namespace qp {
namespace {

bool meetsWall(oBullet& self) {
    constexpr Real feeler = 0.1;
    // Feels slightly ahead along the flight, so a wall that the shot is about to enter already
    // counts.
    return CollisionCheck(self, self.x + alongX(feeler, self.motionDir), self.y + alongY(feeler, self.motionDir)) ||
           touching<class_enemyObst>(self);
}

// Turns it toward the player if the wall it has met is a deflector. True if that gets it clear.
bool glanceOffDeflector(oBullet& self) {
    const Probe ahead(self, self.x + alongX(1, self.motionDir), self.y + alongY(1, self.motionDir));
    // Without a player there is no direction to turn to, and the shot ends as at any wall.
    if (!touching<oDeflector>(ahead) || !any<oPlayer>()) return false;

    self.motionDir = directionToPlayer(self);
    // Moves one full step on the new course, 9 units at the default speed, before testing whether
    // it is clear. If it is not, the caller destroys it.
    self.x += alongX(self.motionSpeed, self.motionDir);
    self.y += alongY(self.motionSpeed, self.motionDir);
    if (self.autoAngle) self.rotation = self.motionDir;
    return !CollisionCheck(self, self.x, self.y) && !touching<oDeflector>(self);
}

}  // namespace

oBullet::oBullet() { sprite = sBullet; }

void oBullet::create() {
    class_hazard::create();
    type = ENEMY_TYPE_OBJECT;
    setHealth(*this, 1);
    intangible = true;
    weight = 0;
    deflectDamage = 6;
    facingDir = 1;
    // Takes out the EMOV_Base that EnemyInitialize put in.
    moveScript = {};
}

bool oBullet::keepFlying() {
    if (playIsHalted()) {
        motionSpeed = 0;
        return false;
    }
    // Overwritten on every step, so a lasting change of speed has to go into baseSpeed.
    motionSpeed = baseSpeed;

    // To the player's dodge, a shot is an attack that is past its wind-up.
    state = ENEMY_STATE_ATTACK;
    attackPrep = 0;
    return true;
}

void oBullet::step() {
    constexpr ShaderColor tracer{3, 2, 0, 1};
    constexpr Real offscreenAgeing = 3;

    // A halted shot returns here, so it does not age either.
    if (!keepFlying()) return;
    if (everyNthFrame(2)) leaveAfterimage(*this, tracer, 3);

    if (HP <= 0 || timer <= 0) return destroy(*this);
    flashTime = 0;
    // Its size, whichever way it faces, widens the view that it may wear out slowly in.
    const Real size = max(abs(drawnWidth(*this)), abs(drawnHeight(*this)));
    // The default 120 lasts 120 steps in view, or 40 out of it.
    timer -= objectOnscreen(*this, size) ? 1 : offscreenAgeing;

    // The glance comes last because it turns and moves the shot, which must happen only once a
    // wall has been met.
    if (collides && meetsWall(*this) && !glanceOffDeflector(*this)) return destroy(*this);

    // Frame 0 is the muzzle flash.
    if (sprite == sBullet && animFrame > 2.6) {
        animFrame = 1;
        animSpeed = 1;
    }
    if (!autoAngle) rotation = 0;

    // Touch alone does not end the shot: if she is not in the hit state, it flies on through her.
    const oPlayer* pyxa = destroyOnContact ? touching<oPlayer>(*this) : nullptr;
    if (pyxa && pyxa->state == PLAYER_STATE_HIT) destroy(*this);
}

void oBullet::draw() {
    scaleX = facingDir * size;
    scaleY = yDir * size;
    hitstopFreeze(*this);
    drawSelf(*this);
}

void oBullet::onDestroy() {
    createEffectBullet(*this);
    createEffect(x, y, depth, sHitBurst, {.scaleX = scaleX, .scaleY = scaleY, .rotation = rotation});
}

oBullet& ShootBullet(const Instance& self, Real x, Real y, Sprite sprite, Real direction, Real speed, Real size,
                     std::optional<int> depth) {
    auto& bullet = spawn<oBullet>(x, y, depth.value_or(self.depth - 10));
    bullet.sprite = sprite;
    bullet.baseSpeed = speed;
    bullet.size = size;
    // The rotation is set here because step leaves it alone while autoAngle is on.
    bullet.motionDir = bullet.rotation = direction;
    return bullet;
}

oBullet& ShootBullet_NoCollide(const Instance& self, Real x, Real y, Sprite sprite, Real direction, Real speed,
                               Real size, std::optional<int> depth) {
    // The 10 comes off a given depth too, so 50 becomes 40. ShootBullet receives the result as an
    // explicit depth and does not subtract again.
    oBullet& bullet = ShootBullet(self, x, y, sprite, direction, speed, size, depth.value_or(self.depth) - 10);
    bullet.collides = false;
    return bullet;
}

}  // namespace qp
