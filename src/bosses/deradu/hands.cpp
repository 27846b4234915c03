// The hands of Deradu's last form, and the four attacks that she makes with them: the sweep along the floor line, the
// smash through a platform, the punch at where Pyxa stood, and her shots.
#include "art/bosses/deradu/final.h"
#include "bosses/deradu/deradu.h"
#include "bosses/deradu/final.h"
#include "bosses/kit.h"
#include "core/camera/camera.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "enemies/attacks/bullet.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/telegraph.h"
#include "enemies/moves.h"
#include "enemies/step.h"
#include "player/player.h"
#include "sound/bosses/deradu_final.h"
#include "sound/common.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

constexpr Real parryArmor = 60;

// Where a hand rests beside her, k times as far out as usual.
Real restX(const oDeraduFinal& self, const oDeraduFinal_Hand& h, Real k = 1) {
    return self.x + oDeraduFinal::handOffX * k * h.facingDir * self.size;
}
Real restY(const oDeraduFinal& self) { return self.y + oDeraduFinal::handOffY * self.size; }

// The turn is only a target: step moves rotation a fifth of the way to it per frame, so a turn
// from 0 to 90 stands at 18 after one frame and 32.4 after two.
void pose(oDeraduFinal_Hand& h, Sprite sprite, Real angTo) {
    h.sprite = sprite;
    h.angTo = angTo;
}

// Ends whatever the hand was doing and lets step carry it back to its rest place. Size comes back
// from hers through the follow branch, but depth does not, so an attack that changed it has to
// restore it.
void putHandAway(oDeraduFinal_Hand& h) {
    h.angTo = 0;
    h.active = false;
    h.offscreenOverride = false;
    h.sprite = sDeraduFinal_hand;
    h.handFollow = true;
    h.addlX = h.addlY = 0;
}

// handFollow has to go off with the new target, since the follow branch of step writes the hand's
// own position into xTo and yTo and the aim would be lost.
void aimHand(oDeraduFinal_Hand& h, Real x, Real y) {
    h.handFollow = false;
    h.xTo = x;
    h.yTo = y;
}

// The hand on the side of this x: the right one from her middle on.
bool rightSide(const oDeraduFinal& self, Real x) { return x >= self.arenaMidX; }

// Starts a blow that moves by a push. The target is set to where the hand is, so that the glide in
// step adds nothing and addlX and addlY do the moving. The parry zone is made with the current
// sprite, so the pose must come first.
void strikeWith(oDeraduFinal_Hand& h, Real addlX, Real addlY) {
    CreateEnemyParryZone(h, h.sprite, true, parryArmor);
    h.active = true;
    h.xTo = h.x;
    h.yTo = h.y;
    h.addlX = addlX;
    h.addlY = addlY;
}

void shoot(const oDeraduFinal& self, Real angle) {
    constexpr Real speed = 15, size = 2;
    restartSound(snAEGShot);
    ShootBullet_NoCollide(self, self.x, self.y, sDeraduFinalShot, angle, speed, size);
}

void handsOut(oDeraduFinal& self, Sprite sprite, Real angTo, Real k) {
    self.forEachHand([&](oDeraduFinal_Hand& h) {
        h.handFollow = false;
        pose(h, sprite, angTo * h.facingDir);
        h.xTo = self.x + oDeraduFinal::handOffX * k * h.facingDir;
    });
}

void handsFollowHer(oDeraduFinal& self, Real k) {
    self.forEachHand([&](oDeraduFinal_Hand& h) { h.xTo = self.x + oDeraduFinal::handOffX * k * h.facingDir; });
}

void handsHome(oDeraduFinal& self) {
    self.forEachHand([](oDeraduFinal_Hand& h) {
        h.handFollow = true;
        h.angTo = 0;
        h.sprite = sDeraduFinal_hand;
    });
}

}  // namespace

// --- The hand ---

oDeraduFinal_Hand::oDeraduFinal_Hand() { sprite = sDeraduFinal_hand; }

void oDeraduFinal_Hand::create() {
    class_hazard::create();
    if (!deraduFinal()) return destroy(*this);
    setHealth(*this, 9'999'999'999'999);
    damage = attackDamage = 0;
    ultimateIntangible = intangible = true;
    damageTaken = 0.1;
    offscreenOverride = false;
    facingDir = 1;
    deactiveOverride = true;
    counterable = false;
    hazardImmune = true;
    setWeight(*this, 0);
    ignoreCollision = true;
    xTo = x;
    yTo = y;
    deadInst = kind<oDeraduFinal_HandKO>;
    ignoreBreakFX = true;
    // A parry weighs the blow's break against the zone's armour, which a closed meter would let none of through; with
    // no resistance to fill it, the meter itself never breaks.
    breakExposed = breakForceExposed = true;
    baseResist = breakResist = 0;
}

// Moves the hand, either at her side or on its own, and then turns active into what it can do to
// Pyxa. The attack scripts write the pose, target, push and active, and this applies them.
// Movement comes first so that the parry zone is carried to the new place, and the inactive part
// comes last so that a parry disarms the hand on the same frame.
void oDeraduFinal_Hand::step() {
    constexpr Real ultimateTuck = 0.67, turning = 0.2;
    if (gameIsPaused() || enemyFreezeCheck(*this)) return;
    oDeraduFinal* boss = deraduFinal();
    if (!boss) return destroy(*this);
    if (!visOverride) visible = boss->visible;
    setHealth(*this, 99'999'999);
    if (state == ENEMY_STATE_DEAD) {
        EnemyState_Dead(*this, 15 * facingDir, 5);
        return;
    }

    if (ultimateFollow || handFollow) {
        offscreenOverride = false;
        addlX = addlY = 0;
        const Real k = ultimateFollow ? ultimateTuck : 1;
        const Real toX = restX(*boss, *this, k), toY = restY(*boss);
        if (ultimateFollow) {
            sprite = sDeraduFinal_hand_fistULT;
            angTo = -45 * facingDir;
            instant = true;
        }
        if (instant) {
            x = toX;
            y = toY;
        } else {
            EnemyGotoPosition(*this, toX, toY, {7, 5, 10});
        }
        xTo = x;
        yTo = y;
        size = boss->size;
    } else {
        EnemyGotoPosition(*this, xTo, yTo, {7, 2, 10});
        x += addlX;
        y += addlY;
        // A push ends once the hand is off screen. The sweep begins outside the wall, so it sets
        // offscreenOverride, or its push would be cancelled before the hand came in.
        if (!offscreenOverride && !objectOnscreen(*this)) addlX = addlY = 0;
    }
    rotation = lerp_angle(rotation, angTo, turning);

    if (active) {
        if (parryZone) {
            parryZone->x = x;
            parryZone->y = y;
        }
        intangible = false;
        damage = attackDamage = 1;
        counterable = true;
        // The exchange reads the parry and clears it, so one parry is answered once. With active
        // off, the block below disarms the hand, and the sweep and smash scripts find it inactive
        // and take their parried branch.
        if (std::exchange(parriedThisFrame, false)) {
            clearEnemyHitboxes(*this);
            active = false;
        }
        const bool away = distanceBetween(x, y, xTo, yTo) > 1 || addlX != 0 || addlY != 0;
        if (active && away) leaveAfterimage(*this, tints::yellow, 10);
    }
    if (!active) {
        intangible = true;
        damage = attackDamage = 0;
        counterable = false;
        if (hitbox || parryZone) clearEnemyHitboxes(*this);
    }
    mask = sprite;
    scaleX = facingDir * size;
    scaleY = size;
}

void oDeraduFinal_Hand::draw() {
    // The shake is for the drawing alone: x and y are put back when the scope ends, so step goes
    // on from the true place. shakeFrames runs down here, by one for each draw.
    ScopedValue offX(x, x), offY(y, y);
    if (shakeFrames > 0) {
        --shakeFrames;
        x += randomInt(-5, 5);
        y += randomInt(-5, 5);
    }
    guiDraw = false;
    hitstopFreeze(*this);
    drawSelf(*this);
}

// Never over the darkness of Pyxa's time stop.
void oDeraduFinal_Hand::drawScreen() { guiDraw = false; }

REGISTER_KIND(oDeraduFinal_Hand);

void oDeraduFinal_HandKO::create() {
    enemy_dead::create();
    bounces = 0;
    collides = false;
    deactiveOverride = true;
    scaleFactor = 1;
}

void oDeraduFinal_HandKO::step() {
    if (playIsHalted()) return;
    enemy_dead::step();
}

REGISTER_KIND(oDeraduFinal_HandKO);

// --- The sweep ---

// One hand goes out past the wall on Pyxa's side, and then sweeps the floor line to the far side, setting charges.
void FRAF_ATK_Swing(oDeraduFinal& self) {
    // The hand goes out on frame 0. The band is shown on 21 for 30 frames, so it ends on 51 as the
    // sweep starts. The hands are put away on 141, which leaves them 24 frames to get home before
    // the attack ends on 165.
    constexpr int warn = 21, sweep = 51, putAway = 141, end = 165, chargeEvery = 3;
    constexpr Real outside = 256, lift = 64, reach = 192, push = 21, bandFrom = 96, band = 1600;
    const Real t = self.elapsedATKFrames;
    oDeraduFinal_Hand* chosen = self.hand(rightSide(self, self.playerX));
    oDeraduFinal_Hand* other = self.hand(!rightSide(self, self.playerX));
    if (t == 0) {
        clearEnemyHitboxes(self);
        // The hand is kept for the whole sweep, whichever side she has gone to since.
        self.config = rightSide(self, self.playerX);
    }
    chosen = self.hand(self.config == 1);
    other = self.hand(self.config != 1);

    if (t == 0 && chosen) {
        pose(*chosen, sDeraduFinal_hand_sideATK, 0);
        aimHand(*chosen, self.config == 1 ? self.arenaRight + outside : self.arenaLeft - outside,
                self.arenaGroundY - lift);
    }
    if (t == 0 && other) pose(*other, sDeraduFinal_hand_fist, -90);
    if (t == warn) {
        CreateDangerRect(self, self.arenaLeft - bandFrom, self.arenaGroundY - 32, band,
                         info(sDeraduFinal_hand_sideATK).height, 0, 30);
    }
    if (chosen && t == sweep) {
        playSound(snDeraduFinalSwing);
        strikeWith(*chosen, push * -chosen->facingDir, 0);
        chosen->offscreenOverride = true;
    }
    if (chosen && during(t, sweep, putAway - 1)) {
        // The hand was sent 256 outside the wall; the clamp brings it in to 192, and later holds
        // it 192 past the far wall however long the push runs. At 21 a frame, the 90 frames of the
        // sweep cover at most 1890.
        chosen->x = clamp(chosen->x, self.arenaLeft - reach, self.arenaRight + reach);
        if (chosen->active) {
            chosen->addlX = push * -chosen->facingDir;
            chosen->xTo = chosen->x;
            chosen->yTo = chosen->y;
            // Due on frames 52, 55, 58 and so on. A charge that falls due while the hand is off
            // screen is skipped, not put off.
            const bool chargeDue = t > sweep && (toInt(t) - sweep - 1) % chargeEvery == 0;
            if (chargeDue && objectOnscreen(*chosen)) spawn<oDeraduExplosion>(chosen->x, chosen->y, chosen->depth);
        } else if (chosen->sprite != sDeraduFinal_hand_side) {
            // Parried: the hand stops where it was hit. The change of sprite makes this run once,
            // and handFollow stays off, so the hand hangs there until both are put away on frame
            // 141.
            chosen->shakeFrames = 5;
            chosen->addlX = chosen->addlY = 0;
            chosen->xTo = chosen->x;
            chosen->yTo = chosen->y;
            chosen->sprite = sDeraduFinal_hand_side;
        }
    }
    if (t == putAway) self.forEachHand(putHandAway);
    if (t >= end) endAttack(self);
}

// --- The smash ---

namespace {

// The column that the smash comes down in: the standing platform nearest Pyxa, kept to the hand's half.
int smashColumn(const oDeraduFinal& self, bool right) {
    // best is -1 until a standing platform is found, and an equal gap doesn't replace it, so a tie
    // goes to the lower column. The last line then forces the half: with Pyxa nearest column 3 the
    // left fist still takes 1, and with no platform standing the left fist takes 0 and the right
    // one 2.
    int best = -1;
    Real bestGap = 0;
    for (int column = 0; column < oDeraduFinal::platformCount; ++column) {
        const Real columnX = self.platformX(column);
        bool standing = false;
        for (const oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
            standing |= plat.x == columnX && plat.solid && plat.y == self.arenaGroundY + 32;
        }
        const Real gap = abs(columnX - self.playerX);
        if (standing && (best < 0 || gap < bestGap)) {
            best = column;
            bestGap = gap;
        }
    }
    best = max(best, 0);
    return right ? max(2, best) : min(1, best);
}

void smashPlatforms(const oDeraduFinal_Hand& fist) {
    constexpr Real near = 32;
    if (!touching<oDeraduFinalPlat>(fist)) return;
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
        if (!plat.active || abs(plat.x - fist.x) > near) continue;
        screenShake(30, 30);
        restartSound(snAEGThunder);
        plat.knockOut();
    }
}

void shockWave(const oDeraduFinal& self, const oDeraduFinal_Hand& fist, int wave) {
    constexpr int rows = 5;
    constexpr Real rowGap = 160, above = 64;
    const int depth = player().depth + 10;
    for (int side : {-1, 1}) {
        // Wave 1 stands one platformOffset to either side of the fist, wave 2 two, and so on. A
        // column at or past a wall is dropped, so a late wave may show on one side alone. The
        // charges sit 64, 224, 384, 544 and 704 above the floor line.
        const Real columnX = fist.x + oDeraduFinal::platformOffset * wave * side;
        if (side < 0 ? columnX <= self.arenaLeft : columnX >= self.arenaRight) continue;
        for (int i = 0; i < rows; ++i) spawn<oDeraduExplosion>(columnX, self.arenaGroundY - above - rowGap * i, depth);
    }
}

}  // namespace

// One fist rises over her, picks a platform on its side, and comes down through it with waves of charges either side.
void FRAF_ATK_Smash(oDeraduFinal& self) {
    // The warning comes on 21 and lasts 27 frames, up to the fall on 48. The column is chosen anew
    // until 37 and then stands, which leaves Pyxa ten frames, 38 to 47, to get clear. The waves
    // are 24 frames apart, and stop has to come after the last of them.
    constexpr int warn = 21, aimUntil = 37, windUp = 38, fall = 48, stop = 144, end = 159;
    constexpr std::array waves{69, 93, 117, 141};
    constexpr Real overTop = 80, band = 1080, push = 30, belowFloor = 320, lift = 64;
    const Real t = self.elapsedATKFrames;
    if (t == 0) {
        clearEnemyHitboxes(self);
        self.config = rightSide(self, self.playerX);
        self.ammo = 0;  // the shock waves that her fists have sent
    }
    oDeraduFinal_Hand* fist = self.hand(self.config == 1);
    oDeraduFinal_Hand* other = self.hand(self.config != 1);
    if (t == 0 && fist) {
        pose(*fist, sDeraduFinal_hand_fistATK, 0);
        aimHand(*fist, self.x + oDeraduFinal::handOffX * fist->facingDir, self.arenaTopY - overTop);
    }
    if (t == 0 && other) pose(*other, sDeraduFinal_hand_fist, 0);
    if (fist) {
        if (t == warn) {
            CreateDangerRectFollow(self, fist->x, fist->y, band, info(fist->sprite).width, 270, 27, *fist, *fist);
        }
        if (during(t, warn, aimUntil)) {
            fist->shakeFrames = 5;
            fist->xTo = self.platformX(smashColumn(self, self.config == 1));
        }
        if (t == windUp) fist->yTo -= lift;
        if (t == fall) {
            strikeWith(*fist, 0, push);
            fist->x = fist->xTo;
            // The target lies under the floor, so the fist goes on down through the platform. Once
            // it is off screen, step drops the push and the glide holds it at the target. It stays
            // active there, because the waves are sent only while it is.
            fist->yTo = self.arenaGroundY + belowFloor;
        }
        if (during(t, fall + 1, stop - 1)) {
            if (fist->active) {
                fist->yTo = self.arenaGroundY + belowFloor;
                smashPlatforms(*fist);
            } else if (fist->sprite != sDeraduFinal_hand_fist) {
                fist->shakeFrames = 5;
                fist->addlX = fist->addlY = 0;
                fist->xTo = fist->x;
                fist->yTo = fist->y;
                fist->sprite = sDeraduFinal_hand_fist;
            }
        }
        for (std::size_t n = 0; n < waves.size(); ++n) {
            if (t == waves[n] && fist->active) {
                self.ammo = n + 1;
                shockWave(self, *fist, n + 1);
            }
        }
        if (t == stop) {
            fist->addlX = fist->addlY = 0;
            fist->active = false;
            fist->sprite = sDeraduFinal_hand_fist;
        }
    }
    if (t >= end) {
        self.forEachHand(putHandAway);
        self.ammo = 0;
        endAttack(self);
    }
}

// --- The punch ---

namespace {

void punchPlatforms(const oDeraduFinal_Hand& fist) {
    constexpr Real debrisStep = 4, debrisFall = 8, larger = 1.1;
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
        if (!plat.active || !overlaps(fist, plat)) continue;
        plat.knockOut(alongX(debrisStep, directionBetween(fist.x, fist.y, plat.x, plat.y)), debrisFall, -10, larger);
    }
}

// The fist strikes where the reticle locked, large and behind Pyxa, and shakes there.
void landOnTheLock(const oDeraduFinal& self, oDeraduFinal_Hand& fist) {
    // The 48 frames of shaking fill the time from the landing on 135 to the recall on 183. Place
    // and target are set together, so the fist is there without a glide and leaves no afterimages.
    fist.shakeFrames = 48;
    fist.angTo = 45 * fist.facingDir;
    fist.x = fist.xTo = self.xTarg;
    fist.y = fist.yTo = self.yTarg;
    fist.active = true;
    fist.size = 1.5;
    fist.depth = player().depth + 10;
}

// It lets go and heads back to her side, in front of her.
void recallFist(const oDeraduFinal& self, oDeraduFinal_Hand& fist, Real tuck) {
    fist.depth = self.depth - 10;
    fist.sprite = sDeraduFinal_hand_fist;
    // The first of the shrinking steps; the script goes on by 0.9 a frame until the fist is down
    // to her size. From 1.5 to 0.65 takes eight steps, 1.35, 1.215 and so on, the last on frame
    // 190.
    fist.size *= 0.9;
    fist.xTo = restX(self, fist, tuck);
    fist.yTo = restY(self);
    fist.angTo = -90 * fist.facingDir;
    fist.active = false;
    clearEnemyHitboxes(fist);
}

// She is back home at full size, and both hands are put away.
void endPunch(oDeraduFinal& self) {
    // Everything is set outright, so the end doesn't depend on the glide having arrived.
    // putHandAway touches neither size nor depth, and the punch changed both, so they are restored
    // here.
    self.ultimateIntangible = false;
    self.size = 1;
    self.x = self.xStart;
    self.y = self.yStart;
    self.iFrames = 0;
    self.forEachHand([&](oDeraduFinal_Hand& h) {
        h.size = 1;
        h.depth = self.depth - 10;
        putHandAway(h);
    });
    endAttack(self);
}

}  // namespace

// A reticle follows Pyxa and locks where she stands; she shrinks away to one side, and her fist lands on the lock.
void FRAF_ATK_Punch(oDeraduFinal& self) {
    // The first reticle follows from 15, and the place is fixed on 80. The second one's 55 frames
    // end on 135, when the fist lands. She is intangible from 90 to the end, 183 frames, and has
    // 60 frames from 213 on to glide home.
    constexpr int mark = 15, lock = 80, withdraw = 90, raise = 125, land = 135, recall = 183, shrinkUntil = 212,
                  home = 213, end = 273;
    constexpr Real tuck = 0.85, away = 320, small = 0.65;
    const Real t = self.elapsedATKFrames;
    if (t == 0) handsOut(self, sDeraduFinal_hand_fist, -90, tuck);
    if (t == mark) {
        self.targ = CreateDangerTarget(self, self.playerX, self.playerY, sDeraduFinalReticle, 66, player(), 2.5);
    }
    if (t == lock) {
        playSound(snBASMissileLock);
        self.xTarg = self.playerX;
        self.yTarg = self.playerY;
        destroy(self.targ);
        self.targ = CreateDangerTarget(self, self.xTarg, self.yTarg, sDeraduFinalReticle, 55, {}, 5);
    }
    // Before the lock, xTarg is not yet this punch's place, so fist stays null until frame 90 and
    // the side goes unused. After it xTarg stands still, and the same hand is found on each frame.
    const bool right = rightSide(self, self.xTarg);
    oDeraduFinal_Hand* fist = t >= withdraw ? self.hand(right) : nullptr;
    if (t == withdraw) {
        self.ultimateIntangible = true;
        self.sizeTo = small;
        playSound(snWoosh);
        becomeIntangible(self, end - withdraw);
        if (fist) pose(*fist, sDeraduFinal_hand_fistATK, 90 * fist->facingDir);
        if (oDeraduFinal_Hand* other = self.hand(!right)) other->sprite = sDeraduFinal_hand_fist;
    }
    if (during(t, withdraw, land - 1)) {
        // She goes to the inner side of the lock: left of it when it is in the right half, right
        // of it otherwise. In an arena from 0 to 1600, a lock at 1000 sends her to 680. The clamp
        // keeps her 160 inside either wall.
        const Real side = right ? self.xTarg - away : self.xTarg + away;
        const Real toX = clamp(side, self.arenaLeft + away / 2, self.arenaRight - away / 2);
        EnemyGotoPosition(self, toX, self.arenaMidY + 32, {10, 4, 6});
        self.forEachHand([&](oDeraduFinal_Hand& h) {
            h.size = self.size;
            h.xTo = restX(self, h, tuck);
            h.yTo = restY(self);
        });
    }
    if (t == raise) {
        self.size = small;
        if (fist) {
            fist->size *= 0.9;
            fist->xTo = restX(self, *fist, tuck);
            fist->yTo = restY(self);
            fist->angTo = 45 * fist->facingDir;
        }
    }
    if (t == land) {
        restartSound(snAEGThunder);
        screenShake(30, 30);
        screenFlash();
        createEffectImpactBeams(self, self.xTarg, self.yTarg, 10, 0, 360);
        if (fist) landOnTheLock(self, *fist);
    }
    if (fist && during(t, land, recall - 1) && fist->active) punchPlatforms(*fist);
    if (fist && t == recall) recallFist(self, *fist, tuck);
    if (fist && during(t, recall + 1, shrinkUntil)) {
        fist->size = max(fist->size * 0.9, self.size);
        fist->xTo = restX(self, *fist, tuck);
        fist->yTo = restY(self);
    }
    if (t >= home && t < end) {
        self.sizeTo = 1;
        EnemyGotoPosition(self, self.xStart, self.yStart, {15, 2, 4});
        self.forEachHand([&](oDeraduFinal_Hand& h) {
            h.active = false;
            h.size = self.size;
            h.xTo = restX(self, h, tuck);
            h.yTo = restY(self);
        });
    }
    if (t >= end) endPunch(self);
}

// --- The shots ---

void FRAF_ATK_Shots(oDeraduFinal& self) {
    if (self.elapsedATKFrames == 0) clearEnemyHitboxes(self);
    // config is read on each frame, so it must be set before the attack starts and left alone
    // while it runs.
    self.config == 1 ? FRAF_ATK_Shots_2(self) : FRAF_ATK_Shots_1(self);
}

namespace {

Real pickXTo(const oDeraduFinal& self) { return self.arenaMidX + choose<Real>({-320, 0, 320}); }

// The two ends of a sweep, from just below her to either side of the floor.
std::pair<Real, Real> sweepEnds(const oDeraduFinal& self) {
    // Both ends are measured from her own x, which cancels out: moving her sideways leaves the
    // angles as they were, and her height over the floor sets how wide the fan is.
    constexpr Real below = 56, aside = 640, overFloor = 128;
    const Real fromY = self.y + below, toY = self.arenaGroundY - overFloor;
    return {directionBetween(self.x, fromY, self.x - aside, toY), directionBetween(self.x, fromY, self.x + aside, toY)};
}

// Sweeps of bullets, turning from one end to the other and back; `reposition` moves her first and between passes.
void sweepShots(oDeraduFinal& self, bool reposition, Real extraPasses) {
    constexpr int moveUntil = 30, fireUntil = 89, fireEvery = 3, again = 90, restart = 15, end = 105;
    constexpr Real tuck = 0.65;
    const Real t = self.elapsedATKFrames;
    const auto [ang1, ang2] = sweepEnds(self);
    // A sixtieth of the fan per frame, for the 60 frames from 30 to 89. A bullet goes on every
    // third frame, 30, 33 and on to 87, so neighbours lie a twentieth of the fan apart.
    const Real rate = abs(ang2 - ang1) / 60;
    if (t == 0) {
        if (reposition) self.xTo = pickXTo(self);
        self.ammo = extraPasses;  // the passes still to come after this one
        // The way it turns: toward the second end, or, with Pyxa right of the middle, from it to the first.
        self.angTo = self.playerX > self.arenaMidX ? -1 : 1;
        self.startAngle = self.angTo > 0 ? ang1 : ang2;
        playSound(snAEGShotPrep);
        handsOut(self, sDeraduFinal_hand_fist, -90, tuck);
    }
    self.endAngle = self.angTo > 0 ? ang2 : ang1;
    if (t <= moveUntil) {
        if (reposition) EnemyGotoPosition(self, self.xTo, self.y, {10, 5, 10});
        handsFollowHer(self, tuck);
    }
    if (during(t, moveUntil, fireUntil) && (toInt(t) - moveUntil) % fireEvery == 0) shoot(self, self.startAngle);
    if (t >= moveUntil) self.startAngle += rate * sign(ang2 - ang1) * self.angTo;
    if (t == again && self.ammo > 0) {
        if (reposition) self.xTo = pickXTo(self);
        --self.ammo;
        // One short of restart, so that the next frame counts as 15 and she has 15 frames to reach
        // a new place before she fires on 30. Frame 0 isn't run again, so ammo isn't refilled, and
        // startAngle is kept: the pass back begins about where this one ended.
        self.elapsedATKFrames = restart - 1;
        self.angTo = -self.angTo;
        return;
    }
    if (t >= end) {
        handsHome(self);
        endAttack(self);
    }
}

}  // namespace

// Two passes of twenty bullets, three from half health on, each from a new place.
void FRAF_ATK_Shots_1(oDeraduFinal& self) { sweepShots(self, true, self.HP <= self.maxHP / 2 ? 2 : 1); }

// The same two passes where she stands.
void FRAF_ATK_Shots_3(oDeraduFinal& self) { sweepShots(self, false, 1); }

// A spiral of bullets from a new place, twice as thick from half health on.
void FRAF_ATK_Shots_2(oDeraduFinal& self) {
    constexpr int moveUntil = 30, fireUntil = 179, end = 195;
    constexpr Real tuck = 0.65, turn = 8;
    const Real t = self.elapsedATKFrames;
    // Read on each frame, so crossing half health in the middle of the attack thickens the spiral
    // at once. The angle turns by 8 a frame in both cases, which puts the bullets 16 apart above
    // half health and 8 apart from there down.
    const int every = self.HP <= self.maxHP / 2 ? 1 : 2;
    if (t == 0) {
        self.xTo = pickXTo(self);
        self.startAngle = 270;
        self.angTo = choose<Real>({-1, 1});
        playSound(snAEGShotPrep);
        handsOut(self, sDeraduFinal_hand_side, 0, tuck);
    }
    if (t <= moveUntil) {
        EnemyGotoPosition(self, self.xTo, self.y, {10, 5, 10});
        handsFollowHer(self, tuck);
    }
    if (during(t, moveUntil, fireUntil) && (toInt(t) - moveUntil) % every == 0) shoot(self, self.startAngle);
    if (t >= moveUntil) self.startAngle += turn * self.angTo;
    if (t >= end) {
        handsHome(self);
        endAttack(self);
    }
}

}  // namespace qp
