/*
 * Takes a bomb from rest to its blast. A hit on a resting bomb launches a plain one along her
 * attack and arms the other kinds where they are. From then on stayActive runs in place of
 * lieIdle, until a plain bomb has arrived or the fuse of another is out, and goOff ends it. Panels
 * make bombs and hold them until they are active; rings send flying ones on a new course.
 * hitThisFrame also serves inside: a resting bomb sets it on itself to be armed on its next step.
 */
#include "gimmicks/bombs/combo_bomb.h"

#include "art/enemies/shots.h"
#include "art/fx/common.h"
#include "art/gimmicks/bombs.h"
#include "enemies/enemy.h"
#include "gimmicks/blocks/strong_block.h"
#include "gimmicks/heading.h"
#include "gimmicks/pickups/container.h"
#include "sound/roster/pawn.h"
#include "sound/stage.h"
#include "stage/hazards/lava.h"

namespace qp {
namespace {

constexpr Real never = 599940;
constexpr Real warningFrames = 30;
constexpr std::array diagonals{45, 135, 225, 315};

bool isPlain(const oComboBomb& self) { return self.config == BombConfig::Plain; }
Real courseOf(const oComboBomb& self) { return directionOf(self.velX, self.velY); }

Sprite idleSpriteOf(BombConfig config) {
    constexpr std::array sprites{sComboBomb, sComboBombLaser, sComboBombSpread, sComboBombNode};
    // The configs start at 1, so Lasers, 2, takes entry 1; the array must keep the order of the
    // enum.
    return sprites[static_cast<int>(config) - 1];
}

void moveTo(oComboBomb& self, const Instance& holder) {
    self.x = holder.x;
    self.y = holder.y;
    // Code that wants the bomb moving sets its speed after this, as launch and passRing do.
    EnemyFreeze(self);
}

void sitOn(oComboBomb& self, const oComboBombPanel& panel) {
    // Written again on each step that it sits there, so the countdown in tickOnGround never gets
    // near its end.
    self.autoBoomTime = never;
    moveTo(self, panel);
}

void sendOff(oComboBomb& self, Real speed, Real direction) {
    self.velX = alongX(speed, direction);
    self.velY = alongY(speed, direction);
}

// --- Being hit ---

void arm(oComboBomb& self) {
    constexpr Real reach = 1280;
    self.active = self.intangible = true;
    EnemyFreeze(self);
    // arm ends the step, so Nodes go off on the next one that is not held up; the others count 30
    // steps, the same time that the danger rectangles are given.
    self.timer = self.config == BombConfig::Nodes ? 0 : warningFrames;
    if (self.config == BombConfig::Lasers) {
        for (const int angle : {0, 180}) CreateDangerRect(self, self.x, self.y, reach, 64, angle, self.timer);
    } else if (self.config == BombConfig::Spread) {
        for (const int angle : diagonals) CreateDangerRect(self, self.x, self.y, reach, 32, angle, self.timer);
    }
}

Real aimOf(const oPlayer& pyxa) {
    if (pyxa.attackDirection == ATTACK_DIR_UP) return 90;
    if (pyxa.attackDirection == ATTACK_DIR_DOWN) return 270;
    return pyxa.facingDir > 0 ? 0 : 180;
}

void launch(oComboBomb& self, const oPlayer& pyxa) {
    constexpr Real breakAttackBonus = 1.5;
    raiseHitstop(5);
    self.active = self.intangible = self.deactiveOverride = true;
    self.onGround = false;
    self.depth = pyxa.depth - 10;
    self.sprite = sComboBombTick;
    if (const auto* panel = touching<oComboBombPanel>(self)) moveTo(self, *panel);
    // A break attack sends it off at 16.5 instead of 11.
    sendOff(self, self.baseSpeed * (pyxa.breakAttack ? breakAttackBonus : 1), aimOf(pyxa));
    createEffect(self.x, self.y, self.depth, sBoostBurst, {.rotation = courseOf(self)});
}

// --- Lying about ---

void feelHazards(oComboBomb& self) {
    constexpr Real liftSpeed = 10, friction = 0.95;
    const Instance* hazard = touching<class_Ehazard>(self);
    if (touching<oLavaWave>(self)) {
        // The other kinds are not armed here: the flag makes the next step take this for a hit and
        // call arm. A plain bomb is thrown upwards at 10 instead, and so becomes active.
        self.hitThisFrame = !isPlain(self);
        if (!isPlain(self)) return;
        self.active = true;
        EnemyFreeze(self);
        self.velY = -liftSpeed;
    } else if (hazard && !is<Explosion>(*hazard)) {
        self.active = self.intangible = true;
        self.timer = 0;
    } else {
        self.addlX *= friction;
        self.addlY *= friction;
    }
}

void tickOnGround(oComboBomb& self) {
    if (self.autoBoomTime > 0) {
        // Sounds once, as the count reaches 30, which is also where draw begins to flash.
        if (--self.autoBoomTime == warningFrames) playSound(snBaseAttackPrep);
    } else if (isPlain(self)) {
        self.active = true;
        self.velY = 4;  // into the ground, which sets it off
    } else if (self.config == BombConfig::Nodes) {
        createEffect(self.x, self.y, self.depth, sPuff);
        destroy(self);
    } else {
        // The next step takes this for a hit and arms the bomb, so its warning still comes before
        // the blast.
        self.hitThisFrame = true;
    }
}

void lieIdle(oComboBomb& self) {
    if (const auto* panel = touching<oComboBombPanel>(self)) {
        sitOn(self, *panel);
    } else {
        feelHazards(self);
    }
    if (self.onGround) tickOnGround(self);
}

// --- Flying ---

void passRing(oComboBomb& self) {
    constexpr Real ringPace = 0.85;
    oBombRing* ring = touching<oBombRing>(self);
    // Without the second test the ring would pull the bomb back to its centre on each step that
    // they touch. At 11 * 0.85 = 9.35 px a step it is about 140 px away when the 15 steps of
    // boostCD are up.
    if (!ring || self.lastBoostRing == *ring) return;

    playSound(snBoost);
    createEffect(ring->x, ring->y, self.depth, sBoostBurst, {.scale = 2, .rotation = ring->rotation});
    self.lastBoostRing = ring;
    self.boostCD = 15;
    self.colTimer = 20;
    self.fx = sComboBomb_boostTrail;
    moveTo(self, *ring);
    sendOff(self, self.baseSpeed * ringPace * ring->speedCoeff, ring->rotation);
}

void stayActive(oComboBomb& self) {
    ++self.frames;
    countDown(self.boostCD);
    if (self.boostCD == 0) self.lastBoostRing = {};
    self.deactiveOverride = self.intangible = true;
    self.state = ENEMY_STATE_FREE;
    self.sprite = sComboBombTick;
    self.grav = self.baseGrav;
    if (!self.ignoreCollision) CheckGrounded(self);

    passRing(self);
    self.addlX = self.addlY = 0;
    // The trail doubles as a flag: passRing sets it and nothing here takes it off, so from its
    // first ring on the bomb flies without gravity.
    if (self.fx == sComboBomb_boostTrail || self.ignoreCollision) {
        self.grav = 0;
        self.onGround = false;
    }
    if (self.frames % 4 == 0) createEffect(self.x, self.y, self.depth + 10, self.fx, {.rotation = courseOf(self)});
    countDown(self.timer);
}

// One that has nowhere left to go counts too, or it would tick there for ever.
bool hasArrived(oComboBomb& self) {
    const Real nextX = self.x + self.velX, nextY = self.y + self.velY;
    // Ground counts only with downward speed, so a bomb sent along the floor, with velY 0, flies
    // on. The collision tests look at where the coming move would take it, not at where it is.
    return (self.onGround && self.velY > 0) || (self.velX == 0 && self.velY == 0) ||
           CollisionCheck(self, nextX, nextY) || blockedAt(self, nextX, nextY) || touching<oStrongBlock>(self) ||
           touching<class_enemy>(self) || touching<oLavaSpout>(self) || touching<oLavaZone>(self);
}

void goOff(oComboBomb& self) {
    // One last move brings a flying bomb up to what stopped it, so that the blast starts there.
    EnemyCollisionMove(self);
    switch (self.config) {
        case BombConfig::Plain:
            createExplosion(
                self, self.x, self.box().bottom + 8, sExplosion,
                {.size = 3, .damagePlayer = self.hazardBomb, .damageEnemy = true, .eDamage = 30, .breakDamage = 300});
            showBombBurst(self);
            break;
        case BombConfig::Lasers:
            playSound(snPunchDeep);
            for (const int angle : {90, 270}) ShootLaser(self, self.x, self.y, sLaser, angle, 0.5);
            showBombBurst(self);
            break;
        case BombConfig::Spread:
            playSound(snPunchDeep);
            for (const int angle : diagonals) ShootBullet(self, self.x, self.y, sBullet, angle, 7, 1, self.depth);
            break;
        case BombConfig::Nodes: scatterNodes(self, 10, 10); break;
    }
    screenShake(30, 20, 90);
    destroy(self);
}

void move(oComboBomb& self) {
    // Read before the countdown, so the 20 that passRing sets give 20 full steps with
    // ignoreCollision on.
    self.ignoreCollision = self.colTimer > 0;
    countDown(self.colTimer);
    // Walls never slow it.
    const ScopedValue keptX(self.velX), keptY(self.velY);
    EnemyCollisionMove(self);
    // An active bomb does this in stayActive; one at rest needs it here, as lieIdle reads onGround
    // on the next step.
    if (!self.active) CheckGrounded(self);
}

bool hasLeftTheRoom(const oComboBomb& self) { return !self.box().meets({0, 0, roomWidth(), roomHeight()}); }

}  // namespace

void makeBomb(class_attackable& self) {
    destroy(self.hpBar);
    setHealth(self, 10000);
    setWeight(self, 2.25);
    self.stunTime = self.maxStunTime = 99999;  // which keeps armour out of the way
    self.breakResist = self.walkSpeed = 0;
    self.bounceCoeff = 1;
    self.ignoreStatusIcon = true;
    self.moveScript = self.attackScript = {};
    self.deadInst = {};
}

void makeComboBomb(class_attackable& self) {
    makeBomb(self);
    setGravity(self, 0);
    self.stalesAttacks = false;
    self.hitstopTimeCoeff = 0;
    self.freezeStunImmune = self.ignoreBreakFX = true;
}

void showBombBurst(const Instance& self) {
    createEffect(self.x, self.box().bottom, self.depth, sBombBurst, {.rotation = 90});
}

oComboBomb::oComboBomb() : fx(sComboBomb_trail) { sprite = sComboBomb; }

void oComboBomb::create() {
    class_attackable::create();
    makeComboBomb(*this);
}

void oComboBomb::step() {
    if (!any<oPlayer>() || playIsHalted()) return;
    if (!active && !objectOnscreen(*this)) {
        deactiveOverride = false;
        return;
    }
    HP = maxHP;
    breakPercent = breakResist = 0;
    if (!active) sprite = idleSpriteOf(config);

    // The flag is cleared on an active bomb as well, so a hit in mid-flight is dropped and neither
    // turns it nor arms it again.
    if (std::exchange(hitThisFrame, false) && !active) {
        if (!isPlain(*this)) return arm(*this);
        EnemyFreeze(*this);
        // Only an attack gives a direction to fly in; after any other hit the step ends here with
        // no launch.
        if (player().state != PLAYER_STATE_ATTACK) return;
        launch(*this, player());
    }
    if (enemyFreezeCheck(*this)) return;

    if (!active) {
        lieIdle(*this);
    } else {
        stayActive(*this);
        // A plain bomb goes off by where it is, the others by their fuse. One that is wholly
        // outside the room is destroyed with no blast.
        if (isPlain(*this) ? hasArrived(*this) : timer <= 0) return goOff(*this);
        if (hasLeftTheRoom(*this)) return destroy(*this);
    }
    move(*this);
}

void oComboBomb::draw() {
    constexpr ShaderColor yellow{1, 1, 0.25, 1};
    if (!onGround || autoBoomTime > warningFrames || !everyNthFrame(4)) return drawSelf(*this);
    const Real swell = autoBoomTime > 0 ? 1.2 : 1;
    const ScopedValue wider(scaleX, scaleX * swell), taller(scaleY, scaleY * swell);
    shadeOverlay(*this, yellow, 1);
}

oComboBombPanel::oComboBombPanel() {
    sprite = sComboBombPanel;
    deactiveOverride = true;
}

void oComboBombPanel::step() {
    if (playIsHalted()) return;
    if (autoOsc) {
        // frames over oscFrames is an angle in radians: with 30, the first peak of 160 px comes
        // near frame 47, and a full swing takes about 188.
        const Real swing = sinRad(ratio(frames, oscFrames)) * oscDist;
        x = xStart + xDir * swing;
        y = yStart + yDir * swing;
        frames = (frames + 1) % 36000;
    }

    const bool loaded = bomb.alive() && !bomb->active;
    animFrame = loaded;
    if (loaded) sitOn(*bomb, *this);
    if (bomb.alive()) {
        // Held at its maximum while the bomb lives, in flight too, so the wait of 45 steps starts
        // only when it is gone, and runs only with the panel on screen. The first bomb needs just
        // 5.
        cooldown = maxCooldown;
    } else if (objectOnscreen(*this) && --cooldown <= 0) {
        bomb = spawn<oComboBomb>(x, y, depth - 5);
        createEffect(x, y, depth - 10, sPuff);
        playSound(snLandMineStart);
    }
}

oBombRing::oBombRing() {
    sprite = sBombRing;
    deactiveOverride = true;
}

REGISTER_KIND(oComboBomb);
REGISTER_KIND(oComboBombPanel);
REGISTER_KIND(oBombRing);

}  // namespace qp
