#include "art/stage/hazards.h"
#include "enemies/enemy.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {

// Hangs until Pyxa passes under it, trembles for half a second, and drops.
struct oROCK : class_hazard {
    static constexpr int warningFrames = 30;

    bool active = false;
    bool grazed = false;
    int frames = -warningFrames;  // 0 as it starts to fall

    oROCK() { sprite = sRock; }

    void create() override {
        class_hazard::create();
        setHealth(*this, 100);
        baseGrav = 0.75;
        grav = weight = 0;
    }

    void step() override {
        if (playIsHalted()) return;
        HP = maxHP;
        if (!active) {
            frames = -warningFrames;
            state = ENEMY_STATE_INTANGIBLE;
            EnemyFreeze(*this);
        } else if (frames < 0) {
            y = yStart + choose({-2, 2});
        } else {
            grav = baseGrav;
            state = ENEMY_STATE_ATTACK;
        }
        ++frames;
        active = active || playerIsBelow();

        const Real across = velX + addlX, down = velY + addlY;
        if (across != 0 && down != 0) rotation = directionOf(across, down);
        rotation -= velX / 2;
        const bool landed = frames > 5 && (velY <= 1 || CollisionCheck(*this, x + across, y + down));
        // Her hurtbox lies inside her body, so a falling rock is given one more frame to reach it.
        const bool struck = touching<oPlayer>(*this) && (velY == 0 || std::exchange(grazed, true));
        if (landed || struck) return shatter();
        EnemyCollisionMove(*this);
    }

private:
    bool playerIsBelow() const {
        constexpr Real reach = 160, halfWidth = 64;
        const oPlayer* pyxa = first<oPlayer>();
        return pyxa && gapBetween(*this, *pyxa) < reach && pyxa->y > y && abs(pyxa->x - x) < halfWidth;
    }

    void shatter() {
        playSound(snPunchDeep);
        for (int i = 0; i < 15; ++i) {
            const int side = choose({-1, 1});
            createEffectDebris(x, y, depth, sRock_debris, 1, {1, 10, side, -20 * side, -2 * side});
        }
        destroy(*this);
    }
};
REGISTER_KIND(oROCK);

}  // namespace qp
