/*
 * Keeps a strip of fire burning on the floor. Each step of its duration it settles downwards if it
 * has gravity; after that it shrinks without doing damage and is destroyed. It is drawn as a row
 * of flames, in the world or on the screen layer.
 */
#include "rivals/zizu/ground_fire.h"

#include "art/rivals/zizu/hazards.h"
#include "enemies/enemy.h"

namespace qp {
namespace {

void settle(oZizuFire& self) {
    constexpr int maxDrops = 64;
    // At a grav of 1 it can drop 64 px in one step, so it lands almost at once, and the limit ends
    // the loop where there is no floor.
    for (int i = 0; i < maxDrops && !self.onGround; ++i) {
        self.onGround = CollisionCheck(self, self.x, self.y + 1);
        if (!self.onGround) self.y += self.grav;
    }
}

int tilesOf(const oZizuFire& self) { return toInt(ceil(abs(self.scaleX))); }

// Side by side and out of step, because one flame stretched over the whole length would be a smear.
void drawFlames(const oZizuFire& self, int tiles) {
    SpriteStyle style = styleOf(self);
    // A length of 2.5 makes three flames, each at a scale of 0.83.
    style.scaleX = ratio(self.scaleX, tiles);
    for (int i = 0; i < tiles; ++i) {
        drawSprite(self.sprite, self.animFrame + i, self.x - i * style.scaleX * info(self.sprite).width, self.y, style);
    }
}

}  // namespace

oZizuFire::oZizuFire() { sprite = sZizuFire; }

void oZizuFire::create() {
    class_hazard::create();
    intangible = true;
    grav = 1;
}

void oZizuFire::step() {
    if (enemyFreezeCheck(*this)) return;

    if (duration > 0) {
        --duration;
        if (grav > 0) settle(*this);
    } else if (endTimer > 0) {
        // Falls from 14/15 to 0 over 15 steps, and the step after that destroys the fire.
        scaleY = --endTimer / maxEndTimer;
        attackDamage = damage = 0;
    } else {
        destroy(*this);
    }
}

void oZizuFire::draw() {
    hitstopFreeze(*this);
    if (!guiDraw) drawFlames(*this, tilesOf(*this));
}

void oZizuFire::drawScreen() {
    if (!guiDraw && game().globalShader != GLOBAL_SHADER_TIMESTOP) return;
    const int tiles = tilesOf(*this);
    ScreenPose pose(*this);
    drawFlames(*this, tiles);
}
REGISTER_KIND(oZizuFire);

}  // namespace qp
