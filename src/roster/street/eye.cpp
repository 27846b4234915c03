/*
 * Swings an eye's rotation toward imgTo, which stare points at the player and rollEye pushes
 * onward.
 */
#include "roster/street/eye.h"

#include "enemies/enemy.h"

namespace qp {

void EyeEnemy::turnGaze() {
    constexpr Real snapAngle = 2;
    const Real error = aimError();
    // With aimSpeed at 5, a gap of 50 degrees shrinks to 40 and then 32. The snap finishes the
    // turn, which such steps alone would only approach.
    rotation = wrapAngle(abs(error) <= snapAngle ? imgTo : rotation + error / aimSpeed);
}

void EyeEnemy::stare(Real error, Real delay) {
    constexpr Real hurry = 4, goodAim = 5;
    imgTo = directionToPlayer(*this);
    attackCD -= hurry;
    if (attackCD == 0 && abs(error) > goodAim) attackCD = delay;
}

void EyeEnemy::rollEye() { imgTo += randomRange(5, 20); }

}  // namespace qp
