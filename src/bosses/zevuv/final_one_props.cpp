// What Zevuv's first arena in the sky fills with: the orbs of his ring, the small orbs of his rain, and the staves of
// his volley, which Pyxa can send back at him.
#include "art/bosses/zevuv/final.h"
#include "art/bosses/zevuv/zevuv.h"
#include "art/dialogue/props.h"
#include "bosses/kit.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/zevuv.h"
#include "combat/strike.h"
#include "core/effects/trail.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/laser.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/progress.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// Used as a cooldown that amounts to "not again": the ring orb puts it in starNodeCD once its star
// has been paid.
constexpr Real never = 599'940;

// Clears both ways of hurting her. The steps below switch them on again once a prop goes live, so
// a prop that is waiting has to pass through here.
void makeHarmless(class_attackable& self) {
    setHarmful(self, false);
    self.hyperDamage = false;
}

// What a hazard of this arena needs to stand still while the world does.
bool heldStill() { return playIsHalted() || !any<oPlayer>(); }

// Null when he is not in the arena, so callers test the result before touching his HP or striking
// him.
oZevuvFinalP1* zevuv() { return first<oZevuvFinalP1>(); }

}  // namespace

// A blow dealt in her name from where the target is: her own swing's hits are kept aside, so that it strikes afresh
// and her swing goes on as it was.
void strikeInHerName(oPlayer& pyxa, const Instance& target, Sprite mask, const Strike& numbers) {
    ScopedValue keptHits(pyxa.enemiesHit, {});
    ScopedValue breaking(pyxa.breakAttack, true);
    ScopedValue noHitstop(pyxa.forceHSFrames, 0);
    // Declared last and therefore destroyed first: the three overrides above still hold while the
    // borrowed attack is wound up.
    BorrowedAttack attack(pyxa, target);
    attack.strikeAfresh(mask, numbers);
}

namespace {

void starOf(Real x, Real y, int nodes) {
    if (oStarNode* star = createSuperStarNode(x, y, 0, 0)) star->nodes = nodes;
}

}  // namespace

// --- An orb of his ring ---

oZevuvFP1_Orb::oZevuvFP1_Orb() { sprite = sZevuvFP1_Orb; }

// The aim point starts on the orb itself, and playerHit starts true, so no star can be owed before
// a shot has been made and reported as a miss.
void oZevuvFP1_Orb::create() {
    class_hazard::create();
    setHarmful(*this, true);
    hyperDamage = true;
    counterable = false;
    damageTaken = 0;
    breakResist = 0;
    intangible = false;
    ultimateIntangible = true;
    deactiveOverride = true;
    laserX = x;
    laserY = y;
    playerHit = true;
}

// While active, the orb counts initDelay down, follows her with a warning strip, locks its aim,
// fires once and then rests at the marker value `fired`. The part after the active block still
// runs for an orb that has been switched off, so a late miss is paid all the same.
void oZevuvFP1_Orb::step() {
    constexpr Real stripLength = 1920, stripWidth = 64, aimUntil = 5, laserWidth = 0.6, fired = -999;
    if (heldStill()) return;
    oPlayer& pyxa = player();

    if (active) {
        if (cooldown > 0) --cooldown;
        // Touching the orb is separate from its laser. The cooldown spaces these contacts out, and
        // one made while she is already hyper hit neither counts nor restarts it.
        if (cooldown <= 0 && overlaps(*this, pyxa) && !PlayerIsHyperHit()) {
            pyxa.hyperRecoveryFrames = min(pyxa.hyperRecoveryFrames, 2);
            cooldown = maxCooldown;
        }
        EnemyFreeze(*this);
        // True only before the first countdown below, so each orb lays a single strip. The strip
        // follows this orb, which is how the aiming loop finds it again among all the strips in
        // play.
        if (initDelay == maxInitDelay) {
            CreateDangerRectFollow(*this, x, y, stripLength, stripWidth, directionBetween(*this, pyxa), maxInitDelay,
                                   *this, *this)
                .depth = depth + 10;
        }
        // Aim follows her down to a delay of 6. The step that takes 6 to 5 is the last to aim; the
        // five steps after it, the firing one included, keep that angle and give her time to leave
        // the line.
        if (initDelay > aimUntil) {
            laserAngle = directionBetween(*this, pyxa);
            laserX = pyxa.x;
            laserY = pyxa.y;
            for (oDangerRect& strip : each<oDangerRect>()) {
                if (strip.xFollow == Target(*this)) strip.rotation = laserAngle;
            }
        }
        if (initDelay > 0) {
            size = 1 + randomRange(-0.1, 0.1);
            if (--initDelay <= 0) {
                size = 1.25;
                // The marker is below zero, so the countdown cannot run again and the orb cannot
                // fire twice.
                initDelay = fired;
                playSound(snZevuvCounter);
                oLaser& laser = ShootLaser(*this, x, y, sZevuvFinalLaser, laserAngle + 90, laserWidth);
                laser.depth = depth + 5;
                laser.hyperDamage = true;
                laser.duration = 12;
                laser.attacker = *this;
                playerHit = true;
            }
        }
    }
    if (initDelay == fired) {
        // A laser that missed her pays once, at the point that it aimed at.
        // Its laser tells it on leaving; until then it counts as a hit.
        if (!playerHit && starNodeCD <= 0) {
            starNodeCD = never;
            starOf(laserX, laserY, 5);
        }
        // The swell of the shot dies away from the firing step itself: 1.25 becomes 1.125, then
        // 1.0125, then stays at 1.
        size = clamp(size * 0.9, 1, 2);
    }
    scaleX = scaleY = baseSize * size;
}

// --- A small orb ---

oZevuvFP1_MiniOrb::oZevuvFP1_MiniOrb() { sprite = sZevuvFP1_MiniOrb; }

// Starts as scenery that can neither hurt nor be hurt. Its step turns all of that round once
// `active` is set.
void oZevuvFP1_MiniOrb::create() {
    class_hazard::create();
    makeHarmless(*this);
    counterable = false;
    damageTaken = 0;
    breakResist = 0;
    intangible = true;
    deactiveOverride = true;
    timestopVuln = false;
    setHealth(*this, 30);
}

// Active or not, the orb flies along `direction` at a speed that is multiplied each step. Only an
// active one can hurt her, or be struck to hurt him.
void oZevuvFP1_MiniOrb::step() {
    constexpr Real stretch = 1.5, nibble = 10, floorHP = 50;
    if (heldStill()) return;
    const oPlayer& pyxa = player();

    if (active) {
        sprite = sZevuvFP1_MiniOrb2;
        intangible = ultimateIntangible = false;
        damageTaken = 1;
        // Worked out anew each step, so the hyper damage drops away just for as long as she is
        // dashing, while the orb itself stays harmful.
        hyperDamage = pyxa.state != PLAYER_STATE_DASH;
        setHarmful(*this, true);
        counterable = false;
        maxSpeed = 10;
        leaveAfterimage(*this, zevuvMagenta, 8);
        // Any hit bursts it, however much of its health is left.
        if (hitThisFrame) {
            restartSound(snPunchDeep);
            if (oZevuvFinalP1* boss = zevuv(); boss && damageBoss && boss->HP > floorHP) {
                // The nibble stops at the floor: 55 HP becomes 50, not 45, and at 50 or less he
                // loses nothing. These orbs alone can never finish him.
                boss->HP = max(boss->HP - nibble, floorHP);
            }
            GenerateNodes(*this, x, y, 3);
            createEffect(x, y, depth - 10, sZevuvOrbBurst, {.scale = 2, .rotation = rotation});
            return destroy(*this);
        }
    } else {
        makeHarmless(*this);
        intangible = ultimateIntangible = true;
    }

    rotation = direction;
    // Growth is by multiplication, so an orb needs a starting speed above 0 to move at all. The
    // same speed sets the stretch below: at half of maxSpeed it is 1.75 times as long as it is
    // wide, at full speed 2.5 times.
    curSpeed = min(curSpeed * accelRate, maxSpeed);
    scaleX = size * (1 + stretch * curSpeed / maxSpeed);
    scaleY = size;
    x += alongX(curSpeed, direction);
    y += alongY(curSpeed, direction);
    // Until the timer has run out, being out of view does not matter, so an orb may start beyond
    // the edge and fly in.
    if (timer > 0) {
        --timer;
    } else if (!objectOnscreen(*this)) {
        destroy(*this);
    }
}

// --- A staff of his volley ---

oZevuvFP1_StaffSpin::oZevuvFP1_StaffSpin() { sprite = sZevuvStaffSpin; }

void oZevuvFP1_StaffSpin::create() {
    class_hazard::create();
    counterable = solid = false;
    intangible = false;
    mask = maskSprite = sZevuvStaffSpin_HB;
    deactiveOverride = true;
    animSpeed = 1;
    velX = -12;
    velY = 0;
    timestopVuln = false;
    damageTaken = 0.5;
    breakResist = 0.1;
    // Far more health than blows could use up: a staff ends by the parry, break and hit tests in
    // its step, not by running out of HP.
    setHealth(*this, 99'999'999'999);
    makeHarmless(*this);
    CreateEnemyParryZone(*this, sZevuvStaffSpin_HB, true, 10).staticBox = true;
    scaleX = xSize;
    scaleY = ySize;
}

// A staff goes through three stages, one after the other: it unfolds to full size, draws back
// while harmless, then flies. It can be sent back from the second stage on, since the unfolding
// returns before that test.
void oZevuvFP1_StaffSpin::step() {
    constexpr Real slideBack = 128, knockedBackNodes = 3;
    if (playIsHalted()) return;

    if (!active) {
        // Both sizes close in on 1 from opposite sides, for example 0.5, 0.675, 0.911, 1 across
        // and 2, 1.5, 1.125, 1 down. The min and max give exactly 1 at the end, which is why the
        // equality test below works. xSize must start above 0, or it would never grow.
        xSize = min(xSize * 1.35, 1);
        ySize = max(ySize * 0.75, 1);
        scaleX = xSize;
        scaleY = ySize;
        if (xSize == 1 && ySize == 1) active = true;
        return;
    }
    // The exchange reads the parry flag and clears it in one go. The staff is replaced by its
    // returning form rather than turned round, so all the state of the attack goes with it.
    if (std::exchange(parriedThisFrame, false) || breakPercent >= 100 || hitThisFrame) {
        spawn<oZevuvFP1_StaffSpinKO>(x, y, depth);
        starOf(x, y, toInt(knockedBackNodes));
        return destroy(*this);
    }

    if (initDelay > 0) {
        makeHarmless(*this);
        --initDelay;
        // The delay is lowered first, so the last step of the wind-up reaches the full 128 to the
        // right of xStart; with half the delay left it stands 64 away. From there it flies left.
        x = xStart + slideBack * (1 - initDelay / maxInitDelay);
        if (initDelay <= 0) restartSound(snVDHSwing, {.pitch = 0.8});
        return;
    }
    scaleX = scaleY = 1;
    counterable = true;
    hyperDamage = true;
    setHarmful(*this, true);
    x += velX;
    y += velY;
    // The timer only runs down while the staff is out of view, because the first test cuts the
    // second short. Time spent on screen costs it nothing.
    if (!objectOnscreen(*this) && --timer <= 0) destroy(*this);
}

// --- A staff sent back ---

oZevuvFP1_StaffSpinKO::oZevuvFP1_StaffSpinKO() { sprite = sZevuvStaffSpin; }

void oZevuvFP1_StaffSpinKO::create() {
    class_hazard::create();
    counterable = solid = false;
    intangible = true;
    mask = maskSprite = sZevuvStaffSpin_HB;
    deactiveOverride = true;
    animSpeed = 1;
    velX = 20;
    velY = 0;
    makeHarmless(*this);
}

// Flies right, strikes him once on the way and clears the staves it meets.
void oZevuvFP1_StaffSpinKO::step() {
    constexpr ShaderColor green{0, 1, 0, 1};
    constexpr Real blowDamage = 40, blowBreak = 100, wellOutOfView = 120;
    if (playIsHalted()) return;
    x += velX;
    y += velY;
    leaveAfterimage(*this, green, 8);

    if (oZevuvFinalP1* boss = zevuv(); boss && !enemyHit && overlaps(*this, *boss)) {
        if (oPlayer* pyxa = first<oPlayer>()) {
            strikeInHerName(*pyxa, *boss, sHitMaskSmall, {.damage = blowDamage, .breakDamage = blowBreak});
        }
        // Set at the first touch, even if there was no player to strike for. Without it the blow
        // would land on every step of the overlap.
        enemyHit = true;
    }
    // Staves met on the way are destroyed outright and not sent back in turn, so one return can
    // sweep several without starting a chain. It flies on afterwards.
    for (oZevuvFP1_StaffSpin* staff : allTouching<oZevuvFP1_StaffSpin>(*this)) {
        createEffect(staff->x, staff->y, staff->depth - 10, sArrival, {.scale = 3});
        GenerateNodes(*staff, staff->x, staff->y, 3);
        destroy(*staff);
    }
    // Nothing else ends it: once it has flown well out of view, it goes.
    offscreenFrames = objectOnscreen(*this) ? 0 : offscreenFrames + 1;
    if (offscreenFrames > wellOutOfView) destroy(*this);
}

void oZevuvFP1_StaffSpinKO::draw() {
    // The speed reads 0 for this draw alone during hitstop and is then put back, so the step never
    // sees the change.
    ScopedValue held(animSpeed, inHitstop() ? 0 : animSpeed);
    class_hazard::draw();
}

REGISTER_KIND(oZevuvFP1_Orb);
REGISTER_KIND(oZevuvFP1_MiniOrb);
REGISTER_KIND(oZevuvFP1_StaffSpin);
REGISTER_KIND(oZevuvFP1_StaffSpinKO);

}  // namespace qp
