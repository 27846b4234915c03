/*
 * Throws a bomb at a set frame of an attack, and flies a fist that coasts out on a timer and then
 * chases its owner. The fist has no stored link to him: it looks up the first oVavezirov each
 * frame.
 */
#include "bosses/vavezirov/shelved.h"

#include "art/bosses/vavezirov.h"
#include "bosses/kit.h"
#include "bosses/vavezirov/vavezirov.h"
#include "gimmicks/bombs/combo_bomb.h"

namespace qp {
namespace {

void flyOut(oVavezirovFist& self) {
    constexpr Real drag = 0.98;
    self.x += self.velX *= drag;
    self.y += self.velY *= drag;
    --self.timer;

    // Touching her while she charges cuts the outward flight short, so it turns back on the next
    // step.
    const oPlayer* pyxa = touching<oPlayer>(self);
    if (pyxa && pyxa->state == PLAYER_STATE_CHARGE) self.timer = 0;
}

void flyHome(oVavezirovFist& self) {
    const oVavezirov* owner = first<oVavezirov>();
    // Grows 1.5, 2.25, 3.4 and so on, reaching 30 on the ninth frame.
    self.returnSpeed = min(1.5 * self.returnSpeed, 30);
    // Within one step of him it is gone, so it can't overshoot and circle.
    if (!owner || distanceBetween(self, *owner) <= self.returnSpeed) return destroy(self);

    const Real direction = directionBetween(self, *owner);
    self.x += alongX(self.returnSpeed, direction);
    self.y += alongY(self.returnSpeed, direction);
}

}  // namespace

void LDMATK_Bomb(oVavezirov& self) {
    // The floor is needed because the throw waits for an exact whole frame. A maxAttackCD of 90
    // throws at 22 and ends at 82.
    const Real throwFrame = floor(self.maxAttackCD / 4), endFrame = throwFrame + self.maxAttackCD / 1.5;
    const Real t = self.elapsedATKFrames;

    if (t == throwFrame) {
        auto& bomb = spawn<oComboBomb>(self.x, self.y, self.depth - 10);
        setHealth(bomb, 10);
        bomb.addlX = 20 * self.facingDir;
        bomb.addlY = -20;
    }
    if (t >= endFrame) VavezirovActionReset(self);
}

oVavezirovFist::oVavezirovFist() { sprite = sVavezirovFist; }

void oVavezirovFist::create() {
    class_hazard::create();
    setHealth(*this, 1000);
    setArmor(*this, 999);
    counterable = true;
}

void oVavezirovFist::step() {
    if (!playIsHalted()) timer > 0 ? flyOut(*this) : flyHome(*this);
}

}  // namespace qp
