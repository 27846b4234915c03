// Daruv's ultimate, "LUNAR EDGE": she clears the field, rises before a moon that carries rings of moonblades, fills
// her arena with eight waves of slashes, then holds the player and ends it with one slash across the whole arena.
#include "rivals/daruv/ultimate.h"

#include "art/rivals/daruv/daruv.h"
#include "bosses/kit.h"
#include "combat/attack.h"
#include "core/effects/screen.h"
#include "core/rings.h"
#include "dialogue/cutins/ultimate.h"
#include "enemies/attacks/telegraph.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/looks.h"
#include "gimmicks/zones/dash_zone.h"
#include "player/phases.h"
#include "rivals/daruv/blades.h"
#include "rivals/daruv/daruv.h"
#include "rivals/daruv/moonlight.h"
#include "sound/rivals/daruv.h"

namespace qp {
namespace {

// Plays one long attack from a single frame count: IND_ATK_Ultimate compares elapsedATKFrames with
// these marks and calls a helper at each, while the stretches between them move her, fire waves or
// hold the player. The marks have to stay in rising order, because later stages use the targets
// and flags that earlier ones set. The slashes and the moon are instances with steps of their own,
// steered through fields such as active, initDelay and ultVer. A dash out of the hold jumps the
// count ahead to the strike.
constexpr Real riseFrame = 15, moonFrame = 39, settleFrame = 120, cutinFrame = 135, barrageStart = 150,
               barrageEnd = 630, finisherMove = 645, finisherHold = 675, readsFrom = 680, strikeFrame = 795,
               slashFrame = 807, endFrame = 927;
// The barrage lasts 480 frames, so waves come on its frames 0, 60 and so on up to 420, eight in
// all.
constexpr Real waveEvery = 60, cosmeticEvery = 4;

void setHarm(class_attackable& self, bool harmful) {
    self.attackDamage = self.damage = harmful ? 1 : 0;
    self.counterable = false;
}

// The field that the barrage fills: her box and a margin round it.
struct Field {
    Real left, right, top, bottom;
    explicit Field(const ArenaBox& box)
        : left(box.arenaLeft - 96),
          right(box.arenaRight + 96),
          top(box.arenaTopY - 128),
          bottom(box.arenaGroundY + 320) {}
};

void clearTheField() {
    destroyAll<oDaruv_blade>();
    destroyAll<oDaruv_moonblade>();
    destroyAll<oDaruv_splitter2>();
    destroyAll<oDaruv_cleave>();
    destroyAll<oDaruv_splitterPortal>();
}

// The dash zone nearest her freezes into a block for the length of her ultimate. Without one there is nothing to do.
void freezeDashZone(const oDaruv& self) {
    oDashzone* zone = nearest<oDashzone>(self.x, self.y);
    if (!zone) return;
    zone->frozen = true;
    // The zone is moved only if the room has such a layer.
    if (findLayer("Gimmicks")) joinLayer(*zone, "Gimmicks");
}

void begin(oDaruv& self) {
    constexpr Real untouchable = 5940;
    self.dangerCircle = {};
    self.facingDir = 1;
    self.breakPercent = 0;
    self.showFlashing = false;
    // Far longer than the 927 frames of the attack, so it cannot run out before the finisher
    // clears it.
    self.iFrames = untouchable;
    self.intangible = self.ultimateIntangible = true;
    screenShake(15, 15, 90);
    EnemyFreeze(self);
    self.antiGrav = true;
    clearTheField();
    self.ignoreBlades = true;
    // Moonlight that reads this flag goes harmless while she is busy here.
    self.freezeHazards = true;
    freezeDashZone(self);
    if (oPlayer* pyxa = first<oPlayer>()) pyxa->lastEnemyHit = {};
    playSound(snINDImpose2);
    showAttackSprite(self, sDaruv_impose);
}

void rise(oDaruv& self) {
    constexpr Real belowTop = 128, darkness = 0.75;
    self.xTarg = self.arenaMidX;
    self.yTarg = self.arenaTopY + belowTop;
    self.antiGrav = true;
    showAttackSprite(self, sDaruv_ult1);
    // Asked for the full length of the attack, though finish cancels it.
    darkenBackground(endFrame, darkness);
}

void callMoon(const oDaruv& self) {
    constexpr Real below = 96;
    constexpr int behind = 10;
    // Spawned 96 below its goal so that it rises into place. The goals are set after the spawn
    // because create points them at the spawn point.
    auto& moon = spawn<oDaruv_moon>(self.xTarg, self.yTarg + below, self.depth + behind);
    moon.ultVer = true;
    moon.xTo = self.xTarg;
    moon.yTo = self.yTarg;
}

void announce(const oDaruv& self) {
    constexpr Real faceRow = 275;
    createBossUltCutinFull(self, ptDaruvUlt, ptDaruvUltFX, faceRow,
                           {"RYOUGETSU", "LUNAR EDGE", "Thousands of cuts...", "...in an instant.", 85});
    for (oBossUltimateCutin& cutin : each<oBossUltimateCutin>()) cutin.bossPtEarlySprite = ptDaruvIntro;
}

void slashFrom(const oDaruv& self, Real x, Real y, Real angle) {
    constexpr int inFront = 10;
    const oDashzone* zone = nearest<oDashzone>(self.x, self.y);
    // Takes the smaller depth of the two, so the slash shows in front of both her and the nearest
    // dash zone.
    const int depth = zone ? min(self.depth, zone->depth) : self.depth;
    auto& slash = spawn<oDaruv_ultSlash>(x, y, depth - inFront);
    slash.rotation = angle;
    // The slash's step waits for this, so by the time its warning is drawn the angle is already
    // set.
    slash.active = true;
}

// One wave: a row of slashes up from below the arena and a column in from its left, one of which, in one of the two
// families, is aimed at the player.
void wave(const oDaruv& self, const oPlayer* pyxa) {
    constexpr Real across = 240, down = 176, below = 64, leftOf = 96, aimNearDown = 0.6;
    playSound(snINDUltSlash);
    const Field field(self);
    Real spacingX = across, spacingY = down;
    const Real offX = randomInt(-64, 64), offY = randomInt(-48, 48);
    // The count comes from the field's size: a field 1200 wide gets 1200 / 240 = 5 columns.
    const int columns = toInt(round((field.right - field.left) / across));
    const int rows = toInt(round((field.bottom - field.top) / down));
    // Picks the family that gets the aimed slash. The other one keeps its random angles.
    const bool verticalAims = choose({true, false});
    const Real aimX = pyxa ? pyxa->x : self.playerX, aimY = pyxa ? pyxa->y : self.playerY;

    bool aiming = verticalAims;
    for (int i = 0; i < columns; ++i) {
        // The change stays for the rest of the row and is multiplied by the index: at a spacing of
        // 250 the slash with index 3 starts 750 along.
        if (Chance(0.5)) spacingX += randomInt(-11, 11);
        const Real x = field.left + offX + spacingX * i, y = field.bottom + below;
        Real angle = 90 + randomInt(-12, 12);
        // Half a spacing to either side picks out the column nearest the player. The flag then
        // drops, so at most one slash in the row is aimed.
        if (aiming && abs(x - aimX) <= spacingX / 2) {
            angle = directionBetween(x, y, aimX, aimY);
            aiming = false;
        }
        slashFrom(self, x, y, angle);
    }
    aiming = !verticalAims;
    for (int j = 0; j < rows; ++j) {
        if (Chance(0.5)) spacingY += randomInt(-4, 4);
        const Real x = field.left - leftOf, y = field.top + offY + spacingY * j;
        Real angle = randomInt(-12, 12);
        // The band is a little over half a row, about 106 at a spacing of 176, and the first row
        // that qualifies takes the shot.
        if (aiming && abs(y - aimY) <= aimNearDown * spacingY) {
            angle = directionBetween(x, y, aimX, aimY);
            aiming = false;
        }
        slashFrom(self, x, y, angle);
    }
}

void cosmeticSlash(const oDaruv& self) {
    constexpr int behind = 50;
    const Field field(self);
    // An even choice between a streak rising from below and one coming in from the left. They are
    // scenery and do no harm.
    const bool fromBelow = choose({true, false});
    const Real x = fromBelow ? randomInt(toInt(field.left), toInt(field.right)) : field.left - 64;
    const Real y = fromBelow ? field.bottom + 64 : randomInt(toInt(field.top), toInt(field.bottom));
    auto& streak = spawn<oDaruv_ultCosmeticSlash>(x, y, self.depth + behind);
    streak.rotation = (fromBelow ? 90 : 0) + randomInt(-15, 15);
    streak.active = true;
}

void barrage(const oDaruv& self, Real frame) {
    screenShake(5, 5, 90);
    const Real since = frame - barrageStart;
    if (since % cosmeticEvery == 0) {
        // The number is drawn once, at the start of the loop: one streak or three.
        for (int i = choose({1, 3}); i > 0; --i) cosmeticSlash(self);
    }
    if (since % waveEvery == 0) wave(self, first<oPlayer>());
}

void aimMoons(Real x, Real y, bool rings) {
    for (oDaruv_moon& moon : each<oDaruv_moon>()) {
        moon.xTo = x;
        moon.yTo = y;
        // Can put the rings out but not light them, so a moon without rings stays without.
        moon.ultVer = rings && moon.ultVer;
    }
}

void glideToThePlayer(oDaruv& self) {
    constexpr Glide glide{.rate = 10, .minSpeed = 5, .snapDist = 16};
    self.facingDir = -1;
    // Her height follows the player on every frame, while her x goal stays at the right edge set
    // on frame 645.
    self.yTarg = self.playerY;
    EnemyGotoPosition(self, self.xTarg, self.yTarg, glide);
    aimMoons(self.playerX, self.playerY, false);
}

void imposeFinisher(oDaruv& self, oPlayer* pyxa) {
    constexpr Real ringRadius = 160, ringFrames = 120;
    if (pyxa) aimMoons(pyxa->x, pyxa->y, false);
    self.facingDir = -1;
    self.iFrames = 0;
    // She can be touched again from here, ahead of the strike.
    self.intangible = false;
    self.breakResist = 1;
    // Must start out false, because strike reads it to learn whether the player dashed free.
    self.counterable = false;
    showAttackSprite(self, sDaruv_impose);
    playSound(snINDImpose);
    playSound(snINDImpose2);
    self.freezeHazards = true;
    screenShake(15, 10, 90);
    if (!pyxa) return;
    seizePlayer(self, *pyxa, false);
    // The circle's 120 frames are exactly the gap between the hold at 675 and the strike at 795.
    self.dangerCircle = CreateDangerCircle(self, pyxa->x, pyxa->y, ringRadius, ringFrames, *pyxa);
}

// A dodge that stops time at once, whatever she dashed into.
void forceTimeStop(oPlayer& pyxa) {
    pyxa.state = PLAYER_STATE_DASH;
    pyxa.dashFrames = pyxa.dodgeCD = 0;
    pyxa.forceDodge = pyxa.forceDodgeCheck = true;
    pyxa.dashes = pyxa.maxDashes;
    pyxa.hasControl = true;
    pyxa.noControlFrames = 0;
    pyxa.key_dash_tap = false;
    PlayerCheckHit(pyxa);
    // The forced dodge is meant for the one hit check above. Left on, it would reach later checks
    // too.
    pyxa.forceDodge = pyxa.forceDodgeCheck = false;
}

// Only a dash breaks this hold, and a held player's dashes are always full. True once she has dashed out.
bool keepFinisherHold(oDaruv& self, oPlayer& pyxa, Real frame) {
    constexpr Real stunAfterCounter = 360, recovery = 5;
    // Control is given back just long enough for the input check to read the dash, and taken away
    // again below. In the other order the check would run on a player without control.
    pyxa.hasControl = true;
    pyxa.recoveryFrames = 0;
    pyxa.iFrames = false;
    PlayerFreeze();
    pyxa.dashes = pyxa.maxDashes;
    // Keys are read from frame 680, five frames into the hold.
    if (frame >= readsFrom) PlayerInputCheck(pyxa);
    atLeast(pyxa.noControlFrames, 5);
    pyxa.hasControl = false;
    if (!pyxa.key_dash) return false;

    pyxa.recoveryFrames = recovery;
    pyxa.dashCD = 0;
    pyxa.dashes = pyxa.maxDashes;
    dashOutOfHold(pyxa);
    self.maxStunTime = stunAfterCounter;
    // Tells strike that she got out. It is the only trace of the dash that is passed on.
    self.counterable = true;
    forceTimeStop(pyxa);
    return true;
}

void strike(oDaruv& self) {
    self.facingDir = -1;
    // Puts her at the left edge in a single frame, across the arena from where the finisher was
    // posed.
    self.x = self.arenaLeft;
    showAttackSprite(self, sDaruv_slash);
    self.iFrames = 0;
    self.ultimateIntangible = self.intangible = false;
    self.breakResist = 2;
    // For a moon, active means that it fades out and goes.
    for (oDaruv_moon& moon : each<oDaruv_moon>()) moon.active = true;
    if (self.counterable) {
        if (oPlayer* pyxa = first<oPlayer>()) {
            // The count has jumped here in the same frame as the dash, so the time stop is forced
            // again and now belongs to the strike.
            forceTimeStop(*pyxa);
            pyxa->hitstopIgnore = true;
        }
    }
    self.counterable = false;
}

void finishingSlash(oDaruv& self) {
    constexpr Real beforeLeft = 320, tall = 20, lasts = 90;
    self.breakResist = self.baseResist;
    auto& slash = spawn<oDaruv_ultSlash>(self.arenaLeft - beforeLeft, self.y, self.depth - 10);
    // A single step of delay is enough, as the danger circle has already given the warning.
    slash.initDelay = 1;
    slash.active = true;
    slash.animFrame = 0;
    slash.visible = true;
    slash.opacity = 1;
    slash.scaleY = tall;
    slash.duration = lasts;
    screenFlash();
    playSound(snINDSlashBig);
}

void finish(oDaruv& self) {
    self.iFrames = 0;
    self.ultimateIntangible = self.counterable = false;
    self.state = ENEMY_STATE_FREE;
    // Both cooldowns start afresh here. The teleport that follows then brings her down to the
    // middle of the floor and frees her.
    self.ultimateCD = self.maxUltimateCD;
    self.attackCD = self.maxAttackCD;
    cancelBGDarken();
    teleportBack(self, self.arenaMidX, self.arenaGroundY);
}

}  // namespace

void IND_ATK_Ultimate(oDaruv& self) {
    constexpr Glide rising{.rate = 25, .minSpeed = 3, .snapDist = 6};
    constexpr Real loopFrom = 16, heldSlashFrame = 4;
    Real frame = self.elapsedATKFrames;
    oPlayer* pyxa = first<oPlayer>();
    if (frame == 0) begin(self);
    if (frame == riseFrame) rise(self);
    if (during(frame, riseFrame, settleFrame - 1)) {
        EnemyGotoPosition(self, self.xTarg, self.yTarg, rising);
        // The rising animation goes back to frame 16 instead of its start, so the opening pictures
        // play once.
        if (self.sprite == sDaruv_ult1 && animation_end(self)) self.animFrame = loopFrom;
    }
    if (frame == moonFrame) callMoon(self);
    if (frame == settleFrame) {
        // Puts her exactly on the target, in case the glide has not quite finished.
        self.x = self.xTarg;
        self.y = self.yTarg;
        showAttackSprite(self, sDaruv_ult2);
    }
    if (frame == cutinFrame) announce(self);
    // Waits for the pose to play out and for the cut-in frame, whichever is later, before the
    // barrage sprite is shown.
    if (frame >= cutinFrame && self.sprite == sDaruv_ult2 && self.attackSprite == sDaruv_ult2 && animation_end(self)) {
        showAttackSprite(self, sDaruv_barrage);
    }
    if (during(frame, barrageStart, barrageEnd - 1)) barrage(self, frame);
    if (frame == finisherMove) {
        self.xTarg = self.arenaRight;
        self.yTarg = self.playerY;
    }
    if (during(frame, finisherMove, finisherHold - 1)) glideToThePlayer(self);
    if (frame == finisherHold) imposeFinisher(self, pyxa);
    if (frame > finisherHold && frame < strikeFrame && pyxa && keepFinisherHold(self, *pyxa, frame)) {
        // Both the local and the stored count move, so strike runs in this same frame. A dash on
        // frame 700 skips the 95 frames that were left.
        frame = self.elapsedATKFrames = strikeFrame;
    }
    if (frame == strikeFrame) strike(self);
    if (frame >= strikeFrame) holdFrame(self, heldSlashFrame);
    if (frame == slashFrame) finishingSlash(self);
    if (frame >= endFrame) finish(self);
}

// --- The moon ---

oDaruv_moon::oDaruv_moon() { sprite = sDaruv_moon; }

void oDaruv_moon::create() {
    class_attackable::create();
    // The base create comes first, so a bar it may have made is removed here.
    destroy(hpBar);
    state = ENEMY_STATE_INTANGIBLE;
    intangible = ultimateIntangible = true;
    setHealth(*this, 99999);
    grav = baseGrav = 0;
    ignoreCollision = true;
    opacity = 0;
    // The goal starts as its own place, so a moon that gets no orders stays put.
    xTo = x;
    yTo = y;
}

void oDaruv_moon::step() {
    constexpr Real bladeFadeIn = 1.1, bladeFadeOut = 0.8, faint = 0.1, spin = 0.05, fadeIn = 1.15, fadeOut = 0.75;
    constexpr int behind = 10;
    constexpr Glide glide{.rate = 20, .minSpeed = 1, .snapDist = 2};
    if (playIsHalted()) return;
    if (const oDaruv* daruv = first<oDaruv>()) depth = daruv->depth + behind;
    if (ultVer) {
        // Multiplying cannot lift a value off 0, so the first step starts it at 0.1. It then grows
        // by a tenth each step until it is capped at 1.
        if (bladeAlpha < 1) bladeAlpha = min(1, max(faint, bladeAlpha * bladeFadeIn));
        bladeAngle += spin;
    } else {
        bladeAlpha *= bladeFadeOut;
        if (bladeAlpha <= faint) bladeAlpha = 0;
    }
    if (active) {
        // From full opacity the ninth step falls below 0.1 and destroys it. The return keeps the
        // fade-in below from working against this.
        opacity *= fadeOut;
        if (opacity <= faint) destroy(*this);
        return;
    }
    if (opacity < 1) opacity = min(1, max(faint, opacity) * fadeIn);
    if (x != xTo || y != yTo) EnemyGotoPosition(*this, xTo, yTo, glide);
}

void oDaruv_moon::draw() {
    constexpr int rings = 6, firstCount = 16, morePerRing = 4;
    constexpr Real ringStep = 128, bladeOpacity = 0.5;
    if (ultVer) {
        // Each ring works out its angles once and walks round from blade to blade; only what reaches into view is
        // drawn.
        const Real reach = reachOf(sDaruv_moonbladeProj);
        for (int j = 0; j < rings; ++j) {
            // Rings grow outward from 16 blades at radius 128 to 36 at radius 768, which is 156
            // blades in all.
            const int count = firstCount + morePerRing * j;
            // Neighbouring rings turn in opposite directions.
            const int turn = j % 2 == 0 ? 1 : -1;
            RingWalk blade(ringStep * (j + 1), turn * bladeAngle, turn * (Real(360) / count));
            // The walk advances in the loop header, so it also moves on past a blade that is
            // skipped for being out of view. Otherwise the positions would fall behind the angles.
            for (int i = 0; i < count; ++i, blade.next()) {
                const Real angle = turn * (Real(360) / count * i + bladeAngle);
                const Real bladeX = x + blade.x(), bladeY = y + blade.y();
                if (!reachesInto(view(), bladeX, bladeY, reach)) continue;
                drawSprite(sDaruv_moonbladeProj, animFrame % 2, bladeX, bladeY,
                           {.rotation = angle, .opacity = bladeAlpha * bladeOpacity});
            }
        }
    }
    // Drawn last, so the moon covers blades that overlap it.
    drawSelf(*this);
}
REGISTER_KIND(oDaruv_moon);

// --- The slashes ---

oDaruv_ultSlash::oDaruv_ultSlash() { sprite = sDaruv_ultSlash; }

void oDaruv_ultSlash::create() {
    constexpr Real wide = 10;
    class_hazard::create();
    visible = false;
    // Held still and hidden while the warning runs. Step starts both the picture and the animation
    // when the delay is over.
    animSpeed = 0;
    intangible = ultimateIntangible = true;
    setHarm(*this, false);
    scaleX = wide;
}

void oDaruv_ultSlash::step() {
    constexpr Real bandLength = 1920, bandWidth = 72, cutFrom = 2, loopTo = 5;
    constexpr int inFront = 20;
    if (!any<oDaruv>()) return destroy(*this);
    if (playIsHalted() || !active) return;

    if (initDelay > 0) {
        // True only before the first countdown step, so one warning is made. It lasts as long as
        // the delay itself.
        if (initDelay == maxInitDelay) {
            CreateDangerRect(*this, x, y, bandLength, bandWidth, rotation, initDelay).depth = depth - inFront;
        }
        if (--initDelay <= 0) {
            visible = true;
            animFrame = 0;
            animSpeed = 1;
            initDelay = noDelay;
            // The slashes of a wave come due together, so each cuts off the sound before it and
            // they are heard as one.
            stopSound(snINDSlashBig);
            playSound(snINDSlashBig);
        }
        return;
    }
    // Frames 0 and 1 are the opening of the cut and do no harm yet.
    if (animFrame < cutFrom) return;
    if (duration > 0) {
        setHarm(*this, true);
        --duration;
        // Loops the cutting pictures, frames 2 to 5, while duration lasts. After that the rest of
        // the animation plays out harmlessly.
        if (animFrame > loopTo) animFrame = cutFrom;
        return;
    }
    setHarm(*this, false);
    if (animation_end(*this)) destroy(*this);
}
REGISTER_KIND(oDaruv_ultSlash);

oDaruv_ultCosmeticSlash::oDaruv_ultCosmeticSlash() { sprite = sDaruv_ultSlash; }

void oDaruv_ultCosmeticSlash::create() {
    constexpr Real wide = 10, thin = 0.3, fast = 2, faint = 0.25;
    class_hazard::create();
    setHarm(*this, false);
    intangible = ultimateIntangible = true;
    scaleX = wide;
    scaleY = thin;
    animSpeed = fast;
    opacity = faint;
    visible = false;
}

void oDaruv_ultCosmeticSlash::step() {
    if (!any<oDaruv>()) return destroy(*this);
    if (playIsHalted()) return;
    // Until it is switched on it stays hidden on its first picture, so no part of the animation is
    // lost.
    if (!active) {
        visible = false;
        animFrame = 0;
        return;
    }
    visible = true;
    if (animation_end(*this)) destroy(*this);
}

void oDaruv_ultCosmeticSlash::draw() {
    if (guiDraw) return;
    hitstopFreeze(*this);
    // Drawn through a white overlay.
    drawSelf(*this, Shader::hardOverlay({1, 1, 1, 1}));
}
REGISTER_KIND(oDaruv_ultCosmeticSlash);

}  // namespace qp
