// The game's logo. It makes an entrance, and is then as easy to knock out as any enemy.
#include "art/roster/titles.h"
#include "enemies/enemy.h"
#include "roster/titles/words.h"
#include "sound/dialogue.h"
#include "ui/start/start_screens.h"

namespace qp {
namespace {

constexpr int enterFrame = 15, barFrame = 24, unfoldFrame = 30, slamFrame = 39;
constexpr Real baseSize = 0.7, maxSize = 1.9, thinnest = 0.14;

// Invisible until frame 15, it is stretched up to 38, slammed at 39 and back at its resting size
// by 42. The frame count drives all of this, and stands still whenever step() returns early.
struct oEnemyLogo : class_attackable {
    Real xSize, ySize;  // its stretch
    int frames = 0;
    bool active = false;  // making its entrance

    oEnemyLogo() { sprite = sLogo; }

    void create() override {
        class_attackable::create();
        SetEnemySprites(*this, {});
        setHealth(*this, 1);
        setWeight(*this, 0);
        setGravity(*this, 0);
        moveScript = {};
        ignoreCollision = true;
        size = baseSize;
        opacity = 0;
    }

    void step() override {
        if (!roomHasSettled() || enemyFreezeCheck(*this) || any<oStartSplash>()) return;
        // Put back each step, so that no blow can carry it off.
        x = xStart;
        y = yStart;
        EnemyFreeze(*this);
        EnemyStep(*this);
        turnaroundTime = 99999;
        facingDir = 1;

        ++frames;
        if (frames < slamFrame) stretch();
        if (frames == slamFrame) slam();
        if (frames >= slamFrame) settle();
        scaleX = xSize * size;
        scaleY = ySize * size;
    }

    void draw() override {
        constexpr Real drop = 6.4;
        SpriteStyle shadow = styleOf(*this);
        shadow.tint = colors::black;
        shadow.opacity /= 2;
        // The offset goes by the stretch, so the shadow lies closer in the direction in which the
        // logo is thin.
        drawSprite(sprite, 0, x + drop * xSize, y + drop * ySize, shadow);
        drawSelf(*this, frames < slamFrame ? Shader::hardOverlay({1, 1, 1, 1}) : Shader{});
    }

    // A white line across the screen that stands up into a bar, shivers, and begins to unfold.
    void stretch() {
        // From about 0.14 by 1.92, nine steps bring it to some 0.33 by 0.74. The slam cuts in
        // before either reaches 0.7.
        if (frames >= unfoldFrame) {
            xSize = min(baseSize, 1.1 * xSize);
            ySize = max(baseSize, 0.9 * ySize);
        } else if (frames >= barFrame) {
            xSize = thinnest + randomRange(-0.05, 0.05);
            ySize = 1.92 + randomRange(-0.05, 0.05);
        } else if (frames > enterFrame) {
            // Narrows from 1.9 at frame 15 to about 0.82 at frame 23, then jumps to the bar.
            xSize = max(thinnest, 0.9 * xSize);
            ySize = clamp(1.35 * ySize, 0.05, maxSize);
        } else if (frames == enterFrame) {
            playSound(snBossCutinTrans);
            opacity = 1;
            xSize = maxSize;
            active = true;
        }
    }

    void slam() {
        xSize = ySize = 1;
        // This is 1.015, from which settle() takes a tenth a step, beginning in this same step:
        // 0.91, 0.82, 0.74, then 0.7.
        size = baseSize * 1.45;
        screenFlash(true);
        screenShake(10, 60);
        playSound(snAEGThunder, {.gain = 0.5});
        playSound(snBossCutinTitle, {.gain = 0.75, .pitch = 1.05});
        createEffectImpactBeams(*this, x, y, 10, 0, 360, 2);
        createEffectPulse(x, y, depth, sprite).scaleFactor = 0.02;
    }

    void settle() {
        size = max(0.9 * size, baseSize);
        // exchange() clears active as it reads it, so the lines are started once and not again in
        // each later step.
        if (size > baseSize || !std::exchange(active, false)) return;
        for (oEnemyPressStart& line : each<oEnemyPressStart>()) line.active = true;
    }
};
REGISTER_KIND(oEnemyLogo);

}  // namespace
}  // namespace qp
