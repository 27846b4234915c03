/*
 * Runs the move that raises a mirror in front of the player, and the mirror itself.
 * shieldMirrorStance() is driven by her elapsed attack frames: it spawns the mirror on frame 0,
 * flags its end on frame 19 and removes it on frame 20. In between, the mirror's own step()
 * follows her, turns back the blows and shots it touches, and may push her or end her attack. The
 * mirror also goes as soon as her breakAttack is off. The wind box at the end works by itself, on
 * a timer of its own.
 */
#include "combat/shelved/shield_mirror.h"

#include "art/combat/shots.h"
#include "combat/deflect_wave.h"
#include "combat/move_kit.h"
#include "combat/shelved/stance_shots.h"
#include "combat/shelved/stances.h"
#include "enemies/attacks/hitbox.h"
#include "gimmicks/pickups/node.h"
#include "ui/bindings.h"

namespace qp {
namespace {

constexpr Real faceDistance = 55, edgeDistance = 65;

// Measured along the mirror's rotation, so a negative distance lies behind it. The draw uses that
// for the recoil.
Real aheadX(const oPlayerMirror& self, Real distance) { return self.x + alongX(distance, self.rotation); }
Real aheadY(const oPlayerMirror& self, Real distance) { return self.y + alongY(distance, self.rotation); }

void flashAtEdge(const oPlayerMirror& self, Sprite sprite, Real tilt = 0, Real scale = 1) {
    createEffect(aheadX(self, edgeDistance), aheadY(self, edgeDistance), self.depth - 1, sprite,
                 {.scale = scale, .rotation = self.rotation + tilt});
}

void recoil(oPlayerMirror& self, Real distance, Sound sound) {
    // The offset is negative, so the minimum keeps the stronger recoil: after a perfect parry has
    // set -40, the 25 of the ordinary blow leaves it at -40.
    self.animOffset = min(self.animOffset, -distance);
    flashAtEdge(self, sDeflectSpark);
    stopSound(snMirrorStart);
    restartSound(sound);
}

void raiseMirror(Player& self) {
    PlayerInputCheck(self);
    // Both axes come from the same device: the stick if it is bound and tilted, or else the held
    // directions.
    const bool byStick = bindings().smash_stick && self.s_stickDir != ATTACK_DIR_NEUTRAL;
    int aimX = byStick ? self.s_stickHorz : self.heldX();
    int aimY = byStick ? self.s_stickVert : self.heldY();
    // Up is negative. On the ground a downward aim is dropped, so down and right becomes plain
    // right, and down alone falls through to the way she faces. The direction is therefore never
    // 0, 0.
    if (self.onGround) aimY = min(aimY, 0);
    if (aimX == 0 && aimY == 0) aimX = self.facingDir;

    oPlayerMirror& mirror = spawn<oPlayerMirror>(self.x, self.y, self.depth - 1);
    mirror.dirX = aimX;
    mirror.dirY = aimY;
    mirror.rotation = directionOf(aimX, aimY);

    // Later frames of the move restore her facing from this, so she cannot turn while the mirror
    // is up.
    self.zeroHorzDir = self.facingDir;
    self.hasControl = false;
    self.cancelOverride = true;
    atLeast(self.noControlFrames, 2);
    const Real shove = self.fullRez() ? 40 : 25;
    // The sideways push is passed as a size and the vertical one with its sign: aiming up and left
    // at full REZ gives 40 and -40.
    ProcessAttack(self, self.fullRez() ? sShieldPoseMAX : sShieldPose, sHitMaskMedium,
                  {.knockbackX = shove * abs(aimX), .knockbackY = shove * aimY});
}

void slideIn(const oPlayerMirror& self) {
    Real behind = 40;
    // The images lie 40, 30, 22.5 and 16.875 behind the mirror, and the nearer ones get more
    // frames.
    for (const int frames : {2, 6, 10, 14}) {
        fx_trail& trail = leaveAfterimage(self, tints::blue, frames, moveTint);
        trail.x = aheadX(self, -behind);
        trail.y = aheadY(self, -behind);
        behind *= 0.75;
    }
    playSound(snMirrorStart);
}

void returnBlow(const oPlayerMirror& self, Player& owner, const oEnemyHitbox& blow, class_attackable& attacker) {
    // A blow with deflectDamage 5 goes back with a force of 15, or 30 at full REZ.
    const Real force = 3 * blow.deflectDamage * (owner.fullRez() ? 2 : 1);
    owner.attackSound = snPunchDeep;
    owner.rezPercent = min(owner.rezPercent + (self.frames < self.parryTime ? 5 : 3), 100);

    // She is turned against the blow for this strike only, whichever way she was facing when it
    // landed.
    ScopedValue facing(owner.facingDir, -blow.facingDir);
    BorrowedAttack(owner, attacker)
        .strikeAfresh(sHitMaskMedium,
                      {blow.deflectDamage, abs(alongX(force, self.rotation)), alongY(force, self.rotation)});
    // The REZ for the reflection was already given above. Her list of enemies hit is emptied so
    // that it does not carry over to the next strike.
    owner.attackRezValue = 0;
    clearEnemiesHit(owner);
    if (attacker.superArmor <= 0) leaveAfterimage(attacker, tints::blue, 10, moveTint);
}

void parryPerfectly(oPlayerMirror& self, const Player& owner) {
    spawn<oDeflectWave>(owner.x, owner.y, owner.depth - 1);
    flashAtEdge(self, sDeflectSpark, 0, 2);
    self.animOffset = -40;
    // Nodes spill only while she is shielded: three of them, within 10 degrees of the mirror's
    // direction.
    for (int i = 0; owner.shielded && i < 3; ++i) {
        const Real angle = self.rotation + randomRange(-10, 10), speed = randomRange(5, 20);
        spillNode(self.x, self.y, self.depth, alongX(speed, angle), alongY(speed, angle));
    }
}

// Adds to her extra movement and then resets her attack, so a push from either caller also cuts
// the move short.
void shove(Player& owner, Real speedX, Real speedY, Real lasting) {
    owner.addlX += speedX * lasting;
    owner.addlY += speedY * lasting;
    PlayerAttackReset(owner);
}

// Expects a positive excess and pushes her against the mirror's direction. A blow of 30 on armour
// of 20 gives a speed of -10; from an excess of 22.5 upward the speed stays at -22.5.
void buckle(const oPlayerMirror& self, Player& owner, Real excess) {
    const Real speed = -min(excess, 22.5);
    owner.velX += alongX(speed, self.rotation);
    owner.velY += alongY(speed, self.rotation);
    shove(owner, alongX(speed, self.rotation), alongY(speed, self.rotation), 1);
}

// A blow nearer to the mirror's origin than to the point 55 ahead of it counts as from behind. The
// border lies 27.5 ahead: a blow centred 20 ahead is 35 from the face and 20 from the origin, so
// it is let through.
bool comesFromBehind(const oPlayerMirror& self, const Instance& blow) {
    return distanceBetween(blow.x, blow.y, aheadX(self, faceDistance), aheadY(self, faceDistance)) >
           distanceBetween(blow, self);
}

void mirrorCheckHit(oPlayerMirror& self, Player& owner) {
    for (oEnemyHitbox* blow : allTouching<oEnemyHitbox>(self)) {
        if (blow->damage <= 0 || !blow->counterable || !blow->attacker || comesFromBehind(self, *blow)) continue;
        class_attackable& attacker = *blow->attacker;
        destroy(blow);
        returnBlow(self, owner, *blow, attacker);
        // Frames 0 to 6 count as perfect. Such a parry skips the armour test, so even the
        // strongest blow does not push her back.
        if (self.frames < self.parryTime) {
            parryPerfectly(self, owner);
        } else if (blow->deflectDamage > self.mirrorArmor) {
            buckle(self, owner, blow->deflectDamage - self.mirrorArmor);
        }
        recoil(self, 25, snMirrorParry);
        for (const int side : {-1, 1}) flashAtEdge(self, sSlash, side * randomRange(20, 40));
    }

    // Unlike blows, shots are turned from whichever side they touch the mirror. Each is replaced
    // by a new shot 55 ahead, flying the way the mirror points.
    for (Instance* shot : allTouching<class_projHazard>(self)) {
        destroy(shot);
        spawn<oMirrorShot>(aheadX(self, faceDistance), aheadY(self, faceDistance), self.depth).motionDir =
            self.rotation;
        owner.rezPercent = min(owner.rezPercent + 1, 100);
        owner.comboTimer = owner.maxComboTime;
        recoil(self, 15, snMirrorDeflect);
    }
}

void pushOffWall(const oPlayerMirror& self, Player& owner) {
    constexpr Real reach = 40, speed = 15;

    if (!CollisionCheck(Probe::point(aheadX(self, reach), aheadY(self, reach)))) return;
    // Replaces her velocity instead of adding to it. Aiming right into a wall gives velX -15 and
    // an extra push of -3.75, and the shove ends the move.
    owner.velX = -speed * self.dirX;
    owner.velY = -speed * self.dirY;
    shove(owner, owner.velX, owner.velY, 0.25);
    atLeast(owner.noControlFrames, 5);
    owner.dashCD *= 0.75;
}

}  // namespace

void shieldMirrorStance(Player& self) {
    constexpr int cancelFrame = 11, endFrame = 20;
    const Real t = self.elapsedATKFrames;

    damp(self.velX, 0.95, 0.5);
    damp(self.velY, 0.945, 0.5);
    self.grav = 0;
    self.attackSound = {};
    if (t == 0) return raiseMirror(self);

    self.facingDir = self.zeroHorzDir;
    // Through frame 10 the override stays on and control is withheld; from frame 11 neither is
    // renewed.
    self.cancelOverride = t < cancelFrame;
    if (self.cancelOverride) atLeast(self.noControlFrames, 1);
    // True on frame 19 alone. The mirror then hides behind an afterimage, but goes on reflecting
    // until it is destroyed.
    for (oPlayerMirror& mirror : each<oPlayerMirror>()) mirror.endMirror = t == endFrame - 1;
    if (t >= endFrame) {
        destroyAll<oPlayerMirror>();
        PlayerAttackReset(self);
    }
}

oPlayerMirror::oPlayerMirror() { sprite = sPlayerMirror; }

void oPlayerMirror::step() {
    oPlayer* owner = first<oPlayer>();
    if (!owner || !owner->breakAttack) return destroy(*this);

    x = owner->x;
    y = owner->y;
    if (owner->fullRez()) mirrorArmor = 20;
    // Closes a third of the remaining turn each step, so 90 degrees shrinks to 60 and then 40.
    rotation = wrapAngle(rotation + turnBetween(rotation, directionOf(dirX, dirY)) / 3);
    scaleY = rotation >= 90 && rotation < 270 ? -1 : 1;
    // Has to follow the placing and turning above, since the images are laid out from both.
    if (frames == 0) slideIn(*this);
    if (endMirror && visible) {
        leaveAfterimage(*this, tints::blue, 18, moveTint);
        visible = false;
    }

    mirrorCheckHit(*this, *owner);
    if (frames < 5) pushOffWall(*this, *owner);
    damp(animOffset, 0.8, 1);
    // Counted last, so that the first step sees frame 0 and gets the whole parry window.
    ++frames;
}

void oPlayerMirror::draw() {
    drawSprite(sprite, animFrame, aheadX(*this, animOffset), aheadY(*this, animOffset), styleOf(*this));
}

oMirrorWindBox::oMirrorWindBox() {
    sprite = sMirrorWindBox;
    scaleX = scaleY = 1.5;
}

void oMirrorWindBox::step() {
    constexpr Real push = 15, cancelledShare = 0.75;

    if (followPlayer) {
        if (!any<oPlayer>()) return destroy(*this);
        x = player().x;
        y = player().y;
    }
    visible = game().debugMode;
    for (class_attackable* target : allTouching<class_attackable>(*this)) {
        // Intangible targets are passed over before they are noted, so they can still be pushed if
        // they become tangible before the timer runs out.
        if (target->state == ENEMY_STATE_INTANGIBLE || !noteOnce(enemiesHit, *target)) continue;
        const Real away = directionBetween(*this, *target);
        // The push grows with weight and takes back three quarters of the target's own speed. At
        // weight 1, a target straight to the right with velX 8 gets 15 - 6 = 9.
        target->addlX += alongX(push * target->weight, away) - cancelledShare * target->velX;
        target->addlY += alongY(push * target->weight, away) - cancelledShare * target->velY;
    }
    if (--timer <= 0) destroy(*this);
}

}  // namespace qp
