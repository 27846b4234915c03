/*
 * Runs a hive from hanging to bursting, and then the troopers that come out of it. A player
 * passing underneath puts the hive into its hit state, where it damages itself until it dies and
 * is replaced by an oHiveDead that takes over its pose and knockback. That body moves one axis at
 * a time and bursts when its bounces or its flight time run out, or when it touches an enemy. The
 * troopers steer themselves while free and leave the other states to class_enemy::step.
 */
#include "roster/street/flyers/hive.h"

#include "art/roster/street/hive.h"
#include "enemies/enemy.h"

namespace qp {

// A falling hive. It bounces once, and bursts into troopers when it lands again.
struct oHiveDead : enemy_dead {
    // The one bounce is shared by both axes: the first hit, on floor or wall, takes it from 1 to
    // 0, and the next hit finds 0 and ends the flight.
    oHiveDead() {
        sprite = sHive_falling;
        bounces = 1;
        deactiveOverride = true;
    }
    void step() override;
    void draw() override { drawSelf(*this); }
};

// A swatted trooper.
struct oEnemyTrooperDead : enemy_dead {
    oEnemyTrooperDead() { sprite = sTrooper_KO; }
};

namespace {

// --- The hanging hive ---

bool isPassedUnder(const oHive& self) {
    const oPlayer* pyxa = first<oPlayer>();
    return pyxa && gapBetween(self, *pyxa) <= 128 && pyxa->y > self.y && abs(pyxa->x - self.x) < 32;
}

void disturb(oHive& self) {
    self.y = self.yStart + randomInt(-2, 2);
    self.state = ENEMY_STATE_HIT;
    EnemyState_Hit(self, 0.5, 0, 0);
}

// The damage renews its flinch, so once it shakes it never stops.
void shakeLoose(oHive& self) {
    self.x = self.xStart + randomInt(-1, 1);
    self.y = self.yStart + randomInt(-1, 1);
    EnemyState_Hit(self, 0.25, 0, 0);

    for (oHive& other : each<oHive>()) {
        const bool near = abs(other.y - self.y) < 32 && abs(other.x - self.x) < 128;
        if (&other != &self && near && other.HP > 0) other.state = ENEMY_STATE_HIT;
    }
}

// The player's plain attacks bat it forward.
void aimByAttack(oHiveDead& body, const Player& pyxa) {
    // A neutral attack in the air sends it off at 10 upwards, a plain one on the ground at 15.
    // Other attacks leave the knockback alone, unless the body has none at all: then it flies off
    // flat.
    constexpr Real battedSpeed = 20;
    const bool volley = pyxa.aerial && pyxa.attackDirection == ATTACK_DIR_NEUTRAL;
    const bool drive = !pyxa.aerial && pyxa.attackDirection < ATTACK_DIR_UP && pyxa.attackStage != -1;
    if (!volley && !drive && (body.velX != 0 || body.velY != 0)) return;
    body.velX = battedSpeed * pyxa.facingDir;
    body.velY = volley ? -10 : drive ? -15 : 0;
}

// In place of a KO: it counts for nothing and pays no nodes.
void drop(oHive& self) {
    if (const oPlayer* pyxa = first<oPlayer>()) {
        auto& body = spawn<oHiveDead>(self.x, self.y, self.depth);
        takePoseOf(body, self);
        // This has to come before aimByAttack, which checks whether the body is already moving.
        body.velX = 2 * self.knockbackX;
        body.velY = 2 * self.knockbackY;
        body.grav = 1;
        if (pyxa->state == PLAYER_STATE_ATTACK) aimByAttack(body, *pyxa);
    }
    destroy(self);
}

// --- The falling hive ---

constexpr Real fallSpeedLimit = 30;

// Moves along one axis, which is (1, 0) or (0, 1).
void moveAlong(oHiveDead& self, Real& speed, int axisX, int axisY) {
    if (speed != 0 && CollisionCheck(self, self.x + axisX * speed, self.y + axisY * speed)) {
        const int dirX = axisX * sign(speed), dirY = axisY * sign(speed);
        for (int i = 0; i < abs(speed) && !CollisionCheck(self, self.x + dirX, self.y + dirY); ++i) {
            self.x += dirX;
            self.y += dirY;
        }
        if (self.bounces-- <= 0) self.done = true;
        speed *= self.done ? 0 : -0.75;
    }
    self.x += axisX * speed;
    self.y += axisY * speed;
}

void tumble(oHiveDead& self) {
    constexpr int longestFlight = 180;
    constexpr ShaderColor amber{1, 0.6, 0.1, 1};

    // Ends a flight that never lands, such as a fall out of the level.
    if (self.frames > longestFlight) self.done = true;
    if (self.velX != 0 && self.velY != 0) self.rotation = directionOf(self.velX, self.velY);
    self.rotation -= self.velX;

    self.velY += self.grav;
    moveAlong(self, self.velY, 0, 1);
    if (self.frames % 2 == 0) leaveAfterimage(self, amber, 20);
    moveAlong(self, self.velX, 1, 0);

    ++self.frames;
    self.velX *= 0.99;
    self.velY *= 0.99;
}

void releaseTrooper(const oHiveDead& self) {
    constexpr int scatter = 16;
    auto& trooper = spawn<oEnemyTrooper>(self.x, self.y, self.depth);
    const int shiftX = randomInt(-scatter, scatter), shiftY = randomInt(-scatter, scatter);
    // Each axis is tried separately, the second from the x that the first has settled, so a
    // trooper beside a wall still scatters along it.
    if (!CollisionCheck(trooper, trooper.x + shiftX, trooper.y)) trooper.x += shiftX;
    if (!CollisionCheck(trooper, trooper.x, trooper.y + shiftY)) trooper.y += shiftY;
    trooper.velX = randomInt(-2, 2);
    trooper.velY = randomInt(-2, 2);
}

void burst(oHiveDead& self) {
    for (int troopers = randomInt(3, 5); troopers > 0; --troopers) releaseTrooper(self);
    createEffectDebris(self.x, self.y, self.depth, sHive_comb, 5, {-10, 10, 1, -10, 10});
    destroy(self);
}

// --- The trooper ---

void slowDown(oEnemyTrooper& self, Real divisor) {
    self.velX /= divisor;
    self.velY /= divisor;
}

// Beyond 160 it coasts, and heads home at 2 on each axis once it is over 64 from its start. From
// 160 down to 64 it covers an eighth of the offset per step, so a player 120 to the side gives a
// speed of 15. Closer than that it brakes.
void steer(oEnemyTrooper& self) {
    constexpr Real noticeRange = 160, keptDistance = 64, homeRadius = 64, homingSpeed = 2;
    const oPlayer* pyxa = first<oPlayer>();

    if (!pyxa || gapToPlayer(self) > noticeRange) {
        slowDown(self, 1.1);
        if (gapBetween(self, self.xStart, self.yStart) > homeRadius) {
            self.velX = homingSpeed * sign(self.xStart - self.x);
            self.velY = homingSpeed * sign(self.yStart - self.y);
        }
    } else if (gapToPlayer(self) > keptDistance) {
        self.velX = (pyxa->x - self.x) / 8;
        self.velY = (pyxa->y - self.y) / 8;
    } else {
        slowDown(self, 1.25);
    }
}

// Off screen it returns before the move, so the trooper stays put. The random nudge follows steer,
// which would otherwise overwrite it during a chase.
void swarm(oEnemyTrooper& self) {
    self.grav = 0;
    if (!objectOnscreen(self)) return slowDown(self, 2);

    if (any<oPlayer>()) facePlayer(self);
    self.scaleX = self.size * self.facingDir;
    steer(self);
    self.velX += randomInt(-1, 1);
    self.velY += randomInt(-1, 1);
    EnemyCollisionMove(self);
}

}  // namespace

oHive::oHive() { sprite = sHive; }

void oHive::create() {
    class_enemy::create();
    type = ENEMY_TYPE_OBJECT;
    setGravity(*this, 0);
    moveScript = {};
    deadOverride = true;
}

void oHive::step() {
    if (playIsHalted()) return;
    // These checks run in this order so that a change of state is acted on within the same step. A
    // dropped hive is destroyed, hence the return before the base step.
    if (state != ENEMY_STATE_DEAD && isPassedUnder(*this)) disturb(*this);
    if (state == ENEMY_STATE_HIT) shakeLoose(*this);
    if (state == ENEMY_STATE_DEAD) return drop(*this);
    class_enemy::step();
}

void oHive::draw() { drawSelf(*this); }
REGISTER_KIND(oHive);

void oHiveDead::step() {
    if (playIsHalted()) return;
    // Speeds are rounded up to whole pixels, since moveAlong creeps in whole pixels, and capped at
    // 30: -11.14 becomes -12.
    for (Real* speed : {&velX, &velY}) *speed = sign(*speed) * min(ceil(abs(*speed)), fallSpeedLimit);
    if (!done) tumble(*this);
    if (done || touching<class_enemy>(*this)) burst(*this);
}

oEnemyTrooper::oEnemyTrooper() { sprite = sTrooper; }

void oEnemyTrooper::create() {
    class_enemy::create();
    type = ENEMY_TYPE_FLYING;
    setHealth(*this, 10);
    turnaroundTime = 5;
    deadInst = kind<oEnemyTrooperDead>;
}

void oEnemyTrooper::step() {
    constexpr Real clearance = 16, liftSpeed = 2;
    if (enemyFreezeCheck(*this)) return;

    if (state == ENEMY_STATE_FREE) {
        swarm(*this);
    } else {
        class_enemy::step();
    }
    if (CollisionCheck(*this, x, y + clearance)) velY = -liftSpeed;
}
REGISTER_KIND(oEnemyTrooper);

}  // namespace qp
