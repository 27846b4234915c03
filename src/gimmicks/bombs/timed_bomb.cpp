// Older bombs with weight and a fuse, which Pyxa bats about until they go off.
#include "art/fonts.h"
#include "art/gimmicks/bombs.h"
#include "enemies/enemy.h"
#include "gimmicks/bombs/combo_bomb.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/zones/conveyor.h"
#include "roster/shots/mortar_ball.h"
#include "sound/stage.h"

namespace qp {
namespace {

// A push on each axis, not a unit vector: takeHit multiplies each part by that axis's speed, so
// 0.5 halves it and 0 stops it.
struct Push {
    Real x, y;
};

// Relies on the order of the attack directions: apart from neutral, whatever sorts below
// ATTACK_DIR_UP counts as sideways. Y grows downward, so up is -1.
Push directionOfMove(const oPlayer& pyxa) {
    if (pyxa.attackDirection == ATTACK_DIR_NEUTRAL) return {pyxa.facingDir * 0.5, 0};
    if (pyxa.attackDirection < ATTACK_DIR_UP) return {pyxa.facingDir, 0};
    return {pyxa.breakAttack ? pyxa.zeroHorzDir : sign(pyxa.velX), pyxa.attackDirection == ATTACK_DIR_UP ? -1 : 1};
}

// A hit arms it. Its fuse burns only while it is slow, so a rally keeps it alive.
struct TimedBomb : class_attackable {
    static constexpr Real timerTick = 18;  // frames of fuse to each digit that it shows

    bool active = false;
    bool hazardBomb = false;
    Real maxTimer = 198, timer = 198;
    Real maxKB = 20;

    TimedBomb() { sprite = sComboBombOld; }

    void create() override {
        class_attackable::create();
        makeBomb(*this);
        grav = 1;
    }

    // feelSurroundings comes before the hit is read because a subclass may cancel the hit or zero
    // the fuse there. The fuse is tested after burn or lieUnarmed, so a fuse zeroed earlier in the
    // frame sets the bomb off before it slides.
    void step() override {
        if (enemyMustWait(*this)) return;
        if (state == ENEMY_STATE_HITDASH) state = ENEMY_STATE_FREE;
        countDown(iFrames);
        stayWhole();
        feelSurroundings();
        if (std::exchange(hitThisFrame, false)) takeHit(directionOfMove(player()), player().breakAttack);
        // A hard hit can leave takeHit with twice maxKB, which this cuts back to 30.
        knockbackX = clamp(knockbackX, -maxKB, maxKB);
        knockbackY = clamp(knockbackY, -maxKB, maxKB);

        active ? burn() : lieUnarmed();
        if (timer <= 0) return goOff();
        slide();
        EnemyStep(*this);
        // Done again so that changes to health, break gauge or state during EnemyStep do not
        // outlast the frame.
        stayWhole();
    }

    void draw() override {
        // guiDraw picks which of the two draw events paints, so the bomb is not painted by both.
        if (!guiDraw) paint();
    }

    void drawScreen() override {
        if (!guiDraw) return;
        const ScreenPose pose(*this);
        paint();
    }

protected:
    virtual void feelSurroundings() = 0;
    virtual bool isSetOffBy(const class_attackable& other) const { return !isIntangible(other); }
    virtual void explode() = 0;

    virtual void slide() { addlX *= 0.8; }

    // Keeps the size of the knockback already there and takes only the direction from the
    // argument. If the fuse is out, the knockback stays as it was.
    virtual void takeHit(Push direction, bool hard) {
        if (!std::exchange(active, true)) playSound(snLandMineStart);
        if (timer <= 0) return;
        maxKB = hard ? 30 : 20;
        // A soft hit gives 6 to 20 and a hard one 12 to 60. A knockback of -10 becomes 15, or 30
        // if hard, before the direction is applied.
        const auto speedFor = [&](Real knockback) { return clamp(1.5 * abs(knockback), 6, maxKB) * (hard ? 2 : 1); };
        knockbackX = direction.x * speedFor(knockbackX);
        knockbackY = direction.y * speedFor(knockbackY);
        state = ENEMY_STATE_HIT;
        flashTime = 1200;
    }

    void blast(const Blast& style) { createExplosion(*this, x, y + drawnHeight(*this) / 2, sExplosion, style); }

private:
    void stayWhole() {
        HP = maxHP;
        // Derived from iFrames, which step must therefore count down first.
        intangible = iFrames > 0;
        atLeast(breakPercent, 50);
        damageTaken = 1;
        if (state == ENEMY_STATE_INVINCIBLE || state == ENEMY_STATE_INTANGIBLE) state = ENEMY_STATE_FREE;
    }

    void lieUnarmed() {
        deactiveOverride = false;
        animFrame = animSpeed = 0;
        weight = 0.5;
        // A fuse at 0 is left alone, so a hazard can set off a bomb that was never armed. Any
        // smaller loss is undone here.
        if (timer > 0) timer = maxTimer;
    }

    void burn() {
        constexpr Real rallySpeed = 5;
        weight = 2.25;
        grav = 1;
        deactiveOverride = true;
        const Real nextX = x + velX + addlX, nextY = y + velY + addlY;
        // Both axes must be below the limit: 4 across and 4 down burns the fuse, but 5 across
        // stops it.
        if (abs(nextX - x) < rallySpeed && abs(nextY - y) < rallySpeed) countDown(timer);
        // Quickens from 0 on a full fuse to 5 at the end; with 99 of 198 frames left it is 2.5.
        animSpeed = (1 - timer / maxTimer) * 5;

        // Tests the place the bomb is about to reach and moves it there on contact, so the blast
        // starts from that point.
        const auto* target = touching<class_attackable>(*this, nextX, nextY);
        if ((target && isSetOffBy(*target)) || touching<class_Ehazard>(*this, nextX, nextY)) {
            timer = 0;
            x = nextX;
            y = nextY;
        }
    }

    void goOff() {
        intangible = true;
        explode();
        showBombBurst(*this);
        screenShake(30, 20, 90);
        destroy(*this);
    }

    void paint() {
        squashStretchSprite(*this, inHitstop());
        SpriteStyle style = styleOf(*this);
        style.scaleX *= lerp(1, squashX, squashStretchAmount);
        style.scaleY *= lerp(1, squashY, squashStretchAmount);
        drawSprite(sprite, animFrame, x, y, style);
        if (!active) return;

        // A full fuse of 198 shows 10, since 198 / 18 is 11. The last 18 frames show 0, and max
        // keeps an empty fuse from showing -1. Red starts at 72 frames left, orange at 126.
        const int digit = max(toInt(ceil(timer / timerTick)) - 1, 0);
        const Color color = digit <= 3 ? colors::red : digit <= 6 ? colors::orange : colors::yellow;
        drawText(
            std::to_string(digit), x, y,
            {.font = fStandard, .align = Align::center, .scale = scaleY / 2, .rotation = rotation, .color = color});
    }
};

// The puzzle bomb: it rides belts and springs, and spares Pyxa.
struct oComboBombOld2 : TimedBomb {
    void feelSurroundings() override {
        // An explosion does not zero the fuse here, though burn makes no such exception once the
        // bomb is armed.
        if (const Instance* hazard = touching<class_Ehazard>(*this); hazard && !is<Explosion>(*hazard)) timer = 0;
        if (oSpring* spring = touching<oSpring>(*this); spring && !spring->active) bounceOff(*spring);
    }

    void bounceOff(oSpring& spring) {
        constexpr Real clearance = 8, leastKnockback = 10;
        spring.fire();
        x += clearance * spring.xDir;
        y += clearance * spring.yDir;
        // On an axis where the spring does not push, the bomb keeps the direction it had.
        const Push direction{spring.xDir ? spring.xDir : sign(knockbackX),
                             spring.yDir ? spring.yDir : sign(knockbackY)};
        // With a knockback of 10, a hard hit gives 1.5 * 10 * 2 = 30, the cap, so a spring throws
        // even a resting bomb at full speed.
        if (spring.xDir) knockbackX = max(abs(knockbackX), leastKnockback);
        if (spring.yDir) knockbackY = max(abs(knockbackY), leastKnockback);
        takeHit(direction, true);
    }

    void slide() override {
        const auto* belt = touching<oConveyorBelt>(*this, x, y + 4);
        // The belt carries the bomb only when no knockback is left; until then the ordinary decay
        // applies.
        if (!belt || knockbackX != 0 || knockbackY != 0) return TimedBomb::slide();
        addlX = belt->beltSpeed * belt->xDir;
        addlY = belt->beltSpeed * belt->yDir;
        EnemyCollisionMove(*this);
    }

    void explode() override {
        blast({.size = 4, .damagePlayer = hazardBomb, .damageEnemy = true, .eDamage = 50, .breakDamage = 300});
    }
};

// Thrown at Pyxa already ticking. Once she has struck it, it is on her side.
struct oComboBombZizu : TimedBomb {
    void create() override {
        TimedBomb::create();
        weight = 3.25;
        hazardBomb = active = true;
        // Halves both values to 99, so the countdown and the animation still start from a full
        // fuse.
        timer = maxTimer /= 2;
        iFrames = 15;
    }

    void feelSurroundings() override {
        constexpr Color friendly = Color::hex(0x80ff90), shielded = Color::hex(0x8090ff);
        tint = intangible ? shielded : playerHit ? friendly : colors::white;
        // While shielded, the fuse stays full and hits are dropped before step can read them.
        if (intangible) {
            timer = maxTimer;
            hitThisFrame = false;
        } else if (playerHit) {
            const auto* enemy = touching<class_enemy>(*this);
            if (enemy && !enemy->intangible && enemy->iFrames <= 0) timer = 0;
        } else if (touching<oPlayer>(*this)) {
            // Comes on top of the normal burning, so leaning on her shortens the fuse.
            timer -= 2;
        }
    }

    void takeHit(Push direction, bool hard) override {
        TimedBomb::takeHit(direction, hard);
        playerHit = true;
    }

    bool isSetOffBy(const class_attackable& other) const override {
        // Before she strikes it, attackable objects do not set it off, though hazards still do.
        return playerHit && !isIntangible(other) && other.state != ENEMY_STATE_INVINCIBLE;
    }

    void explode() override {
        const bool hostile = hazardBomb && !playerHit;
        blast({.size = 5, .damagePlayer = hostile, .damageEnemy = playerHit, .eDamage = 10, .breakDamage = 1000});
        if (hostile) scatterMortarBalls(*this);
    }
};

// Lies still until it is struck, and then has a very short fuse.
struct oComboBombHazard : oComboBombZizu {
    void create() override {
        oComboBombZizu::create();
        // Takes the 99 that the parent left down to 39.6, which shows as 2 on the first frame.
        timer = maxTimer *= 0.4;
        // Undoes the arming done by the parent. Until a strike, lieUnarmed also restores the fuse
        // time lost by touching her.
        hazardBomb = active = false;
    }

    void step() override {
        oComboBombZizu::step();
        // Holds the first frame, whatever animation speed burn has set.
        animFrame = 0;
    }
};

}  // namespace

REGISTER_KIND(oComboBombOld2);
REGISTER_KIND(oComboBombZizu);
REGISTER_KIND(oComboBombHazard);

}  // namespace qp
