// "TEMPO HAZARD": her one ultimate, the boost it grants her, the laser storm that the boost makes of her next slash,
// and the laser itself, which her counter also fires.
#include "art/enemies/warnings.h"
#include "art/rivals/rudez/rudez.h"
#include "bosses/kit.h"
#include "core/effects/trail.h"
#include "dialogue/cutins/ultimate.h"
#include "rivals/rudez/rudez.h"
#include "sound/bosses/vavezirov.h"

namespace qp {
namespace {

constexpr ShaderColor magenta{1, 0, 1, 1};
constexpr int storm = 15, lastLaser = storm - 1;
constexpr Real stormStun = 900;

void announce(const oRudez& self) {
    constexpr Real eyeRow = 376;
    createBossUltCutinFull(self, ptRudezUlt, ptRudezUltFX, eyeRow,
                           {"TEMPO HAZARD", "METEOR EDGE", "Let me show you...", "What speed REALLY is!", 75});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptRudezIntro;
    setBossCutinColors({220, 0, 255}, {255, 64, 255}, {255, 0, 255});
    setBossCutinLogo(sRudezLogo);
}

void boostUp(oRudez& self) {
    // While this count is above zero, NYA_ATK_SlashPrep hands over to NYA_ATK_SlashEX instead of
    // NYA_ATK_Slash. keepBoostUp in rudez.cpp takes one off per frame and holds her break and stun
    // at zero meanwhile.
    self.catBoostFrames = self.catBoostMaxFrames;
    playSound(snAEGThunder);
    playSound(snLDMDashMove);
    for (int i = 0; i < 3; ++i) {
        createEffect(self.x, self.y, self.depth - 1, sBoostBurst, {.scale = 2, .rotation = Real(randomInt(10, 80))});
    }
    screenShake(20, 20, 90);
    showBoostScenery(self);
}

// Where the storm keeps her: off the screen to the right, at the middle's height.
void standAside(oRudez& self) {
    self.x = self.arenaRight + 288;
    self.y = self.arenaMidY;
}

// She flickers over the whole arena while she aims.
void flicker(oRudez& self) {
    constexpr int images = 10;
    constexpr Real lifetime = 10, lingerShare = 0.25;
    for (int i = 0; i < images; ++i) {
        // She is really moved for each image, because the afterimage is taken from her own place,
        // scale and frame. standAside then puts her back, so only the images stay in the arena.
        self.x = randomInt(self.arenaLeft, self.arenaRight);
        self.y = randomInt(self.arenaTopY, self.arenaGroundY);
        self.scaleX = Chance(0.5) ? self.size : -self.size;
        showRandomFrame(self);
        fx_trail& image = leaveAfterimage(self, magenta, lifetime);
        image.maxLinger = image.linger = image.maxLinger * lingerShare;
    }
    self.scaleX = self.facingDir * self.size;
    standAside(self);
}

struct LaserTimes {
    int aim, fire;
};
// The warnings grow shorter laser by laser; the last one comes slowly.
LaserTimes timesOf(int laser) {
    constexpr Real shortening = 0.725, firstAim = 12, firstFire = 51;
    if (laser == lastLaser) return {30, 60};
    // Laser 0 aims at frame 12 and fires at 51. Laser 13 has a share of about 0.628, so it aims at
    // 4 and fires at 18: the time to get clear falls from 39 frames to 14, against 30 for the
    // last.
    const Real share = shortening * laser / storm;
    return {toInt(floor(firstAim - firstAim * share)), toInt(floor(firstFire - firstFire * share))};
}

// Spent, she drops into a long stun at home, and the world speeds up again.
void collapse(oRudez& self) {
    self.state = ENEMY_STATE_FREE;
    NYA_PositionReset(self);
    self.state = ENEMY_STATE_HIT;
    self.sprite = self.hitSprite;
    self.animFrame = 0;
    self.attackScript = NYA_ATK_SlashPrep;
    self.elapsedATKFrames = 0;
    self.grav = self.baseGrav;
    self.attackCD = self.maxAttackCD;
    self.attacksDone = 0;
    // The boost has to end here, since keepBoostUp would set the stun given below back to zero on
    // a later frame.
    self.catBoostFrames = 0;
    playSound(snPunchBreak);
    self.stunTime = stormStun;
    endBoostScenery(self);
}

}  // namespace

void NYA_ATK_Ultimate(oRudez& self) {
    constexpr int dashes = 20, cutinFrame = 30, boostFrame = 45, endFrame = 60;
    constexpr Glide toMiddle{.rate = 3, .minSpeed = 5, .snapDist = 64};
    const Real t = self.elapsedATKFrames;

    self.intangible = true;
    self.breakPercent = 0;
    if (t == 0) {
        showAttackSprite(self, sNyaBossUltimate);
        playSound(snBoost);
        for (int i = 0; i < dashes; ++i) {
            leaveAfterimage(self, magenta, 5, 1);
            EnemyGotoPosition(self, self.arenaMidX, self.arenaMidY, toMiddle);
        }
    } else {
        EnemyFreeze(self);
    }
    if (t == cutinFrame) {
        // From here ultimateAhead is false, so the move is not chosen again, and RudezStep stops
        // holding her health at a tenth of its maximum.
        self.hasUlted = true;
        announce(self);
    }
    if (t == boostFrame) boostUp(self);
    if (t == endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.attackCD = 1;
        self.grav = self.baseGrav;
        // With no last attack on record, chooseAttack finds the slot different from it and keeps
        // the preparation set below.
        self.lastAttack = {};
        self.attackScript = NYA_ATK_SlashPrep;
    }
}

void NYA_ATK_SlashEX(oRudez& self) {
    constexpr Real radius = 512, behind = 160, reach = 2560, width = 64;
    if (!any<oPlayer>()) return;
    Real& t = self.elapsedATKFrames;

    screenShake(5, 5);
    if (self.sprite != sNyaBossSlash) showAttackSprite(self, sNyaBossSlash);
    self.deactiveOverride = true;
    keepComboAlive();
    player().rezMaxedTimeDecay = 0;
    player().hyperNodeTick = false;
    // The call made by the hand-over comes with the clock at -1 and stops here; the laser proper
    // starts at 0.
    if (t < 0) return;

    const int laser = self.attacksDone;
    const LaserTimes times = timesOf(laser);
    if (t == 0) {
        const Real angle = randomInt(0, 359);
        self.laserX = self.arenaMidX + alongX(radius, angle);
        self.laserY = self.arenaMidY + alongY(radius, angle);
        standAside(self);
        EnemyFreeze(self);
        self.animFrame = 0;
        self.grav = 0;
    } else {
        self.velX = self.velY = self.addlX = self.addlY = self.grav = 0;
    }
    if (t >= 2 && toInt(t) % 2 == 0 && laser != lastLaser) flicker(self);

    // The angle is fixed here and not touched again before the shot, so the beam follows the
    // marked band even if Pyxa has moved on.
    if (t == times.aim) {
        if (laser == lastLaser) {
            // The last laser drops the random point picked at frame 0 and crosses the arena level
            // from the left, with a band of 128 that goes with the doubled scaleY of its beam.
            self.laserX = self.arenaLeft - behind;
            self.laserY = self.arenaMidY;
            self.laserAngle = 0;
        } else {
            self.laserAngle = directionBetween(self.laserX, self.laserY, self.playerX, self.playerY);
        }
        const Real bandWidth = laser == lastLaser ? 2 * width : width;
        CreateDangerRect(self, self.laserX, self.laserY, reach, bandWidth, self.laserAngle, times.fire - times.aim);
    }
    if (t != times.fire) return;

    screenShake(10, 10);
    playSound(snAEGThunder);
    auto& beam = spawn<oRudezLaser>(self.laserX, self.laserY, self.depth - 10);
    beam.rotation = self.laserAngle;
    // The band above was the warning, so the beam starts without its own; punishParry sets
    // maxInitFrames instead and lets the laser do the warning.
    beam.initFrames = 0;
    if (laser == lastLaser) beam.scaleY = 2;

    if (++self.attacksDone < storm) {
        t = -1;
        self.animFrame = 0;
        return;
    }
    collapse(self);
}

// --- The laser ---

oRudezLaser::oRudezLaser() {
    sprite = sRudezLaser;
    deactiveOverride = true;
}

void oRudezLaser::create() {
    class_hazard::create();
    attackDamage = damage = 1;
    counterable = intangible = true;
    deactiveOverride = true;
}

void oRudezLaser::step() {
    constexpr Real warningLength = 1920, warningWidth = 64, faded = 0.05;
    EnemyFreeze(*this);
    if (!any<oRudez>()) return destroy(*this);
    if (inHitstop() || !any<oPlayer>()) {
        // During hitstop the beam does no damage and its counts stand still; the code below gives
        // the damage back once time runs again.
        attackDamage = damage = 0;
        return;
    }
    // The count equals its maximum only before the first countdown, so the band is made once.
    if (initFrames == maxInitFrames) CreateDangerRect(*this, x, y, warningLength, warningWidth, rotation, initFrames);
    if (initFrames > 0) {
        if (--initFrames <= 0) playSound(snAEGThunder);
        return;
    }

    attackDamage = damage = 1;
    scaleX = min(scaleX * 10, maxScale);
    // The beam hurts at full width until duration is used up, then fades without damage. One that
    // starts with scaleY 2 takes longer to sink below 0.05 than one that starts at 1.
    if (duration > 0) {
        --duration;
        return;
    }
    attackDamage = damage = 0;
    counterable = false;
    scaleY *= decayRate;
    if (scaleY < faded) destroy(*this);
}

void oRudezLaser::draw() { drawSelf(*this); }

REGISTER_KIND(oRudezLaser);

oRudezReticle::oRudezReticle() {
    sprite = sDangerReticle;
    deactiveOverride = true;
}

void oRudezReticle::step() {
    // With no player it stays where it was last.
    if (const oPlayer* pyxa = first<oPlayer>()) {
        x = pyxa->x;
        y = pyxa->y;
    }
}

REGISTER_KIND(oRudezReticle);

}  // namespace qp
