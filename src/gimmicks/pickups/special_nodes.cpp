// Pickups that look like nodes but do something else.
#include "art/gimmicks/nodes.h"
#include "art/pyxa/poses.h"
#include "core/core.h"
#include "player/player.h"
#include "sound/common.h"
#include "sound/nodes.h"

namespace qp {
namespace {

// A copy of the pickup that swells and fades.
void leaveEcho(const Instance& self, Real frames, Real growth) {
    fx_general& echo = createEffect(self.x, self.y, self.depth, self.sprite, {.scale = self.scaleX});
    echo.animSpeed = 0;
    echo.fade = true;
    echo.duration = echo.maxDuration = frames;
    echo.scaleFactor = growth;
}

}  // namespace

// Gives her dashes and jumps back in mid-air, and a moment to aim them.
struct oEnergyNode : class_active {
    static constexpr Real maxCooldown = 60;

    bool active = true;
    Real cooldown = maxCooldown;

    oEnergyNode() { sprite = sEnergyNode; }

    void step() override {
        animFrame = active ? 0 : 1;
        scaleX = scaleY = 2;
        if (!active && --cooldown <= 0) active = true;
    }

    void collide() override {
        constexpr Real hangFrames = 20;
        oPlayer* pyxa = active ? touching<oPlayer>(*this) : nullptr;
        // Full dashes leave the node unspent, even if she has jumps to regain.
        if (!pyxa || pyxa->dashes >= pyxa->maxDashes) return;

        atLeast(pyxa->comboTimer, pyxa->maxComboTime);
        PlayerRestoreDashes(pyxa->maxDashes);
        pyxa->jumps = pyxa->maxJumps;
        pyxa->jumpBuffer = 60;
        // Without this she would carry her old speed into the pause that gravTimer gives.
        pyxa->velX = pyxa->velY = 0;
        atLeast(pyxa->gravTimer, hangFrames);

        playSound(snDashNode);
        // All five grow at the same rate but last from 6 to 14 frames, so the burst thins out
        // gradually instead of vanishing at once.
        for (const int frames : {6, 8, 10, 12, 14}) leaveEcho(*this, frames, 0.15);
        active = false;
        cooldown = maxCooldown;
    }
};
REGISTER_KIND(oEnergyNode);

// One point of health.
struct oMegaNode : class_active {
    oMegaNode() { sprite = sMegaNode; }

    void step() override {
        // There is no health test: a touch at full health uses it up too.
        if (!touching<oPlayer>(*this)) return;
        PlayerRestoreHP(1);
        playSound(snDashNode);
        leaveEcho(*this, 10, 0.25);
        destroy(*this);
    }
};
REGISTER_KIND(oMegaNode);

// Everything at once: health, dashes, full REZ and a hundred nodes.
struct oPowerNode : class_active {
    int frames = 0;

    oPowerNode() { sprite = sPowerNode; }

    void step() override {
        ObjectFloat(*this, 15, 3);
        if (++frames % 6 == 0) createTrail(*this, shaders::none, 10);
    }

    void collide() override {
        oPlayer* pyxa = touching<oPlayer>(*this);
        if (!pyxa) return;

        if (pyxa->state == PLAYER_STATE_HIT) pyxa->state = PLAYER_STATE_FREE;
        pyxa->rezPercent = 100;
        // Added straight to the count, past the rewards of a collected node, so the dashes and the
        // heal are given separately below. A hundred leaves the last digit alone: 37 becomes 137,
        // and the next tenth is still three nodes off.
        pyxa->nodes += 100;
        PlayerRestoreDashes(pyxa->maxDashes);
        PlayerRestoreHP(pyxa->maxHP);
        atLeast(pyxa->recoveryFrames, pyxa->maxRecovery);
        pyxa->comboTimer = 3 * pyxa->maxComboTime;

        leaveEcho(*this, 20, 0.2);
        playSound(snMaxRez);
        destroy(*this);
    }
};
REGISTER_KIND(oPowerNode);

// Shows only in stopped time, and makes it last longer. It is back in every time stop.
struct oPauseNode : class_active {
    bool collected = false;
    Real timeExtension = 120;

    oPauseNode() {
        sprite = sPauseNode;
        deactiveOverride = true;
    }

    void step() override {
        const oPlayer* pyxa = first<oPlayer>();
        // An ordinary hitstop is not enough: her timeStopped must be set too. Clearing both flags
        // here is what lets the node come back in the next time stop.
        if (!pyxa || !pyxa->timeStopped || !inHitstop()) {
            visible = collected = false;
            return;
        }
        // Must come before the line that shows the node, or a collected one would reappear within
        // the same time stop.
        if (collected) return;

        if (!std::exchange(visible, true)) pop();
        mask = dashHB_Med;
        if (overlaps(*this, *pyxa)) {
            pop();
            playSound(snDashNode);
            // With 30 frames left, 120 more make 150, cut to maxTimestopFrames if that is lower.
            globals().hitstopFrames = min(globals().hitstopFrames + timeExtension, pyxa->maxTimestopFrames);
            collected = true;
            visible = false;
        }
    }

    void drawScreen() override {
        ScreenPose pose(*this);
        drawSelf(*this);
    }

    void pop() const { createEffect(x, y, depth, sNodePop, {.screenSpace = true}); }
};
REGISTER_KIND(oPauseNode);

}  // namespace qp
