// The four platforms of Deradu's last stand, and her endless charge: every platform falls away, and Pyxa falls down a
// shaft that sends her back to its top while Deradu, a meteor, charges at her again and again.
#include "art/bosses/deradu/final.h"
#include "art/dialogue/cutins.h"
#include "bosses/deradu/final.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "core/game_system.h"
#include "dialogue/cutins/ultimate.h"
#include "enemies/attacks/explosion.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/laser.h"
#include "enemies/step.h"
#include "player/input.h"
#include "player/player.h"
#include "sound/bosses/deradu_final.h"
#include "sound/common.h"
#include "sound/roster/street.h"
#include "stage/pits.h"

namespace qp {
namespace {

// Takes the arena from four platforms to an endless fall. FRAF_ATK_Ultimate runs on
// elapsedATKFrames: she rises, comes down, announces herself and calls dropEverything, which
// knocks the platforms out and removes the kill zones. Later it arms the trigger at the shaft's
// bottom, and Pyxa's touch of it marks the platforms as taken and switches on the shaft and its
// walls. At step 330 control passes to FRAF_ATK_UltimateLoop, which winds the same counter back
// after each charge. The order matters, since the trigger does nothing while it touches a kill
// zone.
constexpr Real ultimateHP = 0.15;
// Keeps the platforms down until the shaft can take them: they drop at step 150 and the loop
// starts at 330, so about 1470 of these steps are still left by then.
constexpr Real ultimateCooldown = 1650;

}  // namespace

// --- The platforms ---

oDeraduFinalPlat::oDeraduFinalPlat() {
    sprite = sDeraduFinal_platform;
    deactiveOverride = true;
}

// Changes flags and timer but leaves `solid` and the sprite to the next step(), so for a moment a
// platform can be inactive and still solid.
void oDeraduFinalPlat::knockOut(Real debrisX, Real debrisY, int depthShift, Real scaleFactor) {
    active = false;
    cooldown = maxCooldown;
    oDeraduFinalPlatKO& debris = spawn<oDeraduFinalPlatKO>(x, y, depth + depthShift);
    debris.sprite = sDeraduFinal_platform;
    debris.velX = debrisX;
    debris.velY = debrisY;
    debris.scaleFactor = scaleFactor;
}

void oDeraduFinalPlat::step() {
    constexpr Real starAbove = 64, pulse = 0.05;
    if (playIsHalted()) return;
    // Tested before the timer, so that a platform taken by the freefall cannot count down and
    // stand up again.
    if (ultActive) {
        solid = false;
        visible = false;
        return;
    }
    if (active) {
        animSpeed = 1;
        visible = true;
        sprite = sDeraduFinal_platform;
        if (oPlayer* pyxa = first<oPlayer>()) {
            // Lifts Pyxa out pixel by pixel before the platform turns solid, or she would be stuck
            // inside it when it comes back under her. The limit of 256 ends the loop if she cannot
            // be freed.
            for (int push = 0; overlaps(*this, *pyxa) && push < 256; ++push) --pyxa->y;
        }
        solid = true;
        cooldown = maxCooldown;
        return;
    }
    sprite = sDeraduFinal_platformLines;
    // The outline speeds up as the return nears: 0.25 with 330 steps left, 1.125 with 165 left,
    // and close to 2 at the end.
    animSpeed = 0.25 + 1.75 * (1 - cooldown / maxCooldown);
    solid = false;
    // From 330, the first 329 steps return here and the 330th stands the platform up. It becomes
    // solid one step later, in the active branch, after Pyxa has been pushed clear.
    if (--cooldown > 0) return;
    cooldown = maxCooldown;
    active = true;
    sprite = sDeraduFinal_platform;
    const Real top = box().top;
    createStarNode(*this, x, top - starAbove, top);
    playSound(snDashRestore);
    createEffectPulse(x, y, depth - 1, sprite).scaleFactor = pulse;
}

void oDeraduFinalPlat::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

REGISTER_KIND(oDeraduFinalPlat);

oDeraduFinalPlat* nearestPlatform(Real x) {
    oDeraduFinalPlat* best = nullptr;
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
        if (!best || abs(plat.x - x) < abs(best->x - x)) best = &plat;
    }
    return best;
}

oDeraduFinalPlat* nearestStandingPlatform(Real x) {
    oDeraduFinalPlat* best = nullptr;
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
        // Both flags are needed: a platform just knocked out may still be solid, and one just
        // restored is active before it is solid.
        if (!plat.active || !plat.solid || plat.ultActive) continue;
        if (!best || abs(plat.x - x) < abs(best->x - x)) best = &plat;
    }
    return best;
}

void oDeraduFinalPlatKO::create() {
    enemy_dead::create();
    bounces = 0;
    collides = false;
    deactiveOverride = true;
    scaleFactor = 1;
}

void oDeraduFinalPlatKO::step() {
    if (playIsHalted()) return;
    enemy_dead::step();
    // The base step may have destroyed the debris, hence the test. The factor compounds with each
    // moving step: 0.98 would leave about 55 % of the size after 30 steps.
    if (exists() && (velX != 0 || velY != 0)) {
        scaleX *= scaleFactor;
        scaleY *= scaleFactor;
    }
}

REGISTER_KIND(oDeraduFinalPlatKO);

// --- The shaft ---

void oDeraduFreefallTrigger::step() {
    constexpr Real overTop = 160, windPause = 30;
    if (gameIsPaused() || !active || touching<oKillZone>(*this)) return;
    oPlayer* pyxa = first<oPlayer>();
    oDeraduFinal* boss = deraduFinal();
    if (!pyxa || !overlaps(*this, *pyxa)) return;
    if (boss) boss->visible = false;
    // These flags are set again at each pass through the bottom, which changes nothing after the
    // first.
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) plat.ultActive = true;
    for (oDeraduFreefall& zone : each<oDeraduFreefall>()) zone.active = true;
    for (oDeraduFreefallWall& wall : each<oDeraduFreefallWall>()) wall.active = true;
    // Only her height changes. She keeps her x and her speed, so the fall seems to go on without a
    // break.
    if (boss) pyxa->y = boss->arenaTopY - overTop;
    pyxa->windIgnoreFrames = windPause;
}

REGISTER_KIND(oDeraduFreefallTrigger);

oDeraduFreefall::oDeraduFreefall() {
    strengthX = strengthY = 0;
    freefall = true;
}

void oDeraduFreefall::step() {
    if (gameIsPaused() || !active) return;
    oForceRun::step();
}

REGISTER_KIND(oDeraduFreefall);

void oDeraduFreefallWall::step() {
    if (gameIsPaused() || !active) return;
    solid = true;
}

REGISTER_KIND(oDeraduFreefallWall);

// Without Deradu there is nothing to follow, so the box removes itself. It deals and takes no
// damage and is there to be countered.
void oDeraduFinal_Ultbox::create() {
    class_hazard::create();
    if (!deraduFinal()) return destroy(*this);
    damage = attackDamage = 0;
    intangible = counterable = ultimateIntangible = true;
    damageTaken = 0;
    facingDir = 1;
    deactiveOverride = hazardImmune = ignoreCollision = true;
    size = 1;
}

void oDeraduFinal_Ultbox::step() {
    if (gameIsPaused() || enemyFreezeCheck(*this)) return;
    const oDeraduFinal* boss = deraduFinal();
    if (!boss) return;
    visible = game().debugMode;
    damage = attackDamage = 0;
    intangible = ultimateIntangible = counterable = true;
    damageTaken = breakResist = 0;
    // Follows her place and size at each step, so the box may be spawned before impact() has moved
    // her.
    x = boss->x;
    y = boss->y;
    scaleX = scaleY = size = boss->size;
}

void oDeraduFinal_Ultbox::draw() { drawSelf(*this); }

REGISTER_KIND(oDeraduFinal_Ultbox);

// --- The endless charge ---

namespace {

void announceUltimate(const oDeraduFinal& self) {
    constexpr Real cropOffset = 345;
    createBossUltCutinFull(
        self, sDeraduFinal_head, {}, cropOffset,
        {"ENDLESS CHARGE", "METEOR EDGE", "This attack won't end...", "Until you finish this!", 100});
}

void dropEverything(oDeraduFinal& self) {
    constexpr Real startFalling = 2, noControl = 180;
    screenFlash();
    for (oDeraduFinalUltBG& bg : each<oDeraduFinalUltBG>()) bg.active = true;
    createEffectImpactBeams(self, self.x, self.y, 20, 0, 360);
    self.drawUlt = true;
    screenShake(20, 60, 90);
    playSound(snDeraduFinalRoar);
    self.forEachHand([](oDeraduFinal_Hand& h) { h.ultimateFollow = true; });
    fx_teleportLaser& beam = createTeleportLaser(self, self.x, self.arenaTopY - 480, sForteBeam);
    beam.depth = self.depth + 20;
    beam.scaleX = beam.startXScale = 3;
    beam.duration = 90;

    oPlayer& pyxa = player();
    // Ends whatever could hold Pyxa up, such as flight, an attack or a dash, before gravity is
    // restored. A fall already faster than 2 keeps its speed. The 180 steps without control last
    // from the drop at 150 to the loop at 330.
    pyxa.hyperFlight = false;
    PlayerAttackReset(pyxa);
    PlayerDashReset(pyxa);
    PlayerButtonReset(pyxa);
    pyxa.state = PLAYER_STATE_FREE;
    pyxa.noControlFrames = noControl;
    pyxa.gravTimer = 0;
    pyxa.grav = pyxa.baseGrav;
    pyxa.velY = max(pyxa.velY, startFalling);
    // The pit must stop killing before Pyxa falls into it, and the trigger at the bottom waits
    // while it touches a kill zone.
    destroyAll<oKillZone>();
    for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) {
        if (plat.active) plat.knockOut(0, 20, -10);
        // Must follow knockOut, which sets the ordinary 330. It also reaches platforms that were
        // already out and would otherwise return during the fall.
        plat.cooldown = ultimateCooldown;
    }
}

}  // namespace

// She rises out of view, comes down small in the middle, announces herself, and every platform falls.
void FRAF_ATK_Ultimate(oDeraduFinal& self) {
    constexpr int up = 60, down = 120, announce = 140, drop = 150, triggerFrom = 240, loop = 330;
    constexpr Real overTop = 640, held = 330;
    const Real t = self.elapsedATKFrames;
    self.hasUlted = true;
    if (t == 0) {
        game().checkpointPhase2 = true;
        // Sets her health outright, whatever it was: 48.75 when maxHP is 325.
        self.HP = ultimateHP * self.maxHP;
        clearEnemyHitboxes(self);
        self.forEachHand([](oDeraduFinal_Hand& h) {
            h.handFollow = h.instant = true;
            h.angTo = -45 * h.facingDir;
            h.sprite = sDeraduFinal_hand_side;
        });
        self.size = 1;
        self.sizeTo = 0.35;
        self.intangible = self.ultimateIntangible = true;
        self.iFrames = 9999;
        self.rotation = 0;
        darkenBackground(120, 0.4);
    }
    if (t < up) EnemyGotoPosition(self, self.arenaMidX, self.arenaTopY - overTop, {10, 5, 10});
    // The approach eases and may stop short, so she is put exactly above the middle and then comes
    // straight down.
    if (t == up) {
        self.x = self.arenaMidX;
        self.y = self.arenaTopY - overTop;
    }
    if (during(t, up, down - 1)) EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {20, 3, 6});
    if (t == announce) {
        announceUltimate(self);
        darkenBackground(190, 0.6);
    }
    if (t == drop) dropEverything(self);
    if (during(t, drop, loop)) {
        oPlayer& pyxa = player();
        pyxa.comboTimer = pyxa.maxComboTime;
        pyxa.velY = max(pyxa.velY, 0);
        pyxa.grav = pyxa.baseGrav;
        pyxa.gravTimer = 0;
        for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) atLeast(plat.cooldown, held);
    }
    if (during(t, triggerFrom, loop)) {
        for (oDeraduFreefallTrigger& trigger : each<oDeraduFreefallTrigger>()) trigger.active = true;
    }
    if (t == loop) {
        // A platform that is waiting to return does not touch `visible` in its step, so its
        // outline stays hidden from here on.
        for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) plat.visible = false;
        self.attackScript = FRAF_ATK_UltimateLoop;
        self.elapsedATKFrames = 0;
    }
}

namespace {

// Undoes what impact() and vanish() left behind: full size, a hidden body and the old position.
// She is out of reach again until the next strike.
void resetCycle(oDeraduFinal& self) {
    constexpr Real overTop = 640;
    self.visible = self.drawUlt = true;
    self.size = self.sizeTo = 0.35;
    self.intangible = self.ultimateIntangible = true;
    self.iFrames = 9999;
    self.x = self.arenaMidX;
    self.y = self.arenaTopY - overTop;
    self.forEachHand([](oDeraduFinal_Hand& h) { h.ultimateFollow = true; });
    self.rotation = 0;
}

void impact(oDeraduFinal& self) {
    spawn<oDeraduFinal_Ultbox>(self.x, self.y, self.depth);
    // The target was stored at the lock, 45 steps earlier, so Pyxa has that long to leave the
    // spot.
    self.x = self.xTarg;
    self.y = self.yTarg;
    self.intangible = self.ultimateIntangible = false;
    self.iFrames = 0;
    self.damageTaken = 2;
    self.drawCounterGem = true;
    screenFlash();
    self.size = 1;
    oExplosion& blast =
        createExplosion(self, self.x, self.y, sExplosion,
                        {.size = 3.5, .damagePlayer = true, .eDamage = 0, .boomSound = Sound{}, .breakDamage = 0});
    blast.counterable = true;
    blast.imgSpeed = 0.33;
    blast.animFrame = 0;
    blast.depth = self.depth - 10;
    blast.inactiveFrame = 4;
}

void vanish(oDeraduFinal& self) {
    destroyAll<oDeraduFinal_Ultbox>();
    self.drawCounterGem = false;
    // Closes the window that impact() opened. It ran from step 117 to 143, which makes the 27
    // steps.
    self.iFrames = 9'999'999;
    self.ultimateIntangible = self.intangible = true;
    clearEnemyHitboxes(self);
}

}  // namespace

// A cycle of 205 steps: down into the middle, after Pyxa, a lock, a charge that swells her to full size on the lock,
// and 27 steps in which she can be hurt, for double; then she swells on and vanishes, and comes again.
void FRAF_ATK_UltimateLoop(oDeraduFinal& self) {
    constexpr int enter = 26, chaseUntil = 71, lock = 72, homeUntil = 91, trailFrom = 3, trailUntil = 101, dash = 102,
                  strike = 117, close = 144, cycle = 204;
    constexpr Real small = 0.35, swell = 1.5;
    // Break and stun are wiped and the attack is put back at each step, so that a hit in the
    // window cannot knock her out of the cycle. A dead Deradu is left alone, so that her KO can
    // take over.
    self.breakPercent = self.stunTime = 0;
    if (self.state != ENEMY_STATE_DEAD) {
        self.state = ENEMY_STATE_ATTACK;
        self.attackScript = FRAF_ATK_UltimateLoop;
    }
    if (!any<oPlayer>()) return;
    const Real t = self.elapsedATKFrames;

    if (t == 0) resetCycle(self);
    if (t <= enter) {
        self.visible = true;
        EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, {10, 10, 15});
    }
    if (during(t, enter + 1, chaseUntil)) EnemyGotoPosition(self, self.playerX, self.playerY, {5, 5, 10});
    if (t == lock) {
        playSound(snHitWarning);
        createEffectImpactBeams(self, self.x, self.y, 20, 0, 360);
        self.xTarg = self.playerX;
        self.yTarg = self.playerY;
    }
    if (during(t, trailFrom, trailUntil)) {
        // She borrows the meteor's sprite and size just for the trail image; the old values return
        // at the end of this block.
        ScopedValue asMeteor(self.sprite, sDeraduFinal_ULT);
        ScopedValue sized(self.scaleX, self.size);
        ScopedValue sizedY(self.scaleY, self.size);
        createTrail(self, Shader::overlay(tints::yellow, 1), 20, 0, -20);
    }
    if (during(t, lock, homeUntil)) EnemyGotoPosition(self, self.xTarg, self.yTarg, {10, 2, 4});
    if (t == dash) playSound(snDeraduFinalDash);
    if (during(t, dash, strike - 1)) {
        // Fifteen steps, 102 to 116, each add 0.65 / 15, about 0.043, which takes her from 0.35 to
        // 1 in time for the strike.
        self.size = min(1, self.size + (1 - small) / 15);
        self.sizeTo = self.size;
    }
    if (t == strike) impact(self);
    if (t == close) vanish(self);
    if (t >= close) {
        self.sizeTo = swell;
        if (self.size >= swell) self.visible = false;
    }
    // The counter moves on after the script, so -1 gives 0 next, the step at which resetCycle()
    // runs.
    if (t >= cycle) self.elapsedATKFrames = -1;
}

// A build-up of nine seconds with her hands at her side, which nothing starts.
void FRAF_ATK_UltStarter(oDeraduFinal& self) {
    constexpr int buildUp = 540;
    self.forEachHand([](oDeraduFinal_Hand& h) { h.handFollow = true; });
    self.sizeTo = 0.5;
    if (self.elapsedATKFrames < buildUp) return;
    self.attackScript = FRAF_ATK_Ultimate;
    self.elapsedATKFrames = 0;
    // Called at once, so that its step 0, which sets everything up, runs before the counter moves
    // on.
    FRAF_ATK_Ultimate(self);
}

}  // namespace qp
