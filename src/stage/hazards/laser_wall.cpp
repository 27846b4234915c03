// Curtains of light that burn a walker, and speed a dash through.
#include "art/fx/common.h"
#include "art/stage/lasers.h"
#include "enemies/enemy.h"
#include "sound/hazards.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// What both walls share. boostCD counts the frames until a dash may be boosted again; the walls
// themselves set it and run it down, not boost.
struct LaserWall : class_hazard, class_Ehazard {
    int boostCD = 0;

    void create() override {
        class_hazard::create();
        type = ENEMY_TYPE_OBJECT;
        state = ENEMY_STATE_INTANGIBLE;
        weight = 0;
        showRandomFrame(*this);
    }

protected:
    // The player, if she is close enough to hear its hum.
    oPlayer* playerNearby() const {
        constexpr Real earshot = 160;
        oPlayer* pyxa = first<oPlayer>();
        return pyxa && gapBetween(*this, *pyxa) <= earshot ? pyxa : nullptr;
    }

    // Raises a slow dash to the given speed and leaves a faster one as it is. The wait for the
    // next dash is cut to half its maximum, unless less than that is left.
    void boost(oPlayer& pyxa, Real speed, Real burstX) const {
        atLeast(pyxa.dashSpeed, speed);
        pyxa.dashCD = min(pyxa.dashCD, pyxa.maxDashCD / 2);
        playSound(snBoost);
        createEffect(burstX, pyxa.y, pyxa.depth - 10, sBoostBurst,
                     {.rotation = directionOf(pyxa.dashDirX, pyxa.dashDirY)});
    }

    void burnEnemy() const {
        if (class_enemy* enemy = exposedEnemy(*this)) spikeHit(*enemy, 2, 8, 8);
    }
};

// The plain wall. It keeps a dash at full speed and inside its dodge window all the way across.
struct oLaserWall : LaserWall {
    oLaserWall() { sprite = sLaserWall; }

    void create() override {
        LaserWall::create();
        if (here().seedLook) sprite = sLaserWallOrigin;
    }

    void step() override {
        if (playIsHalted()) return;
        if (oPlayer* pyxa = playerNearby(); pyxa && !pyxa->timeStopped) {
            if (isCrossing(*pyxa)) hurryAlong(*pyxa);
            playSoundIfIdle(snLaserHum);
        }
        burnEnemy();
    }

private:
    // Her whole height has to lie within the wall, give or take a pixel, and her x within 40 px of
    // it: for a wall at x 500, from 460 to 540.
    bool isCrossing(const oPlayer& pyxa) const {
        constexpr Real reach = 40;
        return abs(pyxa.x - x) <= reach && pyxa.box().top >= box().top - 1 && pyxa.box().bottom <= box().bottom + 1;
    }

    // Boosts on every third frame of a dash, since a boostCD of 2 takes two frames to run out.
    // Capping dashFrames at 1 keeps the dash near its start.
    void hurryAlong(oPlayer& pyxa) {
        if (pyxa.state != PLAYER_STATE_DASH || boostCD > 0) return countDown(boostCD);
        boostCD = 2;
        pyxa.dashFrames = min(pyxa.dashFrames, 1);
        boost(pyxa, pyxa.maxDashSpeed, pyxa.x);
    }
};

struct oLaserWallWeakpoint;

// A wall that lasts only as long as the core that runs up and down it.
struct oLaserWall2 : LaserWall {
    // Wall and core refer to each other, and each destroys itself once it finds the other gone.
    Ref<oLaserWallWeakpoint> weakpoint;

    oLaserWall2() { sprite = sLaserWall2; }
    void create() override;
    void step() override;

    void cleanUp() override {
        LaserWall::cleanUp();
        destroy(hitbox);
    }
};

// That core.
struct oLaserWallWeakpoint : class_enemy {
    static constexpr Real baseSpeed = 6;

    int vertDir = 1;
    Ref<oLaserWall2> laserWall;

    oLaserWallWeakpoint() { sprite = sLaserWallWeakpoint; }

    void create() override {
        class_enemy::create();
        destroy(hpBar);
        HP = damageTaken = 2;
        moveScript = attackScript = {};
        koSprite = sprite;
        deactiveOverride = true;
        hazardImmune = true;  // or its own wall would burn it
        vertDir = choose({-1, 1});
    }

    void step() override {
        if (enemyFreezeCheck(*this)) return;
        // This comes before the check for a missing wall: a beaten core destroys its wall, and
        // would otherwise be removed on the next frame instead of going on with its death state.
        if (HP <= 0) {
            state = ENEMY_STATE_DEAD;
            destroy(laserWall);
            EnemyState_Dead(*this, knockbackX, knockbackY);
            return;
        }
        if (!laserWall || !overlaps(*this, *laserWall)) return destroy(*this);

        // Looks one drawn height ahead in the wall's column and turns there, because a core that
        // no longer overlaps its wall is destroyed.
        if (!overlaps(Probe::point(laserWall->x, y + vertDir * drawnHeight(*this)), *laserWall)) vertDir = -vertDir;
        y += velY = baseSpeed * vertDir;
        class_enemy::step();
    }
};

void oLaserWall2::create() {
    LaserWall::create();
    CreateEnemyHitbox(*this, sLaserWallHB, 10, true, 0).counterable = false;
    weakpoint = spawn<oLaserWallWeakpoint>(x, y, depth - 10);
    // Linked before the core's first step, which would destroy a core without a wall.
    weakpoint->laserWall = *this;
}

void oLaserWall2::step() {
    constexpr Real boostSpeed = 15, burnWidth = 1.33;
    if (enemyFreezeCheck(*this)) return;
    if (!weakpoint) return destroy(*this);

    if (oPlayer* pyxa = playerNearby()) {
        if (pyxa->state == PLAYER_STATE_DASH && boostCD <= 0 && overlaps(*this, *pyxa)) {
            boostCD = 5;
            boost(*pyxa, boostSpeed, x);
        } else {
            countDown(boostCD);
        }
        playSoundIfIdle(snLaserHum);
    }
    // The wider scale is for the burn alone: the boost test above has already used the wall's own
    // width, and scaleX is put back when the scope ends.
    const ScopedValue widened(scaleX, burnWidth);
    burnEnemy();
}

}  // namespace

REGISTER_KIND(oLaserWall);
REGISTER_KIND(oLaserWall2);

}  // namespace qp
