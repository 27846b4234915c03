#include "art/roster/oddities/gags.h"

#include "art/gimmicks/nodes.h"
#include "dialogue/scenes/scenes.h"
#include "enemies/enemy.h"
#include "sound/combat.h"

namespace qp {

// A pickup that pulls a face, and is best left where it is.
struct oGrimace : class_active {
    oGrimace() { sprite = sGrimace; }

    void step() override {
        ObjectFloat(*this, 120, 10);
        oPlayer* pyxa = touching<oPlayer>(*this);
        if (!pyxa) return;

        playSound(snRainbowNode);
        createEffect(x, y, depth, sNodePop, {.scale = 2});
        pyxa->nodes = 69;
        pyxa->noControlFrames = 50;
        destroy(*this);
        CUT_MEME();
    }
};
REGISTER_KIND(oGrimace);

// A slice of pizza that trembles in a corner of the screen.
struct oEnemyPizza : Instance {
    oEnemyPizza() { sprite = sPizza; }

    void draw() override {}
    void drawScreen() override {
        const int offX = randomInt(-15, 15), offY = randomInt(-15, 15);
        drawSprite(sprite, 0, 1008 + offX, 208 + offY);
    }
};
REGISTER_KIND(oEnemyPizza);

}  // namespace qp
