// Genevict's spike ball, and the knock with which Soma's blows put it into play.
#include "rivals/soma/spike_ball.h"

#include "art/rivals/soma/spike_ball.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "dialogue/textbox.h"
#include "player/terrain.h"
#include "progress/modes.h"
#include "rivals/soma/soma.h"
#include "runtime/console.h"
#include "sound/bosses/vavezirov.h"

namespace qp {
namespace {

constexpr Real speed = 8, parryArmor = 60;

// A lost guard is back on the sixteenth frame: fifteen to count down, and one to raise it.
void keepGuard(oSomaSpikeball& self) {
    if (self.parryZone) {
        self.attackCD = self.maxCooldown;
        return;
    }
    if (self.attackCD > 0) {
        --self.attackCD;
        return;
    }
    CreateEnemyParryZone(self, sSomaSpikeball_mask2, true, parryArmor);
}

// A break attack that gets through its guard sends it along her facing: up or down as she aims, or on its own slant.
void answerParry(oSomaSpikeball& self) {
    const oPlayer& pyxa = player();
    if (pyxa.state == PLAYER_STATE_ATTACK && pyxa.breakAttack) {
        const int rise = pyxa.attackDirection == ATTACK_DIR_UP     ? -1
                         : pyxa.attackDirection == ATTACK_DIR_DOWN ? 1
                                                                   : sign(self.ballSpeedY);
        self.ballSpeedX = speed * pyxa.facingDir;
        self.ballSpeedY = speed * rise;
    }
    clearEnemyHitboxes(self);
    CreateEnemyHitbox(self, sSomaSpikeball_mask2, 1, true, 0);
    self.parriedThisFrame = false;
}

// Inside a solid it would meet a wall whichever way it headed, and turn where it is on every frame. It comes out at the
// nearest free spot instead, and heads away from the solid.
void leaveSolid(oSomaSpikeball& self) {
    constexpr int reach = 96;
    constexpr int ways[8][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    if (!CollisionCheck(self, self.x, self.y)) return;
    for (int distance = 1; distance <= reach; ++distance) {
        for (const auto& [dx, dy] : ways) {
            if (CollisionCheck(self, self.x + dx * distance, self.y + dy * distance)) continue;
            self.x += dx * distance;
            self.y += dy * distance;
            if (dx) self.ballSpeedX = abs(self.ballSpeedX) * dx;
            if (dy) self.ballSpeedY = abs(self.ballSpeedY) * dy;
            self.velX = self.ballSpeedX;
            self.velY = self.ballSpeedY;
            return;
        }
    }
}

// Up to a solid ahead on one axis, and back the other way. True if it turned.
bool bounce(oSomaSpikeball& self, Real& pos, Real& vel, Real& heading, bool across) {
    constexpr int creep = 30;
    const auto solidAt = [&](Real at) {
        return across ? CollisionCheck(self, at, self.y) : CollisionCheck(self, self.x, at);
    };
    if (vel == 0) return false;
    const int dir = sign(vel);
    if (!solidAt(pos + dir + vel)) return false;
    for (int i = 0; i < creep && !solidAt(pos + 2 * dir); ++i) pos += dir;
    vel = -vel;
    heading = -heading;
    return true;
}

void bounceOffSolids(oSomaSpikeball& self) {
    leaveSolid(self);
    const bool across = bounce(self, self.x, self.velX, self.ballSpeedX, true);
    const bool down = bounce(self, self.y, self.velY, self.ballSpeedY, false);
    if (!across && !down) return;
    screenShake(15, 15);
    playSound(snLDMImpact, {.gain = 0.35});
}

void roll(oSomaSpikeball& self) {
    constexpr ShaderColor tint{1, 1, 0, 1};
    constexpr Real turn = 2;
    self.sprite = sGenevict_spin;
    if (self.parriedThisFrame) answerParry(self);
    self.velX = self.ballSpeedX;
    self.velY = self.ballSpeedY;
    if (!self.ignoreCollision) bounceOffSolids(self);
    if (self.ignoreCollision && !objectOnscreen(self)) {
        countDown(self.timer);
        if (self.timer <= 0) destroy(self);
        return;
    }
    EnemyCollisionMove(self);
    self.velX = self.ballSpeedX;
    self.velY = self.ballSpeedY;
    if (self.velX == 0 && self.velY == 0) return;
    self.spin += turn * self.facingDir;
    if (toInt(self.frames) % 2 == 0) leaveAfterimage(self, tint, 5);
}

bool somaInSecondArena() {
    for (const oSoma& soma : each<oSoma>()) {
        if (soma.phase >= BOSS_PHASE_TWO) return true;
    }
    return false;
}

// Left resting in view for a while in her second arena, it gets a word said about it, once.
void rest(oSomaSpikeball& self) {
    self.sprite = sGenevict2;
    self.spin = 0;
    if (self.easterEggTimer <= 0 || !somaInSecondArena() || !objectOnscreen(self)) return;
    if (--self.easterEggTimer <= 0 && !isAlternateGameMode()) start_dialogue(self, "CUT_PD4-B4-2");
}

}  // namespace

oSomaSpikeball::oSomaSpikeball() { sprite = sGenevict2; }

void oSomaSpikeball::create() {
    class_enemy::create();
    countsToScore = false;
    destroy(hpBar);
    walkSpeed = speed;
    setAttackCooldown(*this, maxCooldown);  // its guard comes back this long after it is lost
    facingDir = -1;
    damageTaken = 0.1;
    breakResist = baseResist = 0;
    maxStunTime = 0;
    setGravity(*this, 0);
    ultimateIntangible = true;
    attackDamage = damage = 0;
    maskSprite = mask = sSomaSpikeball_mask;
    // Asleep out of view, it would lose its boxes before its arena opens.
    deactiveOverride = true;
    CreateEnemyHitbox(*this, sSomaSpikeball_mask, 10, true, 0);
    CreateEnemyParryZone(*this, sSomaSpikeball_mask, true, parryArmor);
}

void oSomaSpikeball::step() {
    if (inHitstop() || gameIsPaused()) return;
    if (!arenaHasOpened(*this)) return;
    if (!any<oSoma>()) {
        debugLog("soma doesn't exist");
        return destroy(*this);
    }
    state = ENEMY_STATE_FREE;
    deactiveOverride = true;
    HP = maxHP;
    breakPercent = 0;
    countDown(cooldown);
    keepGuard(*this);
    active ? roll(*this) : rest(*this);
    frames = toInt(frames + 1) % 60;
}

void oSomaSpikeball::draw() {
    const ScopedValue turned(rotation, spin);
    class_enemy::draw();
}

REGISTER_KIND(oSomaSpikeball);

void SOM_ACT_HitBall(oSoma& self, Real dx, Real dy) {
    constexpr Real lift = 32, lead = 4;
    if (self.phase < BOSS_PHASE_TWO || !self.hitbox || !any<oSomaSpikeball>()) return;
    oSomaSpikeball* ball = touching<oSomaSpikeball>(*self.hitbox);
    if (!ball || ball->cooldown > 0) return;
    if (!ball->active) ball->y -= lift;

    const Real angle = directionOf(dx, dy);
    ball->active = true;
    ball->velX = ball->ballSpeedX = alongX(ball->walkSpeed, angle);
    ball->velY = ball->ballSpeedY = alongY(ball->walkSpeed, angle);
    ball->cooldown = ball->maxCooldown;
    if (const int heading = sign(ball->velX)) ball->facingDir = heading;
    playSound(snPunchDeep);
    createEffect(ball->x + lead * ball->velX, ball->y + lead * ball->velY, ball->depth - 1, sHitSpark,
                 {.scale = 2, .rotation = angle});
}

}  // namespace qp
