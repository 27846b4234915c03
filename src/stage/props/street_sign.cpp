/*
 * Turns a signpost into a projectile when it is hit. The standing sign drops its HP to 0 on a hit
 * and dies through EnemyState_Dead, with its deadInst naming the spinning kind. That one moves
 * itself in step: it sets its speed, looks ahead along it for a bullet and a target, slows if it
 * strikes, and then bounces and moves, with cleanupTime as the limit of its life.
 */
#include "art/fx/common.h"
#include "art/stage/props.h"
#include "core/core.h"
#include "enemies/attacks/bullet.h"
#include "enemies/drawing.h"
#include "enemies/ko.h"
#include "enemies/reactions.h"
#include "player/player.h"
#include "stage/idle_loop.h"

namespace qp {
namespace {

// A sign that has been knocked off its post. It ricochets about, cuts bullets down and wears down enemies' guard.
struct oStreetSignSpin : enemy_dead {
    oStreetSignSpin() {
        sprite = sStreetSign_spin;
        cleanupTime = 180;
    }

    void step() override {
        if (inHitstop()) return;
        accelerate();
        if (oBullet* bullet = touching<oBullet>(*this, x + velX, y + velY)) {
            destroy(*bullet);
            createEffect(x, y, depth - 1, sImpact, {.scale = 0.5});
        }
        if (class_attackable* target = touching<class_attackable>(*this, x + velX, y + velY)) strike(*target);
        ricochet();
        ++frames;
        createTrail(*this, shaders::tint, 5);
        offScreenKO(*this);
        if (--cleanupTime <= 0) destroy(*this);
    }

    void draw() override { drawSelf(*this); }

    void accelerate() {
        // Speeds become whole numbers up to 30: 33.4 gives 30 and -7.6 gives -8. A weak start of
        // (2, 1) is tripled to (6, 3), which is past the limit of 2 and so not tripled again.
        const auto limited = [](Real speed) { return sign(speed) * min(round(abs(speed)), 30); };
        velX = limited(velX);
        velY = limited(velY + grav);
        if (frames <= 2 && abs(velX) <= 2 && abs(velY) <= 2) {
            velX *= 3;
            velY *= 3;
        }
    }

    void strike(class_attackable& target) {
        constexpr Real breakDamage = 10, drag = 0.95;
        if (target.state == ENEMY_STATE_INVINCIBLE || target.state == ENEMY_STATE_INTANGIBLE) return;
        if (target.solid) --cleanupTime;

        // Added in every step of contact, so from 0 ten steps reach 100 and bring on the hit, at
        // half the sign's speed.
        target.breakPercent += breakDamage;
        target.breakExposed = true;
        target.breakExposeTime = max(target.breakMaxExposeTime, target.maxStunTime);
        if (target.breakPercent >= 100) {
            target.superArmor = 0;
            target.breakPercent = 100;
            target.state = ENEMY_STATE_HIT;
            target.stunTime = target.maxStunTime;
            target.critLevel = CRIT_LEVEL_ENV;
            EnemyState_Hit(target, 1, velX / 2, velY / 2);
        }
        velX *= drag;
        velY *= drag;
    }

    void ricochet() {
        // y moves first, so the sideways check is made from the new height.
        if (CollisionCheck(*this, x, y + velY)) velY = -velY;
        y += velY;
        if (CollisionCheck(*this, x + velX, y)) velX = -velX;
        x += velX;
        scaleX = velX > 0 ? -size : size;
    }
};

// Points the way, and blinks at a player who comes near. Any hit sends it flying.
struct oStreetSign : class_attackable {
    oStreetSign() { sprite = sStreetSign; }

    void create() override {
        class_attackable::create();
        destroy(hpBar);
        weight = HP = maxHP = 1;
        deadInst = kind<oStreetSignSpin>;
    }

    void step() override {
        constexpr Real noticeDistance = 96;
        const oPlayer* pyxa = first<oPlayer>();
        restOrLoop(*this, state == ENEMY_STATE_FREE && pyxa && gapBetween(*this, *pyxa) <= noticeDistance);

        if (state == ENEMY_STATE_HIT) {
            // Set before the call, so the sign has no HP left whatever the hit's damage was.
            HP = 0;
            EnemyState_Hit(*this, 0, knockbackX, knockbackY);
        }
        // Not an else, since the hit above may bring on death in this same step, and may already
        // have removed the sign.
        if (state == ENEMY_STATE_DEAD && exists()) EnemyState_Dead(*this, knockbackX, knockbackY);
    }

    void draw() override {
        drawSelf(*this);
        if (flashTime > 0) EnemyFlash(*this);
    }
};

// The same, warning of a pit.
struct oFallSign : oStreetSign {
    oFallSign() { sprite = sFallSign; }
};

}  // namespace

REGISTER_KIND(oStreetSign);
REGISTER_KIND(oFallSign);

}  // namespace qp
