// The climb out of the last fight: straight up through the sky, to the meteor that waits at the top.
#include "art/fx/common.h"
#include "art/pyxa/finale.h"
#include "art/pyxa/rides.h"
#include "core/core.h"
#include "core/effects/trail.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/ride_kit.h"

namespace qp {
namespace {

// Every aura she wears points the way she flies.
void pointAurasUp(Player& self) {
    constexpr Real up = 90;
    if (!self.fx) {
        fx_general& aura = effectOn(self, sInvincibleAuraEX, {.follow = self, .rotation = up});
        aura.loopsLeft = fx_general::forever;
        self.fx = aura;
    }
    for (fx_general& aura : each<fx_general>()) {
        if (aura.sprite == sInvincibleAuraEX) aura.rotation = up;
    }
}

void faceRight(Player& self) {
    self.face(1);
    self.zeroHorzDir = self.forceDir = 1;
}

// Hands her to the next step of the climb and runs its first frame at once, counted as her own frame counts it, so
// that it does not come twice. False while a portal has her.
bool handTo(Player& self, Script<Player> step) {
    interruptPlayer(self);
    if (!startGimmick(self, step)) return false;
    step(self);
    ++self.gimmickFrames;
    return true;
}

}  // namespace

void holdOffPausing() {
    game().canPause = false;
    game().pauseOverride = true;
    game().antiPauseFrames = std::max(game().antiPauseFrames, 2);
}

void EXGimmick_FinalInvincibility(Player& self) {
    constexpr Real climbSpeed = 32, shakeEvery = 6, trailEvery = 3;
    const Real t = self.gimmickFrames;

    self.hyperRecoveryFrames = 999;
    self.gimmickSprite = sAscendEX;
    self.hyperNodeTick = false;
    faceRight(self);
    self.velX = 0;
    self.velY = -climbSpeed;
    atLeast(self.noControlFrames, 2);
    pointAurasUp(self);

    if (t % shakeEvery == 0) screenShake(40 * min(1, 1 / camera().currentZoom), 40, 90);
    if (t % trailEvery == 0) createTrail(self, Shader::overlay({1, 0, 0, 1}, 2), 5, 0, 40);
    PlayerCollisionMove(self);  // her own frame moves her once more
}
NAME_SCRIPT(EXGimmick_FinalInvincibility, "FINAL CLIMB");

void EXGimmick_FinalQTEStart(Player& self) {
    constexpr Real drift = 9;

    self.hyperRecoveryFrames = 59940;
    atLeast(self.noControlFrames, 5);
    holdOffPausing();
    if (self.gimmickFrames != 0) return;

    destroy(self.fx);
    self.fx = {};
    destroyAll<fx_general>();
    PlayerFreeze();
    self.velY = -drift;  // and so on, with nothing to slow her, until the event takes her
    self.gimmickSprite = sHoldUpEX;
}
NAME_SCRIPT(EXGimmick_FinalQTEStart, "UNDER THE METEOR");

void EXGimmick_CosmicHazardIntro(Player& self) {
    constexpr Real length = 84;
    const Real t = self.gimmickFrames;

    self.hyperNodeTick = false;
    self.gimmickSprite = player_anim_run_fastestEX;
    PlayerFreeze();
    camera().zoom = 0.25;
    screenShake(2, 2);
    if (t == 0) {
        fx_general& glow = effectOn(self, sLaunchBurst, {.follow = self});
        glow.loopsLeft = fx_general::forever;
        self.fx = glow;
    }
    if (t < length) return;

    screenFlash();
    self.x = self.xStart;
    destroy(self.fx);
    self.fx = {};
    camera().zoom = 0.5;
    endGimmick(self);
}
NAME_SCRIPT(EXGimmick_CosmicHazardIntro, "COSMIC HAZARD INTRO");

void trig_finalInvincStart::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || !pyxa->hyperForm() || inGimmick(*pyxa, EXGimmick_FinalInvincibility)) return;
    if (handTo(*pyxa, EXGimmick_FinalInvincibility)) destroy(*this);
}

void trig_finalQTEStart::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || !pyxa->hyperForm()) return;
    pyxa->x = box().midX();  // lined up under the meteor
    if (handTo(*pyxa, EXGimmick_FinalQTEStart)) destroy(*this);
}

void trig_finalQTE::step() {
    oPlayer* pyxa = touching<oPlayer>(*this);
    if (!pyxa || !pyxa->hyperForm()) return;
    if (handTo(*pyxa, EXGimmick_FinalQTE)) destroy(*this);
}

REGISTER_KIND(oFinalInvincGoto);
REGISTER_KIND(trig_finalInvincStart);
REGISTER_KIND(trig_finalQTEStart);
REGISTER_KIND(trig_finalQTE);

}  // namespace qp
