/*
 * Moves the barriers that shut an arena. The arena raises a wall's `active` and later its
 * `deactive`, and the wall fades in or out to match, while a gate looks up its arena each step and
 * works out its own state. A gate outside any arena copies a fall gate it touches, or else just
 * opens.
 */
#include "stage/arena/walls.h"

#include "art/stage/arena.h"
#include "core/core.h"
#include "player/player.h"
#include "stage/arena/arena.h"
#include "stage/shutter.h"

namespace qp {
namespace {

void setClosed(oArenaGate& self, bool closed) {
    constexpr Real openingSpeed = 2;
    self.solid = closed;
    closed ? slideShut(self) : slideOpen(self, openingSpeed);
}

void followArena(oArenaGate& self, const oArena& arena) {
    const bool running = arena.active && arena.init;
    if (running) countDown(self.unlockCheckerDelay);
    // The arena's count is 0 until she first enters, so it is trusted only while the fight runs.
    // With unlocksWhenEnemiesAt at 2, the gate opens at 2 left and stays open, since `deactive` is
    // not cleared here.
    const bool fewLeft = self.unlockCheckerDelay <= 0 && arena.numberEnemiesLeft <= self.unlocksWhenEnemiesAt;
    if (arena.done || (running && fewLeft)) self.deactive = true;
    setClosed(self, arena.active && !self.deactive);
}

}  // namespace

oArenaWall::oArenaWall() {
    sprite = sArenaWall;
    opacity = 0;
    deactiveOverride = true;
}

void oArenaWall::step() {
    constexpr Real fadeIn = 0.1, fadeOut = 0.16;
    if (gameIsPaused()) return;

    visible = active;
    // A released wall stops blocking at once, though it is still fading.
    solid = active && !deactive;
    if (active) opacity = min(opacity + fadeIn, 1);
    if (!deactive) return;
    // While `active` holds, the fade-in still adds its 0.1, so from 1 the opacity goes to 0.84,
    // then 0.78. The timer, not the opacity, removes the wall.
    opacity -= fadeOut;
    if (--timer <= 0) destroy(*this);
}

// Rooms stretch a wall to any size, so its mesh is tiled across it instead of being part of the sprite.
void oArenaWall::draw() {
    drawSelf(*this);
    const Box area = box();
    const ClipScope inside(area.left, area.top, area.right + 1, area.bottom + 1);
    drawSpriteTiled(sArenaWallMesh, animFrame, area.left, area.top, {.opacity = opacity});
}

oArenaGate::oArenaGate() {
    sprite = sArenaGate;
    opacity = 1;
    animSpeed = 0;
}

void oArenaGate::step() {
    constexpr Real lastSolidFrame = 4;
    if (const oArena* arena = arenaOf(*this)) {
        followArena(*this, *arena);
    } else if (const oFallGate* floor = touching<oFallGate>(*this)) {
        setClosed(*this, floor->solid);
    } else {
        solid = animFrame <= lastSolidFrame;
        slideOpen(*this);
    }
}

void oFallGate::step() {
    // Solid once her top edge is level with or below this line, so she can drop through but not
    // return. At y 100, height 32 and scale 2 the line is at 132.
    if (const oPlayer* pyxa = first<oPlayer>()) solid = pyxa->box().top >= y + info(sprite).height * scaleY / 2;
}

REGISTER_KIND(oArenaWall);
REGISTER_KIND(oArenaGate);
REGISTER_KIND(oFallGate);

}  // namespace qp
