/*
 * Moves the player to a marker in the middle of a white flash, with hitstop lasting as long as the
 * flash. step looks for her, fire claims the destination and starts the timer, and arrive moves
 * her and cuts the camera over, after which the trigger destroys itself. The active flag keeps a
 * second portal from firing meanwhile.
 */
#include "gimmicks/warps/teleport.h"

#include "core/core.h"
#include "player/player.h"
#include "sound/gimmicks/machines.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

// The portal that asks is counted too, so once active it cannot fire again from its own step.
bool anotherIsActive() {
    for (const trig_portal& portal : each<trig_portal>()) {
        if (portal.active) return true;
    }
    return false;
}

Instance* claimDestination(const trig_portal& self) {
    if (self.battleEnd) {
        trig_portalBattleEnd* marker = nearest<trig_portalBattleEnd>(self.x, self.y);
        if (marker) marker->active = true;
        return marker;
    }
    oButtonWire* wire = touching<oButtonWire>(self);
    if (!wire) return nullptr;
    const auto markers = allTouching<trig_portalEnd>(Probe(*wire).except(self), Order::Nearest);
    // The wire is used up even if there is no marker on it.
    destroy(wire);
    return markers.empty() ? nullptr : markers.front();
}

void fire(trig_portal& self, Player& pyxa) {
    self.visible = true;
    if (self.nextPortal.empty()) self.nextPortal = claimDestination(self);
    if (self.destroyOnContact) {
        destroy(self.nextPortal);
        return destroy(self);
    }

    self.active = true;
    self.timer = 0;
    pyxa.hitstopIgnore = false;
    if (self.instant) {
        // This makes half 0 as well, so step moves her and destroys the portal before it returns.
        self.maxTimer = 0;
        return;
    }
    if (self.playSound) playSound(snTrigPortal);
    globals().hitstopFrames = self.maxTimer;
}

void cutCameraTo(const Instance& spot) {
    camGotoInstant(spot.x, spot.y);
    oCamera& view = camera();
    view.tempScrollSpeedCoeff = 0.01;
    view.tempScrollSpeedCoeffFrames = 3;
    view.followH = view.followV = {};
    view.follow = kind<oPlayer>;
}

void arrive(const trig_portal& self) {
    if (!self.instant) destroyAll<fxScreenFade>();
    // If the destination is gone by now, she stays where she is and the flash still runs to its
    // end.
    if (!self.nextPortal.alive()) return;

    for (oPlayer& pyxa : each<oPlayer>()) {
        pyxa.x = self.nextPortal->x;
        pyxa.y = self.nextPortal->y;
        pyxa.committedDash = false;
        if (self.resetState) pyxa.state = PLAYER_STATE_FREE;
    }
    cutCameraTo(*self.nextPortal);
    destroy(self.nextPortal);
}

}  // namespace

void trig_portal::step() {
    oPlayer* pyxa = summons && !active ? first<oPlayer>() : touching<oPlayer>(*this);
    if (pyxa && !anotherIsActive()) fire(*this, *pyxa);
    if (!active || destroyOnContact) return;

    // Floored so that timer can equal it. With 74, the flash is clear at timer 0, fully white at
    // 37, where she is moved, and almost clear again at 73, the last step.
    const Real half = floor(maxTimer / 2);
    game().antiPauseFrames = max(game().antiPauseFrames, 2);
    fadeAlph = 1 - ratio(abs(timer - half), half);
    if (timer == half) arrive(*this);
    if (++timer < maxTimer) return;
    game().canPause = true;
    destroy(*this);
}

void trig_portal::draw() {
    if (!active) Zone::draw();
}

void trig_portal::drawScreen() {
    if (active && !destroyOnContact && !instant) fillView(colors::white, fadeAlph);
}

void trig_portalEnd::step() {
    if (!touching<oPlayer>(*this)) return;
    destroy(touching<oButtonWire>(*this));
    destroy(*this);
}

void trig_portalBattleEnd::step() {
    // Until claimDestination has marked it active, walking over it leaves it in place.
    if (active && touching<oPlayer>(*this)) destroy(*this);
}

REGISTER_KIND(trig_portal);
REGISTER_KIND(trig_portalEnd);
REGISTER_KIND(trig_portalBattleEnd);

}  // namespace qp
