// The two walls of VAZADEROZ's shaft, their spikes, and what it fires and brings down.
#include "art/bosses/vazaderoz.h"
#include "art/fx/common.h"
#include "art/pyxa/moves.h"
#include "bosses/kit.h"
#include "bosses/vazaderoz/vazaderoz.h"
#include "combat/moves.h"
#include "core/camera/camera.h"
#include "enemies/tags.h"
#include "player/terrain.h"
#include "sound/common.h"

namespace qp {
namespace {

constexpr Real stripReach = 20;  // a strip's scale, which takes it to the end of the column

// Looked up afresh at each call and null when there is no drill, so callers test it first;
// gauntlet() then simply answers false.
const oDrillBoss* boss() { return first<oDrillBoss>(); }
bool gauntlet() { return boss() && boss()->gauntletSkin; }

// Each piece draws its own side, -1 or 1, so one burst scatters both ways.
void throwDebris(const Instance& self, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        const int side = choose({-1, 1});
        createEffectDebris(self.x, self.y, self.depth, sDrillROCK_debris, 1, {1, 10, static_cast<Real>(side), -20, -2});
    }
}

}  // namespace

// --- The wall ---

oDrillWall::oDrillWall() {
    sprite = sDrillWallOpening;
    deactiveOverride = true;
}

void oDrillWall::create() {
    class_active::create();
    animSpeed = 0;
    yTo = yOld = y;
    // The negative scale mirrors a strip upwards, so that one is kept as the top strip and the
    // other as the bottom. Both are marked bossSpikes at once, which keeps them from waking by
    // themselves before the wall's first step.
    for (const Real reach : {-stripReach, stripReach}) {
        auto& strip = spawn<oDrillWallHazard>(x, y, depth + 20);
        strip.scaleY = reach;
        strip.bossSpikes = true;
        (reach < 0 ? topSpikeWall : botSpikeWall) = strip;
    }
    backWall = spawn<oDrillWallBack>(x, y, depth + 20);
}

// Only sets the goal; step does the travelling. The slot must be a valid index of yPosList, as it
// is not checked. yOld keeps the starting point, because the speed is worked out from the whole
// distance and not from what is left of it.
void oDrillWall::moveTo(int slot, Real frames) {
    yOld = y;
    aimSpeed = frames;
    yPosIdx = slot;
    yTo = yPosList[slot];
}

void oDrillWall::step() {
    constexpr Real fastest = 32, nearing = 48, arrived = 4;
    if (gameIsPaused()) return;
    const oDrillBoss* drill = boss();
    phase2 = drill && drill->inPinch();

    // Contact refills the timer to 10, and it runs down only without contact, so a short break
    // between wall and drill does not start closing it.
    if (drill && touching<oDrillBoss>(*this)) {
        active = true;
        deactiveTimer = 10;
    } else if (countDown(deactiveTimer); deactiveTimer <= 0) {
        active = false;
    }
    // The frame is moved by hand, half a frame a step, since create set animSpeed to 0. The clamp
    // holds it fully open or fully shut, and a change of mind halfway simply turns it round.
    const Real last = frameCount() - 1;
    animFrame = clamp(animFrame + (active ? 0.5 : -0.5), 0, last);

    if (!inHitstop() && y != yTo) {
        // An even speed over the whole trip: 480 pixels in 30 frames is 16 a step, while 960 in 20
        // would be 48 and is held to 32, so such a trip takes longer than asked.
        Real move = sign(yTo - y) * min(fastest, abs(yTo - yOld) / max(1, aimSpeed));
        // Inside the last 48 pixels it covers a share of the remaining gap instead: with 30 frames
        // asked and 40 pixels left it moves 4. Such steps keep shrinking and would never quite
        // arrive, hence the snap to the goal from 4 pixels on.
        if (abs(yTo - y) < nearing) move = (yTo - y) / min(10, aimSpeed);
        y = abs(yTo - y) <= arrived ? yTo : y + move;
    }

    // Taken after the move, so that the strips sit on the wall's new edges in the same frame.
    const Box edges = box();
    for (class_hazard* strip : {topSpikeWall.get(), botSpikeWall.get()}) {
        if (!strip) continue;
        auto& spikes = *as<oDrillWallHazard>(strip);
        spikes.x = x;
        spikes.y = strip == topSpikeWall.get() ? edges.top : edges.bottom + 1;
        spikes.active = spikesActive;
        spikes.scaleX = scaleX;
        spikes.bossSpikes = true;
        spikes.phase2 = phase2;
    }
    if (backWall) {
        backWall->x = x;
        backWall->y = y;
        backWall->scaleX = scaleX;
    }
    sprite = gauntlet() ? sDrillWallOpening_O : phase2 ? sDrillWallOpening2 : sDrillWallOpening;
}

// The back wall is not destroyed here: its own step removes it once no oDrillWall is left.
void oDrillWall::cleanUp() {
    destroy(topSpikeWall);
    destroy(botSpikeWall);
}

REGISTER_KIND(oDrillWall);

// --- Its spikes ---

oDrillWallHazard::oDrillWallHazard() {
    sprite = sDrillWall;
    deactiveOverride = true;
}

void oDrillWallHazard::create() {
    class_hazard::create();
    intangible = true;
    counterable = false;
    attackDamage = 0;
    if (gauntlet()) sprite = sDrillWall_O;
}

// Wall strips get active, phase2 and their place from oDrillWall::step; the others wake by
// themselves. Damage is on only while the spikes are out.
void oDrillWallHazard::step() {
    constexpr Real reach = 800;
    constexpr int hurtsFrom = 3;
    if (gameIsPaused()) return;
    // Refilled every step, so hits never add up to a kill.
    HP = maxHP;
    // For strips without a wall: seen on screen, or within 800 pixels of her. Nothing in this step
    // clears active again, so once awake they stay out.
    if (!bossSpikes && !active) {
        const oPlayer* pyxa = first<oPlayer>();
        active = objectOnscreen(*this) || (pyxa && distanceBetween(*this, *pyxa) < reach);
    }
    const Sprite shown = gauntlet() ? sDrillWallActive_O : phase2 ? sDrillWallActive2 : sDrillWallActive;
    const Sprite idle = gauntlet() ? sDrillWall_O : phase2 ? sDrillWall2 : sDrillWall;
    // All three active sprites count, so a change of phase while the spikes are out does not start
    // their growth over.
    const bool showing = sprite == sDrillWallActive || sprite == sDrillWallActive2 || sprite == sDrillWallActive_O;

    if (active) {
        if (!showing) {
            sprite = shown;
            animFrame = 0;
            animSpeed = 1;
        }
        // Loops from frame 3 on, so the growing frames 0 to 2 play once and are also the harmless
        // ones.
        if (animation_end(*this)) animFrame = hurtsFrom;
        attackDamage = animFrame >= hurtsFrom ? 1 : 0;
        return;
    }
    attackDamage = 0;
    if (!showing) {
        sprite = idle;
        return;
    }
    // Drawn back by playing the same sprite in reverse at twice the speed. The idle sprite waits
    // for the first frame, so that the spikes don't vanish at full length.
    animSpeed = -2;
    if (animFrame <= 0.5) {
        sprite = idle;
        animFrame = 0;
        animSpeed = 1;
    }
}

REGISTER_KIND(oDrillWallHazard);

oDrillWallBack::oDrillWallBack() {
    sprite = sDrillWallOpeningBack;
    deactiveOverride = true;
}

void oDrillWallBack::step() {
    if (!any<oDrillWall>()) return destroy(*this);
    if (gauntlet()) sprite = sDrillWallOpeningBack_O;
}

REGISTER_KIND(oDrillWallBack);

// --- The beam ---

oDrillWallShot::oDrillWallShot() { sprite = sDrillWallShot; }

void oDrillWallShot::create() {
    class_hazard::create();
    intangible = true;
    counterable = false;
    attackDamage = damage = 0;
}

// While the delay runs, the animation loops over the frames before firstHurtFrame as a harmless
// warning. Afterwards it jumps to firstHurtFrame at the latest, plays out once and is gone.
void oDrillWallShot::step() {
    if (playIsHalted()) return;
    if (delay > 0) {
        attackDamage = damage = 0;
        counterable = false;
        --delay;
        if (animFrame >= firstHurtFrame) animFrame = 0;
        return;
    }
    atLeast(animFrame, firstHurtFrame);
    // Frames are fractional, so the last one counts in full: with lastHurtFrame at 6, 6.9 still
    // hurts and 7 does not.
    const bool hurts = animFrame < lastHurtFrame + 1;
    attackDamage = damage = hurts ? 1 : 0;
    counterable = hurts;
    if (animation_end(*this)) destroy(*this);
}

REGISTER_KIND(oDrillWallShot);

// --- The rock ---

oDrillROCK::oDrillROCK() { sprite = sDrillROCK; }

void oDrillROCK::create() {
    class_hazard::create();
    rotation = randomInt(0, 359);
    SetEnemySprites(*this, {.resting = sDrillROCK});
    ignoreBreakFX = true;
    damageTaken = 1;
    intangible = false;
    superArmor = 0;
    // The health hardly matters: step shatters the rock on the first hit, whatever that hit took
    // off.
    setHealth(*this, 2000);
    breakForceExposed = true;
    grav = 0;
    baseGrav = 0.75;
    weight = 0;
    attackDamage = damage = 1;
    attackKB = 10;
    counterable = true;
    breakResist = 4;
    ignoreCollision = true;
    velY = 9;
    velX = 0;
}

// With a reward, one break in five gives nothing, two give one node and two give a pair. The rock
// is destroyed last, since debris and nodes are placed by its position.
void oDrillROCK::shatter(bool reward) {
    playSound(snPunchDeep);
    throwDebris(*this, 5);
    // Mostly a node, and now and then a second.
    const int nodes = reward && Chance(0.8) ? 1 + Chance(0.5) : 0;
    for (int i = 0; i < nodes; ++i) {
        const Real across = randomInt(1, 10) * choose({-1, 1});
        spillNode(x, y, depth, across, across * choose({-1, 1})).grav = 1;
    }
    destroy(*this);
}

void oDrillROCK::step() {
    if (playIsHalted()) return;
    const oPlayer* pyxa = first<oPlayer>();
    // Touching her is not enough: she must be in her hit state or be using the orbital mirror.
    // Either way it counts as a rewarded break.
    const bool struckHer =
        pyxa && touching<oPlayer>(*this) &&
        (pyxa->state == PLAYER_STATE_HIT || pyxa->attackScript == Script<Player>(SPATK_OrbitalMirror));
    if (hitThisFrame || HP <= 0 || breakPercent >= 100 || struckHer) return shatter(true);
    hitThisFrame = false;

    // The speed is set anew from baseSpeed each step, so the value given in create lasts only
    // until the first one. The turn per step is half the speed in degrees.
    if (horz) {
        rotation += velX / 2;
        velX = baseSpeed;
        x += velX;
    } else {
        velY = baseSpeed;
        rotation += velY / 2;
        y += velY;
    }
    const bool blocked = std::ranges::any_of(allTouching<class_active>(*this), [](const class_active* other) {
        return other->enemyObst || dynamic_cast<const class_enemyObst*>(other);
    });
    // Running into terrain or an obstacle breaks it without nodes.
    if (CollisionCheck(*this, x, y) || blocked) shatter(false);
}

REGISTER_KIND(oDrillROCK);

// --- The landing after the fight ---

void trig_DrillBossEnd::step() {
    constexpr Real impactApart = 128, fastFall = 20;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !touching<oPlayer>(*this)) return;
    pyxa->hasControl = false;
    pyxa->noControlFrames = 5;
    // Still in the air, she is driven down at 20 or more, and the return keeps both the impact and
    // the end countdown waiting until she lands.
    if (!pyxa->onGround) {
        pyxa->addlY = max(pyxa->velY, fastFall);
        return;
    }
    // The exchange lets the thunder, the shake and the two mirrored landing effects happen once,
    // though this step runs on while she kneels.
    if (!std::exchange(active, true)) {
        playSound(snAEGThunder);
        screenShake(25, 30, 90);
        for (const Real side : {-1, 1}) {
            createEffect(pyxa->x + side * impactApart, pyxa->box().bottom, pyxa->depth - 10, sDrillBoss_landing,
                         {.scaleX = 4 * side, .scaleY = 4});
        }
    }
    pyxa->overrideSprite = pyxa->rezPercent >= 100 ? sStompMAX : sKneel;
    if (--endDelay <= 0) destroy(*this);
}

REGISTER_KIND(trig_DrillBossEnd);

}  // namespace qp
