// What the wind titan decides, how its core takes hits, its lightning, its nodes and its end. Its attacks are in
// attacks.cpp.
#include "bosses/wind_titan/wind_titan.h"

#include "art/bosses/wind_titan.h"
#include "art/combat/effects.h"
#include "bosses/kit.h"
#include "bosses/revor/bolt.h"
#include "combat/shots/jet_shots.h"
#include "dialogue/cutins/cutin.h"
#include "enemies/attacks/telegraph.h"
#include "sound/common.h"
#include "sound/enemies.h"
#include "stage/arena/arena.h"

namespace qp {
namespace {

constexpr Real floatPeriod = 600, floatDistance = 112;

// --- Lightning ---

// A second before the bolt its warning falls where she is, and follows her until 24 frames are left.
void chargeLightning(oWindTitan& self) {
    constexpr Real warnAt = 60, followsUntil = 25, above = 64, length = 1440, width = 96, down = 270;
    // At zero or below no bolt is pending. WND_ATK_Lightning refills the countdown, so one bolt
    // leads to the next.
    if (self.lightningCD <= 0) return;
    countDown(self.lightningCD);
    // An exact match, so the countdown has to pass through 60 itself; one that starts at 60 or
    // lower brings a bolt without a warning.
    if (self.lightningCD == warnAt) {
        self.lightningX = self.playerX;
        self.dangerRect = CreateDangerRect(self, self.playerX, self.arenaTopY - above, length, width, down, warnAt);
    } else if (self.lightningCD < warnAt && self.lightningCD >= followsUntil) {
        self.lightningX = self.playerX;
        if (self.dangerRect) self.dangerRect->x = self.lightningX;
    } else if (self.lightningCD <= 0) {
        WND_ATK_Lightning(self);
    }
}

// --- Nodes ---

// A row of five drifts in from beyond its right edge, at one of five heights about the middle of its sky.
void sendNodes(oWindTitan& self) {
    constexpr Real rowSpacing = 80, spacing = 16, zigzag = 8, drift = -8;
    countDown(self.nodeSpawnTimer);
    if (self.nodeSpawnTimer > 0) return;
    // The row lies 160 or 80 above or below the middle, or right on it; its nodes are 16 apart and
    // alternate 8 down and 8 up.
    const Real y = self.arenaMidY + rowSpacing * randomInt(-2, 2);
    for (int i = 0; i < 5; ++i) {
        auto& node = spawn<oNode>(self.arenaRight + spacing * i, y + (i % 2 == 0 ? zigzag : -zigzag), self.depth - 10);
        node.addlX = drift;
        node.deactiveOverride = true;
    }
    self.nodeSpawnTimer = self.maxNodeSpawnTimer;
}

// Its core shows while it attacks, while it is stunned, and whenever its chest stands open.
void openOrCloseCore(oWindTitan& self) {
    // Called after the enemy step, so it goes by the state and sprite that this frame ended up
    // with.
    if (!self.weakpoint) return;
    const bool open = self.stunTime > 0 || self.state == ENEMY_STATE_ATTACK || self.sprite == Sprite(sWindTitan_open);
    self.weakpoint->intangible = !open;
}

// Its arena's warning and then its title card hold her still. It waits for both, or its first bolt would be on its
// way by the time she is let go.
bool holdsOff(oWindTitan& self) {
    // An arena that it touches must also have started; touching none, it is not held back by that.
    if (!arenaHasOpened(self) || any<class_cutin>()) return true;
    const oArena* arena = touching<oArena>(self);
    return arena && !arena->arenaStart;
}

}  // namespace

// --- The titan ---

oWindTitan::oWindTitan() { sprite = sWindTitan; }

void oWindTitan::create() {
    class_enemy::create();
    BossInit(*this);
    name = "wind boss";
    description = "placeholder";
    // The mask stays the resting sprite in every pose, and step sets it again each frame.
    SetEnemySprites(*this, {.resting = sWindTitan, .mask = sWindTitan, .hit = sWindTitan_attack});
    setHealth(*this, 400);
    setAttackCooldown(*this, 60);
    maxActionCD = 78;
    // Damage reaches it through the core, which subtracts from HP directly and so does not pass
    // through this factor.
    damageTaken = breakResist = 0;
    setArmor(*this, 10);
    maxStunTime = 120;
    setWeight(*this, 0);
    setGravity(*this, 0);
    walkSpeed = 0;
    moveScript = actionScript = attackScript = {};
    deadInst = {};
    aggroRange = 3200;
    hazardImmune = ignoreCollision = deadOverride = true;
    armKOSequence(*this, 180, false);
    boomScript = {};
    setEnemyArenaCoords(*this, 1328, 2512, 1920, 1424, 720, 1088);
    hpBar->maxInitDelay = 30;
    hpBar->invisOverride = false;
    lightningX = x;

    // The core learns its titan only after it has been spawned, which is why its step tests for
    // the link. It starts closed, and openOrCloseCore opens it.
    weakpoint = spawn<oWindTitan_weakpoint>(x, y, depth);
    weakpoint->titan = *this;
    weakpoint->intangible = true;
}

// The order matters: nothing happens until the fight may start, a KO ends the step before any
// attack, lightning or nodes, and an attack chosen here already runs in this frame's enemy step.
void oWindTitan::step() {
    if (!any<oPlayer>() || enemyFreezeCheck(*this) || holdsOff(*this)) return;
    notePlayer(*this);
    ObjectFloat(*this, floatPeriod, floatDistance);
    if (hpBar) hpBar->visOverride = true;
    // Between attacks it keeps to its floating column, and the attack clock is held at 0 so that
    // the next attack begins with its set-up.
    if (state == ENEMY_STATE_FREE) {
        x = floatX;
        elapsedATKFrames = 0;
    }

    if (HP <= 0) {
        if (playKOWhereItStands(*this)) destroy(*this);
        return;
    }

    // The core raises hitThisFrame on the titan, so the flag must be read here before it is
    // cleared.
    callZavoWhenHit(*this, *this);
    hitThisFrame = false;
    if (state == ENEMY_STATE_FREE) WindTitanAttackCheck(*this);

    // Set on both sides of the enemy step, so that it neither acts on another facing nor keeps
    // one; the scale is put back for the same reason.
    facingDir = 1;
    EnemyStep(*this);
    facingDir = 1;
    scaleX = 1;

    chargeLightning(*this);
    maskSprite = sWindTitan;
    sendNodes(*this);
    openOrCloseCore(*this);
}

REGISTER_KIND(oWindTitan, {.shownAs = "Wind Titan"});

// Does nothing while it rests, while an attack is running or before the cooldown is over.
void WindTitanAttackCheck(oWindTitan& self) {
    if (self.restFrames > 0) return;
    if ((self.state == ENEMY_STATE_ATTACK && self.attackScript) || !attackIsDue(self)) return;
    EnemyScript attack;
    do {
        // The fan and the spread share one of three places. After a meteor, for example, the
        // tornado comes half the time and each of the two a quarter. Drawing again on a repeat
        // rules out the same attack twice running, but a spread may follow a fan.
        attack = choose<EnemyScript>({WND_ATK_Meteor, WND_ATK_Tornado,
                                      Chance(0.5) ? EnemyScript(WND_ATK_ShootFan) : EnemyScript(WND_ATK_ShootSpread)});
    } while (attack == self.lastAttack);
    self.lastAttack = self.attackScript = attack;
    self.state = ENEMY_STATE_ATTACK;
}

// Strikes at lightningX, which stopped following her while the warning still stood, so she has
// time to get clear. The cooldown is refilled here and the link to the warning dropped, ready for
// the next one.
void WND_ATK_Lightning(oWindTitan& self) {
    constexpr Real gain = 0.5, reach = 3;
    constexpr int inFront = 10;
    restartSound(snAEGThunder, {.gain = gain});
    auto& bolt = spawn<oRevorLightningH>(self.lightningX, self.arenaTopY, self.depth - inFront);
    bolt.scaleY = reach;
    bolt.destroyOnLoop = true;
    self.lightningCD = self.maxLightningCD;
    self.dangerRect = {};
}

void WND_ATK_Ultimate(oWindTitan& /*self*/) {}

// --- Its core ---

oWindTitan_weakpoint::oWindTitan_weakpoint() { sprite = sWindTitan_open; }

void oWindTitan_weakpoint::create() {
    class_attackable::create();
    type = ENEMY_TYPE_BOSS;
    setHealth(*this, 300);
    // It needs no bar of its own, since what it loses is taken from the titan.
    destroy(hpBar);
    attackScript = EATK_Dummy;
    intangible = true;
    maskSprite = sWindTitan_open;
}

// Follows the titan and passes hits on. A hit for 12 leaves it at 288 of 300: the titan loses
// those 12 and the core is filled up again, so each hit is measured from full health and the core
// does not wear out.
void oWindTitan_weakpoint::step() {
    if (enemyFreezeCheck(*this) || !titan) return;
    x = titan->x;
    y = titan->y;
    type = ENEMY_TYPE_BOSS;
    if (hitThisFrame) {
        const Real damage = maxHP - HP;
        HP = maxHP;
        titan->HP -= damage;
        titan->hitThisFrame = true;
        hitThisFrame = false;
        intangible = false;
    }
}

REGISTER_KIND(oWindTitan_weakpoint);

// --- What it sends ---

oWindTitan_meteor::oWindTitan_meteor() { sprite = sWindTitanMeteor; }

void oWindTitan_meteor::create() {
    constexpr Real heading = -135;
    class_hazard::create();
    counterable = true;
    // At this heading the speed splits evenly between the axes: a baseSpeed of 10 gives about 7.07
    // along each.
    velX = alongX(baseSpeed, heading);
    velY = alongY(baseSpeed, heading);
}

void oWindTitan_meteor::step() {
    if (enemyFreezeCheck(*this)) return;
    x += velX;
    y += velY;
    countDown(timer);
    // Tested before the plain shots: a charged shot breaks the meteor and ends the step, while
    // plain ones are blocked and destroyed and the meteor flies on.
    if (const oJetChargeShot* charged = touching<oJetChargeShot>(*this)) {
        createEffect(charged->x, charged->y, depth - 10, sShotBlocked, {.scale = 2});
        return destroy(*this);
    }
    for (oJetShot* pellet : allTouching<oJetShot>(*this)) {
        if (is<oJetChargeShot>(*pellet)) continue;
        restartSound(snBlock);
        createEffect(pellet->x, pellet->y, depth - 10, sShotBlocked);
        destroy(*pellet);
    }
    // It spawns above the arena's top and may not be in view yet, so leaving the screen counts
    // only once the timer has run out.
    if (!objectOnscreen(*this) && timer <= 0) destroy(*this);
}

REGISTER_KIND(oWindTitan_meteor);

// Set again before every base step, so that no rise builds up and arcDelay never runs out. The
// tornado thus keeps to its slot, and the gaps in a wall stay where they were.
void oWindTitan_tornado::step() {
    constexpr Real never = 99999;
    if (enemyFreezeCheck(*this)) return;
    velY = riseFactor = 0;
    arcDelay = never;
    oCloudTornado::step();
}

REGISTER_KIND(oWindTitan_tornado);

}  // namespace qp
