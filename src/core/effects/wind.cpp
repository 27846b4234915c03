/*
 * Blows a list of streaks across screen space. While the player is inWindZone, step adds a few at
 * short intervals; those already there drift and fade even after she leaves. The effect's own
 * opacity scales every streak, so the whole gust swells and dies together.
 */
#include "core/effects/wind.h"

#include "art/core/basics.h"
#include "core/core.h"
#include "player/player.h"

namespace qp {
namespace {

// Starts at the upwind edge of the screen, anywhere across the wind.
fx_wind::Streak newStreak(const Player& pyxa) {
    constexpr Real midX = screenWidth / 2, midY = screenHeight / 2, baseSpeed = 32 * 0.15;
    const Real angle = pyxa.windZoneAngle + 90, size = randomRange(0.35, 1);
    const Real speed = randomRange(1, 2) * baseSpeed * pyxa.windZoneCoeff;
    // Goes half a screen upwind from the middle, then sideways: at angle 0, x is 640 - 640 = 0 and
    // y lands between 0 and 720.
    return {.x = midX - alongX(midX, angle) + alongX(randomInt(-midX, midX), angle + 90),
            .y = midY - alongY(midY, angle) + alongY(randomInt(-midY, midY), angle + 90),
            .velX = alongX(speed, angle),
            .velY = alongY(speed, angle),
            .angle = angle,
            .size = size,
            .alpha = randomRange(0.35, 0.6) * size,
            .duration = randomInt(180, 480)};
}

void blow(std::vector<fx_wind::Streak>& streaks) {
    std::erase_if(streaks, [](const fx_wind::Streak& streak) { return streak.alpha <= 0.025; });
    for (fx_wind::Streak& streak : streaks) {
        streak.alpha *= 0.995;
        if (--streak.duration <= 0) {
            streak.alpha *= 0.8;
        } else {
            streak.x += streak.velX;
            streak.y += streak.velY;
        }
    }
}

}  // namespace

fx_wind::fx_wind() {
    deactiveOverride = true;
    opacity = 0;
}

void fx_wind::step() {
    const oPlayer* pyxa = first<oPlayer>();
    if (playIsHalted() || !pyxa) return;

    blow(spriteList);
    if (windCD <= 0) {
        if (pyxa->inWindZone)
            std::generate_n(back_inserter(spriteList), randomInt(1, 3), [&] { return newStreak(*pyxa); });
        windCD = randomInt(2, 4);
    }
    --windCD;

    // Opacity begins at 0, which no factor could raise, so the floor of 0.1 starts the growth; it
    // also keeps a live gust above the 0.05 that destroys it. Once deactive is set, full opacity
    // falls below that in 8 steps.
    opacity = deactive ? opacity * 0.67 : clamp(opacity * 1.25, 0.1, 1);
    if (opacity <= 0.05) destroy(*this);
}

void fx_wind::drawScreen() {
    for (const Streak& streak : spriteList) {
        drawSprite(sWindStreak, 0, streak.x, streak.y,
                   {.scale = streak.size, .rotation = streak.angle, .opacity = streak.alpha * opacity * 0.25});
    }
}

REGISTER_KIND(fx_wind);

}  // namespace qp
