// Areas that strike at the player from above until she reaches their end trigger.
#include "art/roster/shots.h"
#include "art/stage/lasers.h"
#include "bosses/shots/boss_laser.h"
#include "enemies/enemy.h"
#include "sound/hazards.h"
#include "sound/roster/street.h"
#include "stage/hazards/beams.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

// A mark follows her feet for a second, and lightning strikes where it stopped.
struct trigLightningHazard : Zone {
    // Both counters start full, so the first mark appears 120 frames after she enters. A whole
    // round is 120 frames of cooldown, at least 60 of charging and one for the strike.
    static constexpr int maxCooldown = 120, maxPrepTime = 60;

    bool active = false;
    int cooldown = maxCooldown, prepTime = maxPrepTime;
    bool lightningPrepActive = false;
    Ref<oDangerTarget> targ;
    Real oPx, oPy;  // where it will strike

    void step() override {
        const oPlayer* pyxa = first<oPlayer>();
        if (!pyxa || inHitstop()) return;
        // Once set it stays set here, so leaving the zone does not stop the strikes.
        active = active || overlaps(*this, *pyxa);
        if (!active) return;

        if (cooldown > 0) {
            --cooldown;
        } else if (prepTime > 0) {
            charge(*pyxa);
        } else {
            strike(*pyxa);
        }
    }

private:
    void charge(const oPlayer& pyxa) {
        constexpr int lastChanceFrames = 10;
        if (!lightningPrepActive) {
            // The count waits for her to land, so the first pass beyond this line has ground to
            // aim at. Otherwise oPx and oPy could be used before they hold a position.
            if (!pyxa.onGround) return;
            targ = CreateDangerTarget(*this, pyxa.x, pyxa.y, sTargetMark, maxPrepTime);
            playSound(snAEGShotPrep);
            lightningPrepActive = true;
        }
        // While prepTime runs from 60 down to 11 the mark follows her; for the last 10 frames it
        // stays put, so she can run clear. While she is in the air it keeps her last spot on the
        // ground.
        if (prepTime > lastChanceFrames && pyxa.onGround) {
            oPx = pyxa.x;
            oPy = pyxa.box().bottom;
        }
        // The mark may be gone before the charge ends. The strike reads oPx and oPy and does not
        // need it.
        if (targ) {
            targ->x = oPx;
            targ->y = oPy;
        }
        --prepTime;
    }

    void strike(const oPlayer& pyxa) {
        spawn<oNitraLightning>(oPx, oPy + 5, pyxa.depth);
        screenFlash();
        screenShake(20, 20, 90);
        playSound(snLightningStrike);
        cooldown = maxCooldown;
        prepTime = maxPrepTime;
        lightningPrepActive = false;
    }
};

// Ends the lightning.
struct trigLightningHazardEnd : Zone {
    void step() override {
        if (touching<oPlayer>(*this)) endActive<trigLightningHazard>(*this);
    }
};

// A huge shot falls where she stood half a second ago, again and again while she stays.
struct trigBossLaser : Zone {
    static constexpr int warningFrames = 30, restFrames = 30;

    bool active = false;
    int spawnDelay = 0, cooldown = 0;
    Real pX, pY;

    void step() override {
        const oPlayer* pyxa = first<oPlayer>();
        if (!pyxa) return destroy(*this);
        if (inHitstop()) return;
        if (!active && overlaps(*this, *pyxa)) aim(*pyxa);
        // With 30 and 30, step 1 aims, step 30 fires and step 59 clears active, so step 60 can aim
        // again. During the rest spawnDelay goes on below zero, which lets cooldown run down; only
        // its full value fires, hence one shot a round.
        if (!active || --spawnDelay > 0) return;

        if (cooldown == restFrames) fire();
        active = --cooldown > 0;
    }

private:
    void aim(const oPlayer& pyxa) {
        constexpr Real length = 4096, width = 294;
        active = true;
        spawnDelay = warningFrames;
        cooldown = restFrames;
        pX = pyxa.x;
        pY = pyxa.y;
        CreateDangerRect(*this, pX, pY - length / 2, length, width, 270, warningFrames);
    }

    void fire() const {
        ShootBullet_NoCollide(*this, pX, pY - 1024, sBeamShot, 270, 32, 3.5).destroyOnContact = false;
        playSound(snAEGShot, {.pitch = 0.8});
        playSound(snJump, {.pitch = 0.75});
    }
};

// Ends those shots, and the beams of whoever fires them.
struct trigBossLaserDestroy : Zone {
    void step() override {
        if (!touching<oPlayer>(*this)) return;
        // The triggers themselves are removed, so going back into one cannot start another shot.
        destroyAll<trigBossLaser>();
        destroyAll<oBossLaser>();
        destroy(*this);
    }
};

}  // namespace

REGISTER_KIND(trigLightningHazard);
REGISTER_KIND(trigLightningHazardEnd);
REGISTER_KIND(trigBossLaser);
REGISTER_KIND(trigBossLaserDestroy);

}  // namespace qp
