// Zevuv's second arena in the sky. He floats out of reach and summons the four rivals, weakened and drawn white, one
// after another. Each beaten rival flies at him as a star; after the fourth, two giant palms are all he has left.
#include "art/bosses/zevuv/final.h"
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/arena_portals.h"
#include "bosses/kit.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/zevuv.h"
#include "core/audio/music.h"
#include "core/effects/screen.h"
#include "core/effects/shading.h"
#include "core/transition.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/attacks/laser.h"
#include "rivals/daruv/daruv.h"
#include "rivals/soma/soma.h"
#include "rivals/zavo/zavo.h"
#include "rivals/zizu/zizu.h"
#include "sound/bosses/revor.h"
#include "sound/bosses/vavezirov.h"
#include "sound/bosses/zevuv.h"
#include "sound/common.h"
#include "sound/dialogue.h"
#include "sound/enemies.h"
#include "sound/stage.h"
#include "ui/hp_bar.h"
#include "ui/hud/level_timer.h"

namespace qp {

namespace {

// Lies far below the -5 that HLF1B_ACT_Recoil compares ammo with, so once raisePalms has stored
// it, a recoil ends in the free state and leads to no further summon.
constexpr Real noSummonsLeft = -9'999'999'999'999;
// His box in his room.
constexpr ArenaBox skyBox{15456, 16544, 16000, 4192, 3760, 3952};
// The star that a beaten rival or a broken palm becomes, and the nodes that it spills when it strikes him.
constexpr Real starSize = 4;
constexpr int starNodes = 50;

// Clears both flags at once, and does nothing in a room without a timer.
void runLevelTimer() {
    if (oLevelTimer* timer = first<oLevelTimer>()) timer->frozen = timer->overrideFrozen = false;
}

// Each call draws its offset from xStart and yStart, not from where he is, so the shaking cannot
// carry him away. floatY moves along with y, and the callers put both back when the shaking ends.
void shakeAbout(oZevuvFinalP12& self, Real reach) {
    self.x = self.xStart + randomInt(-reach, reach);
    self.y = self.floatY = self.yStart + randomInt(-reach, reach);
}

}  // namespace

// --- The controller ---

oZevuvFinalP12::oZevuvFinalP12() { sprite = sZevuvFinalOpen; }

void oZevuvFinalP12::create() {
    becomeSkyForm(*this, *this, sZevuvFinalOpen, sZevuvFinalOpen);
    // The health matches the stars that are to come. Four rivals at 250 each leave 250, the first
    // palm's star at 200 leaves 50, and since 50 is no more than 200 the second palm's star takes
    // the lethal path through finishZevuv.
    setHealth(*this, 1250);
    ammo = 4;  // the Divas still to summon, Zizu first
    // Ordinary blows pass through him. strikeZevuv takes health off him directly, and finishZevuv
    // lifts the intangibility just for the last hit.
    intangible = ultimateIntangible = true;
    hazardImmune = true;
    maxStunTime = 90;
    timestopVuln = hyperHazardTimestopVuln = false;
    static_cast<ArenaBox&>(*this) = skyBox;
    giveBossBar(*this);

    state = ENEMY_STATE_ACTION;
    actionScript = HLF1B_ACT_Summon;
    actionFrames = 0;
    // The entrance sets cutsceneSkip when it ends and the KO clears it again, so a fight begun
    // anew in between goes straight to the summons.
    if (!game().cutsceneSkip) {
        actionScript = HLF1B_ACT_Intro;
        size = 0.45;
        visible = false;
    }
}

void oZevuvFinalP12::step() {
    if (enemyFreezeCheck(*this) || !any<oPlayer>()) return;
    if (!arenaHasOpened(*this)) return;
    deactiveOverride = true;
    ZevuvFinalStepP1B(*this);
}

void oZevuvFinalP12::draw() {
    guiDraw = false;
    class_enemy::draw();
    if (fadeAlph <= 0) return;
    // He is drawn a second time over himself in plain white, at the opacity fadeAlph. The KO
    // raises that value until the white covers him; the scoped value gives his real opacity back
    // afterwards.
    ScopedValue glow(opacity, fadeAlph);
    drawSelf(*this, shadeSetHardOverlay(*this, {1, 1, 1, 1}, true));
}

// Holds him weightless and without attacks, lets him hover while he is free, and then runs either
// the KO or the common enemy step. The scripts below change size, and the scale is worked out from
// it at the end.
void ZevuvFinalStepP1B(oZevuvFinalP12& self) {
    if (enemyFreezeCheck(self) || !any<oPlayer>()) return;
    setGravity(self, 0);
    self.superArmor = 9999;
    self.baseKnockback = self.weight = 0;
    // Refilled on each step, so the attack cooldown cannot run out and he starts no attack from
    // it.
    self.attackCD = self.maxAttackCD;
    if (self.state != ENEMY_STATE_ATTACK) {
        self.damageTaken = 1;
    } else {
        self.actionCD = self.maxActionCD;
    }

    if (self.state == ENEMY_STATE_FREE) {
        self.floatY = self.yStart;
        EnemyFreeze(self);
        ObjectFloat(self, 60, 8);
        self.intangible = self.ultimateIntangible = true;
        self.showFlashing = false;
        // Reading the flag also clears it, so a hit seen while he hovers starts one recoil and not
        // one on each step that follows.
        if (std::exchange(self.hitThisFrame, false)) {
            self.state = ENEMY_STATE_ACTION;
            self.actionCD = 0;
            self.actionScript = HLF1B_ACT_Recoil;
        } else {
            self.actionCD = self.maxActionCD;
        }
    }

    if (goDownInTheSky(self)) {
        HLF1B_ACT_KO(self);
    } else {
        EnemyStep(self);
    }
    // Rebuilt from size on each step, after the scripts have run. A script that wrote scaleX or
    // scaleY itself would lose the value here.
    self.scaleX = self.xSize * self.size * self.facingDir;
    self.scaleY = self.ySize * self.size;
}

// He trembles at a little under half size, pops to 1.25 at frame 120 and settles back to 1. The
// drain of her hyper form is held off on each frame and allowed again at the end.
void HLF1B_ACT_Intro(oZevuvFinalP12& self) {
    constexpr int popFrame = 120, endFrame = 180;
    const Real t = self.actionFrames;
    oPlayer& pyxa = player();
    pyxa.hyperNodeTick = false;
    if (t == 0) runLevelTimer();
    if (t < popFrame) {
        self.visible = true;
        self.size = 0.45 + randomRange(-0.1, 0.1);
    }
    if (t == popFrame) {
        self.size = 1.25;
        screenFlash();
        playSound(snLDMDashMove);
    }
    // Shrinks by 2.5 percent a frame and stops at 1. From 1.25 that takes nine frames, since 1.25
    // * 0.975^9 is just under 1.
    if (t > popFrame) self.size = max(self.size * 0.975, 1);
    if (t >= endFrame) {
        self.size = 1;
        pyxa.hyperNodeTick = true;
        game().cutsceneSkip = true;
        self.actionScript = HLF1B_ACT_Summon;
        self.actionFrames = 0;
        self.actionCD = self.maxActionCD;
        // Called at once with the clock at 0, so the summon's opening sound and nodes come in this
        // same step.
        HLF1B_ACT_Summon(self);
    }
}

namespace {

// Reads ammo before lowering it: 4, 3 and 2 have their own cases and 1 falls to the default. The
// caller has to make sure that ammo is above 0, or the default would bring one more Daruv.
void summonDiva(oZevuvFinalP12& self, Real x, Real y) {
    const oPlayer& pyxa = player();
    const int depth = pyxa.depth + 10;
    switch (toInt(self.ammo)) {
        case 4: spawn<oZizu>(x, y, depth); break;
        case 3: spawn<oSoma>(x, y, depth); break;
        case 2: spawn<oZavo>(x, y, depth); break;
        default: spawn<oDaruv>(x, y, depth); break;
    }
    --self.ammo;
}

void raisePalms(oZevuvFinalP12& self) {
    constexpr Real apart = 448;
    // Marks the end of the summons. With ammo left at 0, the next recoil would lead back here and
    // raise a second pair.
    self.ammo = noSummonsLeft;
    playSound(snZevuvCounter);
    const int depth = player().depth + 10;
    for (const int side : {-1, 1}) {
        // Around his arena's middle of 16000 this gives 15552 and 16448, each 96 px inside the
        // edge. The side also becomes the palm's facing, which mirrors the left one.
        const Real x = self.arenaMidX + side * apart;
        fx_teleportLaser& beam = createTeleportLaser(self, x, self.arenaMidY, sZevuvSummonBeam);
        beam.scaleX = beam.startXScale = 10;
        beam.scaleY = 50;
        spawn<oZevuvFP12_Palm>(x, self.arenaMidY, depth).facingDir = side;
    }
}

}  // namespace

// Ninety frames of rumbling, then one arrival, then a short wait until he is free again. While
// ammo is above 0 the arrival is a rival; the first summon that finds it at 0 raises the palms.
void HLF1B_ACT_Summon(oZevuvFinalP12& self) {
    constexpr int arriveFrame = 90, endFrame = 105;
    constexpr Real inFromRight = 64;
    // summonDiva and raisePalms both take their depth from her, so there must be a player before
    // either is reached.
    if (!any<oPlayer>()) return;
    const Real t = self.actionFrames;
    if (t == 0) {
        playSound(snAEGAggro, {.pitch = 0.7});
        GenerateNodes(self, self.x, self.y, 70);
    }
    if (t < arriveFrame) screenShake(10, 10, 90);
    if (t == arriveFrame) {
        if (self.ammo > 0) {
            screenFlash();
            const Real x = self.arenaRight - inFromRight, y = self.arenaMidY;
            createTeleportLaser(self, x, y, sZevuvSummonBeam).scaleY = 30;
            playSound(snAEGThunder);
            summonDiva(self, x, y);
        } else {
            raisePalms(self);
        }
    }
    if (t >= endFrame) {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
    }
}

void HLF1B_ACT_Recoil(oZevuvFinalP12& self) {
    constexpr int endFrame = 60;
    constexpr Real stillToCome = -5;
    // The shaking grows as his health falls: with 1000 of 1250 left the reach is 3 * 1.2 = 3.6,
    // and with 50 left it is 3 * 1.96 = 5.88.
    shakeAbout(self, 3 * (1 + (1 - self.HP / self.maxHP)));
    // A star that lands on a recoil already under way does not restart it: its clock may be past the end already.
    if (self.actionFrames < endFrame) return;
    self.x = self.xStart;
    self.y = self.floatY = self.yStart;
    // Ammo is 0 after the fourth rival, still above -5, so that recoil goes on to the summon which
    // raises the palms. After that ammo holds noSummonsLeft and he just returns to hovering.
    if (self.ammo > stillToCome) {
        self.actionScript = HLF1B_ACT_Summon;
        self.actionFrames = 0;
        HLF1B_ACT_Summon(self);
    } else {
        self.state = ENEMY_STATE_FREE;
        self.actionCD = self.maxActionCD;
    }
}

void HLF1B_ACT_KO(oZevuvFinalP12& self) {
    constexpr int glowFrom = 90, burstFrame = 180, fadeFrame = 240, endFrame = 330;
    constexpr Real swollen = 64;
    // The set-up runs when he comes from any state but an action. The lines after it write health,
    // state and script again on each call, so he stays in the KO until its last frame.
    if (self.state != ENEMY_STATE_ACTION) {
        self.actionFrames = 0;
        self.actionScript = HLF1B_ACT_KO;
        self.state = ENEMY_STATE_ACTION;
        self.HP = 1;
        self.iFrames = untouchable;
        self.intangible = true;
        // A star still in flight would strike him during the KO, cut his health and put the recoil
        // in place of this script. A palm could still release such a star.
        destroyAll(kind<oZevuvFP12_DivaStar>);
        destroyAll(kind<oZevuvFP12_Palm>);
        self.hazardImmune = true;
        self.showFlashing = false;
    }
    const Real t = self.actionFrames;
    if (t == 0 && !inHitstop()) breakOffKOStill();
    self.hitThisFrame = false;
    self.state = ENEMY_STATE_ACTION;
    self.HP = 1;
    self.actionScript = HLF1B_ACT_KO;
    oPlayer& pyxa = player();
    pyxa.noControlFrames = 3;
    pyxa.facingDir = 1;
    pyxa.hyperNodeTick = false;

    if (t < burstFrame) {
        self.size = 1 + randomRange(-0.1, 0.1);
        shakeAbout(self, 25);
        // Flashes at frames 0, 60 and 120.
        if (toInt(t) % 60 == 0) screenFlash();
    }
    // The floor of 0.01 gets the growth going, because 0 times 1.25 stays 0. From there the white
    // is full after 21 frames, at about frame 111.
    if (t > glowFrom) self.fadeAlph = min(1, max(0.01, self.fadeAlph) * 1.25);
    if (t >= burstFrame) {
        if (t == burstFrame) {
            playSound(snAEGThunder, {.pitch = 0.5});
            playSound(snCLDStrike, {.gain = 0.8, .pitch = 0.5});
            playSound(snLandMineStart, {.pitch = 0.15});
            stopMusic();
        }
        self.x = self.xStart;
        self.y = self.floatY = self.yStart;
        self.fadeAlph = 1;
        // He swells past the edges of the view within a second; beyond that a larger body would only overflow.
        self.size = min(max(1, self.size) * 1.25, swollen);
    }
    if (t == fadeFrame) screenFade(self, 0.1, colors::white, 95);
    if (t >= endFrame) {
        if (isAlternateGameMode()) runLevelTimer();
        // The next fight opens with his entrance again.
        game().cutsceneSkip = false;
        handBackPause();
        // The transition is given him as its argument, so he is destroyed after it.
        OGN_ArenaTransition(self);
        destroy(self);
    }
}

void HLF1B_ATK_Laser(oZevuvFinalP12&) {}

// --- The stars ---

oZevuvFP12_DivaStar::oZevuvFP12_DivaStar() {
    sprite = sZevuvDivaStar;
    // Hidden and inert until CreateZevuvDivaStar has filled in its values and set active.
    visible = false;
}

void oZevuvFP12_DivaStar::create() {
    class_attackable::create();
    deactiveOverride = true;
    intangible = ultimateIntangible = true;
    // With no damage taken, vast health and no substance, the star cannot be shot down on its way.
    // The attack damage below is a default that CreateZevuvDivaStar replaces.
    damageTaken = 0;
    setHealth(*this, 99'999'999'999'999);
    breakResist = 0;
    attackDamage = 250;
}

namespace {

// The killing blow goes through her attack routine, which does nothing while hitstop holds the world; until it can
// land, the star waits.
bool blowCanLand() { return !inHitstop() || player().hitstopIgnore; }

// For a blow that leaves him alive. He is intangible, so the damage comes straight off his health
// and the recoil is set by hand instead of following from a hit.
void strikeZevuv(oZevuvFP12_DivaStar& star, oZevuvFinalP12& zevuv) {
    playSound(snPunchBreak);
    screenShake(20, 20);
    zevuv.HP -= star.attackDamage;
    atLeast(zevuv.shakeFrames, 12);
    zevuv.hitThisFrame = true;
    zevuv.state = ENEMY_STATE_ACTION;
    zevuv.actionScript = HLF1B_ACT_Recoil;
}

// True once the blow has landed.
bool finishZevuv(oZevuvFP12_DivaStar& star, oZevuvFinalP12& zevuv) {
    constexpr Real breakDamage = 1000;
    if (!blowCanLand()) return false;
    // He has been intangible all through the fight, so he is opened here for one real hit. It
    // deals twice the star's damage, 400 for a palm's star against the 200 health or less that he
    // has on this path.
    zevuv.intangible = false;
    zevuv.damageTaken = 1;
    strikeInHerName(player(), zevuv, sHitMaskLarge, {.damage = 2 * star.attackDamage, .breakDamage = breakDamage});
    // Had he survived, the star would stay on him and try again on its next step.
    if (zevuv.HP > 0) return false;
    playSound(snPunchBreak);
    screenShake(20, 20);
    return true;
}

}  // namespace

// The star turns towards him, shrinks as it flies, and strikes once it is down to minSize and has
// overlapped him until its timer has run out. Without him or Pyxa it removes itself.
void oZevuvFP12_DivaStar::step() {
    constexpr Real turn = 0.4, shrink = 0.95, slowest = 4, contactSpeed = 20;
    if (gameIsPaused()) return;
    oZevuvFinalP12* zevuv = first<oZevuvFinalP12>();
    if (!any<oPlayer>() || !zevuv) return destroy(*this);
    if (!active) {
        visible = false;
        return;
    }
    visible = true;
    // Closes 40 percent of the remaining angle on each step: 90 degrees off becomes 54, then 32.4.
    // A star thrown away from him therefore curves back in an arc.
    direction = lerp_angle(direction, directionBetween(*this, *zevuv), turn);
    size = max(size * shrink, minSize);

    Real speed = 0;
    if (size <= minSize && overlaps(*this, *zevuv)) {
        speed = contactSpeed;
        // The timer runs only during contact. Once it is out, a lethal blow that cannot land yet
        // returns before the movement, so the star waits in place.
        if (timer > 0) --timer;
        if (timer <= 0) {
            const bool lethal = zevuv->HP <= attackDamage;
            if (lethal && !finishZevuv(*this, *zevuv)) return;
            if (!lethal) strikeZevuv(*this, *zevuv);
            screenFlash();
            GenerateNodes(*this, x, y, nodes);
            return destroy(*this);
        }
    } else {
        // While size is 0.5 or more the second term is not above zero, for a positive baseSpeed,
        // and the star drifts at 4 px or less, without overshooting him. Below 0.5 it gains speed
        // as it shrinks. From size 4, losing 5 percent a step, that point comes on the 41st step.
        speed = max(min(slowest, distanceBetween(x, y, zevuv->x, zevuv->y)), baseSpeed * (0.5 - size));
    }
    x += alongX(speed, direction);
    y += alongY(speed, direction);
}

void oZevuvFP12_DivaStar::draw() {
    ScopedValue wideX(scaleX, size * randomRange(0.8, 1.2));
    // Takes the scaleX just drawn at random, so both axes flicker by the same amount and the star
    // keeps its shape.
    ScopedValue wideY(scaleY, scaleX);
    class_attackable::draw();
}

// The way to make a working star: the spawn sets the defaults, these lines overwrite them, and
// active is set last to let it fly.
void CreateZevuvDivaStar(Real x, Real y, int depth, Real size, Real direction, Real damage, int nodes) {
    auto& star = spawn<oZevuvFP12_DivaStar>(x, y, depth);
    star.baseSize = star.size = size;
    star.direction = direction;
    star.attackDamage = damage;
    star.nodes = nodes;
    star.active = star.visible = true;
}

// --- The palms ---

oZevuvFP12_Palm::oZevuvFP12_Palm() {
    sprite = sZevuvPalm;
    visible = false;
}

void oZevuvFP12_Palm::create() {
    class_enemy::create();
    layerAbovePlayer = false;
    size = 0.75;
    counterable = false;
    attackDamage = damage = 0;
    hyperDamage = false;
    intangible = ultimateIntangible = true;
    // Damage will not finish a palm. It goes when it is parried, broken or stunned.
    setHealth(*this, 1e20);
    elapsedATKFrames = 0;
}

void oZevuvFP12_Palm::step() {
    constexpr int wakeFrame = 5;
    constexpr Real parryArmor = 290, starDamage = 200;
    if (playIsHalted() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    hyperDamage = false;
    // The count starts at 0 and goes up at the end of each step, so the palm wakes on its sixth
    // one. The count passes 5 once, which gives it a single parry zone.
    if (elapsedATKFrames == wakeFrame) {
        visible = true;
        damage = 1;
        intangible = ultimateIntangible = false;
        damageTaken = 0.15;
        breakForceExposed = breakExposed = true;
        hyperHazardTimestopVuln = false;
        breakResist = 0.35;
        depth = pyxa.depth + 5;
        CreateEnemyParryZone(*this, sZevuvPalm, true, parryArmor);
    }
    if (std::exchange(parriedThisFrame, false) || breakPercent >= 100 || stunTime > 0) {
        CreateZevuvDivaStar(x, y, depth, starSize, pyxa.facingDir > 0 ? 0 : 180, starDamage, starNodes);
        return destroy(*this);
    }
    // Cleared after the test above has read it, so break damage does not add up over time: one
    // step's blows have to bring it to 100.
    breakPercent = 0;
    ++elapsedATKFrames;
    scaleX = size * xSize * facingDir;
    scaleY = size * ySize;
}

// --- The rivals, summoned ---

void finalBossDivaStats(Diva& self) {
    constexpr Real neverAgain = 6e27;
    // Outside the finale the rivals keep their own strength.
    if (!here().finale) return;
    self.phase = BOSS_PHASE_ONE;
    self.maxStunTime = 60;
    self.breakResist = self.baseResist = 0.1;
    setArmor(self, 9999);
    setHealth(self, 250);
    // Halves and quarters what is already set, so this has to run once, after the rival's own
    // cooldowns are in place. A maximum of 60 becomes 30, and the first action then waits 90.
    self.maxActionCD /= 2;
    self.actionCD = 3 * self.maxActionCD;
    self.maxAttackCD /= 2;
    self.attackCD = 2 * self.maxAttackCD;
    self.maxStrongAtkCD /= 4;
    self.strongAtkCD = self.maxStrongAtkCD;
    self.ultimateCD = neverAgain;
    self.boomTimer = self.maxBoomTimer - 1;
    // Both KO hooks lead to finalBossDivaKO, which turns her into a star.
    self.boomScript = self.summonedKO = finalBossDivaKO;
    self.forceOverlay = true;
    self.forceOverlayCol = {1, 1, 1, 1};
    if (self.hpBar) {
        self.hpBar->bossBar = false;
        self.hpBar->visOverride = true;
    }
    // She fights in his box.
    ArenaBox box = skyBox;
    // His own box wins if he is there; skyBox stands in otherwise. All her boxes get the same
    // values, so a change between them does not move her fight.
    if (const oZevuvFinalP12* zevuv = first<oZevuvFinalP12>()) box = *zevuv;
    self.firstBox = self.secondBox = box;
    static_cast<ArenaBox&>(self) = box;
}

void finalBossDivaKO(class_attackable& self) {
    constexpr Real lift = 32, starDamage = 250;
    game().canPause = true;
    // Points from the arena's middle out through her, raised by 32 px. At 320 px to the right of
    // the middle the star leaves about 6 degrees above level, and straight up if she is on it. Its
    // own turning then brings it round to him.
    const Real direction = directionBetween(self.arenaMidX, self.y, self.x, self.y - lift);
    CreateZevuvDivaStar(self.x, self.y, self.depth, starSize, direction, starDamage, starNodes);
    destroy(self);
}

REGISTER_KIND(oZevuvFinalP12, {.shownAs = "Zevuv", .district = Room::globalH});
REGISTER_KIND(oZevuvFP12_DivaStar);
REGISTER_KIND(oZevuvFP12_Palm);

}  // namespace qp
