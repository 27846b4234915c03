/*
 * Keeps a flying eye at a set place on the screen, turns it towards the player and fires a beam
 * after showing where it will go. Ordinary damage is undone each step; only a hit during one
 * particular player attack defeats it, in two stages: shatter, and flyOff from the next step on.
 * Trigger zones in the level move the eye, change its rate of fire, hold its fire or remove it.
 * The soundwaves are separate bullets that can take their position from the eye.
 */
#include "roster/street/loudeye.h"

#include "art/bosses/shared_shots.h"
#include "art/roster/street/loudeye.h"
#include "bosses/ko.h"
#include "bosses/shots/boss_laser.h"
#include "combat/moves.h"
#include "enemies/enemy.h"
#include "gimmicks/bumpers/deflector.h"
#include "gimmicks/pickups/node.h"
#include "sound/roster/street.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// --- The beam ---

constexpr int fireFrame = 30;

void showLineOfFire(oEnemyEYE& self) {
    playSound(snAEGShotPrep);
    self.dangerRect = CreateDangerRect(self, self.x, self.y, 1280, 64, self.rotation, fireFrame);
    // One more than fireFrame, because stalk runs before the attack in each step. On the firing
    // step the counter still stands at 1, so the eye does not turn first.
    self.noAimFrames = fireFrame + 1;  // the beam must go where the warning showed
}

void fireBeam(oEnemyEYE& self) {
    constexpr Real muzzle = 6;
    const Real offsetX = alongX(muzzle, self.rotation), offsetY = alongY(muzzle, self.rotation);

    auto& beam = spawn<oBossLaser>(self.x + offsetX, self.y + offsetY, self.depth - 10);
    // The beam's own angle is a quarter turn on from the eye's. The offsets are passed on so that
    // it stays at the muzzle while the eye moves.
    beam.motionDir = beam.rotation = self.rotation + 90;
    beam.scaleX *= 0.2;
    beam.initDelay = 7.5;
    beam.followEnemy = self;
    beam.followXOff = offsetX;
    beam.followYOff = offsetY;
    playSound(snAEGShot);
    stopSound(snAEGShotPrep);
}

// Both ways out of the attack, leaving the screen and finishing the animation, come through here,
// so the warning does not outlast it.
void ceaseFire(oEnemyEYE& self) {
    destroy(self.dangerRect);
    self.sprite = self.restingSprite;
    endAttack(self);
}

void EATK_EyeFire(oEnemyEYE& self) {
    if (!objectOnscreen(self)) return ceaseFire(self);
    if (startAttackAnimation(self, sLoudeye_attack)) showLineOfFire(self);

    // The warning follows the eye's position but keeps its angle, as the gaze is held until the
    // beam is out.
    if (self.dangerRect) {
        self.dangerRect->x = self.x;
        self.dangerRect->y = self.y;
    }
    if (self.elapsedATKFrames == fireFrame) {
        fireBeam(self);
    } else if (animation_end(self)) {
        ceaseFire(self);
    }
}

// --- Stalking ---

void followCamera(oEnemyEYE& self) {
    constexpr Real topSpeed = 37.5;
    const oCamera& view = camera();

    if (everyNthFrame(30)) {
        for (Real* offset : {&self.xOff, &self.yOff}) *offset = randomInt(8, 16) * choose({-1, 1}) * view.currentZoom;
    }
    // Without a post it stays at its place in the level.
    if (!self.post.isSet()) return;

    const auto chase = [&](Real& position, Real target) {
        // It covers a fixed share of the distance, up to a limit. With an adjustSpeed of 10, 200
        // away gives 20, while 600 away would give 60 and is cut to 37.5.
        position += clamp((target - position) / self.adjustSpeed, -topSpeed, topSpeed);
    };
    chase(self.x, view.x + self.post.x * view.currentZoom + self.xOff);
    chase(self.y, view.y + self.post.y * view.currentZoom + self.yOff);
}

void stalk(oEnemyEYE& self) {
    // Taken before the gaze turns, so stare gets the error from the start of the step.
    const Real aimError = self.aimError();
    // Refilling here means that HP below the maximum, as wasHitByUltimate tests it, can only come
    // from a hit since the last stalk.
    self.HP = self.maxHP;
    if (self.noAimFrames > 0) {
        --self.noAimFrames;
    } else {
        self.turnGaze();
    }

    self.velX = self.velY = self.addlX = self.addlY = 0;
    if (oDeflectorOld* block = touching<oDeflectorOld>(self)) block->destroySelf = true;
    followCamera(self);

    const bool inView = objectOnscreen(self);
    // Keeps it from firing the moment it comes into view.
    if (!inView) self.attackCD = self.maxAttackCD;
    self.animSpeed = 1;
    if (!any<oPlayer>()) return;

    self.damageTaken = 0;
    self.superArmor = 9999;
    if (inView && !self.dazed()) {
        self.stare(aimError, 20);
    } else {
        self.rollEye();
    }
}

// --- Defeat ---

constexpr Real flingX = 64, flingY = -2;

bool wasHitByUltimate(const oEnemyEYE& self) {
    const oPlayer* pyxa = first<oPlayer>();
    return self.hitThisFrame && self.HP < self.maxHP && pyxa && pyxa->attackScript == UATK_ResonanceBreaker;
}

// The immunity that stalk sets has to be lifted first, so damageTaken goes to 1 before the hit.
// killedByPlayer sends later steps to flyOff.
void shatter(oEnemyEYE& self) {
    constexpr int prize = 300;

    self.HP = 0;
    self.intangible = self.hitThisFrame = false;
    self.damageTaken = 1;
    EnemyState_Hit(self, 10 * self.maxHP, flingX, flingY);
    self.breakPercent = 100;
    self.superArmor = 0;
    self.state = ENEMY_STATE_DEAD;

    destroyAll<oBossLaser>();
    bossBoomTimer(self);
    GenerateNodes(self, self.x, self.y, prize);
    self.killedByPlayer = true;
}

// It gets only the first step of a boss's KO, so it has to give back the clock and the pause key itself.
void flyOff(oEnemyEYE& self) {
    self.deadOverride = false;
    self.HP = 0;
    freezeLevelTimer(false);
    game().canPause = true;
    game().pauseOverride = false;
    playSound(snPunchDeep);
    EnemyState_Dead(self, flingX, flingY);
}

// --- Being steered ---

void redirect(oEnemyEYE& eye, const oEnemyEyeTrig& trigger) {
    const oEnemyEYE::Post post{trigger.xD, trigger.yD};

    // This changes the eye for good, not just while the player is in the zone.
    eye.maxAttackCD *= trigger.attackSpeedCoeff;
    eye.attackCD = min(eye.attackCD, eye.maxAttackCD);
    if (eye.post != post) destroyAll<oEyeSoundwave>();

    // A fixed position is in level coordinates, so the post is cleared; otherwise followCamera
    // would pull the eye away again.
    if (trigger.posSet) {
        eye.x = post.x;
        eye.y = post.y;
        eye.post = {};
    } else {
        eye.post = post;
    }
    if (trigger.destroyOnContact) destroy(eye);
}

}  // namespace

oEnemyEYE::oEnemyEYE() { sprite = sLoudeye_idle; }

void oEnemyEYE::create() {
    class_enemy::create();
    setUpFixture(*this);
    name = "loudeye";
    destroy(hpBar);
    setHealth(*this, 300);
    damageTaken = breakResist = 0;
    superArmor = 999;
    maxStunTime = 30;
    aggroRange = 480;
    maxAttackCD = 150;
    // The first shot waits 600 frames, unless a trigger cuts the wait to a single cooldown.
    attackCD = 4 * maxAttackCD;
    attackScript = EATK_EyeFire;
    ignoreCollision = hazardImmune = deadOverride = true;
    countsToScore = false;
    boomTimer = maxBoomTimer = 3;
    koSprite = hitSprite = sLoudeye_hit;
}

void oEnemyEYE::step() {
    deactiveOverride = hazardImmune = ignoreCollision = true;
    superArmor = 999;
    if (enemyFreezeCheck(*this)) return;

    // Both defeat checks must come before stalk, which would refill the HP that shows the hit.
    if (!killedByPlayer && wasHitByUltimate(*this)) return shatter(*this);
    if (killedByPlayer || state == ENEMY_STATE_DEAD) return flyOff(*this);

    stalk(*this);
    class_enemy::step();

    // It turns over when it looks left, so that it is never upside down.
    facingDir = 1;
    scaleX = 1;
    scaleY = rotation >= 90 && rotation < 270 ? -1 : 1;
}

void oEnemyEYE::cleanUp() {
    class_enemy::cleanUp();
    destroy(dangerRect);
}
REGISTER_KIND(oEnemyEYE, {.shownAs = "Loudeye", .district = Room::neoH});

void oEnemyEyeTrig::step() {
    if (destroyed || !touching<oPlayer>(*this)) return;

    activateAll(kind<oEnemyEYE>);
    if (any<oEnemyEYE>()) {
        for (oEnemyEYE& eye : each<oEnemyEYE>()) redirect(eye, *this);
        // The factor is used up once an eye has received it. Otherwise a player standing in the
        // zone would compound it every step: 0.8 would take 150 to 120, then to 96.
        attackSpeedCoeff = 1;
    }
    destroyed = destroyOnContact;
}
REGISTER_KIND(oEnemyEyeTrig);

// Removes a loudeye that enters it, without a KO.
struct oEnemyEyeDestroyer : Zone {
    void step() override {
        for (oEnemyEYE* eye : allTouching<oEnemyEYE>(*this)) destroy(eye);
    }
};
REGISTER_KIND(oEnemyEyeDestroyer);

// Shelter: the loudeye holds its fire while the player is inside.
struct oEnemyEyeAttackDelay : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        // The cooldown is held at its full length, so after she leaves, the eye still has to wait
        // it out. An attack already under way is not stopped.
        for (oEnemyEYE& eye : each<oEnemyEYE>()) atLeast(eye.attackCD, eye.maxAttackCD);
    }
};
REGISTER_KIND(oEnemyEyeAttackDelay);

oEyeSoundwave::oEyeSoundwave() { sprite = sSoundwave; }

void oEyeSoundwave::create() {
    oBullet::create();
    baseSpeed = 5;
    rotation = motionDir = 180;
    timer = 180;
}

void oEyeSoundwave::step() {
    constexpr Real offscreenAgeing = 3;
    if (!keepFlying()) return;
    motionSpeed = 0;  // it is placed, not moved

    const oEnemyEYE* eye = first<oEnemyEYE>();
    const Real eyeX = eye ? eye->x : 0, eyeY = eye ? eye->y : 0;
    // The position is worked out afresh from the origin and the age: after 10 frames at 5 it is 50
    // to the left. With horzDir or vertDir the origin is the eye's current position, so the wave
    // shifts along with it.
    x = (horzDir ? eyeX : xStart) + alongX(baseSpeed, motionDir) * frames;
    y = (vertDir ? eyeY : yStart) + alongY(baseSpeed, motionDir) * frames;
    scaleX = scaleY = size;
    ++frames;

    // The 180 of the timer last at most 60 frames out of view.
    if (!objectOnscreen(*this)) timer -= offscreenAgeing;
    if (timer <= 0) destroy(*this);
}
REGISTER_KIND(oEyeSoundwave);

}  // namespace qp
