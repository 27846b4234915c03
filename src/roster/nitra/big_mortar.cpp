/*
 * Runs a fixed turret whose body and cannon are drawn and animated apart. The cannon always eases
 * towards cannonAngleTarg, and the idle swing, the hit reaction and the attack differ only in how
 * they set that target. The attack turns it upright, lobs a counted volley and then leans it to
 * one side again. The step moves the cannon and updates the solidity before it hands over to the
 * base step, and the two drawing methods share the cannon between them through guiDraw.
 */
#include "art/roster/nitra/big_mortar.h"

#include "enemies/enemy.h"
#include "roster/habits.h"
#include "roster/shots/big_mortar_shell.h"
#include "sound/roster/districts.h"

namespace qp {

// An airship's turret, as solid as a wall. It lobs three shells out of sight, which come down on the player.
struct oEnemyBigMortar : class_enemy {
    static constexpr Real cannonMinAngle = 45, cannonMaxAngle = 135;
    static constexpr Real maxCooldown = 180;

    int ammo = 0;  // left in this volley
    Real cannonAngle = 90, cannonAngleTarg;
    Sprite cannonSprite = sBigMortar_cannon;
    Real cooldown = maxCooldown;  // until the idle cannon swings over

    oEnemyBigMortar() { sprite = sBigMortar_idle; }
    void create() override;
    void step() override;
    void draw() override;
    void drawScreen() override;
};
REGISTER_KIND(oEnemyBigMortar, {.shownAs = "Owl Cannon", .district = Room::windH, .trainingEnemy = 6});

namespace {

void leanCannon(oEnemyBigMortar& self) { self.cannonAngleTarg = choose({self.cannonMinAngle, self.cannonMaxAngle}); }

void lobShell(oEnemyBigMortar& self) {
    constexpr Real aboveTheView = 576;

    restartSound(snCannon2, {.pitch = 0.8});
    showUpwardLaunch(self, 96);
    // The height is scaled with the camera, so that the shell starts as far above at any zoom: 576
    // at a zoom of 1, and 288 at 0.5.
    spawn<oBigMortarShell>(self.x, self.y - aboveTheView * camera().zoom, self.depth - 10);
    --self.ammo;
    // The cannon is drawn with the body's animFrame, so it is set back to 0 for the firing sprite
    // to play from its start.
    self.animFrame = 0;
    self.cannonSprite = sBigMortar_cannonFire;
}

void EATK_BigMortar(oEnemyBigMortar& self) {
    constexpr int firstShot = 45, shotGap = 30, endFrame = 120;
    const Real t = self.elapsedATKFrames;

    if (t == 0) {
        self.cannonAngleTarg = 90;
        self.ammo = 3;
        self.attackSprite = sBigMortar_fire;
    }
    // Shots fall on frames 45, 75 and 105, and ammo caps the volley at the three loaded on frame
    // 0.
    if (t >= firstShot && (t - firstShot) % shotGap == 0 && self.ammo > 0) lobShell(self);
    if (animation_end(self)) self.cannonSprite = sBigMortar_cannon;
    if (t == endFrame) {
        leanCannon(self);
        endAttack(self);
    }
}

// Lazily while it is left alone, and in a panic while it is being hit.
void swingCannon(oEnemyBigMortar& self) {
    if (self.state == ENEMY_STATE_FREE || self.state == ENEMY_STATE_HIT) {
        --self.cooldown;
        // A hit cuts the wait to 5, so after a swing the next one comes on the sixth step: 5, 4,
        // 3, 2, 1, 0. Left alone, it takes 180.
        if (self.state == ENEMY_STATE_HIT) self.cooldown = min(self.cooldown, 5);
        if (self.cooldown <= 0) {
            self.cooldown = self.maxCooldown;
            // Anything but the far angle leads to it, so a cannon left upright at 90 by a broken
            // attack goes to 135 first.
            self.cannonAngleTarg =
                self.cannonAngleTarg == self.cannonMaxAngle ? self.cannonMinAngle : self.cannonMaxAngle;
        }
    }
    self.cannonAngle = lerp(self.cannonAngle, self.cannonAngleTarg, 0.1);
    // Easing by a tenth never quite arrives: from 45 to 135 it goes to 54, then 62.1, and so on.
    // The last degree is therefore taken in one go.
    if (abs(self.cannonAngleTarg - self.cannonAngle) <= 1) self.cannonAngle = self.cannonAngleTarg;
}

// A player who has somehow got inside it is let out again.
void standFirm(oEnemyBigMortar& self) {
    constexpr Real patience = 4;
    self.eSolidTimer = touching<oPlayer>(self) ? self.eSolidTimer + 1 : 0;
    // Three steps of contact leave it solid and the fourth opens it. One step without contact sets
    // the timer to 0 and closes it again.
    self.solid = self.eSolidTimer < patience;
}

void drawCannon(const oEnemyBigMortar& self) {
    drawSprite(self.cannonSprite, self.animFrame, self.x, self.y,
               {.scaleX = self.scaleX, .scaleY = self.scaleY, .rotation = self.cannonAngle});
}

}  // namespace

void oEnemyBigMortar::create() {
    class_enemy::create();
    keepOwnDepth(*this);
    setHealth(*this, 35);
    setWeight(*this, 0);
    setGravity(*this, 5);
    setHitLook(*this, sBigMortar_hit);
    maxStunTime = 90;
    breakResist = 0.25;
    aggroRange = 800;
    walkSpeed = 0;
    attackScript = EATK_BigMortar;
    moveScript = {};
    // The target gets no value where it is declared, so it must be chosen here before swingCannon
    // first reads it.
    leanCannon(*this);
}

void oEnemyBigMortar::step() {
    if (enemyMustWait(*this)) return;

    // Takes the firing sprite off when a volley is broken off, since the attack script only does
    // so while it runs.
    if (state != ENEMY_STATE_ATTACK) cannonSprite = sBigMortar_cannon;
    facingDir = 1;
    swingCannon(*this);
    standFirm(*this);
    class_enemy::step();
}

void oEnemyBigMortar::draw() {
    // Drawn before the body, so that the body covers the foot of the cannon. With guiDraw set,
    // drawScreen does this instead, so the cannon is not drawn in both passes.
    if (!guiDraw) drawCannon(*this);
    class_enemy::draw();
}

void oEnemyBigMortar::drawScreen() {
    if (guiDraw) {
        ScreenPose pose(*this);
        drawCannon(*this);
    }
    class_enemy::drawScreen();
}

}  // namespace qp
