/*
 * Drives a hovering drone through a repeating round: homing, a warning, a strike, and homing
 * again. The attack functions choose the stage from active and the timers, tested in order, and
 * the helpers reset what the next round needs. REVOR's drone holds still from warning to strike,
 * and flies home to be destroyed when it is parried, spent or recalled. The stage's drone goes on
 * following the player while it warns.
 */
#include "bosses/revor/drone.h"

#include "art/bosses/revor.h"
#include "bosses/kit.h"
#include "bosses/revor/bolt.h"
#include "bosses/revor/revor.h"
#include "sound/bosses/revor.h"

namespace qp {
namespace {

// Its sprite is at rest on frame 0, and crackles on the others.
void crackle(LightningDrone& self) { atLeast(self.animFrame, 1); }

void prepare(LightningDrone& self) {
    constexpr Real reach = 720, down = 270;

    crackle(self);
    playSoundIfIdle(snAEGPunchPrep);
    // The first call of a round fills the clock and lays the warning, and later ones just count.
    // From 33, the 33rd call reaches 0 and the strike comes on the next step.
    if (!std::exchange(self.warned, true)) {
        self.prepTime = self.maxPrepTime;
        self.dangerRect =
            CreateDangerRect(self, self.x, self.box().bottom, reach, self.box().width(), down, self.maxPrepTime);
    }
    --self.prepTime;
}

template <class Lightning>
void strike(LightningDrone& self, Real boltY) {
    if (!self.lightning) self.lightning = spawn<Lightning>(self.x, boltY, self.depth + 2);
    self.active = true;
    self.warned = false;
    self.strikeTime = self.maxStrikeTime;
    // The next round must find time here. Left at 0, the drone would strike straight after homing,
    // without a warning.
    self.prepTime = self.maxPrepTime;
    restartSound(snAEGThunder);
}

void throwDebris(const LightningDrone& self, Real floorY) {
    if (!globals().optimized) createEffectDebris(self.x, floorY, self.depth, sDebris, 15, {-20, 20, 1, -22, -2});
}

void keepStriking(LightningDrone& self, Real boltY) {
    crackle(self);
    if (Bolt* bolt = self.lightning.get()) {
        bolt->x = self.x;
        bolt->y = boltY;
    }
    // From 20, the twentieth call takes the bolt away and starts the next homing.
    if (--self.strikeTime > 0) return;
    destroy(self.lightning);
    self.active = false;
    self.homingTime = self.maxHomingTime;
    --self.strikesLeft;
}

Real chaseSpeed(const LightningDrone& self, Real offset) {
    // At rate 6, a gap of 90 gives a step of 15, one of 240 is held to 30 and one of 6 is raised
    // to 2.
    return sign(offset) * clamp(abs(offset) / self.rate, 2, 30);
}

// --- REVOR's ---

// The bolt hangs from the tip of its aerial.
constexpr Real aerialHeight = 40;
// Steps are at least 2 px, so a small gap is closed outright instead of being overshot.
constexpr Real closeEnough = 4;

void glide(oRevorTaser& self) {
    const auto approach = [&](Real from, Real to) {
        return abs(to - from) <= closeEnough ? to : from + chaseSpeed(self, to - from);
    };
    self.x = approach(self.x, self.destX);
    self.y = approach(self.y, self.destY);
}

void reactToParry(oRevorTaser& self, oRevor& owner) {
    if (!std::exchange(self.parriedThisFrame, false)) return;
    self.sendHome();
    self.breakPercent = 110;
    self.strikesLeft = 0;

    owner.breakExposeTime = owner.breakMaxExposeTime;
    owner.breakExposed = true;
    owner.breakPercent += 20;
}

void hunt(oRevorTaser& self, const oRevor& owner) {
    const bool frantic = owner.halfBeaten();
    self.intangible = false;
    self.animFrame = 0;
    self.destX = player().x;
    // Homing takes 36 steps, or 18 once REVOR is half beaten.
    self.homingTime -= frantic ? 2 : 1;
    self.rate = frantic ? 2 : 6;
    // prepare copies this into prepTime when a round's warning begins, so the shorter time holds
    // from this round on.
    if (frantic) self.maxPrepTime = 18;
}

// It moves only until its warning shows, so the bolt comes down where the warning was.
void attack(oRevorTaser& self, const oRevor& owner) {
    if (self.active) {
        self.intangible = false;
        keepStriking(self, self.y - aerialHeight);
    } else if (self.initTime > 0) {
        --self.initTime;
        glide(self);
    } else if (self.homingTime > 0) {
        // y grows downward. From 4 px or more above destY the drone just comes down and its homing
        // time stands still, but from below it hunts as it rises.
        if (self.y > self.destY - closeEnough) hunt(self, owner);
        glide(self);
    } else if (self.prepTime > 0) {
        prepare(self);
    } else {
        // The count falls when a strike ends, so 1 here means the last strike.
        const Real shake = self.strikesLeft == 1 && owner.halfBeaten() ? 20 : 15;
        strike<oRevorLightning>(self, self.y - aerialHeight);
        throwDebris(self, self.arenaGroundY);
        screenShake(shake, shake, 90);
        stopSound(snAEGPunchPrep);
    }
}

void goHome(oRevorTaser& self, const oRevor& owner) {
    constexpr Real docked = 32;

    destroy(self.lightning);
    destroy(self.hpBar);
    self.animFrame = 0;
    self.active = false;
    self.intangible = true;
    // Aimed anew on each step, since REVOR may move as well.
    self.destX = owner.x;
    self.destY = owner.y;
    self.rate = 6;
    if (abs(owner.x - self.x) < docked && abs(owner.y - self.y) < docked) return destroy(self);
    glide(self);
}

// --- A stage's ---

void attack(oRevorTaserH& self) {
    if (self.active) return keepStriking(self, self.y);
    if (self.initTime > 0) return countDown(self.initTime);

    self.intangible = true;
    if (self.homingTime > 0) {
        self.animFrame = 0;
        --self.homingTime;
    } else if (self.prepTime > 0.5) {
        // From 40.2, forty calls leave 0.2, which is below the threshold, and the strike follows.
        prepare(self);
        // This drone moves during its warning, so the rectangle is carried along.
        if (self.dangerRect) self.dangerRect->x = self.x;
    } else {
        strike<oRevorLightningH>(self, self.y);
        // The first strike takes the count below maxStrikes, after which step no longer waits for
        // the drone to be onscreen.
        --self.strikesLeft;
        throwDebris(self, self.lightning->box().bottom);
        screenShake(10, 10);
    }
}

}  // namespace

LightningDrone::LightningDrone() { sprite = sRevorTaser; }

// Makes a floating body without weight, gravity or a move script. The derived create methods call
// this first and then change what differs, such as damageTaken.
void LightningDrone::create() {
    class_enemy::create();
    setWeight(*this, 0);
    setGravity(*this, 0);
    moveScript = {};
    facingDir = 1;
    damageTaken = 0;
    intangible = deadOverride = true;
    deadInst = {};
}

void oRevorTaser::create() {
    constexpr Real deraduArenaDrop = 328;

    LightningDrone::create();
    setHealth(*this, 15);
    // A fallback post, which launchDrone replaces. In the deraduBoss room its height is 104 + 328
    // = 432.
    destX = 416;
    destY = inRoom(Room::deraduBoss) ? 104 + deraduArenaDrop : 104;
    CreateEnemyParryZone(*this, sRevorTaser_parry, true, 50).staticBox = true;
}

void oRevorTaser::step() {
    oRevor* owner = first<oRevor>();
    if (!owner || !any<oPlayer>()) return destroy(*this);
    if (enemyFreezeCheck(*this)) return;

    // Refilled on each step, so damage does not wear it down. This also undoes the 0 from
    // sendHome, and the dead state alone then keeps a recalled drone on its way.
    HP = maxHP;
    superArmor = 20;
    if (state != ENEMY_STATE_DEAD) state = ENEMY_STATE_ATTACK;
    // Comes before fighting is worked out, so a parried drone turns back on this same step.
    reactToParry(*this, *owner);

    const bool fighting = state != ENEMY_STATE_DEAD && breakPercent < 100 && strikesLeft > 0;
    fighting ? attack(*this, *owner) : goHome(*this, *owner);
}

void oRevorTaser::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

void oRevorTaserH::create() {
    LightningDrone::create();
    setHealth(*this, 5);
    damageTaken = 1;
    deactiveOverride = ignoreCollision = true;
    destY = y;
    rate = 9;
    strikesLeft = maxStrikes;
    initTime = 15;
    maxHomingTime = 45;
    maxPrepTime = 40.2;
    homingTime = maxHomingTime;
}

void oRevorTaserH::step() {
    if (enemyMustWait(*this)) return;
    if (strikesLeft == maxStrikes && !objectOnscreen(*this)) return;
    if (HP <= 0 || state == ENEMY_STATE_DEAD || strikesLeft <= 0) {
        // A bolt lasts while any drone of its source kind exists, so beside other stage drones it
        // would outlive this one.
        destroy(lightning);
        return destroy(*this);
    }

    const bool wasStriking = active;
    attack(*this);
    // On the step that brings the bolt down the drone holds its place, and it follows again from
    // the next.
    if (active && !wasStriking) return;

    addlX = addlY = 0;
    EnemyStep(*this);
    if (state == ENEMY_STATE_HIT) state = ENEMY_STATE_FREE;
    countDown(flashTime);

    x += chaseSpeed(*this, player().x - x);
    y = destY;
    superArmor = 20;
    facingDir = 1;
    deactiveOverride = true;
}

REGISTER_KIND(oRevorTaserH);

}  // namespace qp
