// What her wind leaves in the arena.
#include "rivals/zavo/winds.h"

#include "art/rivals/zavo/storm.h"
#include "bosses/kit.h"
#include "player/player.h"
#include "rivals/zavo/zavo.h"

namespace qp {
namespace {

void blowPlayer(const oZavoTornado& self) {
    constexpr Real streaks = 3;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    pyxa->windZoneAngle = 90;
    atLeast(pyxa->windZoneFrames, streaks);
    if (pyxa->windIgnoreFrames <= 0) pyxa->addlX = min(abs(pyxa->addlX) + 1, pyxa->walkSpeed - 1) * self.xDir;
}

void burstIntoBeing(oZavoTornado& self) {
    self.active = true;
    self.counterable = true;
    self.attackDamage = self.damage = 1;
    self.visible = true;
    self.animSpeed = 1;
    self.animFrame = 0;
    self.mask = sZavoTornadoHB;
    for (fx_general& warning : each<fx_general>()) {
        if (warning.sprite == sZavoTornadoTele) destroy(warning);
    }
    createEffect(self.x, self.y, self.depth - 10, sZavoTornadoBurst,
                 {.scaleX = self.size * self.xDir, .scaleY = self.size, .rotation = self.rotation});
}

// It blows itself out into two star nodes ahead of it.
void blowOut(oZavoTornado& self) {
    constexpr Real near = 128, far = 256, above = 32;
    createEffect(self.x, self.y, self.depth - 10, sZavoTornadoFade,
                 {.scaleX = self.size * sign(self.xDir), .scaleY = self.size});
    for (const Real ahead : {near, far}) {
        createStarNode(self, self.x + ahead * sign(self.xDir), self.y - above, self.y);
    }
    destroy(self);
}

}  // namespace

oZavoTornado::oZavoTornado() { sprite = sZavoTornado; }

void oZavoTornado::create() {
    class_hazard::create();
    intangible = ultimateIntangible = true;
    attackDamage = damage = 0;
    animSpeed = 0;
    visible = false;
}

void oZavoTornado::step() {
    constexpr Real widening = 1.0025, widerStill = 1.0035;
    if (inHitstop() || gameIsPaused() || !any<oPlayer>() || !configured) return;
    if (!active) burstIntoBeing(*this);

    blowPlayer(*this);
    xDir *= widening;
    if (size >= 1) xDir *= widerStill;
    if (--duration <= 0) return blowOut(*this);
    scaleX = size * xDir;
    scaleY = size;
}
REGISTER_KIND(oZavoTornado);

oZavoVortex::oZavoVortex() { sprite = sZavoVortex; }

void oZavoVortex::create() {
    class_hazard::create();
    intangible = ultimateIntangible = true;
    attackDamage = damage = 0;
    counterable = false;
    visible = false;
}

void oZavoVortex::step() {
    constexpr Real held = 32, runsOutAt = 30, growth = 0.5, slide = 1.5;
    if (inHitstop() || gameIsPaused() || !active) return;
    visible = true;
    attackDamage = damage = 1;
    if (ultVer) duration = max(duration, held);
    counterable = !ultVer;

    const Real width = info(sprite).width;
    if (duration > runsOutAt) {
        length = min(length + growth, fullLength);
    } else {
        const Real before = width * abs(length);
        length -= growth;
        x += xDir * slide * (before - width * length);
    }
    scaleX = xDir * length;
    if (--duration <= 0 && !objectOnscreen(*this)) destroy(*this);
}
REGISTER_KIND(oZavoVortex);

oZavoVortex2::oZavoVortex2() { sprite = sZavoVortex2; }

void oZavoVortex2::create() {
    constexpr Real longer = 3.5, lower = 0.75, length = 20;
    class_hazard::create();
    intangible = ultimateIntangible = true;
    attackDamage = damage = 0;
    counterable = false;
    visible = false;
    scaleX = length;
    const oZavo* zavo = first<oZavo>();
    if (!zavo || zavo->hardForm()) {
        duration *= longer;
    } else {
        scaleY = lower;
    }
    hyperDamage = inRoom(Room::finalBattle);
}

void oZavoVortex2::step() {
    if (inHitstop() || gameIsPaused() || !active) return;
    visible = true;
    attackDamage = damage = 1;
    if (--duration <= 0) return destroy(*this);
    screenShake(5, 5);
}
REGISTER_KIND(oZavoVortex2);

}  // namespace qp
