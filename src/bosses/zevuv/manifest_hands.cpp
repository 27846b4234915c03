// MANIFEST ZEVUV's four hand attacks, the hands they send, and the star that every parried hand becomes. Each hand
// reacts alike to a parry, a broken meter or a stun: it turns into a star that homes on him and strikes him.
#include "art/bosses/zevuv/manifest.h"
#include "art/bosses/zevuv/zevuv.h"
#include "bosses/kit.h"
#include "bosses/zevuv/final.h"
#include "bosses/zevuv/manifest.h"
#include "combat/attack.h"
#include "combat/strike.h"
#include "core/camera/camera.h"
#include "core/effects/effect.h"
#include "core/effects/screen.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/hyper.h"
#include "sound/bosses/vavezirov.h"
#include "sound/bosses/zevuv.h"
#include "sound/enemies.h"
#include "sound/roster/street.h"
#include "sound/stage.h"
#include "stage/hazards/hazard_kit.h"

namespace qp {
namespace {

constexpr Real endless = 99'999'999;
constexpr Real handArmor = 290;

// Any one of the three is enough. The hands test this in their own steps and must return at once
// when they turn into a star, since becomeStar destroys them.
bool isStruckDown(const class_attackable& hand) {
    return hand.parriedThisFrame || hand.breakPercent >= 100 || hand.stunTime > 0;
}

// What every hand shares: it never runs out of health, passes through walls and is never put to sleep.
void setUpHand(class_hazard& hand, Sprite sprite) {
    hand.sprite = hand.mask = sprite;
    setHealth(hand, endless);
    hand.ignoreCollision = true;
    hand.deactiveOverride = true;
    hand.counterable = false;
    // The meter is left open because a full one is one of the ways to turn a hand into a star;
    // health this large will not run out first.
    hand.breakExposed = hand.breakForceExposed = true;
    setWeight(hand, 0);
    setGravity(hand, 0);
}

void makeHarmful(class_hazard& hand, bool harmful) {
    setHarmful(hand, harmful);
    hand.hyperDamage = harmful;
}

void beTangible(class_attackable& hand, bool tangible) {
    hand.intangible = !tangible;
    hand.ultimateIntangible = !tangible;
}

// It makes a zone only where there is none, so it can be called every step. A zone that already
// exists keeps its own armour, whatever is passed here.
void keepParryZone(class_attackable& hand, Real armor) {
    if (!hand.parryZone) CreateEnemyParryZone(hand, hand.sprite, true, armor);
}

// The zone is an object of its own and does not follow by itself. Without this call a moving or
// growing hand would be parried where it was, and at its old size.
void zoneOnHand(class_attackable& hand) {
    if (!hand.parryZone) return;
    hand.parryZone->x = hand.x;
    hand.parryZone->y = hand.y;
    hand.parryZone->scaleX = hand.scaleX;
    hand.parryZone->scaleY = hand.scaleY;
}

void becomeStar(class_attackable& hand, Real size, Real direction, Real damage, int nodes) {
    // The star is made first because it takes its place and depth from the hand, which is gone
    // after the next line.
    CreateZevuvParryStar(hand.x, hand.y, hand.depth - 10, size, direction, damage, nodes);
    destroy(hand);
}

int behindPlayer(int by) { return player().depth + by; }

void sizeHand(class_attackable& hand) {
    // The sign of scaleX carries the facing, so facingDir must be 1 or -1; at 0 the hand would
    // have no width.
    hand.scaleX = hand.size * hand.facingDir;
    hand.scaleY = hand.size;
}

}  // namespace

// --- The star ---

oZevuvFP2_ParryStar::oZevuvFP2_ParryStar() {
    sprite = sZevuvFP2_ParryStar;
    visible = false;
    deactiveOverride = true;
}

void oZevuvFP2_ParryStar::create() {
    class_active::create();
    // The star keeps flying through a hitstop, which is why strikeHim has to look for one itself.
    hitstopIgnore = true;
}

oZevuvFP2_ParryStar& CreateZevuvParryStar(Real x, Real y, int depth, Real size, Real direction, Real damage,
                                          int nodes) {
    oZevuvFP2_ParryStar& star = spawn<oZevuvFP2_ParryStar>(x, y, depth);
    star.baseSize = star.size = size;
    star.direction = direction;
    star.attackDamage = damage;
    star.nodes = nodes;
    star.active = star.visible = true;
    return star;
}

namespace {

// More than he has left goes through her own blow, which a hitstop would swallow whole: the star waits for it to end.
bool strikeHim(oZevuvFP2_ParryStar& star, oZevuvFinalP2& boss) {
    constexpr Real lethalBreak = 1000;
    // The test is strict: a star of 50 takes 120 health down to 70, but at exactly 50 it goes on
    // to the lethal blow below, so this branch never brings him to zero.
    if (boss.HP > star.attackDamage) {
        boss.HP -= star.attackDamage;
        atLeast(boss.shakeFrames, 12);
        return true;
    }
    oPlayer& pyxa = player();
    // False leaves the star where it is with its timer run out, so step tries again on the next
    // step until the hitstop is over.
    if (inHitstop() && !pyxa.hitstopIgnore) return false;
    // He is opened to the blow first: intangible or with a lower damageTaken he could shrug it
    // off. Clearing her list of enemies hit lets it land on him even if her current attack already
    // has. Twice the star's damage is at least twice the health he has left.
    boss.intangible = false;
    boss.damageTaken = 1;
    clearEnemiesHit(pyxa);
    BorrowedAttack(pyxa, boss).strike(sHitMaskSmall, {.damage = 2 * star.attackDamage, .breakDamage = lethalBreak});
    return true;
}

}  // namespace

void oZevuvFP2_ParryStar::step() {
    constexpr Real turning = 0.4, shrink = 0.95, strikeSpeed = 20, slowest = 4;
    if (gameIsPaused()) return;
    oZevuvFinalP2* boss = manifestZevuv();
    if (!any<oPlayer>() || !boss) return destroy(*this);
    if (!active) {
        visible = false;
        speed = 0;
        return;
    }
    visible = true;
    // Each step closes 0.4 of the angle that remains: 90 degrees off becomes 54, then about 32, so
    // the star starts on its given direction and curves in.
    direction += turning * turnBetween(direction, directionBetween(x, y, boss->x, boss->y));
    size = max(size * shrink, minSize);
    // Touching him is not enough, the star must also have shrunk to its smallest. A star of size 4
    // needs 59 steps for that and one of 0.5 needs 18, so the big ones strike later.
    const bool arrived = size <= minSize && overlaps(*this, *boss);
    if (arrived) {
        speed = strikeSpeed;
        // With a timer of 5 the blow falls on the fifth step of contact. The timer is not refilled
        // if contact is lost between.
        if (timer > 0) --timer;
        if (timer <= 0) {
            if (!strikeHim(*this, *boss)) return;
            playSound(snPunchBreak);
            screenShake(20, 20);
            screenFlash();
            GenerateNodes(*this, x, y, nodes);
            return destroy(*this);
        }
    } else {
        const Real gap = distanceBetween(x, y, boss->x, boss->y);
        // The formula is negative above size 0.5, so the floor rules until the star is smaller
        // than 0.4; at 0.2 it flies at 40 * 0.3 = 12. Closer than 4, the floor shrinks to the gap
        // itself, so that a slow star does not overshoot him.
        speed = max(min(slowest, gap), baseSpeed * (0.5 - size));
    }
    x += alongX(speed, direction);
    y += alongY(speed, direction);
    scaleX = scaleY = size;
}

void oZevuvFP2_ParryStar::draw() {
    SpriteStyle style = styleOf(*this);
    style.scale = size * randomRange(0.8, 1.2);
    // step has already put the size into scaleX and scaleY. They are reset here, or it would count
    // twice beside the flickering scale.
    style.scaleX = style.scaleY = 1;
    drawSprite(sprite, animFrame, x, y, style);
}

REGISTER_KIND(oZevuvFP2_ParryStar);

// --- The ring of blades ---

oZevuvFP2_Blade::oZevuvFP2_Blade() { sprite = sZevuvFP2_Blade; }

void oZevuvFP2_Blade::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_Blade);
    size = 0.75;
    breakResist = baseResist = 0;
    beTangible(*this, false);
    makeHarmful(*this, false);
}

void oZevuvFP2_Blade::step() {
    constexpr Real flight = 30, recoil = 7;
    if (gameIsPaused() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    // Her counter takes the whole ring at once.
    if (pyxa.dashCounter) {
        // Setting the flags by hand makes isStruckDown true further down in this same step, for a
        // waiting blade as well as a launched one. Each blade does this in its own step, which is
        // how the whole ring goes.
        parriedThisFrame = true;
        breakPercent = 1000;
        intangible = false;
        damageTaken = breakResist = 1;
    }
    const bool dashing = pyxa.state == PLAYER_STATE_DASH;
    if (dashing) makeHarmful(*this, false);
    // While noAimFrames runs, playerX and playerY keep their last values, and the star that the
    // blade becomes sets out towards that spot.
    if (noAimFrames > 0) {
        --noAimFrames;
    } else {
        playerX = pyxa.x;
        playerY = pyxa.y;
    }
    zoneOnHand(*this);
    // This comes before the hitstop check, so a parry that brings on a hitstop still turns the
    // blade into a star at once.
    if (isStruckDown(*this)) return becomeStar(*this, 0.5, directionBetween(x, y, playerX, playerY), 20, 7);
    if (inHitstop()) return;

    if (active) {
        keepParryZone(*this, 200);
        beTangible(*this, true);
        makeHarmful(*this, !dashing);
        velX = velY = 0;
        if (initDelay > 0) {
            // The recoil fades with the delay: 42 back on the first step at 30, 7 on the step at
            // 5, about 637 in all. For the last four steps the blade hangs still, then flies 30 a
            // step along its rotation.
            if (initDelay >= 5) {
                x -= alongX(recoil * initDelay / 5, rotation);
                y -= alongY(recoil * initDelay / 5, rotation);
            }
            if (--initDelay <= 0) initDelay = launched;
        } else {
            x += alongX(flight, rotation);
            y += alongY(flight, rotation);
        }
    } else if (sprite == sZevuvFP2_Blade) {
        // A waiting blade closes itself again every step, so what the attack opens on the whole
        // ring lasts only for the blades it launches, whose sprite changes.
        damageTaken = 0;
        intangible = true;
    }
    if (sprite == sZevuvFP2_Blade_Active) beTangible(*this, true);
    mask = sprite;
    scaleX = scaleY = size;
}

REGISTER_KIND(oZevuvFP2_Blade);

void HLF2_ATK_Orbs(oZevuvFinalP2& self) {
    // One blade goes every ten steps from 135, so the twelve have gone by 245. The beats from 255
    // to 285 find ammo at maxOrbs and send nothing.
    constexpr int summon = 45, ringSet = 60, spinStops = 75, launches = 135, launchEvery = 10, widens = 290,
                  widened = 304, clearUp = 305, ends = 320;
    constexpr Real ringRadius = 320, summonRadius = 960, widening = 1.25;
    if (!any<oPlayer>()) return;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) {
        zevuvFinalSetArmConfig(self, ARMS_ORBS);
        self.ammo = 0;  // the index of the next blade to send
        self.spinRate = -5;
        self.orbOffset = 0;
        // Blades and list are cleared together, so that ammo, which indexes the list, cannot point
        // into a ring from an earlier attack.
        destroyAll<oZevuvFP2_Blade>();
        self.orbList.reset();
    }
    if (t == summon) {
        playSound(snLDMDashMove);
        self.orbSpin = true;
        self.orbList.emplace();
        // Twelve blades stand 30 degrees apart. Each is turned by 180 from its own angle, so that
        // it points to the middle, the line along which it will fly.
        const Real step = 360.0 / self.maxOrbs;
        for (int i = 0; i < self.maxOrbs; ++i) {
            const Real angle = step * i;
            oZevuvFP2_Blade& blade =
                spawn<oZevuvFP2_Blade>(self.arenaMidX + alongX(summonRadius, angle),
                                       self.arenaMidY + alongY(summonRadius, angle), behindPlayer(10));
            blade.rotation = angle + 180;
            blade.hyperDamage = false;
            self.orbList->push_back(blade);
        }
        self.orbOffset = ringRadius;
    }
    if (t > summon && t < ringSet) self.orbOffset = min(self.orbOffset * widening, ringRadius);
    if (t == ringSet) self.orbOffset = ringRadius;
    if (t == spinStops) self.spinRate = 0;
    if (t >= launches && (t - launches) % launchEvery == 0 && t < widens) {
        self.spinRate = 0;
        for (oZevuvFP2_Blade& blade : each<oZevuvFP2_Blade>()) {
            blade.damageTaken = blade.breakResist = 1;
            blade.breakExposed = true;
            blade.ultimateIntangible = false;
        }
        if (t == launches) playSound(snBASMissileLock);
        if (self.orbList && self.ammo < self.maxOrbs) {
            // The handle is empty if the blade was parried or countered. Its beat then passes in
            // silence, but ammo still moves on, so the rhythm and the order of the others hold.
            if (oZevuvFP2_Blade* blade = (*self.orbList)[toInt(self.ammo)].get()) {
                blade->active = true;
                blade->intangible = false;
                blade->damageTaken = 1;
                CreateEnemyParryZone(*blade, blade->sprite, true, 200);
                blade->sprite = sZevuvFP2_Blade_Active;
            }
            ++self.ammo;
        }
    }
    if (t >= widens && t <= widened) {
        self.spinRate = 0;
        // From 320 the ring widens to 400, 500, 625 and 781 and is held at 960 from the fifth
        // step.
        self.orbOffset = min(self.orbOffset * widening, summonRadius);
    }
    if (t == clearUp) {
        destroyAll<oZevuvFP2_Blade>();
        self.orbList.reset();
        self.orbSpin = false;
    }
    if (t >= ends) endAttack(self);
}
NAME_SCRIPT(HLF2_ATK_Orbs);

// --- The palm ---

oZevuvFP2_Palm::oZevuvFP2_Palm() { sprite = sZevuvFP2_Palm; }

void oZevuvFP2_Palm::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_Palm);
    size = 0.4;
    breakResist = baseResist = 0;
    beTangible(*this, false);
    makeHarmful(*this, false);
    elapsedATKFrames = 0;
}

void oZevuvFP2_Palm::step() {
    // These count the palm's own steps, which stand still in a pause or a hitstop. It stops
    // following her after 89 and strikes at 107, and those steps are her time to get away.
    constexpr int homesUntil = 89, gathers = 90, swells = 102, strike = 107, strikeEnds = 136, spent = 137, gone = 152;
    if (gameIsPaused() || inHitstop() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    const int t = toInt(elapsedATKFrames);
    if (t == 0) telegraph = true;
    if (t <= homesUntil) EnemyGotoPosition(*this, pyxa.x, pyxa.y, {10, 1, 3});
    // From 0.4 it shrinks to 0.25 in five steps, then swells through 0.375, 0.56 and 0.84 to 0.99,
    // so the blow at 107 seems to come out of the depth.
    if (t >= gathers && t < swells) size = max(size * 0.9, 0.25);
    if (t >= swells && t < strike) size = min(size * 1.5, 0.99);
    if (t == strike) {
        size = 1.1;
        playSound(snAEGThunder);
        screenShake(10, 10);
        makeHarmful(*this, true);
        beTangible(*this, true);
        damageTaken = 0.15;
        breakResist = 0.35;
        breakExposed = breakForceExposed = true;
        hyperHazardTimestopVuln = true;
        depth = behindPlayer(5);
        CreateEnemyParryZone(*this, sprite, true, handArmor);
        telegraph = false;
    }
    if (t >= strike && t <= strikeEnds) {
        // This runs on the step of the blow too, so 1.1 is already 1.045 when first shown and
        // settles at 1 on the next step.
        size = max(size * 0.95, 1);
        zoneOnHand(*this);
        if (isStruckDown(*this)) {
            createEffectPulse(x, y, depth - 5, sprite, scaleX, scaleY).scaleFactor = 0.025;
            return becomeStar(*this, 4, pyxa.facingDir > 0 ? 0 : 180, 75, 25);
        }
        // The meter is emptied after each test, so blows do not add up: only a break that fills it
        // between two steps turns the palm into a star.
        breakPercent = 0;
    }
    if (t >= spent) {
        makeHarmful(*this, false);
        beTangible(*this, false);
        // ogDepth must have been given by whoever spawned the palm, as HLF2_ATK_Palm does, or it
        // would fall back to the wrong depth here.
        depth = ogDepth;
        breakResist = 0;
        clearEnemyHitboxes(*this);
        size = max(size * 0.85, 0.25);
    }
    if (t >= gone) return destroy(*this);
    sizeHand(*this);
    ++elapsedATKFrames;
}

void oZevuvFP2_Palm::draw() {
    class_hazard::draw();
    if (!telegraph) return;
    // The warning dims on every third step. It is drawn without the palm's size, so it shows the
    // full reach of the coming blow while the palm is still small.
    const Real opacity = toInt(elapsedATKFrames) % 3 == 0 ? 0.7 : 0.85;
    drawSprite(sZevuvFP2_Palm_Tele, 0, x, y, {.scaleX = Real(facingDir), .opacity = opacity});
}

REGISTER_KIND(oZevuvFP2_Palm);

void HLF2_ATK_Palm(oZevuvFinalP2& self) {
    constexpr int palmAt = 30, repeatAt = 120, backTo = 20, ends = 150;
    constexpr Real aside = 192;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) {
        zevuvFinalSetArmConfig(self, ARMS_PALM);
        self.ammo = 1;  // 1 for the first palm, to the right; 0 for the second, to the left
    }
    if (t == palmAt) {
        playSound(snLandMineStart);
        const int side = self.ammo > 0 ? 1 : -1;
        oZevuvFP2_Palm& palm = spawn<oZevuvFP2_Palm>(self.x + aside * side, self.y, self.depth - 10);
        palm.facingDir = side;
        palm.ogDepth = palm.depth;
        sizeHand(palm);
    }
    // Going back to 20 skips step 0, which would set ammo to 1 again and repeat without end. The
    // second palm comes at 30 as before, and with ammo at 0 the count then runs on to the end.
    if (t == repeatAt && self.ammo > 0) {
        self.ammo = 0;
        self.elapsedATKFrames = backTo;
        return;
    }
    if (t >= ends) endAttack(self);
}
NAME_SCRIPT(HLF2_ATK_Palm);

// --- The fists ---

oZevuvFP2_Fist::oZevuvFP2_Fist() {
    sprite = sZevuvFP2_Fist;
    visible = false;
}

void oZevuvFP2_Fist::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_Fist);
    breakResist = baseResist = 0.1;
    // The meter does not drain, so what separate blows put into it adds up over the whole flight.
    breakPercentDecayRate = 0;
    beTangible(*this, false);
    makeHarmful(*this, false);
    depth = behindPlayer(10);
}

void oZevuvFP2_Fist::step() {
    constexpr Real slowed = 0.25, nearlyStill = 2, readyToGive = 67, armourWhenSlow = 0.1, offscreenCost = 4;
    // Until `given` is set the fist stays hidden and harmless, so its speed and facing must be in
    // place before that.
    if (!any<oPlayer>() || enemyFreezeCheck(*this) || !given) return;
    oPlayer& pyxa = player();
    visible = true;
    if (initDelay > 0) {
        makeHarmful(*this, false);
        beTangible(*this, false);
        if (--initDelay <= 0) restartSound(snLandMineStart);
        return;
    }
    keepParryZone(*this, handArmor);
    makeHarmful(*this, true);
    beTangible(*this, true);
    damageTaken = 1;  // so that a blow tells, and slows it
    sprite = sZevuvFP2_Fist;
    zoneOnHand(*this);
    // For these six steps the fist can already hurt her but does not move, and a parry is not yet
    // answered, as the test for it comes below.
    if (activeDelay > 0) {
        --activeDelay;
        return;
    }
    // Lowering the armour of the zone is what lets a weak attack parry the fist. It is read before
    // the blow below, so a fist slowed on this step gives way from the next.
    if (breakPercent >= readyToGive && !parriedThisFrame && parryZone) parryZone->parryArmor = armourWhenSlow;
    // The flag is taken and cleared, so a blow counts once. From 20.8 the first leaves 5.2 and the
    // second 1.3, which is under 2 and lifts the meter to 70, past the 67 needed above.
    if (std::exchange(hitThisFrame, false)) {
        velX *= slowed;
        velY *= slowed;
        createEffect(x, y, depth - 10, sHitSpark, {.scale = 2});
        if (abs(velX) <= nearlyStill && abs(velY) <= nearlyStill) atLeast(breakPercent, 70);
    }
    if (isStruckDown(*this)) {
        // The star leaves against the fist's motion, back the way it came. A fist without any
        // speed has no such direction, so its facing stands in.
        const Real away = velX != 0 || velY != 0 ? directionOf(-velX, -velY) : (facingDir > 0 ? 180 : 0);
        return becomeStar(*this, 3, away, 75, 16);
    }
    // A dash into the fist is stopped and turned into a recoil, if the gimmick can start. She
    // faces right whichever fist it was, and the gimmick's first step runs at once.
    if (pyxa.state == PLAYER_STATE_DASH && overlaps(*this, pyxa)) {
        PlayerDashReset(pyxa);
        PlayerFreeze();
        if (startGimmick(pyxa, EXGimmick_HyperRecoil)) {
            pyxa.facingDir = pyxa.forceDir = pyxa.horzDir = 1;
            EXGimmick_HyperRecoil(pyxa);
        }
    }
    x += velX;
    y += velY;
    if (!objectOnscreen(*this)) {
        // The timer runs only out of view: 540 at 4 a step gives the fist 135 steps there before
        // it is removed.
        timer -= offscreenCost;
        if (timer <= 0) return destroy(*this);
    }
    sizeHand(*this);
}

REGISTER_KIND(oZevuvFP2_Fist);

void HLF2_ATK_Fists(oZevuvFinalP2& self) {
    constexpr int fistsAt = 45, ends = 225;
    constexpr Real inset = 160, rise = 224;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) zevuvFinalSetArmConfig(self, ARMS_FISTS);
    if (t == fistsAt) {
        // The side is also the way the fist flies: -1 starts near the right wall and moves left, 1
        // starts near the left wall and moves right.
        for (const int side : {-1, 1}) {
            // The one from the right comes in low, the one from the left high.
            const Real x = side < 0 ? self.arenaRight - inset : self.arenaLeft + inset;
            oZevuvFP2_Fist& fist = spawn<oZevuvFP2_Fist>(x, self.arenaMidY - side * rise);
            fist.velX = side * fist.baseSpeed;
            fist.facingDir = side;
            fist.given = true;
            sizeHand(fist);
        }
    }
    if (t >= ends) {
        destroyAll<oZevuvFP2_Fist>();
        endAttack(self);
    }
}
NAME_SCRIPT(HLF2_ATK_Fists);

// --- The clap ---

oZevuvFP2_PalmSide::oZevuvFP2_PalmSide() {
    sprite = sZevuvFP2_PalmSide_Tele;
    visible = false;
}

void oZevuvFP2_PalmSide::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_PalmSide_Tele);
    breakResist = baseResist = 0.3;
    beTangible(*this, false);
    makeHarmful(*this, false);
}

void oZevuvFP2_PalmSide::step() {
    constexpr Real clapShake = 20;
    if (gameIsPaused() || inHitstop() || !any<oPlayer>() || !given) return;
    const oPlayer& pyxa = player();
    visible = true;
    zoneOnHand(*this);
    if (isStruckDown(*this)) return becomeStar(*this, 4, facingDir > 0 ? 180 : 0, 75, 25);
    if (aiming) {
        intangible = true;
        sprite = sZevuvFP2_PalmSide_Tele;
        // Each palm holds 576 from her on the side it faces away from. By a wall the clamp brings
        // it nearer, so its arena bounds must be set before `given`.
        const Real toX = clamp(pyxa.x - dist * facingDir, arenaLeft, arenaRight);
        EnemyGotoPosition(*this, toX, pyxa.y, {20, 2, 5});
    } else {
        sprite = sZevuvFP2_PalmSide;
    }
    if (active) {
        keepParryZone(*this, handArmor);
        beTangible(*this, true);
        damageTaken = 1;
        makeHarmful(*this, true);
        for (oZevuvFP2_PalmSide& other : each<oZevuvFP2_PalmSide>()) {
            if (&other == this || !overlaps(*this, other)) continue;
            // Both are stopped, so the first palm to notice the contact ends the closing for the
            // two of them. Only its own `active` falls here; the other one drops its own in its
            // step.
            for (oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) palm.baseSpeed = 0;
            screenShake(clapShake, clapShake);
            playSound(snAEGThunder);
            active = false;
            break;
        }
        x += baseSpeed * facingDir;
    }
    mask = sprite;
    sizeHand(*this);
}

REGISTER_KIND(oZevuvFP2_PalmSide);

void HLF2_ATK_Clap(oZevuvFinalP2& self) {
    constexpr int palmsAt = 45, aimLocked = 105, windUpEnds = 119, clap = 120, holdUntil = 179, holdAt = 177,
                  withdraws = 180, ends = 210;
    constexpr Real aside = 320, withdrawSpeed = 30;
    if (!any<oPlayer>()) return;
    const int t = toInt(self.elapsedATKFrames);
    if (t == 0) zevuvFinalSetArmConfig(self, ARMS_CLAP);
    if (t == palmsAt) {
        for (const int side : {-1, 1}) {
            const Real x = clamp(self.playerX - side * aside, self.arenaLeft, self.arenaRight);
            oZevuvFP2_PalmSide& palm = spawn<oZevuvFP2_PalmSide>(x, self.playerY, behindPlayer(10));
            palm.facingDir = side;
            palm.arenaLeft = self.arenaLeft;
            palm.arenaRight = self.arenaRight;
            palm.given = true;
        }
    }
    if (t == aimLocked) {
        for (oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) palm.aiming = false;
    }
    if (t > aimLocked && t <= windUpEnds) {
        // The pull back grows from about 1.3 on the first step to about 18.7 on the last, and the
        // palms are no longer aiming, so nothing draws them back towards her.
        const Real back = 20.0 * (t - aimLocked) / 15;
        for (oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) {
            EnemyGotoPosition(palm, palm.x - back * palm.facingDir, palm.y, {5, 2, 2});
        }
    }
    if (t == clap) {
        playSound(snLDMDashMove);
        for (oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) palm.active = true;
    }
    if (t > clap && t <= holdUntil) {
        int count = 0;
        bool moving = false;
        for (const oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) {
            ++count;
            moving |= palm.baseSpeed > 0;
        }
        // While both palms are there and closing, the count is put back to 177, so the withdrawal
        // waits for them however far apart they began. Once they meet, or one has become a star,
        // it runs on to 180.
        if (count == 2 && moving) {
            self.elapsedATKFrames = holdAt;
            return;
        }
    }
    if (t >= withdraws) {
        for (oZevuvFP2_PalmSide& palm : each<oZevuvFP2_PalmSide>()) {
            palm.x -= withdrawSpeed * palm.facingDir;
            makeHarmful(palm, false);
            if (t == withdraws) clearEnemyHitboxes(palm);
        }
    }
    if (t >= ends) {
        destroyAll<oZevuvFP2_PalmSide>();
        endAttack(self);
    }
}
NAME_SCRIPT(HLF2_ATK_Clap);

// --- What is never chosen ---

void HLF2_ATK_Lasers(oZevuvFinalP2& self) {
    constexpr int bandsAt = 2, firesFrom = 40, again = 60, ends = 72, lasers = 10;
    constexpr Real apart = 160, above = 96, bandLength = 1600, bandWidth = 64, bandFrames = 38;
    const int t = toInt(self.elapsedATKFrames);
    // It is read before step 0 clears ammo, but nothing on that step uses it, so a value left by
    // another attack does no harm.
    const bool second = self.ammo > 0;
    const Real from = second ? self.arenaRight - 64 : self.arenaLeft;
    const int way = second ? -1 : 1;
    if (t == 0) self.ammo = 0;  // 0 for the bands from the left, 1 for those from the right
    if (t == bandsAt) {
        for (int i = 0; i < lasers; ++i) {
            CreateDangerRect(self, from + way * apart * i, self.arenaTopY - above, bandLength, bandWidth, 270,
                             bandFrames);
        }
    }
    if (t >= firesFrom && (t - firesFrom) % 2 == 0) {
        // The lasers follow the order of the bands, one every two steps: the first at 40, the
        // tenth at 58. Both use the same offset, so each falls in its own band.
        const int i = (t - firesFrom) / 2;
        if (i < lasers) {
            oLaser& laser = ShootLaser(self, from + way * apart * i, self.arenaTopY - above, sZevuvRay, 360, 1);
            laser.hyperDamage = true;
        }
    }
    if (t == again && !second) {
        self.ammo = 1;
        // The count goes back to 1 rather than 0, since step 0 would clear ammo and fire from the
        // left for ever. The bands of the second side appear at 2.
        self.elapsedATKFrames = 1;
        return;
    }
    if (t >= ends) {
        self.ammo = 0;
        endAttack(self);
    }
}
NAME_SCRIPT(HLF2_ATK_Lasers);

void HLF2_ATK_Staves(oZevuvFinalP2& self) { endAttack(self); }
NAME_SCRIPT(HLF2_ATK_Staves);

// A rain of the first form's small orbs from over the middle of his box, each falling within 30 degrees of straight
// down; they cannot hurt him.
void HLF2_ATK_Meteors(oZevuvFinalP2& self) {
    constexpr int rainFrom = 39, rainTo = 127, every = 2, ends = 204;
    constexpr Real above = 192, down = 270, spread = 5;
    const int t = toInt(self.elapsedATKFrames);
    // The odd steps from 39 to 127 give 45 orbs.
    if (t >= rainFrom && t <= rainTo && (t - rainFrom) % every == 0) {
        auto& orb = spawn<oZevuvFP1_MiniOrb>(self.arenaMidX, self.arenaTopY - above, self.depth - 10);
        orb.active = true;
        orb.intangible = false;
        orb.damageBoss = false;
        orb.direction = down + spread * randomInt(-6, 6);
    }
    if (t >= ends) {
        self.size = 1;
        endAttack(self);
    }
}
NAME_SCRIPT(HLF2_ATK_Meteors);

// --- Kinds that nothing makes ---

oZevuvFP2_Orb::oZevuvFP2_Orb() { sprite = sZevuvFP2_Blade_Active; }

void oZevuvFP2_Orb::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_Blade_Active);
    size = 1;
    breakResist = baseResist = 0;
    CreateEnemyParryZone(*this, sprite, true, 250);
    makeHarmful(*this, true);
    beTangible(*this, true);
}

void oZevuvFP2_Orb::step() {
    constexpr Real bandFrames = 15, fireFrames = 12, settle = 0.9;
    if (gameIsPaused() || !any<oPlayer>()) return;
    const oPlayer& pyxa = player();
    zoneOnHand(*this);
    if (isStruckDown(*this) || pyxa.dashCounter) {
        return becomeStar(*this, 0.5, directionBetween(x, y, pyxa.x, pyxa.y), 10, 5);
    }
    if (inHitstop() || !active) return;
    velX = velY = 0;
    aimAngle = directionBetween(x, y, pyxa.x, pyxa.y);
    if (laserFrames == 0) CreateDangerRect(*this, x, y, 1920, 64, aimAngle, bandFrames);
    if (laserFrames == bandFrames) {
        playSound(snZevuvCounter);
        // ShootLaser is given the direction plus 90, just as the lasers above pair a band at 270
        // with an angle of 360. The aim is renewed each step, so the shot goes to where she is
        // now.
        oLaser& laser = ShootLaser(*this, x, y, sZevuvRay, aimAngle + 90, 0.6);
        laser.hyperDamage = true;
        laser.duration = fireFrames;
        size = 1.25;
    }
    // The kick of the shot settles from 1.25 through 1.125 and 1.0125 to 1 in three steps.
    // laserFrames is never put back, so an orb fires once.
    if (laserFrames > bandFrames) size = max(1, size * settle);
    ++laserFrames;
    scaleX = scaleY = size * 0.75;
}

REGISTER_KIND(oZevuvFP2_Orb);

oZevuvFP2_KO::oZevuvFP2_KO() { sprite = sZevuvFP2_ParryStar; }

void oZevuvFP2_KO::create() {
    class_hazard::create();
    setUpHand(*this, sZevuvFP2_ParryStar);
    makeHarmful(*this, false);
    CreateEnemyParryZone(*this, sprite, true, 50);
}

void oZevuvFP2_KO::step() {
    constexpr Real offscreenCost = 5, above = 128, margin = 128;
    if (gameIsPaused() || !any<oPlayer>()) return;
    x += velX;
    y += velY;
    rotation = directionOf(velX, velY);
    zoneOnHand(*this);
    if (objectOnscreen(*this)) return;
    // The timer runs only out of view, and 30 at 5 a step makes six steps before the star is made.
    timer -= offscreenCost;
    if (timer > 0) return;
    const oZevuvFinalP2* boss = manifestZevuv();
    // The star appears at least 128 inside either wall; with no boss both bounds are the spark's
    // own x, so the clamp leaves it there.
    const Real left = boss ? boss->arenaLeft + margin : x, right = boss ? boss->arenaRight - margin : x;
    const Real top = boss ? boss->arenaTopY : y;
    oZevuvFP2_ParryStar& star = spawn<oZevuvFP2_ParryStar>(clamp(x, left, right), top - above, depth);
    star.direction = 90;
    // Made by spawn and not by CreateZevuvParryStar, the star would otherwise stay still and
    // hidden. It keeps the default size and damage, and sets off straight up before it curves
    // towards him.
    star.active = true;
    destroy(*this);
}

REGISTER_KIND(oZevuvFP2_KO);

}  // namespace qp
