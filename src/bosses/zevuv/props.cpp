// What his moves leave in the arena: the thrown staff, the jab's lances, the giant staves, the guard's bubble and the
// counter's laser burst. Each belongs to the duel's one Zevuv, and goes once he is gone or his move is over.
#include "art/dialogue/props.h"
#include "art/bosses/zevuv/zevuv.h"
#include "art/enemies/warnings.h"
#include "bosses/kit.h"
#include "bosses/zevuv/zevuv.h"
#include "core/effects/trail.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/telegraph.h"
#include "player/input.h"
#include "player/player.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/progress.h"
#include "sound/stage.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// Can be null once the duel has no Zevuv, so ask for it afresh each step instead of keeping the
// pointer.
ZevuvBody* zevuv() { return duelingZevuv(); }

// The staves that only live within his move.
bool moveIsOver(const ZevuvBody* owner) { return !owner || owner->state != ENEMY_STATE_ATTACK; }

// Gravity and the added speeds go too, or they would move the prop again on the next step.
void stopDead(class_attackable& self) { self.velX = self.velY = self.addlX = self.addlY = self.grav = 0; }

// The thrown staff is home: his move ends with the recovery.
void endWithRecovery(ZevuvBody& owner) {
    showAttackSprite(owner, sZevuvStaffPose);
    // His state is left alone; only the script is swapped and its frame count restarted, so the
    // new script begins at frame zero.
    owner.attackScript = VDH_ATK_Fake;
    owner.elapsedATKFrames = 0;
}

// A giant staff's quake throws a Pyxa who stands on the ground up off it, and holds her for a moment.
void bouncePlayer() {
    constexpr Real lift = -7, heldFor = 5;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || !pyxa->onGround) return;
    PlayerButtonReset(*pyxa);
    pyxa->noControlFrames = heldFor;
    pyxa->velY = lift;
    // Leaving the ground also guards the bounce: a second staff landing in the same frame finds
    // her airborne and returns above.
    pyxa->onGround = false;
}

}  // namespace

// --- The thrown staff ---

oZevuvStaffSpin::oZevuvStaffSpin() { sprite = sZevuvStaffSpin; }

// Starts harmless and intangible, and stays so until step has run the delay down.
void oZevuvStaffSpin::create() {
    class_hazard::create();
    mask = maskSprite = sZevuvStaffSpin_HB;
    counterable = solid = false;
    intangible = true;
    damageTaken = 0.1;
    breakResist = 0.2;
    ignoreGuardFX = ignoreBreakFX = true;
    breakExposed = breakForceExposed = true;
    deactiveOverride = true;
    ignoreCollision = true;
    setHarmful(*this, false);
    // The arena bounds must be copied before the directions and distances below, which are worked
    // out from them.
    if (const ZevuvBody* owner = zevuv()) static_cast<ArenaBox&>(*this) = *owner;
    // Swings towards the farther side. At x 700 with the middle at 500 the sign is -1; dead centre
    // gives 1, never 0, which would hold the staff still and flatten its scale.
    xDir = sign(arenaMidX - x) < 0 ? -1 : 1;
    yDir = sign(arenaMidY - y) < 0 ? -1 : 1;
    xDist = arenaRight - arenaLeft;
    yDist = arenaGroundY - 48 - arenaTopY;
    curX = x;
    curY = y;
    scaleX = xDir;
}

// Runs through waiting, flying out along a curve, coming home and being caught. The catch is what
// hands Zevuv on to his recovery, by way of endWithRecovery.
void oZevuvStaffSpin::step() {
    constexpr Real pull = 0.2, shrink = 0.7;
    constexpr Glide home{.rate = 5, .minSpeed = 10, .snapDist = 15};
    if (playIsHalted()) return;
    ZevuvBody* owner = zevuv();
    // A missing owner counts as a finished move, so everything below may use the pointer without
    // another check.
    if (moveIsOver(owner)) return destroy(*this);

    if (std::exchange(parriedThisFrame, false)) {
        clearEnemyHitboxes(*this);
        createEffect(x, y, depth - 10, sDashBurst, {.scale = 2});
        parried = true;
        // Pushes the count past the end of the flight, so the catch test below passes as soon as
        // the staff touches him.
        atLeast(oscFrames, maxOscFrames + 1);
    }
    if (!active) {
        setHarmful(*this, false);
        // A delay of 3 goes live on the third step and first moves on the fourth. A delay already
        // at zero never starts the throw here.
        if (delay > 0 && --delay <= 0) {
            playSound(snVDHThrow);
            playSound(snKBWoosh);
            active = true;
        }
        return;
    }

    if (caught) {
        setHarmful(*this, false);
        // Closes a fifth of the remaining gap each step, so 100 away becomes 80, then 64, while
        // the staff shrinks to 0.7 of its size each time.
        x += (owner->x - x) * pull;
        y += (owner->y - y) * pull;
        scaleX *= shrink;
        scaleY *= shrink;
        if (--endDelay > 0) return;
        playSound(snLand);
        endWithRecovery(*owner);
        return destroy(*this);
    }

    intangible = false;
    counterable = !parried;
    setHarmful(*this, !parried);
    // One zone at a time: another is made only when none is attached.
    if (!parried && !parryZone) CreateEnemyParryZone(*this, sZevuvStaffSpin_HB, true, 1);
    if (toInt(oscFrames) % 2 == 0) leaveAfterimage(*this, staffViolet, 4);

    // The staff starts out on top of its owner, so touching him counts only after the full flight.
    // If it misses him then, it keeps following the curve until they meet.
    if (oscFrames > maxOscFrames && overlaps(*this, *owner)) {
        caught = true;
        intangible = true;
        clearEnemyHitboxes(*this);
    } else if (parried) {
        stopDead(*this);
        EnemyGotoPosition(*this, owner->x, owner->y, home);
    } else {
        ++oscFrames;
        // Both axes are measured from the starting point, not added up step by step. The vertical
        // wave runs at half the rate of the horizontal one, which bends the path into an arc.
        x = curX + sinRad(oscFrames / maxOscFrames) * xDir * xDist;
        y = curY + sinRad(oscFrames / (2 * maxOscFrames)) * yDir * yDist;
    }
}

// --- A jab's lance ---

oZevuvStaffExtend::oZevuvStaffExtend() { sprite = sZevuvStaffExtend; }

void oZevuvStaffExtend::create() {
    class_hazard::create();
    mask = maskSprite = sZevuvStaffExtend_HB;
    damageTaken = 0.1;
    counterable = solid = false;
    intangible = true;
    deactiveOverride = true;
    ignoreCollision = true;
    ignoreGuardFX = ignoreBreakFX = true;
    breakExposed = breakForceExposed = true;
    breakResist = 0.2;
    animSpeed = 0;
    animFrame = info(sprite).frames - 1;
    setHarmful(*this, false);
    // Its default resting place, up and to the right of where it was spawned.
    xTo = x + 32;
    yTo = y - 32;
}

// Waits, aims, thrusts and is spent, in that order. Without a player every countdown stands still.
void oZevuvStaffExtend::step() {
    constexpr int strikeFrame = 15;
    constexpr Real thrustImage = 6, spentImage = 11, reticleShort = 5;
    constexpr Glide glide{.rate = 10, .minSpeed = 2, .snapDist = 5, .maxSpeed = 10};
    if (playIsHalted()) return;
    if (moveIsOver(zevuv())) return destroy(*this);
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    playerX = pyxa->x;
    playerY = pyxa->y;

    if (!active) {
        if (move && (x != xTo || y != yTo)) {
            animFrame = info(sprite).frames - 1;
            grav = 0;
            EnemyGotoPosition(*this, xTo, yTo, glide);
            floatY = y;
        }
        // The wait runs out whether or not the glide has arrived, so a short delay starts the aim
        // wherever the lance happens to be.
        if (--initDelay <= 0) {
            active = true;
            animFrame = 0;
            playSound(snLandMineStart);
            // The reticle is given five frames less than the aim: 25 for an aimTime of 30.
            CreateDangerTarget(*this, playerX, playerY, sDangerReticle, aimTime - reticleShort, kind<oPlayer>);
        }
        return;
    }
    if (aimTime > 0) {
        intangible = true;
        stopDead(*this);
        setHarmful(*this, false);
        animSpeed = 0;
        animFrame = 0;
        // Follows her until aimTime runs out, then holds the last angle. The strike comes on the
        // fifteenth step after that, which is her time to move out of line.
        rotation = directionBetween(x, y, playerX, playerY);
        --aimTime;
        return;
    }

    animSpeed = 1;
    ++elapsedATKFrames;
    // Tested for equality so that the parry zone, the sounds and the jump to the thrust image
    // happen once.
    if (elapsedATKFrames == strikeFrame) {
        intangible = false;
        state = ENEMY_STATE_ATTACK;
        CreateEnemyParryZone(*this, sZevuvStaffExtend_HB, true, 0.2);
        playSound(snWooshBreak);
        playSound(snVDHSwing, {.pitch = 1.25});
        animFrame = thrustImage;
        counterable = true;
        setHarmful(*this, true);
    }
    if (std::exchange(parriedThisFrame, false) || breakPercent >= 100) {
        // A parry or a full break skips to the spent images, but never winds back an animation
        // already past them.
        if (animFrame < spentImage) animFrame = spentImage;
        clearEnemyHitboxes(*this);
    }
    if (animFrame >= spentImage) {
        setHarmful(*this, false);
        counterable = false;
    }
    if (animation_end(*this)) destroy(*this);
}

// --- A giant staff ---

oZevuvBigStaff::oZevuvBigStaff() { sprite = sZevuvBigStaff; }

// Harmless while it hangs; step makes it harmful only as it falls.
void oZevuvBigStaff::create() {
    class_hazard::create();
    counterable = false;
    solid = true;
    deactiveOverride = true;
    intangible = true;
    scaleY = 2;
    setHarmful(*this, false);
}

void oZevuvBigStaff::step() {
    constexpr Real slowest = 2, speedUp = 3, fastest = 320, fade = 0.8, thin = 0.67, thinnest = 0.05;
    if (playIsHalted()) return;
    // A cutscene's staff has no attack to belong to, so the end of his move must not remove it.
    if (!cutscene && moveIsOver(zevuv())) return destroy(*this);

    // Whatever it does, it gives way to a player inside it, or it would push her out through a wall.
    const oPlayer* pyxa = first<oPlayer>();
    solid = !pyxa || !overlaps(*this, *pyxa);
    if (!active) {
        // Serves a hanging staff and a landed one alike. A landed staff is already below hoverY
        // and goes straight to the countdown; a hanging one must be made active before endDelay
        // runs out, or it fades without falling.
        if (y < hoverY) return ObjectFloat(*this, 5, 8);
        if (--endDelay > 0) return;
        opacity *= fade;
        scaleX *= thin;
        // Only the width ends it: from 1, eight steps of 0.67 bring it to about 0.04.
        if (abs(scaleX) <= thinnest) destroy(*this);
        return;
    }

    if (y < landingY) {
        if (cutscene) {
            attackDamage = 1;
        } else {
            setHarmful(*this, true);
        }
        // From rest the speeds run 6, 18, 54, 162 and then 320, where the cap holds. The last step
        // can overshoot, so y is set back to landingY below.
        velY = min(max(slowest, velY) * speedUp, fastest);
        y += velY;
    }
    if (y < landingY) return;
    y = landingY;
    velX = velY = 0;
    active = false;
    if (playSound) {
        restartSound(snVDHTeleImpact);
        restartSound(snAEGThunder, {.pitch = 0.8});
    }
    for (const Real scale : {2, 3}) createEffect(x, y, depth - 10, sImpact, {.follow = *this, .scale = scale});
    // The EX staff shakes the screen less and leaves the player on her feet.
    if (sprite == sZevuvBigStaffEX) return screenShake(20, 40, 90);
    screenShake(50, 30, 90);
    bouncePlayer();
}

// --- The guard's bubble ---

oZevuvShield::oZevuvShield() {
    sprite = sZevuvShield;
    deactiveOverride = true;
}

// A hit on the owner removes the bubble at once, while a parry only switches it off and lets it
// swell and fade. His parry flag is read here, not cleared.
void oZevuvShield::step() {
    constexpr Real below = 5, swell = 1.1, fade = 0.7, faintest = 0.1;
    if (gameIsPaused()) return;
    const ZevuvBody* owner = zevuv();
    if (!owner || owner->state == ENEMY_STATE_HIT) return destroy(*this);
    if (owner->parriedThisFrame) on = false;
    x = owner->x;
    y = owner->y + below;
    if (on) {
        if (delay > 0) --delay;
        // Counted down before the test, so a delay of 3 shows the larger size for two steps.
        size = delay > 0 ? 1.25 : 1;
    } else {
        opacity *= fade;
        size *= swell;
        // From full opacity the seventh step falls to about 0.08 and ends it, at nearly twice the
        // size.
        if (opacity <= faintest) destroy(*this);
    }
    scaleX = scaleY = size;
}

// --- The counter's burst ---

namespace {
constexpr int rays = 8;
constexpr Real rayAngle(int i) { return 45.0 * i; }
}  // namespace

oZevuvLaser::oZevuvLaser() {
    sprite = sZevuvShield;
    visible = false;
}

void oZevuvLaser::create() {
    class_hazard::create();
    counterable = solid = false;
    intangible = true;
    deactiveOverride = true;
    setHarmful(*this, false);
    // The strips last for activeDelay as it stands now; changing it later would move the shot but
    // not the warning.
    for (int i = 0; i < rays; ++i) CreateDangerRect(*this, x, y, 1920, 80, rayAngle(i), activeDelay);
}

void oZevuvLaser::step() {
    constexpr Real shrinkFrom = 10, shrink = 0.75;
    if (playIsHalted()) return;
    if (activeDelay > 0) {
        if (--activeDelay > 0) return;
        screenShake(20, 20);
        playSound(snZevuvCounter);
        for (int i = 0; i < rays; ++i) {
            // A quarter turn maps eight directions 45 degrees apart onto themselves, so the rays
            // still cover the same star as the strips.
            oLaser& ray = ShootLaser(*this, x, y, sZevuvRay, rayAngle(i) - 90, 1);
            ray.randomScale = true;
        }
        return;
    }
    // Tested before the countdown, so endDelay 10 down to 1 gives ten shrinks, to about 0.06 of
    // the size.
    if (endDelay <= shrinkFrom) {
        scaleX *= shrink;
        scaleY *= shrink;
    }
    if (--endDelay <= 0) destroy(*this);
}

void oZevuvWall::create() {
    class_active::create();
    deactiveOverride = true;
}

// Spawns the staff over the arena and lets step float it down to hoverY; it falls only once
// active. With the top at 100, above at 200 and the ground at 900, it starts at -100, hangs at 92
// and lands at 940. An above of 8 or less skips the float.
oZevuvBigStaff& hangGiantStaff(const ZevuvBody& self, Real x, Real above) {
    constexpr Real belowFloor = 40, hoverOverTop = 8;
    auto& staff = spawn<oZevuvBigStaff>(x, self.arenaTopY - above, self.depth + 10);
    staff.landingY = self.arenaGroundY + belowFloor;
    staff.hoverY = self.arenaTopY - hoverOverTop;
    return staff;
}

void destroyGiantStaves() {
    for (oZevuvBigStaff& staff : each<oZevuvBigStaff>()) {
        // Spares the cutscene's staves, as their own step does.
        if (!staff.cutscene) destroy(staff);
    }
}

REGISTER_KIND(oZevuvStaffSpin);
REGISTER_KIND(oZevuvStaffExtend);
REGISTER_KIND(oZevuvBigStaff);
REGISTER_KIND(oZevuvShield);
REGISTER_KIND(oZevuvLaser);
REGISTER_KIND(oZevuvWall);

}  // namespace qp
