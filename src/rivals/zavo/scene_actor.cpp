// The puppet that plays Zavo in the chase over her fleet.
#include "rivals/zavo/scene_actor.h"

#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "enemies/attacks/laser.h"

namespace qp {
namespace {

constexpr ShaderColor cyan{0, 1, 1, 1};

// The sign of the animation speed is the scene's switch between looping and leaving.
bool playsBackwards(const oZavo_A3& self) { return self.animSpeed < 0; }

void glide(oZavo_A3& self) {
    // Returning early at the goal means no trail is drawn while it hovers in place.
    if (self.x == self.xTo && self.y == self.yTo) return;
    EnemyGotoPosition(self, self.xTo, self.yTo, {.rate = 2, .minSpeed = 5, .snapDist = 4, .maxSpeed = 30});
    createTrail(self, Shader::overlay(cyan, 2), 4);
}

// Put back to the middle of its first frame on each waiting step, so that playing backwards does
// not run past the start. With an endDelay of 12 it waits twelve steps and goes on the next.
void leave(oZavo_A3& self) {
    constexpr Real onItsFirstFrame = 0.5;
    if (toInt(self.animFrame) != 0) return;
    self.animFrame = onItsFirstFrame;
    if (self.endDelay > 0) {
        --self.endDelay;
        return;
    }
    createTeleportLaser(self, self.x, self.y, sZavoBeam);
    destroy(self);
}

void loop(oZavo_A3& self) {
    const Real last = self.frameCount() - 1;
    // When the stretch runs to the last frame, the animation may end before the frame number is
    // seen to reach loopEnd, hence the second test.
    if (self.animFrame >= self.loopEnd || (self.loopEnd == last && animation_end(self)))
        self.animFrame = self.loopStart;
}

}  // namespace

oZavo_A3::oZavo_A3() { sprite = sZavo_swoop; }

void oZavo_A3::create() {
    class_hazard::create();
    attackDamage = damage = 0;
    counterable = false;
    intangible = ultimateIntangible = true;
    scaleX = -1;
    facingDir = -1;
    deactiveOverride = true;
    ignoreCollision = true;
    setGravity(*this, 0);
    // Its goal is where it was made, so it stays put until the scene gives it another.
    xTo = x;
    yTo = y;
    loopEnd = frameCount() - 1;
}

void oZavo_A3::step() {
    glide(*this);
    playsBackwards(*this) ? leave(*this) : loop(*this);
}
REGISTER_KIND(oZavo_A3);

}  // namespace qp
