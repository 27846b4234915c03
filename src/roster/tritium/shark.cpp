#include "art/roster/tritium/shark.h"

#include "art/fx/common.h"
#include "enemies/enemy.h"
#include "roster/habits.h"
#include "sound/rides.h"
#include "sound/roster/districts.h"
#include "stage/arena/delayer.h"

namespace qp {

// The spirit shark: vanishes when approached, and comes back across the whole screen. Any blow is the end of it.
struct oEnemyCarT : class_enemy {
    Ref<oEnemyArenaDelayer> delayer;  // keeps its arena waiting while it is away
    Real startX, startY;              // where this attack began...
    int zeroHorzDir = 1;              // ...and which way it faced
    int camCoeff = 1;                 // the side of the screen that it comes from
    bool flung = false;

    oEnemyCarT() { sprite = sShark_idle; }
    void create() override;
    void step() override;
    void cleanUp() override;
};
REGISTER_KIND(oEnemyCarT, {.shownAs = "Spirit Shark", .district = Room::waterH, .trainingEnemy = 4});

namespace {

// So far from the middle of the screen, in screen pixels, on its own side.
Real sideline(const oEnemyCarT& self, Real distance) {
    return camera().x + distance * camera().currentZoom * self.camCoeff;
}

void leaveWake(const oEnemyCarT& self, ShaderColor color, Real frames, Real drift) {
    createTrail(self, Shader::overlay(color, 1), frames, -drift * self.facingDir);
}

void setSeen(oEnemyCarT& self, bool seen) { self.visible = self.showFlashing = seen; }

void vanish(oEnemyCarT& self) {
    facePlayer(self);
    EnemyFreeze(self);
    playSound(snSpiritAggro);
    self.scaleX = self.zeroHorzDir = self.facingDir;
    self.startX = self.x;
    self.startY = self.y;
    self.camCoeff = choose({-1, 1});
    self.intangible = true;
    self.attackSprite = sShark_dash;
    setSeen(self, false);
}

void circleRound(oEnemyCarT& self) {
    self.ignoreCollision = true;
    self.x = sideline(self, 544);
    self.y = player().y;
    self.facingDir = -self.camCoeff;
}

void surface(oEnemyCarT& self, Real warningFrames) {
    setSeen(self, true);
    CreateDangerRectFollow(self, self.x, self.y, 1920, 48, facingAngle(self), warningFrames, self, self);
}

void lunge(oEnemyCarT& self) {
    screenShake(10, 10);
    playSound(snRailBoost, {.gain = 0.8, .pitch = 0.7});
    armBody(self, sShark_dash, 0.1, 10);
    createEffect(self.x - 64 * self.facingDir, self.y, self.depth + 1, sBoostBurst,
                 {.scale = 2, .scaleX = self.facingDir});
}

// The framework moves it a second time, so it is twice as fast as any one move allows.
void crossScreen(oEnemyCarT& self) {
    constexpr Real dashSpeed = 32, overshoot = 128;

    if (everyNthFrame(2)) leaveWake(self, tints::yellow, 4, 2);
    hover(self);
    self.velX = objectOnscreen(self, overshoot) ? dashSpeed * self.facingDir : 0;
    self.x = clamp(self.x, 32, roomWidth());
    EnemyCollisionMove(self);
}

void slipAway(oEnemyCarT& self) {
    clearEnemyHitboxes(self);
    self.x = self.startX - 192 * self.zeroHorzDir;
    self.y = self.startY;
    self.facingDir = self.zeroHorzDir;
    self.attackSprite = self.sprite = self.restingSprite;
    self.breakResist = self.baseResist;
    setSeen(self, false);
}

void swimHome(oEnemyCarT& self) {
    EnemyFreeze(self);
    self.intangible = true;
    EnemyGotoPosition(self, self.startX, self.startY, {4, 3, 2});
    if (self.elapsedATKFrames % 3 == 0) leaveWake(self, tints::cyan, 10, 8);
}

void reappear(oEnemyCarT& self) {
    self.x = self.startX;
    self.y = self.startY;
    self.ignoreCollision = self.intangible = false;
    setSeen(self, true);
    createEffect(self.x, self.y, self.depth + 1, sBoostBurst, {.scaleX = self.facingDir});

    // A player who runs on is hunted until she comes back or hits it.
    if (!objectOnscreen(self)) self.elapsedATKFrames = -1;
}

void EATK_TritiumShark(oEnemyCarT& self) {
    constexpr int circleFrame = 15, surfaceFrame = 30, lockFrame = 65, coilFrame = 70, dashFrame = 75;
    constexpr int returnFrame = 135, homeFrame = 150, endFrame = 171;
    const Real t = self.elapsedATKFrames;

    if (t == 0) vanish(self);
    if (t <= surfaceFrame && t % 5 == 0) leaveWake(self, tints::cyan, 10, 16);
    if (t == circleFrame) circleRound(self);
    if (t == surfaceFrame) surface(self, dashFrame - surfaceFrame);
    if (t >= surfaceFrame && t < lockFrame) EnemyGotoPosition(self, sideline(self, 512), player().y, {5, 2, 3});
    if (t == coilFrame) self.intangible = false;
    if (t >= coilFrame && t < dashFrame) EnemyGotoPosition(self, sideline(self, 512 * 1.067), self.y, {10, 1, 1});
    if (t == dashFrame) lunge(self);
    if (t >= dashFrame && t < returnFrame) crossScreen(self);
    if (t == returnFrame) slipAway(self);
    if (t >= returnFrame && t < homeFrame) swimHome(self);
    if (t == homeFrame) reappear(self);
    if (t == endFrame) {
        self.grav = self.baseGrav;
        endAttack(self);
    }
}

void sensePrey(oEnemyCarT& self) {
    constexpr Real near = 176, tooNear = 96, hurry = 5;
    const Real gap = gapToPlayer(self);

    if (gap <= near) self.attackCD -= hurry;
    if (gap <= tooNear) {
        self.attackCD = self.elapsedATKFrames = 0;
        self.state = ENEMY_STATE_ATTACK;
    }
}

}  // namespace

void oEnemyCarT::create() {
    class_enemy::create();
    setHealth(*this, 50);
    setWeight(*this, 5);
    setHitLook(*this, sShark_hit);
    damageTaken = breakResist = baseResist = 100;
    grav = 0.25;
    walkSpeed = 1;
    attackScript = EATK_TritiumShark;
    delayer = spawn<oEnemyArenaDelayer>(x, y, depth);
}

void oEnemyCarT::step() {
    constexpr Real fling = 20;
    if (enemyMustWait(*this)) return;

    if (state == ENEMY_STATE_FREE && objectOnscreen(*this)) sensePrey(*this);
    // Only once: it may hang in the hit state for a while, and the knockback would multiply on every frame.
    if ((parriedThisFrame || stunTime || state == ENEMY_STATE_HIT) && !std::exchange(flung, true)) {
        EnemyState_Hit(*this, 10 * maxHP, fling * knockbackX, fling * knockbackY);
    }
    class_enemy::step();
}

void oEnemyCarT::cleanUp() {
    class_enemy::cleanUp();
    destroy(delayer);
}

}  // namespace qp
