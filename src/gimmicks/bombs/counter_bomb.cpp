// The oldest bomb, which was to be launched by a run of hits. Nothing counts them down any more.
#include "art/fonts.h"
#include "art/gimmicks/bombs.h"
#include "dialogue/text.h"
#include "enemies/enemy.h"
#include "gimmicks/bumpers/deflector.h"
#include "gimmicks/heading.h"

namespace qp {
namespace {

// The caller owns the label and must destroy it, as both bombs do in cleanUp.
oText& makeLabel(const Instance& bomb) {
    auto& label = spawn<oText>(bomb.x, bomb.y, bomb.depth - 1);
    label.font = fStandard;
    label.color = colors::red;
    label.align = Align::center;
    label.size = 0.4;
    return label;
}

void pinTo(oText& label, const Instance& bomb) {
    label.x = bomb.x;
    label.y = bomb.y;
    label.rotation = bomb.rotation;
}

void spinAlong(Instance& self, Real velX, Real velY) {
    // With speed on both axes the angle is set afresh each time, so velX only tilts it. Along a
    // single axis the turns add up and the bomb rolls: at velX 8, by 8 degrees a step.
    if (velX != 0 && velY != 0) self.rotation = directionOf(velX, velY);
    self.rotation -= velX;
}

void blast(const Instance& self) {
    createExplosion(self, self.x, self.y, sExplosion, {.size = 2.5, .damageEnemy = true});
}

// The bomb in flight. It goes off at a wall or an enemy, or after three seconds.
struct oComboBombDead : enemy_dead {
    Ref<oText> text;

    oComboBombDead() { sprite = sComboBombCounter; }

    void create() override {
        enemy_dead::create();
        text = makeLabel(*this);
        text->txt = "!!";
        text->blink = true;
        text->blinkRate = 2;
    }

    void step() override {
        constexpr int flightFrames = 180;
        constexpr Real speedLimit = 30, drag = 0.99;
        if (inHitstop()) return;

        // fly goes pixel by pixel, so speeds are rounded away from zero to whole numbers, -4.2 to
        // -5, and held to 30 either way.
        for (Real* speed : {&velX, &velY}) *speed = sign(*speed) * min(ceil(abs(*speed)), speedLimit);
        spinAlong(*this, velX, velY);
        velY += grav;
        // Across first, then down from the new x. Both are flown even if the first is stopped, so
        // a wall at the side does not cancel the fall of that step.
        const bool clearAcross = fly(x, velX, sign(velX), 0), clearDown = fly(y, velY, 0, sign(velY));
        if (++frames % 2 == 0) createTrail(*this, shaders::none, 10);
        velX *= drag;
        velY *= drag;
        if (text) pinTo(*text, *this);
        // Each way for the flight to end goes through destroy, and onDestroy makes the blast, so
        // none may create its own.
        if (!clearAcross || !clearDown || frames >= flightFrames || touching<class_enemy>(*this)) destroy(*this);
    }

    void draw() override { drawSelf(*this); }
    void onDestroy() override { blast(*this); }
    void cleanUp() override { destroy(text); }

private:
    // Moves along one axis. False if a wall ends the flight.
    bool fly(Real& position, Real& speed, int dirX, int dirY) {
        // Single pixels keep a fast bomb from skipping a thin wall. A deflector is tested before
        // the wall; it turns the speed round and gives up what was left of this step's travel, but
        // the flight goes on. At speed 0 nothing is tested and the way counts as clear.
        for (int moved = 0; moved < abs(speed); ++moved) {
            if (touching<oDeflector>(*this, x + dirX, y + dirY)) {
                speed = -speed;
                return true;
            }
            if (CollisionCheck(*this, x + dirX, y + dirY)) return false;
            position += sign(speed);
        }
        return true;
    }
};

// Replaces a bomb by one that flies where Pyxa's attack sends it.
void EnemyBombLaunch(class_attackable& self) {
    constexpr Real throwSpeed = 20, dashSpeed = 15;
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    if (!inHitstop()) globals().hitstopFrames = 10;

    auto& body = spawn<oComboBombDead>(self.x, self.y, self.depth);
    takePoseOf(body, self);
    body.grav = 1;
    const auto aim = [&](Real velX, Real velY) {
        body.velX = velX;
        body.velY = velY;
    };

    // Each aim below replaces the one before, so the last that applies wins: twice the knockback,
    // then a damaging super dash at 15 along its direction, then a neutral attack in the air, then
    // one on the ground, which throws higher. If no speed has come of it, the bomb goes straight
    // ahead at 20.
    aim(2 * self.knockbackX, 2 * self.knockbackY);
    if (pyxa->superDash && pyxa->dashDamage > 0) aim(dashSpeed * pyxa->dashDirX, dashSpeed * pyxa->dashDirY);
    if (pyxa->aerial && pyxa->attackDirection == ATTACK_DIR_NEUTRAL) aim(throwSpeed * pyxa->facingDir, -10);
    // Relies on the order of the attack directions: only those before ATTACK_DIR_UP count as a
    // level attack.
    if (!pyxa->aerial && pyxa->attackDirection < ATTACK_DIR_UP && pyxa->attackStage != -1) {
        aim(throwSpeed * pyxa->facingDir, -15);
    }
    if (body.velX == 0 && body.velY == 0) aim(throwSpeed * pyxa->facingDir, 0);
    // The new body has made its own label by now; the old one goes with self, which must not be
    // used after this.
    destroy(self);
}

// The bomb at rest, showing the hits that it still wants.
struct oComboBombOld : class_attackable {
    static constexpr int maxHits = 10, maxTimer = 60;

    int hits = maxHits;
    int timer = maxTimer;  // until the count starts over
    Ref<oText> text;

    oComboBombOld() { sprite = sComboBombCounter; }

    void create() override {
        class_attackable::create();
        destroy(hpBar);
        setHealth(*this, 31);
        scaleX = scaleY = size = 0.5;
        text = makeLabel(*this);
        text->blinkRate = 3;
    }

    void step() override {
        if (inHitstop()) return;
        // Past the sides or the floor of the room it deals itself 999 times its HP, so that the
        // check for DEAD below ends it with a blast. The top is not tested, so it may rise above
        // the room and come back.
        if (x < 0 || x > roomWidth() || y > roomHeight()) EnemyState_Hit(*this, 999 * HP, 0, -10);
        if (state == ENEMY_STATE_DEAD) {
            blast(*this);
            return destroy(*this);
        }
        roll();
        showHits();
        countDown(timer);
        if (timer == 0) hits = maxHits;
        if (hits <= 0) return EnemyBombLaunch(*this);
        spinAlong(*this, velX + addlX, velY + addlY);
    }

    void draw() override { drawSelf(*this); }

    void cleanUp() override {
        class_attackable::cleanUp();
        destroy(text);
    }

private:
    void roll() {
        if (state == ENEMY_STATE_HITDASH) {
            // Called with 0 damage, to carry on the knockback of an earlier hit rather than to
            // deal a new one.
            EnemyState_HitDash(*this, 0, knockbackX, knockbackY);
        } else if (state == ENEMY_STATE_HIT) {
            EnemyState_Hit(*this, 0, knockbackX, knockbackY);
        } else {
            state = ENEMY_STATE_INVINCIBLE;
            // Whatever push is left dies away by a factor of 1.1 a step, from 11 to 10 and so on.
            addlX /= 1.1;
            addlY /= 1.1;
        }
        EnemyCollisionMove(*this);
        // step looks for DEAD before it calls roll, so this refill cannot bring back a bomb that
        // was already killed.
        HP = maxHP;
    }

    void showHits() {
        if (!text) return;
        pinTo(*text, *this);
        // Two digits, so 7 shows as 07; from 3 down the label blinks and turns red.
        text->txt = fmt::format("{:02}", hits);
        text->blink = hits < 4;
        text->color = text->blink ? colors::red : colors::yellow;
    }
};

}  // namespace

REGISTER_KIND(oComboBombOld);

}  // namespace qp
