/*
 * Runs a game of basketball between a ball that recovers from every blow and a goal that destroys
 * it on scoring. The goal's step() looks for balls in two zones: the upper one slows and steers
 * them, the lower one scores. goalsCurrent sets the prize, the number on display and the moment
 * the wires get power.
 */
#include "roster/oddities/basketball.h"

#include "art/fonts.h"
#include "art/fx/common.h"
#include "art/roster/oddities/basketball.h"
#include "enemies/enemy.h"
#include "gimmicks/pickups/node.h"
#include "sound/stage.h"
#include "stage/goal.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

void vanish(oBasketball& ball) {
    createEffect(ball.x, ball.y, ball.depth, sPuff);
    destroy(ball);
}

// Every fifth goal raises the prize.
void score(oBasketballGoal& self, oBasketball& ball) {
    ++self.goalsCurrent;
    // The goal just scored is already counted and the division drops the remainder, so goals 1 to
    // 4 pay 10, goals 5 to 9 pay 15 and the tenth pays 20.
    GenerateNodes(self, ball.x, ball.y, 10 + 5 * (self.goalsCurrent / 5));
    playSound(snObjComplete);
    vanish(ball);
}

void guide(const oBasketballGoal& self, oBasketball& ball) {
    // A ball on its way up is left alone, and only one that is level or falling is guided.
    if (ball.velY + ball.addlY < 0) return;

    const Real speed = ball.velX + ball.addlX;
    if (abs(speed) > 3) {
        // Takes a tenth off each step, so a sideways speed of 5 is below 3 after five steps.
        ball.velX *= 0.9;
        ball.addlX *= 0.9;
    } else if (speed <= 1) {
        ball.velX = sign(self.x - ball.x);
    }
}

}  // namespace

oBasketball::oBasketball() { sprite = sBasketball; }

void oBasketball::create() {
    class_enemy::create();
    name = "basketball";
    setHealth(*this, 99999999);
    setWeight(*this, 1.4);
    breakResist = maxStunTime = 0;
    bounceCoeff = 1;
    showFlashing = false;
    ignoreBreakFX = carriable = deadOverride = deactiveOverride = true;
}

void oBasketball::step() {
    constexpr Real maxSpin = 10;
    if (gameIsPaused() || !any<oPlayer>()) return;

    // Health, stun and break are restored before the base step, so that it never finds the ball
    // worn down.
    HP = maxHP;
    stunTime = breakPercent = 0;
    class_enemy::step();
    // Set again in case the base step has changed it.
    deactiveOverride = true;

    angle += clamp(velX + addlX, -maxSpin, maxSpin);
    if (touching<oLevelTrans>(*this)) vanish(*this);
}

void oBasketball::draw() {
    // The spin is kept apart from rotation and lent to it for the drawing, so the ball's own
    // rotation stays as it was.
    ScopedValue spun(rotation, angle);
    class_enemy::draw();
}
REGISTER_KIND(oBasketball);

oBasketballGoal::oBasketballGoal() { sprite = sBasketballGoal; }

void oBasketballGoal::create() {
    class_active::create();
    const Real top = box().top;
    spawn<class_active>(x, top, depth - 200).sprite = sBasketballGoal_rim;  // in front of the ball
    hitbox = spawn<Zone>(x, top + 79, depth);
    // Sits 32 above the top and is three times as wide, to catch a ball before it reaches the
    // scoring zone.
    sensor = spawn<Zone>(x, top - 32, depth);
    sensor->scaleX = 3;
}

void oBasketballGoal::step() {
    constexpr Real playRange = 320;

    const oBasketball* closest = nearest<oBasketball>(x, y);
    if (closest && gapBetween(*this, *closest) <= playRange) {
        if (oBasketball* ball = touching<oBasketball>(*hitbox)) score(*this, *ball);
        if (oBasketball* ball = touching<oBasketball>(*sensor)) guide(*this, *ball);
    }
    // Lies outside the range check, and goalsCurrent never falls, so the wires are powered on
    // every step once the limit is reached.
    if (goalsCurrent >= goalLimit) powerWires(*this);
}

void oBasketballGoal::draw() {
    drawSelf(*this);
    const Color color = goalsCurrent > 0 ? Color{0, 255, 0} : Color{255, 160, 64};
    drawText(fmt::format("{:02}", goalsCurrent), x, box().bottom - 70 + (1 - scaleY) * info(sprite).height,
             {.font = fStandard, .align = Align::top, .scale = 0.5, .rotation = rotation, .color = color});
}
REGISTER_KIND(oBasketballGoal);

}  // namespace qp
