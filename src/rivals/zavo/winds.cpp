// What her wind leaves in the arena.
#include "rivals/zavo/winds.h"

#include "art/combat/shots.h"
#include "art/rivals/zavo/storm.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "combat/strike.h"
#include "core/effects/screen.h"
#include "player/player.h"
#include "progress/achievements.h"
#include "rivals/zavo/orbit.h"
#include "rivals/zavo/zavo.h"
#include "sound/enemies.h"
#include "sound/rivals/zizu.h"

namespace qp {
namespace {

// abs drops the old direction, so a push the other way is turned round at once. xDir carries the
// widening as well as the way, so it also lifts the limit: with a walkSpeed of 6 the push stops at
// 5, but at 6 when xDir is 1.2. windIgnoreFrames spares the player the push and not the wind zone.
void blowPlayer(const oZavoTornado& self) {
    constexpr Real streaks = 3;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    pyxa->windZoneAngle = 90;
    atLeast(pyxa->windZoneFrames, streaks);
    if (pyxa->windIgnoreFrames <= 0) pyxa->addlX = min(abs(pyxa->addlX) + 1, pyxa->walkSpeed - 1) * self.xDir;
}

// Runs once, on the first step after its maker has set configured. Until then create() has left it
// invisible and without damage.
void burstIntoBeing(oZavoTornado& self) {
    self.active = true;
    self.counterable = true;
    self.attackDamage = self.damage = 1;
    self.visible = true;
    self.animSpeed = 1;
    self.animFrame = 0;
    self.mask = sZavoTornadoHB;
    // Warnings are found by their sprite, so this clears those of every tornado and not just its
    // own.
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
                 {.scaleX = self.size * self.xDir, .scaleY = self.size});
    for (const Real ahead : {near, far}) {
        // xDir is no longer 1 or -1 by now. Taking its sign keeps the nodes at exactly 128 and 256
        // px.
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
    // Waiting for configured lets the maker set size, way and time before the burst, which is
    // drawn from them.
    if (inHitstop() || gameIsPaused() || !any<oPlayer>() || !configured) return;
    if (!active) burstIntoBeing(*this);

    blowPlayer(*this);
    // Over the default 60 frames this widens it about 1.16 times, or 1.43 times when size is 1 or
    // more. The same growth strengthens the push in blowPlayer.
    xDir *= widening;
    if (size >= 1) xDir *= widerStill;
    // blowOut destroys it, so nothing after this may touch it.
    if (--duration <= 0) return blowOut(*this);
    scaleX = size * xDir;
    scaleY = size;
}
REGISTER_KIND(oZavoTornado);

oZavoVortex::oZavoVortex() { sprite = sZavoVortex; }

// It starts invisible and without damage; step() changes that once its maker sets active.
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
    // Held has to stay more than one above runsOutAt. The 32 drops to 31 below, still in the
    // growing branch on the next frame; at 31 it would drop to 30, and a held wall would start to
    // shrink.
    if (ultVer) duration = max(duration, held);
    counterable = !ultVer;

    const Real width = info(sprite).width;
    if (duration > runsOutAt) {
        // From 1 to the full 20 takes 38 frames.
        length = min(length + growth, fullLength);
    } else {
        // The slide speeds up as length falls. From 20 to 19.5 it moves three quarters of a
        // sprite's width; past 0, from -1 to -1.5, it moves 3.75 widths, because before is taken
        // as positive and the two add up. That carries it out of view.
        const Real before = width * abs(length);
        length -= growth;
        x += xDir * slide * (before - width * length);
    }
    scaleX = xDir * length;
    // Both must hold, so a wall whose time is up goes on sliding until it has left the screen.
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
    // In her hard form, or with no Zavo to ask, the default 30 frames become 105 at full
    // thickness. Otherwise the time stays and the beam is a quarter thinner.
    if (!zavo || zavo->hardForm()) {
        duration *= longer;
    } else {
        scaleY = lower;
    }
    hyperDamage = here().finale;
}

void oZavoVortex2::step() {
    if (inHitstop() || gameIsPaused() || !active) return;
    visible = true;
    attackDamage = damage = 1;
    if (--duration <= 0) return destroy(*this);
    screenShake(5, 5);
}
REGISTER_KIND(oZavoVortex2);

namespace {

// As Pyxa: she is put where Zavo is for the blow, and everything of hers is as it was afterwards.
void strikeAsPlayer(oPlayer& pyxa, const oZavo& zavo, Real knockX, Real knockY, Real breakDamage) {
    constexpr Real damage = 2.5;
    const Real x = pyxa.x, y = pyxa.y;
    const bool breaking = pyxa.breakAttack;
    const int facing = pyxa.facingDir;
    pyxa.x = zavo.x;
    pyxa.y = zavo.y;
    // Clears the player's own hitboxes before she is moved, so none of them is there with her at
    // Zavo's place.
    clearHitboxes(pyxa);
    pyxa.breakAttack = true;
    pyxa.forceHSFrames = 0;
    // The knockback is passed as a size without a sign, so its direction has to come from her
    // facing. With no sideways part she keeps the facing she has.
    if (knockX != 0) pyxa.facingDir = sign(knockX);
    ProcessAttack(pyxa, pyxa.sprite, sZavoVortexPHB,
                  {.damage = damage, .knockbackX = abs(knockX), .knockbackY = knockY, .breakDamage = breakDamage});
    pyxa.facingDir = facing;
    pyxa.forceHSFrames = -1;
    pyxa.breakAttack = breaking;
    pyxa.x = x;
    pyxa.y = y;
}

}  // namespace

oZavoVortexP::oZavoVortexP() {
    sprite = sZavoVortexP;
    scaleX = 20;
    visible = false;
}

void oZavoVortexP::step() {
    constexpr Real knockback = 8, wobble = 5, heavy = 40, light = 7;
    constexpr int strikeEvery = 3;
    if (inHitstop() || gameIsPaused() || !active) return;
    visible = true;
    // Up to 5 degrees either way, drawn anew each frame. It sways the knockback and not the beam.
    const Real angle = rotation + randomInt(-wobble, wobble);
    const Real breakDamage = ultVer ? light : heavy;
    oPlayer* pyxa = first<oPlayer>();
    // Counting from 0 over the default 40 frames gives 14 strikes, the last at 39. If all of them
    // land that is 35 damage, with 560 break, or 98 for the weak form.
    if (toInt(frames) % strikeEvery == 0 && pyxa) {
        // Swaps in the striking shape for the touch test alone; the beam's own mask is back when
        // the scope ends.
        ScopedValue mask(this->mask, sZavoVortexPHB);
        for (oZavo* zavo : allTouching<oZavo>(*this)) {
            if (zavo->visible)
                strikeAsPlayer(*pyxa, *zavo, alongX(knockback, angle), alongY(knockback, angle), breakDamage);
        }
    }
    ++frames;
    if (--duration <= 0) return destroy(*this);
    screenShake(5, 5);
}
REGISTER_KIND(oZavoVortexP);

// Changes nothing but the borrowed mask until a live beam is found. One beam is taken per call,
// the last one touched, and any others stay as they are.
bool reflectVortex(oPlayer& pyxa, Sprite mirrorMask) {
    constexpr Real out = 42.56;
    oZavo* zavo = first<oZavo>();
    if (!zavo) return false;
    ScopedValue mask(pyxa.mask, mirrorMask);
    oZavoVortex2* beam = nullptr;
    for (oZavoVortex2* touched : allTouching<oZavoVortex2>(pyxa)) {
        if (touched->visible && touched->active) beam = touched;
    }
    if (!beam) return false;

    destroy(*beam);
    for (oZavoOrbitRing& ring : each<oZavoOrbitRing>()) ring.intangible = ring.ultimateIntangible = true;
    const bool inUltimate = zavo->attackScript == EnemyScript{VYA_ATK_Ultimate};
    zavo->ammo = 0;
    // Opens her to the returning beam, whose strikes go through the ordinary player attack; she
    // may have been intangible or in iFrames.
    zavo->intangible = false;
    zavo->iFrames = 0;

    // The beam goes straight at where Zavo is now, whatever way it came from, and its rotation
    // stays fixed afterwards.
    const Real angle = directionBetween(pyxa.x, pyxa.y, zavo->x, zavo->y);
    const Real x = pyxa.x + alongX(out, angle), y = pyxa.y + alongY(out, angle);
    createEffect(x, y, pyxa.depth - 10, sPlayerMirrorBoom, {.rotation = angle + 90});
    oZavoVortexP& back = spawn<oZavoVortexP>(x, y, zavo->depth + 10);
    back.rotation = angle;
    // Without this the new beam would stay invisible and idle, as its step() waits for active.
    back.active = true;
    back.ultVer = inUltimate;
    screenFlash();
    playSound(snMirrorParry);
    playSound(snAGNBallLaunchUlt);
    unlockAchievement("VAYAMOVE");
    return true;
}

}  // namespace qp
