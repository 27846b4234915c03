/*
 * Drives a serpent made of a head and a chain of followers, five segments and a tail. The head's
 * create builds the chain, and its step moves the head and passes the position on to the trail
 * that the segments follow. Damage runs the other way: a segment takes the hit, and passDamageOn
 * subtracts it from the head's HP. Both attack scripts change the trail's lag and must set it back
 * to restingLag before they end. Each lightning bolt is an object of its own, which warns, strikes
 * and removes itself without the script.
 */
#include "roster/tritium/leviathan.h"

#include "art/pyxa/poses.h"
#include "art/roster/tritium/leviathan.h"
#include "core/backdrop/parallax.h"
#include "core/camera/triggers.h"
#include "enemies/enemy.h"
#include "gimmicks/zones/wind.h"
#include "rivals/zizu/beam.h"
#include "roster/habits.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"

namespace qp {

// A bolt that gathers under a segment, and comes down as a beam.
struct oEnemyLevi_shock : class_hazard {
    Real delay = 21;  // of warning
    Ref<oEnemyLevi_segment> follow;
    Ref<oZizuLaser> laser;

    oEnemyLevi_shock() { sprite = sLevi_shock; }
    void create() override;
    void step() override;
};

namespace {

// How many frames each part of the body lags, counting its own.
constexpr int restingLag = 5, chargingLag = 4, shockingLag = 2;
constexpr Real shockOffset = -32;

bool isAngry(const oEnemyLevi& self) { return self.HP <= self.maxHP / 2; }

// --- The body ---

void growBody(oEnemyLevi& self) {
    constexpr Real neck = 64, droop = 16;
    const Real spacing = info(sLevi_seg).width;

    // Runs once more than segmentCount: 0 to 4 are segments, and 5 is the tail.
    for (int i = 0; i <= oEnemyLevi::segmentCount; ++i) {
        auto& segment = spawn<oEnemyLevi_segment>(self.x - neck - i * spacing, self.y, self.depth + 10);
        segment.boss = self;
        segment.isTail = i == oEnemyLevi::segmentCount;
        if (segment.isTail) segment.sprite = sLevi_tail;
        segment.segOffX = i == 0 ? -neck : -spacing;
        segment.segOffY = i == 0 ? droop : 0;
        // The first piece hangs from the head, each later one from the piece before it. That is
        // still segmentList.back() here, because the new piece is only added at the end of the
        // loop.
        if (i == 0) {
            segment.prevSeg = self;
            self.nextSeg = segment;
        } else {
            segment.prevSeg = self.segmentList.back();
            self.segmentList.back()->nextSeg = segment;
        }
        self.segmentList.emplace_back(segment);
    }
}

// Gathers the whole body inside the head, from where it is paid out again.
void LeviathanSegmentReset(const oEnemyLevi& self) {
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) {
        segment.x = self.x;
        segment.y = self.y;
        // While this is off, the segment's step leaves out EnemySegmentPosition, so it does not
        // leave the spot it was just given.
        segment.updateSeg = false;
        EnemySegmentPositionReset(segment);
    }
}

constexpr Blow ramming(Sprite shape) {
    return {.hitMask = shape, .knockback = 0, .deflectDamage = 0, .hazardBox = true};
}

void LeviathanSegmentHitboxes(bool clear) {
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) {
        // Cleared in both cases, so that arming again does not add a second blow to an old one.
        clearEnemyHitboxes(segment);
        if (!clear && !segment.isTail) armBlow(segment, ramming(sLevi_segHB));
    }
}

// On, the body lies in a row behind the head. Off, it runs exactly in the head's track.
void LeviathanSegmentOffsets(bool on) {
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) segment.segOffsets = on;
}

void LeviathanDelayChange(oEnemyLevi& self, int frames) {
    // The head has a duration of its own, so it changes together with the segments to keep one lag
    // along the whole body.
    EnemySegmentChangeDuration(self, frames);
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) EnemySegmentChangeDuration(segment, frames);
}

void setBodyDamage(Real share) {
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) segment.damageTaken = share;
}

void passDamageOn(oEnemyLevi_segment& self) {
    // What is missing from HP is the new damage, capped at what the segment has left to give. With
    // 90 of 110 already passed on, a hit of 50 passes only 20 and breaks it.
    const Real passed = min(self.health - self.HP, self.health - self.totalDamageTaken);
    self.totalDamageTaken += passed;
    self.boss->HP -= passed;
    // Filled up again after each hit, so that the next subtraction measures new damage alone. The
    // total must be raised first, since isBroken reads it.
    self.HP = self.isBroken() ? 0 : self.health;
    self.hitThisFrame = false;
}

Sprite lookOf(const oEnemyLevi_segment& self) {
    if (self.isTail) return sLevi_tail;
    if (self.isBroken()) return sLevi_seg_broke;
    const bool charging = self.boss->state == ENEMY_STATE_ATTACK && self.boss->attackScript == EATK_LeviathanCharge;
    return charging ? sLevi_seg_atk : sLevi_seg;
}

// At speed the segments trail farther apart than they are long, and the body would come to pieces.
void drawStretched(oEnemyLevi_segment& self) {
    constexpr Real mostStretch = 1.6;
    // With nothing in front the gap counts as 0, and the clamp keeps the normal length. A gap of
    // 1.3 widths draws it 1.3 times as long, and one of 2 widths stops at 1.6.
    const Real gap = self.prevSeg ? distanceBetween(self, *self.prevSeg) : 0;
    ScopedValue length(self.scaleX, self.scaleX * clamp(gap / info(sLevi_seg).width, 1, mostStretch));
    drawSelf(self);
}

// --- The head ---

void wake(oEnemyLevi& self) {
    constexpr Real bridgeSpeed = -25;

    // Set before the room is checked: the serpent wakes in any room, but only one has scenery to
    // change. It also keeps step from calling this again.
    self.bossArenaActive = true;
    if (room() != Room::waterAct1) return;
    showLayer("Bridge");
    showLayer("bgTiles", false);
    for (oBGController& sky : each<oBGController>()) {
        // The less a row scrolls with the camera, the faster it runs: a scrollX of 0 gives -25,
        // 0.6 gives -10, and 1 stands still.
        for (oBGController::Row& row : sky.bgLayers) row.parallax.speedX = bridgeSpeed * (1 - row.parallax.scrollX);
    }
}

// Never the same twice. A repeat that had to be changed does not even wait for the player to be in range.
void chooseAttack(oEnemyLevi& self) {
    const std::array<EnemyScript, 2> attacks{EATK_LeviathanCharge, EATK_LeviathanShock};
    int pick = randomInt(0, 1);
    // If the last pick was 0, a new 0 becomes 1 and the attack state is set at once. A draw of 1
    // stands and leaves the state alone.
    if (attacks[pick] == self.lastAttack) {
        pick = 1 - pick;
        self.state = ENEMY_STATE_ATTACK;
    }
    self.attackScript = self.lastAttack = attacks[pick];
}

void idle(oEnemyLevi& self) {
    ObjectFloat(self, isAngry(self) ? 3.75 : 7.5, 32);
    LeviathanSegmentOffsets(true);
    if (self.x != self.xTarg) EnemyGotoPosition(self, self.xTarg, self.yTarg, {10, 1, 8});
    if (self.attackCD <= 1) chooseAttack(self);
}

// Its stage has the player running on the spot under a fixed camera, until this.
void endChase(const oEnemyLevi& self) {
    destroy(nearest<oForceRun>(self.x, self.y));
    trigCameraFocus* focus = nearest<trigCameraFocus>(self.x, self.y);
    if (!focus) return;

    // The release takes over the place and scale of the focus, so it covers the same area. These
    // must be copied before the focus is destroyed.
    auto& release = spawn<trigCameraUnfocus>(focus->x, focus->y, focus->depth);
    release.scaleX = focus->scaleX;
    release.scaleY = focus->scaleY;
    destroy(*focus);
}

// --- The charges ---

void lurkOutside(oEnemyLevi& self, Real warningFrames) {
    const Real margin = 2 * info(sLevi_head).width;
    const Real above = self.arenaTopY - margin, below = self.arenaGroundY + margin;

    self.x = choose({self.arenaLeft - margin, self.arenaMidX, self.arenaRight + margin});
    // The middle column offers only above and below, because the middle height there would put the
    // head inside the arena. That leaves eight starting places.
    self.y = self.x == self.arenaMidX ? choose({above, below}) : choose({above, below, self.arenaMidY});
    // The aim is fixed here and launch uses the same angle, so the charge follows the warning even
    // if the player has moved.
    self.rotation = directionToPlayer(self);
    CreateDangerRect(self, self.x, self.y, 2560, info(dashHB_Big).height, self.rotation, warningFrames);
}

void launch(oEnemyLevi& self) {
    const Real speed = isAngry(self) ? 48 : 32;
    self.charging = true;
    self.velX = alongX(speed, self.rotation);
    self.velY = alongY(speed, self.rotation);
    armBlow(self, ramming(sLevi_headHB));
    LeviathanSegmentHitboxes(false);
    playSound(snWooshBreak2, {.pitch = 0.8});
}

void turnForHome(oEnemyLevi& self) {
    self.velX = self.velY = self.rotation = 0;
    // The last charge may end anywhere, so the head is put outside the left edge and swims in from
    // there to its home near the right one. Its blows are cleared first, so the way back does not
    // ram.
    self.x = self.arenaLeft - 3 * info(sLevi_head).width;
    self.y = self.yTarg;
    clearEnemyHitboxes(self);
    LeviathanSegmentHitboxes(true);
    setBodyDamage(1);
}

void swimHome(oEnemyLevi& self, bool overdue) {
    EnemyGotoPosition(self, self.xTarg, self.yTarg, {10, 2, 32});
    // Normally ends on arrival. The overdue flag ends it regardless, and the lines below then set
    // the head down exactly at home.
    if (!overdue && !isAt(self, self.xTarg, self.yTarg)) return;

    self.x = self.xTarg;
    self.y = self.yTarg;
    LeviathanDelayChange(self, restingLag);
    EnemyFreeze(self);
    endAttack(self);
}

// --- The lightning ---

void coverPlayer(oEnemyLevi& self) {
    const Real front = self.segmentList.front()->x, back = self.segmentList.back()->x - 48;
    // Zero while the player is under the body, so the head holds still. With the player 100 past
    // the front segment it is 100, and the head makes for a point that much farther on. The clamp
    // needs back to be less than front, which holds while the body trails to the left.
    const Real overshoot = player().x - clamp(player().x, back, front);
    if (overshoot != 0) EnemyGotoPosition(self, self.x + overshoot, self.y, {10, 2, 3.2});
}

void gatherBolt() {
    oEnemyLevi_segment* best = nullptr;
    for (oEnemyLevi_segment& segment : each<oEnemyLevi_segment>()) {
        // The tail and broken segments cast no bolts. Once no whole segment is left, best stays
        // null and nothing is spawned.
        if (!segment.isWholeBody()) continue;
        if (!best || abs(segment.x - player().x) < abs(best->x - player().x)) best = &segment;
    }
    if (best) spawn<oEnemyLevi_shock>(best->x + shockOffset, best->y, best->depth - 10).follow = best;
}

void strike(oEnemyLevi_shock& self) {
    // Up to now the bolt was hidden and had zero damage, as create left it.
    self.visible = self.counterable = true;
    self.animFrame = 0;
    self.attackDamage = self.damage = 1;
    restartSound(snAEGThunder);
    screenShake(10, 10, 90);
    self.laser = spawn<oZizuLaser>(self.x, self.y, self.depth + 10);
    self.laser->scaleX = 0.5;
}

}  // namespace

// Half health can arrive in mid-charge and pull the marks back past the clock, so none is tested for equality.
void EATK_LeviathanCharge(oEnemyLevi& self) {
    constexpr int lurkFrame = 90, endFrame = 390;
    const int chargeFrame = isAngry(self) ? 130 : 135, spentFrame = isAngry(self) ? 190 : 210;
    const Real t = self.elapsedATKFrames;

    self.attackSprite = sLevi_charge;
    if (t == 0) {
        screenShake(40, 40);
        playSound(snKBWoosh);
        LeviathanSegmentOffsets(false);
        LeviathanDelayChange(self, chargingLag);
        // Fixed when the attack starts: turning angry later speeds up the charges but adds none.
        self.ammo = isAngry(self) ? 4 : 2;
        self.charging = false;
    }

    // Once the last charge is spent, the clock runs on from 190 or 210 and the swim home has until
    // 390.
    if (self.ammo == 0) {
        swimHome(self, t >= endFrame);
    } else if (t < lurkFrame) {
        EnemyGotoPosition(self, self.arenaRight + 960, self.y, {10, 5, 32});
    } else if (!self.charging) {
        // This mark does not depend on health, so it can be tested for equality, and the place and
        // aim are chosen once per charge.
        if (t == lurkFrame) lurkOutside(self, chargeFrame - lurkFrame);
        setBodyDamage(0.33);
        // Repeated on every frame of the wait, so the body stays inside the head until the launch
        // draws it out.
        LeviathanSegmentReset(self);
        EnemyFreeze(self);
        if (t >= chargeFrame) launch(self);
    } else if (t >= spentFrame) {
        self.charging = false;
        if (--self.ammo > 0) {
            // Turns the clock back to just before lurkFrame, so that it passes that mark again and
            // lurkOutside sets up the next charge.
            self.elapsedATKFrames = lurkFrame - 2;
        } else {
            turnForHome(self);
            swimHome(self, false);
        }
    }
}

void EATK_LeviathanShock(oEnemyLevi& self) {
    constexpr int shiftEnds = 30, firstBolt = 90, boltGap = 45;
    // Bolts gather at 90, 135 and so on. The calm attack has five, the last at 270, and the angry
    // one eight, the last at 405. Both end 22 frames after the last bolt, just past its warning of
    // 21. Falling to half health midway only moves the end later, so the equality test below still
    // meets it.
    const int endFrame = isAngry(self) ? 427 : 292;
    const Real t = self.elapsedATKFrames;

    self.attackSprite = sLevi_charge;
    if (t == 0) LeviathanDelayChange(self, shockingLag);
    if (t < shiftEnds) EnemyGotoPosition(self, self.xTarg + 64, self.yTarg, {10, 2, 8});
    if (t >= firstBolt) {
        coverPlayer(self);
        if ((t - firstBolt) % boltGap == 0) gatherBolt();
    }
    if (t == endFrame) {
        LeviathanDelayChange(self, restingLag);
        endAttack(self);
    }
}

oEnemyLevi::oEnemyLevi() { sprite = sLevi_head; }

void oEnemyLevi::create() {
    class_enemy::create();
    name = "LEVIATHAN";
    keepOwnDepth(*this);
    setUpFixture(*this);
    showMinibossBar(*this);
    // Five segments of 110 make 550. Each passes on exactly its own health, so the head runs out
    // just as the last segment breaks.
    setHealth(*this, segmentCount * oEnemyLevi_segment::health);
    setArmor(*this, 50);
    setAttackCooldown(*this, 180);
    setHitLook(*this, sprite);
    // With damageTaken at zero, hits on the head itself cost nothing; its HP falls through
    // passDamageOn.
    damageTaken = breakResist = maxStunTime = 0;
    aggroRange = 1280;
    facingDir = 1;
    ignoreCollision = precisionMove = hazardImmune = true;

    setEnemyArenaCoords(*this, 51247, 52432, 51840, 5648, 5168, 5408);
    // Home is worked out from the arena's bounds, so setEnemyArenaCoords has to come first.
    xTarg = arenaRight - 48;
    yTarg = arenaTopY;
    duration = restingLag;
    growBody(*this);
}

void oEnemyLevi::step() {
    if (enemyMustWait(*this)) return;
    if (!bossArenaActive && inActiveArena(*this)) wake(*this);
    if (!bossArenaActive) return;

    if (HP > 0) {
        facingDir = 1;
        if (state != ENEMY_STATE_ATTACK) idle(*this);
        EnemySegmentPosition(*this, x, y);
    }
    class_enemy::step();
    y = min(y, roomHeight());  // a steep charge must not count as a fall out of the room
    keepUpright(*this);
}

void oEnemyLevi::onDestroy() {
    // The body always goes with the head, but it only tumbles down if the head was beaten. If the
    // head is removed for another reason, the segments just disappear.
    for (const Ref<oEnemyLevi_segment>& segment : segmentList) {
        if (segment && HP <= 0) {
            segment->koSprites = {lookOf(*segment)};
            EnemyState_Dead(*segment, 0, -5);
        }
        destroy(segment);
    }
    destroy(nearest<oBossArenaDelayer>(x, y));
    if (room() == Room::waterAct3) endChase(*this);
}
REGISTER_KIND(oEnemyLevi);

oEnemyLevi_segment::oEnemyLevi_segment() { sprite = sLevi_seg; }

void oEnemyLevi_segment::create() {
    class_enemy::create();
    name = "LEVIATHAN";
    keepOwnDepth(*this);
    setUpFixture(*this);
    setHealth(*this, health);
    destroy(hpBar);
    breakResist = maxStunTime = 0;
    facingDir = 1;
    deadOverride = hazardImmune = ignoreCollision = momentumResist = true;
    segOffsets = true;
    duration = restingLag;
}

void oEnemyLevi_segment::step() {
    // The lines below, and lookOf, read the boss without checking it again.
    if (!boss || enemyFreezeCheck(*this)) return;

    // A broken segment is left out, or its HP of 0 would send it through here on every frame.
    if (isWholeBody() && (hitThisFrame || HP <= 0)) passDamageOn(*this);
    state = ENEMY_STATE_FREE;  // however hard it is hit, it only falls with the head
    deactiveOverride = boss->deactiveOverride;
    intangible = !isWholeBody() || !objectOnscreen(*this);
    timestopVuln = isWholeBody();
    sprite = lookOf(*this);

    // This step does not call class_enemy::step, so the segment's movement comes from the trail.
    if (updateSeg) EnemySegmentPosition(*this, x, y);
    if (prevSeg) rotation = directionBetween(*this, *prevSeg);
}

void oEnemyLevi_segment::draw() {
    // This and drawScreen test guiDraw in opposite ways, so a segment is drawn by just one of
    // them.
    if (!guiDraw) drawStretched(*this);
}

void oEnemyLevi_segment::drawScreen() {
    if (!guiDraw) return;
    ScreenPose pose(*this);
    drawSelf(*this);
}

void oEnemyLevi_shock::create() {
    class_hazard::create();
    attackDamage = damage = 0;
    intangible = true;
    visible = false;
    CreateDangerRectFollow(*this, x, y, 720, 80, 270, delay, *this, {});
}

void oEnemyLevi_shock::step() {
    if (enemyFreezeCheck(*this)) return;
    if (!follow) return destroy(*this);

    x = follow->x + shockOffset;
    y = follow->y;
    // The segment's own step picks its sprite afresh through lookOf, so the charged look has to be
    // written again on each frame.
    if (!follow->isBroken()) follow->sprite = sLevi_seg_atk;

    if (delay > 0) {
        // An empty laser means the bolt has not struck yet. One that was set but no longer points
        // to a live beam means the strike is over, and the bolt goes too.
        --delay;
    } else if (laser.empty()) {
        strike(*this);
    } else if (!laser) {
        destroy(*this);
    }
}

}  // namespace qp
