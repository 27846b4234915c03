/*
 * Plays the short-lived sprites of hits, bursts and echoes, and the rings of shockwaves. The
 * makers at the end spawn an effect and fill in its fields; in each step it then asks playOn
 * whether it is over, and if not, moves and grows. Shockwaves are no instances of their own but
 * entries in one shared holder, which steps and draws them all.
 */
#include "core/effects/effect.h"

#include "art/fx/common.h"
#include "core/core.h"
#include "sound/core.h"

namespace qp {
namespace {

// Gives false when the effect is over.
bool playOn(fx_general& self) {
    // Each end of the animation jumps back to loopFrame and uses up one loop. With loopsLeft at 3
    // the sprite plays three times; at 0 the count drops to -1 at the first end, so it still plays
    // once.
    if (self.loops && self.sprite) {
        if (!animation_end(self)) return true;
        self.animFrame = self.loopFrame;
        return --self.loopsLeft > 0;
    }
    if (self.maxDuration > 0) {
        --self.duration;
        // Overwrites any opacity the maker gave: with a maxDuration of 20, five steps leave 15 /
        // 20 = 0.75.
        if (self.fade) self.opacity = self.duration / self.maxDuration;
        if (self.fade && self.duration <= 0) return false;  // the animation of a still sprite never ends
    }
    return !animation_end(self);
}

void move(fx_general& self) {
    // The position is set anew from the followed instance every step, so a velocity does not add
    // up while it lives. Once it is gone, the effect carries on from where it was.
    if (self.homing) {
        self.x = self.homing->x + self.homingXDiff;
        self.y = self.homing->y + self.homingYDiff;
    }
    // Also keeps gravity from an effect at rest whose velFactor is 0, so it hangs where it was
    // made.
    if (self.velFactor == 0 && self.velX == 0 && self.velY == 0) return;
    // The factor is applied before the move: a velX of 8 with a factor of 0.5 moves it by 4 in
    // this step, then by 2.
    self.x += self.velX *= self.velFactor;
    self.y += self.velY = self.velY * self.velFactor + self.grav;
}

void grow(fx_general& self) {
    constexpr Real smallest = 0.05;
    // Looks at the scale of the last step. A shrinking effect stops once either side is down to
    // 0.05, where going on would take the size below zero and grow it again mirrored.
    if (min(abs(self.scaleX), abs(self.scaleY)) > smallest) {
        self.xSize += self.scaleFactor;
        self.ySize += self.scaleFactor;
    }
    self.scaleX = self.xSize * self.xDir;
    self.scaleY = self.ySize * self.yDir;
}

// Twinkles once where a room puts it.
struct fx_sparkle : class_active {
    fx_sparkle() { sprite = sRezSpark; }
    void step() override {
        if (animation_end(*this)) destroy(*this);
    }
};
REGISTER_KIND(fx_sparkle);

// Holds and draws all of a room's shockwaves.
struct fx_shockwaves : Instance {
    struct Wave {
        Real x, y;
        Real duration, maxDuration;
        Real size, maxSize;
        Sprite sprite;
        Real alpha, scaleFactor;
    };
    std::vector<Wave> waves;

    void step() override {
        if (gameIsPaused()) return;
        for (Wave& wave : waves) {
            --wave.duration;
            wave.size = min(wave.size * wave.scaleFactor, wave.maxSize);
        }
        std::erase_if(waves, [](const Wave& wave) { return wave.duration <= 0; });
    }

    void draw() override {
        for (const Wave& wave : waves) {
            // The option is read at every draw, so a change reaches rings that are already
            // spreading. Halfway through its duration a ring has half its opacity.
            const Real alpha = wave.alpha * globals().fxOpacity * ratio(wave.duration, wave.maxDuration);
            drawSprite(wave.sprite, 0, wave.x, wave.y, {.scale = wave.size, .opacity = alpha});
        }
    }
};

}  // namespace

void fx_general::step() {
    // A pause holds every effect, even one that ignores hitstop. The animation speed is set to 0
    // as well, since returning early would not stop the sprite. A held effect does not age, so
    // with forceStop it stays until released.
    const bool held = game().paused || forceStop || (inHitstop() && !hitstopIgnore);
    animSpeed = held ? 0 : 1;
    if (held) return;

    visible = bool(sprite);
    if (!playOn(*this)) return destroy(*this);
    move(*this);
    grow(*this);
}

void fx_general::draw() {
    if (!guiDraw) drawSelf(*this);
}

void fx_general::drawScreen() {
    if (!guiDraw) return;
    // Taken before ScreenPose changes the instance's pose, so it still has the scale as set. The
    // style taken afterwards has the scale converted from the room to the screen; guiCamScale
    // picks between them.
    const SpriteStyle inScreenPixels = styleOf(*this);
    ScreenPose pose(*this);
    drawSprite(sprite, animFrame, x, y, guiCamScale ? styleOf(*this) : inScreenPixels);
}

REGISTER_KIND(fx_general);

fx_general& createEffect(Real x, Real y, int depth, Sprite sprite, const EffectStyle& style) {
    const Real opacity = style.opacity * globals().fxOpacity;
    // With effects turned off nothing is spawned, and the caller gets a suppressed instance to
    // write its settings to.
    if (opacity <= 0) return suppressed<fx_general>();

    fx_general& effect = spawn<fx_general>(x, y, depth);
    effect.sprite = sprite;
    effect.loops = true;
    effect.opacity = opacity;
    effect.rotation = style.rotation;
    // Scale and size are both set: the size is what grow works from, and the scale is what a draw
    // before the first step uses.
    effect.scaleX = effect.xSize = style.scale * style.scaleX;
    effect.scaleY = effect.ySize = style.scale * style.scaleY;
    effect.guiDraw = style.screenSpace;
    effect.guiCamScale = !style.screenSpace;
    if (Instance* followed = style.follow.get()) {
        effect.homing = followed;
        // The offset is fixed here: an effect made at 130 on someone at 100 stays 30 to the right.
        effect.homingXDiff = x - followed->x;
        effect.homingYDiff = y - followed->y;
    }
    return effect;
}

fx_general& createEffectPulse(Real x, Real y, int depth, Sprite sprite, Real xDir, Real yDir) {
    fx_general& pulse = spawn<fx_general>(x, y, depth);
    pulse.sprite = sprite;
    pulse.xDir = xDir;
    pulse.yDir = yDir;
    pulse.fade = true;
    // The sprite swells by 0.3 a step and loses a twentieth of its opacity, so after ten steps it
    // is 1 + 10 * 0.3 = 4 times its size at half opacity. Both durations must match for the fade
    // to start from full.
    pulse.maxDuration = pulse.duration = 20;
    pulse.scaleFactor = 0.3;
    return pulse;
}

void createEffectImpactBeams(const Instance& self, Real x, Real y, int count, Real fromAngle, Real toAngle,
                             Real scale) {
    for (int i = 0; i < count; ++i) {
        // Dividing by count never reaches toAngle. Ten beams from 0 to 360 stand at 0, 36 and so
        // on to 324, so the first is not drawn twice.
        const Real angle = lerp(fromAngle, toAngle, Real(i) / count);
        createEffect(x, y, self.depth + 5, sImpactBeam,
                     {.scale = scale, .scaleX = randomRange(1, 2), .scaleY = choose({-1, 1}), .rotation = angle});
    }
}

void createEffectUltTele(const Instance& self, Real x, Real y, Real angle) {
    // Draws the sprite twice at right angles, which makes a cross. The crosses lie in front of the
    // fighter, and the beams behind.
    const auto cross = [&](Sprite sprite, Real tilt) {
        for (Real arm : {tilt, tilt + 90}) createEffect(x, y, self.depth - 10, sprite, {.scale = 2, .rotation = arm});
    };
    screenFlash(true);
    screenShake(10, 10, 90);
    createEffectSpeedLines(self, 570, true);
    createEffectImpactBeams(self, x, y, 10, 0, 360, 1.5);
    cross(sWarningSpark, angle + randomInt(0, 45));
    cross(sTeleport, angle);
    playSound(snUltTele);
}

void createEffectShockwave(Real x, Real y, Real frames, Real size, Sprite sprite, Real opacity, Real scaleFactor) {
    // The holder's own position does not matter, as each wave carries its own. It outlives its
    // waves and is used again by the next one.
    fx_shockwaves* holder = first<fx_shockwaves>();
    if (!holder) holder = &spawn<fx_shockwaves>(x, y, game().depth);
    holder->waves.push_back({x, y, frames, frames, size / 4, size, sprite, opacity, scaleFactor});
}

}  // namespace qp
