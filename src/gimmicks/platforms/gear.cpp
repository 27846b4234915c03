// Gears and wheels. A room tunes them as class_movingPlat.
#include "art/gimmicks/gears.h"
#include "core/core.h"
#include "gimmicks/platforms/carrying.h"
#include "gimmicks/platforms/path_platform.h"
#include "player/player.h"

namespace qp {
namespace {

// A turning cog, whose teeth are footholds. The orb at its hub stays upright.
struct oGearPlat : class_spinningPlat {
    Sprite orbSprite = sGearOrb;
    Real fxOrbImgIdx;

    oGearPlat() {
        sprite = sGear;
        spinRate = 1;
    }

    void step() override {
        class_spinningPlat::step();
        if (gameIsPaused()) return;
        fxOrbImgIdx += 0.2;
        if (oPlayer* pyxa = touching<oPlayer>(*this)) pushOut(*pyxa);
    }

    void draw() override {
        drawSelf(*this);
        drawSprite(orbSprite, fxOrbImgIdx, x, y, {.scaleX = scaleX, .scaleY = scaleY, .opacity = opacity});
    }

    void pushOut(Player& pyxa) {
        constexpr int furthest = 32;
        const Real outward = directionBetween(*this, pyxa), dx = alongX(1, outward), dy = alongY(1, outward);
        solid = false;
        for (int i = 0; i < furthest && overlaps(pyxa, *this); ++i) {
            if (!shiftIfFree(pyxa, dx, dy)) break;
        }
        solid = true;
    }
};

// The Origin Seed's cog.
struct oGearPlatOrigin : oGearPlat {
    oGearPlatOrigin() {
        sprite = sGearOrigin;
        orbSprite = sGearOrbOrigin;
    }
};

// One without teeth.
struct oGearPlatWheel : oGearPlat {
    oGearPlatWheel() {
        sprite = sWheel;
        orbSprite = sWheelOrb;
    }
};

// The Origin Seed's wheel, which is fast.
struct oGearPlatWheelOrigin : oGearPlat {
    oGearPlatWheelOrigin() {
        sprite = sWheelOrigin;
        orbSprite = sGearOrbOrigin;
        spinRate = 4;
    }
};

}  // namespace

REGISTER_KIND(oGearPlat);
REGISTER_KIND(oGearPlatOrigin);
REGISTER_KIND(oGearPlatWheel);
REGISTER_KIND(oGearPlatWheelOrigin);

}  // namespace qp
