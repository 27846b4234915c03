/*
 * Sets up, draws and clears away whatever can be hit. Each derived create first calls the one
 * above it, down to EnemyInitialize, and only then changes values, because the reset would wipe
 * out anything set earlier. Ordinary and skeletal enemies share one step and two drawing passes,
 * and guiDraw decides which pass shows them. Weak points are instances of their own, and they and
 * their enemy hold references to each other.
 */
#include "enemies/attackable.h"

#include "core/core.h"
#include "enemies/drawing.h"
#include "enemies/ko.h"
#include "enemies/movement.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/enemies.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

// Pairs with drawAboveTint: guiDraw lets just one of the two through, so an enemy is not drawn
// twice in a frame.
void drawInRoom(class_attackable& self) {
    if (!self.guiDraw && self.init && objectOnscreen(self)) EnemyAnims(self);
}

// In stopped time enemies are drawn again above the tint, so that they stand out as targets.
void drawAboveTint(class_attackable& self) {
    if (!self.guiDraw || !self.init) return;
    const oPlayer* pyxa = first<oPlayer>();
    // The player's depth is borrowed for this pass only. Without a player the enemy's own depth
    // stands.
    ScopedValue depth(self.depth, pyxa ? pyxa->depth : self.depth);
    ScreenPose pose(self);
    EnemyAnims(self);
}

}  // namespace

void EnemyInitialize(class_attackable& self) {
    // This must come before hpBar is given a new bar at the end, or the old one could no longer be
    // reached and a second run would leave two.
    destroy(self.hpBar);
    // Only the EnemyRecord part is reset. The phase, the arena bounds and the other bases keep
    // their values when a boss runs this again.
    static_cast<EnemyRecord&>(self) = {};

    // Every role starts as the current sprite, so a kind has to choose its sprite before create,
    // as oBullet does in its constructor.
    self.restingSprite = self.maskSprite = self.runningSprite = self.jumpingSprite = self.sprite;
    self.attackSprite = self.actionSprite = self.skelSprite = self.sprite;
    self.guiDraw = false;
    self.ogDepth = self.depth;
    self.moveScript = EMOV_Base;
    self.deadInst = kind<enemy_dead>;
    self.koSound = snPunchKO;
    self.teleportX = self.x;
    self.teleportY = self.y;
    // Centered on the drawn sprite, not on x: a left edge at 100 and a width of 40 put the bar at
    // 120.
    self.hpBar = spawn<oHPBar>(self.box().left + drawnWidth(self) / 2, self.y + 8, layerDepth("GUI"));
}

void SetEnemySprites(class_attackable& self, const SpriteRoles& roles) {
    Sprite latest = self.sprite;
    // Remembers the last sprite given, so the order of the calls below is the order of fallback.
    // With only resting and jumping given, mask and running repeat resting, and hit repeats
    // jumping.
    const auto next = [&](Sprite given) { return latest = given ? given : latest; };

    self.restingSprite = next(roles.resting);
    self.maskSprite = next(roles.mask);
    self.runningSprite = next(roles.running);
    self.jumpingSprite = next(roles.jumping);
    self.hitSprite = next(roles.hit);
    self.koSprites = roles.ko.empty() ? std::vector{self.sprite} : roles.ko;
}

std::string_view EnemyStateToString(EnemyState state) {
    // Indexed by the state's value, so the names must keep the order of EnemyState, and a new
    // state needs its name here.
    constexpr std::array<std::string_view, 8> names{"FREE",   "HIT",        "HITDASH",    "DEAD",
                                                    "ATTACK", "INVINCIBLE", "INTANGIBLE", "ACTION"};
    return names[state];
}

void setEnemyArenaCoords(ArenaBox& self, Real left, Real right, Real midX, Real groundY, Real topY, Real midY) {
    self = {left, right, midX, groundY, topY, midY};
}

ArenaBox mapBox(std::string_view name) {
    const NamedBox& box = findBox(name);
    // The fields go by position: the bottom comes before the top.
    return {box.left, box.right, box.midX, box.bottom, box.top, box.midY};
}

void class_attackable::create() {
    class_active::create();
    EnemyInitialize(*this);
    showFlashing = false;
    seesThruHazards = true;
}

void class_attackable::draw() { EnemyFlash(*this); }

// The bar and the parry zone are separate instances and would outlive their owner otherwise.
void class_attackable::cleanUp() {
    destroy(hpBar);
    destroy(parryZone);
}

void class_enemy::create() {
    class_attackable::create();
    breakExposed = breakForceExposed = true;
    showFlashing = true;
    countsToScore = true;
    // A smaller depth is nearer the viewer: with the player at 100 the enemy gets 90. It is read
    // once, at creation, and does not follow her later.
    if (const oPlayer* pyxa = first<oPlayer>(); pyxa && layerAbovePlayer) depth = pyxa->depth - 10;
    if (room() == Room::training_room) deactiveOverride = true;
}

void class_enemy::step() { EnemyStep(*this); }
void class_enemy::draw() { drawInRoom(*this); }
void class_enemy::drawScreen() { drawAboveTint(*this); }

void class_enemySkel::create() {
    class_attackable::create();
    showFlashing = true;
    skeletalAnims = true;
    animSpeed = 1;
}

void class_enemySkel::step() { EnemyStep(*this); }
void class_enemySkel::draw() { drawInRoom(*this); }
void class_enemySkel::drawScreen() { drawAboveTint(*this); }

void class_hazard::create() {
    class_attackable::create();
    // The base create has just made a bar, which something that takes no damage does not need.
    destroy(hpBar);
    damageTaken = 0;
    ultimateIntangible = true;
    timestopVuln = false;
    hazardImmune = true;
    deactiveOverride = true;
    attackDamage = damage = 1;
    // Copied once. A derived create that changes attackKB afterward leaves these two at the
    // earlier value.
    attackKBX = attackKBY = attackKB;
}

void class_hazard::draw() {
    if (guiDraw) return;
    hitstopFreeze(*this);
    drawSelf(*this);
}

void class_hazard::drawScreen() {
    if (!guiDraw) return;
    hitstopFreeze(*this);
    ScreenPose pose(*this);
    drawSelf(*this);
}

void class_weakpoint::create() {
    class_attackable::create();
    visible = game().debugMode;
}

void class_weakpoint::step() {
    // An enemy that the camera has put to sleep still needs its weak points when it wakes.
    if (!parentEnemy.alive()) return destroy(*this);
    visible = game().debugMode || room() == Room::testRoom;
}

void class_weakpoint::draw() { drawSelf(*this); }

class_weakpoint& CreateEnemyWeakpoint(class_attackable& self, Sprite area, Real damageTaken, Real breakResist,
                                      bool intangible) {
    auto& spot = spawn<class_weakpoint>(self.x, self.y, self.depth - 5);
    // Filled in after the spawn, since the reset in create would overwrite them.
    spot.sprite = area;
    spot.damageTaken = damageTaken;
    spot.breakResist = breakResist;
    spot.intangible = intangible;
    spot.parentEnemy = self;
    self.weakpoints.emplace_back(spot);
    return spot;
}

void EnemyAnchorWeakpoints(class_attackable& self) {
    for (const Ref<class_weakpoint>& spot : self.weakpoints) {
        // Destroyed spots are not taken out of the list, so each reference is checked before it is
        // followed.
        if (spot.alive()) takePoseOf(*spot, self);
    }
}

}  // namespace qp
