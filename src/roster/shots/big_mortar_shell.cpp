/*
 * Holds a shell at its starting height while `delay` runs down, puts it above the player on the
 * last waiting frame, and then drops it until it meets something solid, an enemy or the player and
 * explodes.
 */
#include "roster/shots/big_mortar_shell.h"

#include "art/roster/shots.h"
#include "enemies/enemy.h"
#include "sound/roster/street.h"

namespace qp {
namespace {

void lockOn(oBigMortarShell& self) {
    playSound(snBASMissileLock);
    // Her position is taken once, so she can walk out from under the shell after the mark appears.
    self.x = player().x;
    fx_general& mark = createEffect(player().x, player().y, player().depth - 10, sTargetMark, {.scale = 0.5});
    mark.loops = true;
    mark.loopsLeft = 3;
}

void fall(oBigMortarShell& self) {
    constexpr Real topSpeed = 14;
    constexpr Real safeFrames = 30;

    if (self.velY < topSpeed) self.velY += self.grav;
    self.y += self.velY;
    // The first frame of the fall sees `delay` at -1, so the shell can arm from the 31st on, and
    // stays armed after that.
    if (self.delay < -safeFrames && objectOnscreen(self)) self.armed = true;
    if (!self.armed) return;

    if (CollisionCheck(self, self.x, self.y) || touching<class_enemy>(self) || touching<oPlayer>(self)) {
        screenShake(5, 10);
        createExplosion(self, self.x, self.y, sExplosion,
                        {.size = 3,
                         .damagePlayer = true,
                         .damageEnemy = true,
                         .eDamage = 10,
                         .boomSound = snPunchKO,
                         .breakDamage = 110});
        destroy(self);
    }
}

}  // namespace

oBigMortarShell::oBigMortarShell() { sprite = sBigMortarShell; }

void oBigMortarShell::create() {
    class_attackable::create();
    destroy(hpBar);
    deactiveOverride = intangible = true;
    grav = 0.5;
}

void oBigMortarShell::step() {
    if (enemyMustWait(*this)) return;
    // From 15, the first 14 frames only wait, the 15th reaches 0 and locks on, and the 16th begins
    // the fall.
    if (delay-- <= 0) return fall(*this);
    y = yStart;
    if (delay <= 0) lockOn(*this);
}

void oBigMortarShell::draw() {
    hitstopFreeze(*this);
    drawSelf(*this);
}

}  // namespace qp
