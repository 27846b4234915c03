// Her ultimate, "VORTEX CAGE": she and the player are pulled to opposite walls under walls of wind, she strikes four
// times from alternate sides with lightning chains, rushes the player in a flurry from out of nowhere, and ends in the
// middle of the arena sweeping five vortex beams round her. She is stunned for long after it.
#include "dialogue/cutins/ultimate.h"
#include "art/dialogue/portraits.h"
#include "art/enemies/impacts.h"
#include "art/fx/common.h"
#include "art/rivals/zavo/storm.h"
#include "art/rivals/zavo/zavo.h"
#include "art/roster/shots.h"
#include "bosses/kit.h"
#include "core/effects/screen.h"
#include "core/effects/trail.h"
#include "enemies/attacks/telegraph.h"
#include "player/player.h"
#include "rivals/zavo/lightning.h"
#include "rivals/zavo/orbit.h"
#include "rivals/zavo/ships.h"
#include "rivals/zavo/winds.h"
#include "rivals/zavo/zavo.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/vavezirov.h"
#include "sound/combat.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/rivals/zavo.h"

namespace qp {
namespace {

constexpr ShaderColor cyan{0, 1, 1, 1};
constexpr int punches = 4;
// These count in elapsedATKFrames. Each pass starts over from passStart, and the marks after it
// come from marksFor. beamAngle times finisherBeams is 360, so another number of beams needs
// another angle between them.
constexpr Real catchEnd = 45, cageFrame = 57, cutinFrame = 87, passStart = 99, beamAngle = 72, beamBase = 80,
               finisherBeams = 5;

// Every mark from the punches on moves with the punches left.
struct Marks {
    Real appear, strike, windowEnd, flurryAppear, flurryAttack, flurryEnd, cageRelease, setUp, fire, finisherEnd, end;
};

// Each punch comes quicker than the last, since d shrinks by 6 a pass and counts twice before the
// strike. With ammo 4, d is 18: she appears at 132, strikes at 165 and the window ends at 225.
// With ammo 1, d is 0 and the marks are 114, 129 and 189. The -1 that ends the passes makes d -12,
// which puts flurryAppear at 225, flurryEnd at 435, fire at 615 and end at 795.
Marks marksFor(int ammo) {
    const Real d = floor(24 * (ammo - 1) / Real(4));
    Marks m;
    m.appear = passStart + 15 + d;
    m.strike = m.appear + 15 + d;
    m.windowEnd = m.strike + 60;
    m.flurryAppear = m.windowEnd + 60;
    m.flurryAttack = m.flurryAppear + 30;
    m.flurryEnd = m.flurryAttack + 180;
    m.cageRelease = m.flurryEnd + 12;
    m.setUp = m.flurryEnd + 60;
    m.fire = m.setUp + 120;
    m.finisherEnd = m.fire + 120;
    m.end = m.finisherEnd + 60;
    return m;
}

void afterimage(const oZavo& self, Real frames, Real drift) {
    createTrail(self, Shader::overlay(cyan, 2), frames, -drift * self.facingDir);
}

// Hitbox and parry zone are built from one mask and one hazardBox flag, so the parry covers the
// same shape as the blow. Change them together.
void arm(oZavo& self, Sprite mask, Real knockback, bool hazardBox, Real parryArmor) {
    CreateEnemyHitbox(self, mask, knockback, hazardBox, 0);
    CreateEnemyParryZone(self, mask, hazardBox, parryArmor);
}

// --- Act 1: the catch ---

void shipsStandDown() {
    // The warnings are destroyed, while ships already out stay in the arena with their damage at
    // 0. The shipCD refill in VYA_ATK_Ultimate holds off new ones.
    destroyAll<oZavoShipTele>();
    for (oZavoShip& ship : each<oZavoShip>()) ship.attackDamage = 0;
}

void begin(oZavo& self) {
    constexpr Real offWall = 128, breakShare = 0.2;
    shipsStandDown();
    self.yTarg = self.arenaMidY;
    self.xTarg = self.arenaRight - offWall;
    self.attackSprite = sZavo_flight;
    self.ammo = punches;  // the passes still to make; -1 once the last is over
    self.breakPercent = 0;
    // This lasts as long as the attack state does: whileAlive puts baseResist back in any other
    // state.
    self.breakResist = breakShare;
    // A parry long ago is not one of this move's.
    self.parriedThisFrame = false;
}

// Has to be called again on each frame of the hold, since it tops noControlFrames up to just 2. A
// longer loss of control that is already running is not shortened. Without a player it does
// nothing.
void holdPlayer(bool pull, const oZavo& self) {
    constexpr Real offWall = 128;
    oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return;
    pyxa->facingDir = pyxa->horzDir = 1;
    pyxa->hasControl = false;
    atLeast(pyxa->noControlFrames, 2);
    if (pull) {
        PlayerGotoPosition(self.arenaLeft + offWall, self.arenaMidY,
                           {.rate = 10, .minSpeed = 4, .snapDist = 10, .maxSpeed = 20});
    }
}

// The walls start 320 px outside opposite sides, one 240 px below the middle row and one 240 px
// above it, and xDir makes them grow towards each other. ultVer keeps them at full length until
// cageRelease, or until zavoUltimateCutShort lets them go.
void cageIn(oZavo& self) {
    constexpr Real beyond = 320, apart = 240;
    oZavoVortex& lower = spawn<oZavoVortex>(self.arenaLeft - beyond, self.arenaMidY + apart, self.depth + 10);
    lower.animFrame = randomInt(0, 6);
    oZavoVortex& upper = spawn<oZavoVortex>(self.arenaRight + beyond, self.arenaMidY - apart, self.depth + 10);
    upper.xDir = -1;
    upper.animFrame = randomInt(3, 8);
    for (oZavoVortex* wall : {&lower, &upper}) wall->ultVer = wall->active = true;
}

void announce(const oZavo& self) {
    constexpr Real eyeRow = 218;
    createBossUltCutinFull(self, ptZavoUlt, ptZavoUltFX, eyeRow,
                           {"VORTEX CAGE", "ORBITAL EDGE", "Nowhere left to go...", "...but down.", 67});
    // The cutin is reached through its kind once it has been made, so this has to follow the call
    // that creates it.
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptZavoIntro;
}

void theCatch(oZavo& self, Real frame) {
    constexpr Real darkenFrame = 15, darkening = 975;
    if (frame < catchEnd) {
        EnemyGotoPosition(self, self.xTarg, self.yTarg, {.rate = 10, .minSpeed = 4, .snapDist = 10, .maxSpeed = 20});
        self.facingDir = -1;
        holdPlayer(true, self);
    } else if (frame < cutinFrame) {
        // From 45 to 86 the player is held but no longer pulled, while the walls come in at 57.
        holdPlayer(false, self);
        self.facingDir = -1;
    }
    if (frame == darkenFrame) darkenBackground(darkening, 0.5);
    if (frame == cageFrame) cageIn(self);
    if (frame == cutinFrame) announce(self);
}

// --- Act 2: the punches ---

void fadeAcross(oZavo& self, Real frame) {
    // From full opacity it takes 15 frames to fall under gone and snap to 0. The last punch's pass
    // has exactly that many, 99 to 113, so a slower fade would leave her visible right up to her
    // appearance.
    constexpr Real fading = 0.85, gone = 0.1;
    gotoTimes(self, 10, self.xTarg, self.yTarg, {.rate = 3, .minSpeed = 5, .snapDist = 10, .maxSpeed = 3});
    atLeast(self.iFrames, 1);
    self.opacity *= fading;
    if (self.opacity <= gone) self.opacity = 0;
    self.animFrame = 0;
    if (toInt(frame) % 4 == 0) afterimage(self, 4, 32);
}

void startPass(oZavo& self, const Marks& m) {
    constexpr Real offWall = 64;
    // Covers the whole fade, from passStart up to the frame she appears, where appear() sets
    // iFrames back to 0.
    atLeast(self.iFrames, m.appear - passStart + 1);
    self.intangible = true;
    self.showFlashing = false;
    // Turning round is what changes the side, because the target wall follows from her facing. The
    // first pass keeps the -1 of the catch and takes the right wall; the second turns to 1 and
    // takes the left.
    if (self.ammo < punches) self.facingDir = -self.facingDir;
    self.xTarg = self.facingDir < 0 ? self.arenaRight - offWall : self.arenaLeft + offWall;
    self.yTarg = self.arenaMidY;
}

void appear(oZavo& self, const Marks& m) {
    constexpr Real ahead = 16, thickness = 64;
    self.showFlashing = false;
    // Undoes what startPass and fadeAcross set up, so that she can be hit from here through her
    // wind-up and the window after it.
    self.iFrames = 0;
    self.intangible = false;
    self.opacity = 1;
    gotoTimes(self, 20, self.xTarg, self.yTarg, {.rate = 3, .minSpeed = 4, .snapDist = 10});
    // Settles her exactly on her mark in case the steps above stopped short of it; the warning and
    // the aim are measured from here.
    self.x = self.xTarg;
    self.y = self.yTarg;
    playSound(snLDMDashMove);
    // This is 33 frames on the first punch and 15 on the last. Both marks are given it, so they
    // run out as the blow lands.
    const Real warning = m.strike - m.appear;
    self.dangerRect = CreateDangerRect(self, self.x + ahead * self.facingDir, self.y, abs(self.playerX - self.x),
                                       thickness, facingAngle(self), warning);
    self.dangerTarg = CreateDangerTarget(self, self.playerX, self.y, sTargetMark, warning);
    showAttackSprite(self, sZavo_sparkFist);
    arm(self, sZavo_ultPunchHB, 20, false, 50);
}

// Aimed at the player's column, but never within 256 px of her. Her wind-up and her aim move on every fourth frame.
void reaim(oZavo& self) {
    constexpr Real leastAhead = 256, loopFrom = 2, loopTo = 3.5, drift = 16;
    afterimage(self, 4, drift);
    if (self.animFrame >= loopTo) self.animFrame = loopFrom;
    Real x = self.playerX;
    // For example, at x 1000 and facing left with the player at 900, the distance is 100, so the
    // aim goes to 744 and not to the player.
    if (abs(self.playerX - self.x) <= leastAhead) x = self.x + leastAhead * self.facingDir;
    // Either mark may be gone by now, so each is checked. The bolt's end is set regardless,
    // because strike() reads it and not the marks.
    if (oDangerTarget* mark = self.dangerTarg.get()) {
        mark->x = x;
        mark->y = self.y;
    }
    if (oDangerRect* band = self.dangerRect.get()) band->length = abs(x - self.x);
    self.boltX = x;
    self.boltY = self.y;
}

void strike(oZavo& self) {
    constexpr int bolts = 3;
    constexpr Real boltCD = 15, lasting = 15;
    // The chain runs to the last point reaim() stored. That was at least 11 frames ago, so the
    // player can still leave the spot after the aim has settled.
    oZavoLightningChain2& chain = chainLightning(self, self.x, self.y, self.boltX, self.boltY);
    chain.maxBolts = bolts;
    chain.maxBoltCD = boltCD;
    chain.duration = lasting;
    chain.ultVer = true;
    playSound(snAEGThunder);
    playSound(snVYAPunch);
    screenShake(10, 10);
    createEffect(self.x, self.y, self.depth - 10, sImpact, {.scaleY = 3});
    self.velY = self.addlY = 0;
}

// A parry in the window throws her back and cancels her chain, and the window starts over.
void strikeWindow(oZavo& self, Real frame, const Marks& m) {
    constexpr Real recoil = 12.8, drag = 0.9, loopFrom = 14, loopTo = 17, band = 128;
    if (self.parriedThisFrame) {
        self.parriedThisFrame = false;
        facePlayer(self);
        self.velX = -recoil * self.facingDir;
        clearEnemyHitboxes(self);
        destroyAll<oZavoLightningChain2>();
        // Lands past m.strike, so the window runs again without strike() sending out a second
        // chain. The frame argument keeps its old value for the rest of this call.
        self.elapsedATKFrames = m.strike + 1;
    }
    brake(self.velX, drag);
    // The pose loops until 11 frames before the window closes, then the animation is left to play
    // on.
    if (frame < m.windowEnd - 11 && self.animFrame >= loopTo) self.animFrame = loopFrom;
    // Draws a player who has strayed more than 128 px from the middle row back towards it, away
    // from the walls of wind.
    if (const oPlayer* pyxa = first<oPlayer>(); pyxa && abs(pyxa->y - self.arenaMidY) > band) {
        PlayerGotoPosition(self.x, self.arenaMidY, {.rate = 5, .minSpeed = 3, .snapDist = 2, .maxSpeed = 10}, true);
    }
}

// Ends the frame early where the pass hands the counter on.
void punchPass(oZavo& self, Real frame, const Marks& m) {
    if (frame == passStart) startPass(self, m);
    if (frame >= passStart && frame < m.appear) fadeAcross(self, frame);
    if (frame == m.appear) {
        // The fifth pass fades her out but brings no punch. An ammo of -1 shuts punchPass off, and
        // the counter jumps from 108 to 177, the frame after which approachUnseen takes over.
        if (self.ammo == 0) {
            self.ammo = -1;
            self.elapsedATKFrames = marksFor(0).windowEnd;
            self.animFrame = 0;
            clearEnemyHitboxes(self);
            return;
        }
        appear(self, m);
    }
    // The span must hold a multiple of 4, or strike() would use the aim of the pass before. On the
    // last punch it is 114 to 118, and 116 is the one frame that fits.
    if (frame >= m.appear && frame <= m.strike - 11 && toInt(frame) % 4 == 0) reaim(self);
    if (frame == m.strike - 10) self.animFrame = 3;
    if (frame == m.strike - 2) playSound(snAEGPunch);
    if (frame == m.strike) strike(self);
    if (frame > m.strike && frame < m.windowEnd) strikeWindow(self, frame, m);
    if (frame == m.windowEnd) {
        self.animFrame = 0;
        clearEnemyHitboxes(self);
        --self.ammo;
        // One short of passStart, because the counter moves on before the next call and startPass
        // waits for that exact frame. Ammo has already dropped, so the next pass gets its own,
        // quicker marks.
        self.elapsedATKFrames = passStart - 1;
    }
}

// --- Act 3: the flurry ---

void clampToBand(const oZavo& self, Real& x, Real& y) {
    // Targets may lie 64 px outside the side walls, but stay within 128 px of the middle row,
    // between the walls of wind.
    constexpr Real beyondWalls = 64, band = 128;
    x = clamp(x, self.arenaLeft - beyondWalls, self.arenaRight + beyondWalls);
    y = clamp(y, self.arenaMidY - band, self.arenaMidY + band);
}

// Runs unseen from 178 to 224 and follows the player as she moves, so burstOut begins close to
// her. iFrames are topped up every frame and not set once for the whole stretch.
void approachUnseen(oZavo& self, Real frame) {
    constexpr Real behind = 128;
    self.facingDir = -1;
    screenShake(5, 5);
    self.xTarg = self.playerX + behind;
    self.yTarg = self.playerY;
    clampToBand(self, self.xTarg, self.yTarg);
    self.attackSprite = self.sprite = sZavo_approach;
    self.animFrame = 0;
    self.opacity = 0;
    atLeast(self.iFrames, 2);
    self.intangible = true;
    gotoTimes(self, 10, self.xTarg, self.yTarg, {.rate = 3, .minSpeed = 4, .snapDist = 10});
    facePlayer(self);
    if (toInt(frame) % 4 == 0) afterimage(self, 4, 32);
}

void burstOut(oZavo& self) {
    constexpr Real darkening = 570, standOff = 128;
    // 570 is the span from flurryAppear to end: 30 + 180 + 60 + 120 + 120 + 60. If one of those
    // gaps in marksFor changes, this has to change with it.
    darkenBackground(darkening, 0.5);
    // flurry() lets this extra distance die away, so she closes in from 128 px and does not jump
    // onto the player.
    self.xOff = standOff;
    self.animFrame = 0;
    self.opacity = 1;
    self.xTarg = self.playerX - self.facingDir * standOff;
    self.yTarg = self.playerY;
    clampToBand(self, self.xTarg, self.yTarg);
    gotoTimes(self, 20, self.xTarg, self.yTarg, {.rate = 3, .minSpeed = 4, .snapDist = 10});
    screenShake(10, 10);
    createEffectImpactBeams(self, self.x, self.y, 7, -45, 45);
    playSound(snAEGAggro);
}

void armFlurry(oZavo& self) {
    self.attackSprite = sZavo_flurry;
    arm(self, sZavo_flurryHB, 10, true, 0.5);
}

void flurry(oZavo& self, Real frame, const Marks& m) {
    constexpr Real near = 64, pushedBack = 288, dying = 0.95, parryAhead = 64;
    facePlayer(self);
    if (self.parriedThisFrame) {
        self.parriedThisFrame = false;
        createEffect(self.x + parryAhead * self.facingDir, self.y, self.depth - 10, sParrySpark, {.scale = 2});
        self.xOff = pushedBack;
        // Takes the blow away at once. The check at the bottom arms her again on a frame divisible
        // by 3, so a parry interrupts the flurry but does not end it.
        clearEnemyHitboxes(self);
    }
    self.xTarg = self.playerX - self.facingDir * near;
    self.yTarg = self.playerY;
    clampToBand(self, self.xTarg, self.yTarg);
    // Added after the clamp, so a push back may carry her target outside the walls. After a parry
    // xOff starts at 288 and is under 64 some 30 frames later.
    self.xTarg -= self.facingDir * self.xOff;
    self.xOff *= dying;
    // She catches up fast before the blows begin; once they do, the lower limit lets the player
    // outrun her.
    const Real fastest = frame < m.flurryAttack ? 32 : 9;
    EnemyGotoPosition(self, self.xTarg, self.yTarg, {.rate = 10, .minSpeed = 2, .snapDist = 3, .maxSpeed = fastest});
    if (frame == m.flurryAttack) {
        armFlurry(self);
        playSound(snLDMDashMove);
    }
    if (frame > m.flurryAttack) {
        if (toInt(frame) % 4 == 0) afterimage(self, 5, 32);
        // Renews the blow whenever its hitbox is gone, whether it ran out or was cleared by a
        // parry.
        if (toInt(frame) % 3 == 0 && !self.hitbox) armFlurry(self);
    }
}

// --- Act 4: the finisher ---

Real finisherAngle(int i) { return 90 + beamAngle * i; }

// Runs from flurryEnd until the beams fire, and so goes on after raiseTheRing has put her in the
// middle. The ring's image joins her trail once she stands exactly on her target.
void gatherInTheMiddle(oZavo& self, Real frame) {
    self.attackSprite = sZavo_orbit;
    gotoTimes(self, 4, self.xTarg, self.yTarg, {.rate = 4, .minSpeed = 4, .snapDist = 8});
    if (toInt(frame) % 4 != 0) return;
    createTrail(self, Shader::overlay(cyan, 2), 5);
    if (self.x == self.xTarg && self.y == self.yTarg) {
        fx_trail& ring = createTrail(self, Shader::overlay(cyan, 2), 5);
        ring.sprite = sZavoOrbitRing;
    }
}

void raiseTheRing(oZavo& self) {
    constexpr Real quarter = 0.25, length = 1920, width = 256, warning = 120;
    screenFlash();
    // Whatever way is left is skipped, because the ring and the warnings are placed from her
    // position and must share its centre.
    self.x = self.xTarg;
    self.y = self.yTarg;
    self.opacity = 1;
    self.animFrame = 0;
    EnemyFreeze(self);
    oZavoOrbitRing& ring = spawn<oZavoOrbitRing>(self.x, self.y, self.depth + 10);
    ring.breakResist = ring.breakParryResist = quarter;
    playSound(snLDMDashMove);
    // Warnings, beams and star nodes all take their angles from finisherAngle: 90, 162, 234, 306
    // and 378. The warnings last 120 frames, the gap between setUp and fire.
    for (int i = 0; i < finisherBeams; ++i) {
        const Real angle = finisherAngle(i);
        CreateDangerRect(self, self.x + alongX(beamBase, angle), self.y + alongY(beamBase, angle), length, width, angle,
                         warning);
    }
}

void fireFinisher(oZavo& self) {
    constexpr Real lasting = 120, ahead = 40;
    playSound(snCLDStrike);
    createEffect(self.x + ahead * self.facingDir, self.y, self.depth - 20, sImpact, {.scaleX = 2, .scaleY = 3});
    screenShake(20, 20);
    screenFlash();
    for (int i = 0; i < finisherBeams; ++i) {
        const Real angle = finisherAngle(i);
        oZavoVortex2& beam =
            spawn<oZavoVortex2>(self.x + alongX(beamBase, angle), self.y + alongY(beamBase, angle), self.depth + 10);
        beam.rotation = angle;
        beam.active = true;
        beam.duration = lasting;
    }
}

// Position has to follow rotation, or each beam would spin about its own base and not round her.
// Over the 120 frames from fire to finisherEnd they turn 48 degrees, so 24 of the 72 between
// neighbours are left unswept by their centre lines.
void sweep(const oZavo& self) {
    constexpr Real turn = 0.4;
    screenShake(10, 10);
    for (oZavoVortex2& beam : each<oZavoVortex2>()) {
        beam.rotation += turn;
        beam.x = self.x + alongX(beamBase, beam.rotation);
        beam.y = self.y + alongY(beamBase, beam.rotation);
    }
}

// Uses the starting angles and not where the beams ended: the first beam has turned to 138, but
// its star node appears at 90.
void scatterStars(const oZavo& self) {
    constexpr Real above = 32;
    destroyAll<oZavoOrbitRing>();
    for (int i = 0; i < finisherBeams; ++i) {
        const Real angle = finisherAngle(i);
        const Real x = self.x + alongX(beamBase, angle), y = self.y + alongY(beamBase, angle);
        createStarNode(self, x, y - above, y);
    }
}

// Called on every frame of the flurry as well; the marks keep it idle until flurryEnd.
void finisher(oZavo& self, Real frame, const Marks& m) {
    if (frame == m.flurryEnd) {
        self.xTarg = self.arenaMidX;
        self.yTarg = self.arenaMidY;
        clearEnemyHitboxes(self);
        self.facingDir = 1;
        self.opacity = 0;
    }
    if (frame >= m.flurryEnd && frame < m.fire) gatherInTheMiddle(self, frame);
    // With ultVer off, the walls run out, slide away and destroy themselves.
    if (frame == m.cageRelease) {
        for (oZavoVortex& wall : each<oZavoVortex>()) wall.ultVer = false;
    }
    if (frame == m.setUp) raiseTheRing(self);
    if (frame == m.fire) fireFinisher(self);
    if (frame >= m.fire && frame < m.finisherEnd) sweep(self);
    if (frame == m.finisherEnd) scatterStars(self);
}

// Clearing ultimateUnderway first keeps zavoUltimateCutShort from treating a finished move as an
// interrupted one. With maxStunTime at 90 the stun comes to 450.
void finish(oZavo& self) {
    constexpr Real stunLength = 5;
    self.ultimateUnderway = false;
    self.state = ENEMY_STATE_FREE;
    self.stunTime = stunLength * self.maxStunTime;
    self.ultimateCD = self.maxUltimateCD;
}

}  // namespace

// Runs once a frame and finds its place from elapsedATKFrames and ammo alone. The passes reuse the
// same stretch of frames, so the counter does not tell how long the move has lasted.
void VYA_ATK_Ultimate(oZavo& self) {
    constexpr Real shipsHeldFor = 100;
    const Real frame = self.elapsedATKFrames;
    // Refilled each frame, so the countdown in callShips cannot run out during the move.
    self.shipCD = shipsHeldFor * self.shipMaxCD;
    self.ultimateUnderway = true;
    if (frame == 0) begin(self);
    if (frame <= cutinFrame) theCatch(self, frame);

    if (frame < passStart) return;
    // Worked out afresh on every call, because the marks shift as soon as ammo changes.
    const Marks m = marksFor(toInt(self.ammo));
    // While passes remain nothing below may run: the 225 that ends the first punch's window is
    // also flurryAppear once ammo is -1.
    if (self.ammo >= 0 && frame <= m.windowEnd) return punchPass(self, frame, m);

    if (frame > marksFor(0).windowEnd && frame < m.flurryAppear) approachUnseen(self, frame);
    if (frame == m.flurryAppear) burstOut(self);
    if (frame > m.flurryAppear && frame < m.flurryEnd) flurry(self, frame, m);
    finisher(self, frame, m);
    if (frame >= m.end) finish(self);
}

// ZavoStep calls this on each frame she is not in the ultimate; the exchange makes it act once,
// and not at all after finish(). A break may catch her faded out, and walls still held would keep
// renewing their time and stay.
void zavoUltimateCutShort(oZavo& self) {
    if (!std::exchange(self.ultimateUnderway, false)) return;
    self.opacity = 1;
    for (oZavoVortex& wall : each<oZavoVortex>()) wall.ultVer = false;
}

}  // namespace qp
