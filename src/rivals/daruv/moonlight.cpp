// Daruv's three ordinary attacks and what they leave behind: the splitter's wheels and rift, the cleave's crescent,
// and the scatter's ring of moonblades.
#include "rivals/daruv/moonlight.h"

#include "art/rivals/daruv/daruv.h"
#include "bosses/kit.h"
#include "rivals/daruv/daruv.h"
#include "sound/common.h"
#include "sound/rivals/daruv.h"

namespace qp {
namespace {

// Runs three attacks as scripts driven by a frame count, and steps the hazards they spawn. On
// frame 0 a script sets her pose, on later fixed frames it spawns, and at its end it asks
// endMoonlightAttack whether she chains on before it sends her back. The hazards can outlive the
// script that made them: as they step they look her up through ownerOf, destroy themselves when
// she is gone, and react to her freezeHazards flag. Harm is set anew through setHarm as they step,
// and the ring carries its blades until it lets them go.
void setHarm(class_attackable& self, bool harmful, bool counterable) {
    self.attackDamage = self.damage = harmful ? 1 : 0;
    self.counterable = harmful && counterable;
}

// Harmless for now, but about to bite: what a player sees rising round her feet.
void arming(class_attackable& self) {
    setHarm(self, false, false);
    // Must follow setHarm, which zeroes both values. Only damage is raised, and attackDamage stays
    // 0.
    self.damage = 1;
}

// Her moonlight goes with her. Null, after the projectile has gone, when she has.
const oDaruv* ownerOf(class_attackable& self) {
    const oDaruv* daruv = first<oDaruv>();
    // The projectile is destroyed here, so a caller that gets null must return at once.
    if (!daruv) destroy(self);
    return daruv;
}

bool inFinalBattle() { return here().finale; }

void faceArenaMiddle(oDaruv& self) {
    // On the exact middle sign gives 0 and she keeps her old facing. A facing of 0 would flatten
    // whatever is scaled by it.
    if (const int side = sign(self.arenaMidX - self.x)) self.facingDir = side;
}

void slashSound() { playSound(snINDSlash, {.pitch = randomRange(0.95, 1.05)}); }

oEnemyHitbox& armSlash(oDaruv& self, Sprite mask, Real knockback) {
    constexpr Real deflect = 10;
    oEnemyHitbox& hitbox = CreateEnemyHitbox(self, mask, knockback, false, deflect);
    hitbox.hyperDamage = inFinalBattle();
    return hitbox;
}

// --- The splitter ---

void throwWheels(oDaruv& self) {
    constexpr Real ahead = 32, hardReach = 1.25, sideReach = 0.95, sideRise = 160;
    slashSound();
    auto& portal = spawn<oDaruv_splitterPortal>(self.x, self.y, self.depth + 10);
    portal.facingDir = self.facingDir;
    portal.scaleX = self.facingDir;

    const Real x = self.x + ahead * self.facingDir;
    const auto wheel = [&](int yDir) -> oDaruv_splitter2& {
        auto& blade = spawn<oDaruv_splitter2>(x, self.y, self.depth - 10);
        blade.xDir = self.facingDir;
        blade.yDir = yDir;
        return blade;
    };
    oDaruv_splitter2& straight = wheel(0);
    if (!self.hardForm()) return;
    // In hard form the straight wheel reaches 224 * 1.25 = 280. The two side wheels reach 224 *
    // 0.95 = 212.8 and bend 160 down or up.
    straight.xDist *= hardReach;
    for (const int yDir : {1, -1}) {
        oDaruv_splitter2& side = wheel(yDir);
        side.yDist = sideRise;
        side.xDist *= sideReach;
    }
}

// --- The scatter ---

void showCircle(oDaruv& self, Sprite circle) {
    // The fx slot holds one circle at a time. These effects loop forever, so the old one has to be
    // destroyed before its reference is overwritten.
    destroy(self.fx);
    fx_general& effect =
        createEffect(self.x, self.y, self.depth - 5, circle, {.follow = self, .scaleX = self.facingDir});
    effect.loops = true;
    effect.loopsLeft = fx_general::forever;
    self.fx = effect;
}

void summonRing(oDaruv& self) {
    constexpr Real spin = 4;
    playSound(snINDSummon);
    Real spinRate = choose({-spin, spin});
    // From phase two on the ring turns twice as fast, 8 degrees a step instead of 4, in whichever
    // direction was drawn.
    if (self.phase >= BOSS_PHASE_TWO) spinRate *= 2;
    auto& ring = spawn<oDaruv_bladeRing>(self.x, self.y, self.depth - 10);
    ring.spinRate = spinRate;
    ring.arenaGroundY = self.arenaGroundY;
}

void placeBlades(oDaruv_bladeRing& ring) {
    constexpr Real apart = 45;
    for (std::size_t i = 0; i < ring.bladeList.size(); ++i) {
        oDaruv_moonblade* blade = ring.bladeList[i].get();
        // The index fixes the angle, so a blade that is gone leaves a gap and the others keep
        // their places.
        if (!blade) continue;
        const Real angle = ring.rotation + apart * static_cast<Real>(i);
        blade->x = ring.x + alongX(ring.radius, angle);
        blade->y = ring.y + alongY(ring.radius, angle);
        // Points the blade at the middle of the ring. A released blade flies along its rotation,
        // so it crosses the spot the ring surrounded.
        blade->rotation = angle + 180;
        blade->opacity = 1;
        blade->visible = true;
    }
}

void armBlades(oDaruv_bladeRing& ring, bool fly) {
    for (const Ref<oDaruv_moonblade>& blade : ring.bladeList) {
        if (!blade) continue;
        // Without fly only the sprite changes, as a warning. The blade's own step keeps it
        // harmless until active is set.
        if (fly) blade->active = true;
        blade->sprite = sDaruv_moonbladeProj;
    }
}

void followTarget(oDaruv_bladeRing& ring) {
    // When the target is gone the ring stays at the last place it had.
    if (const Instance* target = ring.target.get()) {
        ring.x = target->x;
        ring.y = target->y;
    }
}

}  // namespace

bool endMoonlightAttack(oDaruv& self) {
    endAttack(self);
    // The chain is granted by the stance in hard form and spent here. After a parry the first
    // attack to end chains on and returns true; the next finds the flag down, returns false, and
    // its script sends her home.
    if (!self.hardForm() || !self.chainAttack) return false;
    self.attackCD = 0;
    // Cleared before the check, so that an attack begun by it cannot find the flag still raised.
    self.chainAttack = false;
    DaruvAttackCheck(self);
    return true;
}

void IND_ATK_MoonlightSplitter(oDaruv& self) {
    constexpr Real held = 10, firstCut = 22, throwFrame = 35, latest = 120;
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        self.antiGrav = true;
        showAttackSprite(self, sDaruv_splitter);
        armSlash(self, sDaruv_splitterHB, 10);
        EnemyFreeze(self);
    }
    // Frames 0 to 10 hold the first picture as a wind-up, before the animation runs on.
    if (frame <= held) self.animFrame = 0;
    if (frame == firstCut) slashSound();
    if (frame == throwFrame) throwWheels(self);
    // The first frames are left out of the animation test because the sprite has only just been
    // set and its picture is being held. Frame 120 is a backstop that ends the attack in any case.
    if ((frame > 2 && attackAnimationEnded(self)) || frame > latest) {
        clearEnemyHitboxes(self);
        // When the chain has taken over, a teleport home here would replace what it started.
        if (endMoonlightAttack(self)) return;
        // From the air she goes to the floor under her own x. On the ground she stays where she
        // is.
        if (!self.onGround) teleportBack(self, self.x, self.arenaGroundY);
    }
}

void IND_ATK_CrescentCleave(oDaruv& self) {
    constexpr Real cutFrame = 35, latest = 120;
    constexpr int behind = 50;
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        faceArenaMiddle(self);
        self.antiGrav = false;
        showAttackSprite(self, sDaruv_cleave);
        armSlash(self, sDaruv_cleaveHB, 30);
    }
    if (frame == cutFrame) {
        playSound(snINDSlashBig);
        spawn<oDaruv_cleave>(self.x, self.y, self.depth + behind).facingDir = self.facingDir;
    }
    // The animation test counts only after frame 35, so the attack cannot end before its crescent
    // has been spawned.
    if ((frame > cutFrame && attackAnimationEnded(self)) || frame > latest) {
        clearEnemyHitboxes(self);
        if (endMoonlightAttack(self)) return;
        teleportBack(self, self.arenaMidX, self.arenaGroundY);
    }
}

void IND_ATK_MoonbladeScatter(oDaruv& self) {
    constexpr Real swell = 15, burst = 35, summon = 45, ends = 75;
    const Real frame = self.elapsedATKFrames;
    if (frame == 0) {
        faceArenaMiddle(self);
        showAttackSprite(self, sDaruv_scatter);
        showCircle(self, sDaruv_moonbladeCircle);
        self.antiGrav = true;
        EnemyFreeze(self);
    }
    if (frame == swell) {
        playSound(snWooshBreak);
        // Replaces the small circle through the fx slot, so the two are not shown together.
        showCircle(self, sDaruv_moonbladeCircleBig);
    }
    if (frame == burst) {
        destroy(self.fx);
        createEffect(self.x, self.y, self.depth - 5, sDaruv_burst);
    }
    if (frame == summon) summonRing(self);
    // A fixed end, with no test of the animation. The ring summoned on frame 45 is still running
    // by then and carries on without the script.
    if (frame == ends) {
        for (fx_general& effect : each<fx_general>()) {
            // Matched by sprite, so that other general effects in the room are left alone.
            if (effect.sprite == sDaruv_moonbladeCircle) destroy(effect);
        }
        self.antiGrav = false;
        if (endMoonlightAttack(self)) return;
        teleportBack(self, self.x, self.arenaGroundY);
    }
}

// --- The splitter's wheel ---

oDaruv_splitter2::oDaruv_splitter2() { sprite = sDaruv_splitterBlade; }

void oDaruv_splitter2::create() {
    class_hazard::create();
    // Keeps the spawn point, because step works out the position afresh from it instead of adding
    // to x and y.
    curX = x;
    curY = y;
    size = 0.1;
    setHarm(*this, false, false);
    hyperDamage = inFinalBattle();
    // Step flips the two pictures itself, so the engine's own animation is switched off.
    animSpeed = 0;
    scaleX = scaleY = size;
}

void oDaruv_splitter2::step() {
    constexpr Real spinFrames = 20, halfSize = 0.5, smallest = 0.1, goneAt = 36, shrunkAfter = 24, shrunk = 0.15;
    const oDaruv* daruv = ownerOf(*this);
    if (!daruv || playIsHalted()) return;
    // Returns before the counters move, so a frozen wheel hangs in place and later resumes the
    // same curve.
    if (daruv->freezeHazards) return setHarm(*this, false, false);

    animFrame = (animFrame + 1) % 2;
    scaleX = size * xDir;
    scaleY = size;
    // Size follows the swing, so at the default maxSize the wheel harms for oscFrames 7 to 31,
    // where the sine of oscFrames / 12 is at least 0.5. The gate reads the size worked out one
    // step earlier.
    setHarm(*this, size >= halfSize, true);
    frames += 1;
    // The turn grows from about 3 degrees when frames is 1 to about 50 when it is 20, then starts
    // again, which gives the spin a pulse.
    rotation += spinRate * 60 * xDir * abs(sinRad(frames / spinFrames));
    if (frames >= spinFrames) frames = 0;

    // The sine rises to 1 near oscFrames 19 and is almost back to 0 at 36, so the wheel flies out
    // and returns before it goes.
    const Real swing = sinRad(oscFrames / maxOscFrames);
    size = max(smallest, abs(swing) * maxSize);
    x = curX + swing * xDir * xDist;
    y = curY + swing * yDir * yDist;
    oscFrames += 1;
    if (oscFrames >= goneAt || (oscFrames >= shrunkAfter && size <= shrunk)) destroy(*this);
}
REGISTER_KIND(oDaruv_splitter2);

// --- The rift ---

oDaruv_splitterPortal::oDaruv_splitterPortal() { sprite = sDaruv_splitterPortal; }

void oDaruv_splitterPortal::create() {
    class_hazard::create();
    hyperDamage = true;
    setHarm(*this, true, false);
}

void oDaruv_splitterPortal::step() {
    constexpr Real lastLoopFrame = 3;
    const oDaruv* daruv = ownerOf(*this);
    if (!daruv || playIsHalted()) return;
    // A freeze skips the remaining loops: the rift turns harmless at once and plays out its
    // closing frames.
    if (daruv->freezeHazards) loopsLeft = -1;
    // Four rewinds take loopsLeft from 4 to 0. The fifth pass sets it to -1, which ends the harm
    // and lets the animation run past frame 3 to its end.
    if (loopsLeft > 0 && animFrame >= lastLoopFrame) {
        --loopsLeft;
        animFrame = 0;
    } else if (loopsLeft <= 0 && animFrame >= lastLoopFrame) {
        loopsLeft = -1;
    }
    setHarm(*this, loopsLeft >= 0, false);
    if (animation_end(*this) && loopsLeft < 0) destroy(*this);
}
REGISTER_KIND(oDaruv_splitterPortal);

// --- The crescent ---

oDaruv_cleave::oDaruv_cleave() { sprite = sDaruv_crescent; }

void oDaruv_cleave::create() {
    class_hazard::create();
    hyperDamage = true;
    counterable = false;
    if (const oDaruv* daruv = nearest<oDaruv>(x, y)) {
        facingDir = daruv->facingDir;
        phase2 = daruv->phase >= BOSS_PHASE_TWO;
        arenaGroundY = daruv->arenaGroundY;
        arenaLeft = daruv->arenaLeft;
        arenaRight = daruv->arenaRight;
    }
    // Starts on the last picture and plays backward, so the crescent grows out of its own melting.
    // Step turns it round below frame 2.
    animFrame = frameCount() - 1;
    animSpeed = -1;
    setHarm(*this, false, false);
}

void oDaruv_cleave::step() {
    constexpr Real popAt = 189, settledAt = 186, popSize = 1.875, settledSize = 1.5, shrink = 0.95;
    constexpr Real fadeAt = 20, firstFade = 4, starAbove = 32;
    const oDaruv* daruv = ownerOf(*this);
    if (!daruv || playIsHalted()) return;
    if (daruv->freezeHazards) {
        // Drops the timer to the fade at once, but never lengthens a fade already running.
        timer = min(fadeAt, timer);
        setHarm(*this, false, false);
    }
    scaleX = size * facingDir;
    scaleY = size;
    if (phase2) {
        // In phase two it swells to 1.875 when the timer is 189, shrinks to about 1.78 and 1.69
        // over the next two steps, and settles at 1.5 from 186 on.
        if (timer == popAt) size = popSize;
        if (timer < popAt) size = max(settledSize, size * shrink);
        if (timer <= settledAt) size = settledSize;
    }

    if (animSpeed < 0) {
        arming(*this);
        if (animFrame < 2) {
            animSpeed = 1;
            animFrame = 1;
        }
    } else {
        if (timer <= fadeAt) {
            setHarm(*this, false, false);
            // Skips the standing loop of frames 0 to 3, so the closing pictures play to their end
            // and set the timer to 0.
            atLeast(animFrame, firstFade);
            if (animation_end(*this)) timer = 0;
        } else {
            setHarm(*this, true, false);
            if (animFrame >= firstFade) animFrame = 0;
        }
        --timer;
    }

    if (!objectOnscreen(*this) || timer <= 0) {
        // Must come before destroy, as it reads the crescent's own place. Leaving the screen drops
        // the star as well as melting does.
        if (starNode) createStarNode(*this, x, arenaGroundY - starAbove, arenaGroundY);
        destroy(*this);
    }
}
REGISTER_KIND(oDaruv_cleave);

// --- The moonblades and their ring ---

oDaruv_moonblade::oDaruv_moonblade() { sprite = sDaruv_moonbladeProj_summon; }

void oDaruv_moonblade::create() {
    class_hazard::create();
    // Hidden until the ring first places it.
    visible = false;
    hyperDamage = inFinalBattle();
    setHarm(*this, false, false);
}

void oDaruv_moonblade::step() {
    constexpr Real leastSpeed = 4, speedUp = 1.35;
    const oDaruv* daruv = ownerOf(*this);
    if (!daruv) return;
    if (inHitstop() || gameIsPaused() || !any<oPlayer>() || enemyFreezeCheck(*this) || daruv->freezeHazards) {
        // A held blade loses its speed, and when released builds up again from the least speed.
        curSpeed = 0;
        if (daruv->freezeHazards) {
            sprite = sDaruv_moonbladeProj_inactive;
            setHarm(*this, false, false);
        }
        return;
    }
    if (!active) {
        if (sprite == sDaruv_moonbladeProj_summon && animation_end(*this)) sprite = sDaruv_moonbladeProj_inactive;
        return setHarm(*this, false, false);
    }
    sprite = sDaruv_moonbladeProj;
    visible = true;
    opacity = 1;
    setHarm(*this, true, true);
    curSpeed = max(leastSpeed, curSpeed);
    // From rest it moves 5.4, then 7.29, then about 9.8 a step, and reaches the cap of 32 on the
    // seventh.
    if (curSpeed < maxSpeed) curSpeed = min(maxSpeed, curSpeed * speedUp);
    x += alongX(curSpeed, rotation);
    y += alongY(curSpeed, rotation);
    // The count falls only on steps spent off screen, and is not refilled when the blade comes
    // back.
    if (!objectOnscreen(*this) && --cleanupTime <= 0) destroy(*this);
}
REGISTER_KIND(oDaruv_moonblade);

void oDaruv_bladeRing::create() {
    constexpr Real apart = 45;
    class_hazard::create();
    setHarm(*this, false, false);
    visible = false;
    target = kind<oPlayer>;
    for (int i = 0; i < numBlades; ++i) {
        const Real angle = apart * i;
        auto& blade = spawn<oDaruv_moonblade>(x + alongX(radius, angle), y + alongY(radius, angle), depth);
        blade.rotation = angle + 180;
        blade.animFrame = 0;
        // The order of the list is the order round the ring, and placeBlades relies on it. Eight
        // blades 45 degrees apart make the full circle.
        bladeList.emplace_back(blade);
    }
}

void oDaruv_bladeRing::step() {
    constexpr Real closing = 0.9, stopsFollowing = 15, widensFrom = 9, widening = 1.125, armedFrom = 30;
    const oDaruv* daruv = ownerOf(*this);
    if (!daruv) return;
    // Halts and freezes stop all three countdowns, so the ring resumes in the stage it was in.
    if (playIsHalted() || daruv->freezeHazards) return;

    if (initDelay > 0) {
        --initDelay;
        radius *= closing;
        // Once inside 192 the delay falls by two a step. From 240 that happens on the third step,
        // so closing in takes 10 steps rather than 18.
        if (radius <= baseRadius) --initDelay;
        followTarget(*this);
    } else if (activeDelay > 0) {
        --activeDelay;
        radius = baseRadius;
        followTarget(*this);
        if (activeDelay <= armedFrom) armBlades(*this, false);
    } else if (endDelay > 0) {
        rotation = 0;
        spinRate = 0;
        --endDelay;
        // It follows for five more steps, rests for one, then widens for five, from 192 to about
        // 346. The centre no longer moves, so this is the player's time to leave it.
        if (endDelay > stopsFollowing) followTarget(*this);
        if (endDelay > widensFrom && endDelay < stopsFollowing) radius *= widening;
        if (endDelay <= 0) armBlades(*this, true);
    } else {
        armBlades(*this, true);
        // The ring lets go of its blades and returns before placeBlades, which would pull them
        // back into the circle.
        bladeList.clear();
        return destroy(*this);
    }
    placeBlades(*this);
    rotation += spinRate;
}
REGISTER_KIND(oDaruv_bladeRing);

}  // namespace qp
