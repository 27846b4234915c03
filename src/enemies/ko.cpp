/*
 * Ends an enemy and runs what remains of it. EnemyState_Dead counts the KO, replaces the enemy
 * with a thrown body or pieces, and pays the reward. Each enemy_dead then falls, hits enemies,
 * bounces and spins in its own step until it leaves the view, blows up or times out. Its speed is
 * kept twice: velX and velY are limited for moving, while tVelX and tVelY carry the full speed to
 * the next frame, so whatever turns one pair must turn the other.
 */
#include "enemies/ko.h"

#include "art/enemies/impacts.h"
#include "art/enemies/wreck.h"
#include "art/fx/common.h"
#include "combat/deflect_wave.h"
#include "core/effects/offscreen.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"
#include "progress/score.h"

namespace qp {
namespace {

// The farthest a body goes in one move on either axis. closeIn also uses it to bound its search.
constexpr Real bodySpeedLimit = 24;

Real fasterOf(Real velX, Real velY) { return max(abs(velX), abs(velY)); }
Real courseOf(const enemy_dead& body) { return directionOf(body.velX, body.velY); }

void launch(enemy_dead& body, const class_attackable& from, Real velX, Real velY) {
    body.velX = velX;
    body.velY = velY;
    body.rotation = from.rotation;
    // An unset size of 0 becomes 1, as the body would otherwise be scaled to nothing.
    body.size = from.size == 0 ? 1 : from.size;
    // Without bounces, the first step turns its collision off, so it flies through walls as the
    // enemy did.
    if (from.ignoreCollision) body.bounces = 0;
}

// True if it was thrown hard enough for the burst, and so for the sound that goes with it.
bool showLaunch(const enemy_dead& body) {
    constexpr Real wooshSpeed = 20;
    if (fasterOf(body.velX, body.velY) < wooshSpeed) return false;
    createEffect(body.x, body.y, body.depth, sKnockbackBurst, {.rotation = courseOf(body)});
    return true;
}

PlayOptions wooshPitch() { return {.pitch = randomRange(0.925, 1.075)}; }

enemy_dead* scatterPieces(class_attackable& self, Real KBX, Real KBY, bool inView) {
    enemy_dead* latest = nullptr;
    for (const Sprite piece : self.koSprites) {
        auto& body = spawn<enemy_dead>(self.x, self.y, self.depth);
        // One factor for both axes changes the speed of a piece but not its course: a knockback of
        // 20 becomes 17 to 23.
        const Real spread = randomRange(0.85, 1.15);
        body.sprite = piece;
        launch(body, self, KBX * spread, KBY * spread);
        // Only the first piece may show the burst and sound, so that a shower of pieces does not
        // repeat them.
        if (!latest && inView && showLaunch(body)) restartSound(snKOWoosh, wooshPitch());
        latest = &body;
    }
    return latest;
}

enemy_dead* throwBody(class_attackable& self, Real KBX, Real KBY, bool inView) {
    Instance& made = spawn(self.deadInst, self.x, self.y, self.depth);
    if (self.koSprite) made.sprite = self.koSprite;
    auto* body = as<enemy_dead>(made);
    // deadInst may name something other than an enemy_dead. It stays in the room, but is not
    // launched and the caller gets null.
    if (!body) return nullptr;

    launch(*body, self, KBX, KBY);
    if (inView && showLaunch(*body)) playSound(snKOWoosh, wooshPitch());
    body->takeAfter(self);
    return body;
}

void payReward(class_attackable& self, Real KBX, Real KBY) {
    // 300 health pays 50 nodes, 299 pays 25 and 99 pays 5.
    const int nodes = self.maxHP >= 300 ? 50 : self.maxHP >= 100 ? 25 : 5;
    const auto scatter = [](Real knockback) {
        // A knockback of 40 scatters nodes by up to 25 either way. Below 30 the reach stays at 20.
        const Real reach = 5 + max(abs(knockback) / 2, 15);
        return randomInt(-reach, reach);
    };
    for (int i = 0; i < nodes; ++i) {
        const int velX = scatter(KBX), velY = scatter(KBY);
        spillNode(self.x, self.y, self.depth, velX, velY);
    }
    if (const oPlayer* pyxa = first<oPlayer>()) spawn<oDeflectWave>(pyxa->x, pyxa->y, pyxa->depth);
    self.koRewardGiven = true;
}

// Destroys the body, so callers must stop working on it afterwards.
void blowUp(enemy_dead& self) {
    createExplosion(self, self.x, self.y, sExplosion, {.size = 2.5, .damageEnemy = true});
    destroy(self);
}

// Moves up to whatever lies that way, and then a pixel clear of it. `skew` keeps it off the surface it slides along.
void closeIn(enemy_dead& self, int dirX, int dirY, int skewX, int skewY) {
    for (int i = 0; i < bodySpeedLimit && !CollisionCheck(self, self.x + dirX + skewX, self.y + dirY + skewY); ++i) {
        self.x += dirX;
        self.y += dirY;
    }
    // If the pixel 6 ahead is blocked, the loop stops after 5 and this leaves the body 4 along.
    self.x -= dirX;
    self.y -= dirY;
}

// Expects exactly one of dirX and dirY to be nonzero, which picks the axis to turn.
void rebound(enemy_dead& self, int dirX, int dirY) {
    Real& speed = dirX ? self.velX : self.velY;
    Real& carried = dirX ? self.tVelX : self.tVelY;
    // Soft touches stay quiet, but they still turn the body and use up a bounce.
    if (self.bounces > 0 && self.timeLimit > 0 && abs(speed) >= (dirX ? 6 : 5)) {
        showWallImpact(self, dirX, dirY);
        playSound(snPunchWeak);
    }
    speed = -speed;
    // The carried speed has to turn too, because step copies it back over the velocity and would
    // undo the bounce.
    carried = -carried;
    --self.bounces;
}

void fall(enemy_dead& self) {
    self.velY += self.grav;
    if (abs(self.velX) <= 0.8) self.velX = 0;
    // Rounded before the limit is applied: a fall at 40 keeps 40 in tVelY and moves by 24.
    self.tVelX = round(self.velX);
    self.tVelY = round(self.velY);
    self.velX = clamp(self.tVelX, -bodySpeedLimit, bodySpeedLimit);
    self.velY = clamp(self.tVelY, -bodySpeedLimit, bodySpeedLimit);
}

// Speed beyond the limit becomes extra moves, and bleeds away.
void fly(enemy_dead& self) {
    constexpr Real speedPerExtraMove = 30;

    KOCollisionMove(self);
    // Taken before the speed bleeds. At 70 there are two extra moves and 56 is carried on; at 40
    // there is one and 32 is carried on; 26 gives none and drops to 24.
    const int extraMoves = min(toInt(fasterOf(self.tVelX, self.tVelY) / speedPerExtraMove), 2);
    for (Real* speed : {&self.tVelX, &self.tVelY}) {
        if (abs(*speed) > bodySpeedLimit) *speed = sign(*speed) * max(abs(*speed) * 0.8, bodySpeedLimit);
    }
    if (extraMoves > 0) leaveSpeedPuff(self, courseOf(self), 0.75);
    // Any of these moves may blow up a bomb, after which the rest must not run.
    for (int i = 0; i < extraMoves && !self.isDestroyed(); ++i) KOCollisionMove(self);
}

void spin(enemy_dead& self) {
    if (self.size <= 0) self.size = 1;
    self.scaleX = self.velX < 0 ? -self.size : self.size;
    self.scaleY = self.size;
    ++self.frames;
    // While it moves on both axes the angle starts afresh from its course. With one of them at 0
    // it builds on the last angle instead, and so rolls on.
    if (self.velX != 0 && self.velY != 0) self.angle = courseOf(self);
    self.angle -= self.velX + self.velY;
    if (self.trails && self.frames % 3 == 0 && fasterOf(self.velX, self.velY) >= 5) {
        leaveSpeedPuff(self, courseOf(self), 0.75);
    }
}

void bowlOver(class_enemy& target, const enemy_dead& body, Real xspeed, Real yspeed) {
    // A body at speed 24 against a target of weight 1 drawn 128 large deals 6 for the speed and 1
    // for the size, 7 in all, and adds 14 to breakPercent. The floor of 0.1 keeps a weight of 0
    // from dividing.
    const Real damage = fasterOf(xspeed, yspeed) / 4 / max(target.weight, 0.1) + ceil(drawnSize(target) / 32) / 4;
    const Real angle = directionBetween(body, target);
    target.critLevel = CRIT_LEVEL_ENV;
    target.breakPercent += 2 * damage;

    const bool breaks = target.breakPercent >= 100;
    createEffect(target.x, target.y, target.depth - 10, breaks ? sBreakBurst : sHitSpark,
                 {.scale = max(1, target.sizeLevel), .rotation = angle});
    if (breaks) {
        EnemyFreeze(target);
        restartSound(snPunchBreak);
        // One short of the maximum, because announceBreak takes a full stunTime for a new break
        // and would play the sound started above again.
        target.stunTime = max(target.maxStunTime - 1, 0);
        target.damageTaken = 1;
        EnemyState_Hit(target, damage, xspeed * target.weight / 2, yspeed * target.weight / 2);
    } else {
        playSound(snPunchDeep);
        // Short of a break, the target's own damageTaken scales the damage and it is not thrown.
        EnemyState_Hit(target, damage * target.damageTaken, 0, 0);
    }
    createEffect(target.x, target.y, target.depth - 10, breaks ? sCritImpact : sHitBurst,
                 {.follow = target, .scale = 2, .rotation = angle});
}

}  // namespace

// Gives the body, or the last of the pieces. Null means that the enemy stays in the room in its
// dead state, or that its deadInst is no enemy_dead. Otherwise self is destroyed on return.
enemy_dead* EnemyState_Dead(class_attackable& self, Real KBX, Real KBY) {
    self.deactiveOverride = true;
    // KORecorded keeps a second call for the same enemy from counting it again.
    if (self.countsToScore && !self.KORecorded && !self.deadOverride) {
        ++score().lvlEnemiesKOd;
        self.KORecorded = true;
    }
    if (!self.deadInst && self.koSprites.empty()) {
        self.state = ENEMY_STATE_DEAD;
        return nullptr;
    }

    const bool inView = objectOnscreen(self);
    if (inView) {
        // Its own KO sound gives way while the super hard punch is still playing.
        if (!soundIsPlaying(snPunchSuperHard)) playSoundIfIdle(self.koSound);
        screenShake(20, 20);
    }
    enemy_dead* body =
        self.koSprites.empty() ? throwBody(self, KBX, KBY, inView) : scatterPieces(self, KBX, KBY, inView);
    // Has to come before destroy, since the reward starts from the enemy's position.
    if (self.attackScript && !self.koRewardGiven) payReward(self, KBX, KBY);
    destroy(self);
    return body;
}

enemy_dead::enemy_dead() { sprite = sWreck; }

void enemy_dead::step() {
    constexpr int bouncingFrames = 60;

    deactiveOverride = true;
    // Past 60 frames, or with its bounces spent, it passes through walls and can no longer get
    // stuck in view.
    if (frames > bouncingFrames || bounces <= 0) collides = false;
    if (playIsHalted()) return;

    fall(*this);
    // Looks where this frame's move will take it, so fall must have set the velocity first.
    if (damaging && touching<class_attackable>(*this, x + velX, y + velY)) {
        EnemyHitEnemy(*this, velX, velY);
        if (bomb) return blowUp(*this);
    }
    countDown(timeLimit);
    fly(*this);
    if (isDestroyed()) return;

    if (!done) spin(*this);
    // An exploding body waits to leave the view and does not run its cleanup time down. Others
    // simply vanish when theirs is up.
    if (!done && explodes) {
        offScreenKO(*this);
    } else if (--cleanupTime <= 0) {
        destroy(*this);
    }
    // Hands the full speed back, so that the next fall adds gravity to it and not to the limited
    // one.
    velX = tVelX;
    velY = tVelY;
}

void enemy_dead::draw() {
    constexpr ShaderColor burning{2, 0.5, 0, 1};
    // Only the picture spins: a turning mask would snag on the floor.
    ScopedValue turned(rotation, angle);
    if (frames % 5 == 0) {
        shadeOverlay(*this, burning, 3);
    } else {
        drawSelf(*this);
    }
}

void KOCollisionMove(enemy_dead& self) {
    // The test leans one pixel against the vertical motion, so that a floor it slides along is not
    // taken for a wall.
    if (self.collides && self.velX != 0 && CollisionCheck(self, self.x + self.velX, self.y - sign(self.velY))) {
        closeIn(self, sign(self.velX), 0, 0, -sign(self.velY));
        if (self.bomb) return blowUp(self);
        rebound(self, sign(self.velX), 0);
    }
    // After a rebound the velocity is already turned, so this carries the body away from the wall.
    // The vertical test below then starts from the new x.
    self.x += self.velX;

    if (self.collides && self.velY != 0 && CollisionCheck(self, self.x - sign(self.velX), self.y + self.velY)) {
        closeIn(self, 0, sign(self.velY), -sign(self.velX), 0);
        rebound(self, 0, sign(self.velY));
        if (self.bomb) return blowUp(self);
    }
    self.y += self.velY;
}

// Gives null and does nothing while the instance is within 16 of the view. Beyond that it destroys
// it and leaves a burst at the nearest edge of the screen.
Instance* offScreenKO(Instance& self, bool isPlayer) {
    constexpr Real margin = 16;
    const oCamera& eye = camera();
    const Real across = self.x - eye.x, down = self.y - eye.y;
    const Real halfWidth = eye.view_w_half + margin, halfHeight = eye.view_h_half + margin;
    if (abs(across) <= halfWidth && abs(down) <= halfHeight) return nullptr;

    screenShake(30, 15);
    auto& burst = spawn<fx_offscreen>(clamp(ConvertToGUI_X(self.x), 0, screenWidth),
                                      clamp(ConvertToGUI_Y(self.y), 0, screenHeight), self.depth);
    burst.active = true;
    if (isPlayer) burst.sprite = sOffscreenP;
    // Above and below are tested first, so a corner counts as top or bottom.
    burst.rotation = down <= -halfHeight ? 270 : down > halfHeight ? 90 : across > halfWidth ? 180 : 0;
    burst.scaleX = burst.scaleY = burst.startXScale = burst.startYScale = 1;
    restartSound(snKoBoom);
    screenShake(10, 10);
    destroy(self);
    return &burst;
}

void EnemyHitEnemy(enemy_dead& self, Real xspeed, Real yspeed) {
    for (class_enemy* target : allTouching<class_enemy>(self)) {
        // The order matters: an intangible target is not noted, so the same body can still hit it
        // once that ends.
        if (!isIntangible(*target) && noteOnce(self.enemiesHit, *target)) bowlOver(*target, self, xspeed, yspeed);
    }
}

void leaveSpeedPuff(const Instance& self, Real direction, Real scale) {
    createEffect(self.x, self.y, self.depth + 10, sSpeedPuff, {.scale = scale, .rotation = direction});
}

void GenerateDebris(class_attackable& self, int count) {
    if (self.maxHP <= 1 || globals().optimized) return;
    for (int i = 0; i < count; ++i) {
        const int away = any<oPlayer>() ? -sideOfPlayer(self) : randomInt(-1, 1);
        int velX = randomInt(1, 10) * away, velY = randomInt(-20, -2);
        // A standstill sideways becomes a small random drift with a higher throw: a velY of -8
        // turns into -16, and -15 stops at -20.
        if (velX == 0) {
            velX = randomInt(-5, 5);
            velY = max(-20, 2 * velY);
        }
        createEffectDebris(self.x, self.y - 64, self.depth, sDebrisGlass, 1, {velX, velX, 1, velY, velY});
    }
}

// True as soon as one enemy on her hit list is beaten, not when all are. Entries whose enemy is
// gone are passed over.
bool EnemiesDead() {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && std::any_of(pyxa->enemiesHit.begin(), pyxa->enemiesHit.end(),
                               [](const Ref<class_attackable>& target) { return target && target->HP <= 0; });
}

}  // namespace qp
