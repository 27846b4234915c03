/*
 * A breakable object whose damage decides how it looks and, in the end, opens the way out. Each
 * step reacts to a hit, picks the look from the HP left and turns the camera to it when the player
 * is near. Breaking it slows the game down. After a fixed wait armGoals sets trigger_active on the
 * room's oGoalTrig instances, which ignore the player until then, and brings the speed back.
 */
#include "art/stage/goal.h"
#include "core/core.h"
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "gimmicks/gimmick.h"
#include "sound/stage.h"
#include "stage/goal.h"

namespace qp {
namespace {

// Ends a story stage with a bang: breaking it arms every goal trigger of the room.
struct oGoalReactor : class_attackable {
    // The value is used as the frame of the sprite, so the order must match its frames.
    enum Look { intact, cracked, badlyCracked, broken };
    static constexpr int slowMotionFrames = 60;

    Look look = intact;
    int framesBroken = 0;

    oGoalReactor() {
        sprite = sGoalReactor;
        animSpeed = 0;
    }

    void create() override {
        if (isAlternateGameMode()) return destroy(*this);
        class_attackable::create();
        destroy(hpBar);
        type = ENEMY_TYPE_OBJECT;
        HP = maxHP = 50;
        weight = breakResist = attackDamage = 0;
        moveScript = attackScript = {};
        deadInst = {};
        deadOverride = ultimateIntangible = solid = true;
    }

    void step() override {
        // It cannot be damaged before it is in view.
        intangible = look == broken || !objectOnscreen(*this);
        if (state == ENEMY_STATE_HIT) EnemyState_Hit(*this, 0, knockbackX, knockbackY);
        // Shaken around xStart and not around the last x, so it cannot drift and is back in place
        // when the hit ends.
        x = xStart + (state == ENEMY_STATE_HIT ? randomRange(-5, 5) : 0);

        if (look == broken) {
            // The count is compared before it is raised, so this is true once, in the 61st step
            // after the break: about two seconds at the 30 frames set by shatter.
            if (framesBroken++ == slowMotionFrames) armGoals();
        } else if (HP <= 0) {
            // Tested from the worst down, so one heavy blow can skip a look. Of 50 HP, 40 or less
            // is cracked and 22.5 or less badly cracked.
            shatter();
        } else if (HP <= maxHP * 0.45) {
            crack(badlyCracked, 10, 40);
        } else if (HP <= maxHP * 0.8) {
            crack(cracked, 5, 30);
        }
        animFrame = static_cast<int>(look);
        frameGoalWhenNear(*this);
    }

    void draw() override {
        drawSelf(*this);
        class_attackable::draw();
    }

    void crack(Look worse, int pieces, Real shake) {
        // exchange stores the new look and returns the old one. If they are equal the effects have
        // already played.
        if (std::exchange(look, worse) == worse) return;
        GenerateDebris(*this, pieces);
        screenShake(shake, 30, 90);
        playSound(snReactorCrack);
    }

    void shatter() {
        look = broken;
        state = ENEMY_STATE_INTANGIBLE;
        intangible = true;
        solid = false;

        playSoundIfIdle(snBossFinisher);
        // She has no control for at least as long as the goals need to be armed. A longer wait
        // that is already running is kept.
        if (oPlayer* pyxa = first<oPlayer>()) atLeast(pyxa->noControlFrames, slowMotionFrames);
        PlayerResetHyperFlight();
        setFrameRate(30);
        screenShake(40, 30, 90);
        GenerateDebris(*this, 20);
    }

    static void armGoals() {
        for (oGoalTrig& goal : each<oGoalTrig>()) goal.trigger_active = true;
        setGameSpeedToCurrent();
    }
};

}  // namespace

REGISTER_KIND(oGoalReactor);

}  // namespace qp
