/*
 * Draws a ribbon through the player's last positions. Each step pushes her position in at the
 * front of a fixed list, and draw joins each stored point to the next with a row of stamped
 * sprites. Only the first curPos entries count, so setting that to 0 cuts the ribbon at once and
 * it grows again from there.
 */
#include "core/effects/ribbon.h"

#include "art/fx/ribbons.h"
#include "core/core.h"
#include "gimmicks/gimmick.h"

namespace qp {

std::span<const Sprite> trailSprites() {
    // An entry's place is its trail id, so a new ribbon belongs at the end: put in the middle, it
    // would shift every id after it.
    static constexpr Sprite ribbons[] = {
        Sprite{},      sRibbonCyan,  sRibbonMagenta, sRibbonGold,     sRibbonMint,    sRibbonEmber,
        sRibbonViolet, sRibbonFrost, sRibbonShadow,  sRibbonSnow,     sRibbonRainbow, sRibbonPastel,
        sRibbonNeon,   sRibbonDusk,  sRibbonDawn,    sRibbonHighway,  sRibbonHazard,  sRibbonLava,
        sRibbonForest, sRibbonStorm, sRibbonTide,    sRibbonOrigin,   sRibbonCandy,   sRibbonMelon,
        sRibbonCitrus, sRibbonBerry, sRibbonCocoa,   sRibbonMatcha,   sRibbonBlossom, sRibbonAurora,
        sRibbonToxic,  sRibbonRoyal, sRibbonRacer,   sRibbonTerminal, sRibbonChrome,  sRibbonPrism};
    return ribbons;
}

namespace {

using Point = fx_flagTrail::Point;

Real directionOf(Point from, Point to) { return directionBetween(from.x, from.y, to.x, to.y); }

void leafThroughRibbons(fx_flagTrail& self) {
    // W goes on and S goes back; with both pressed they cancel out to 0 and nothing changes.
    const int turn = keyPressed(Key::W) - keyPressed(Key::S);
    if (!game().devBuild || !keyHeld(Key::Ctrl) || turn == 0) return;
    self.curSprite = toInt(Wrap(self.curSprite + turn, 0, trailSprites().size() - 1));
    self.sprite = trailSprites()[self.curSprite];
}

// Stamps the sprite on every pixel from one stored point to the next, thinning and fading toward the tail.
void drawSegment(const fx_flagTrail& self, int index) {
    constexpr Real stampWidth = 3;
    const Point from = self.positions[index], to = self.positions[index + 1];
    const Point next = self.positions[min(index + 2, self.curPos - 1)];
    // Thickness is measured against the points stored, so even a short ribbon tapers to nothing:
    // with 20 points the first has 0.95 and the last 0. Opacity is measured against the full
    // length, so point 10 has 0.5 however many there are.
    const auto thickness = [&](int i) { return max(0, 1 - Real(i + 1) / self.curPos); };
    const auto alpha = [&](int i) { return 1 - Real(i) / self.duration; };

    // A point exactly where she stands starts transparent, so the ribbon fades in from her body.
    // On a wall run the newest point is set off from her, so it starts at its full opacity.
    const Real startAlpha = from.x == self.player.x && from.y == self.player.y ? 0 : alpha(index);
    const Real direction = directionOf(from, to);
    // Three points on one level or upright line need no turn. This also covers the last segment of
    // such a line, where next is the same point as to and gives no direction.
    const bool straight = (from.x == to.x && to.x == next.x) || (from.y == to.y && to.y == next.y);
    const Real turn = straight ? 0 : turnBetween(direction, directionOf(to, next));
    // From 90 up to 270 the stamp is rotated upside down, so flipping its height keeps the
    // ribbon's upper edge on top when she runs the other way.
    const int upright = direction >= 90 && direction < 270 ? -1 : 1;

    // At least one stamp, so two equal points do not lead to a division by zero.
    const int stamps = max(1, toInt(distanceBetween(from.x, from.y, to.x, to.y)));
    for (int i = 0; i < stamps; ++i) {
        const Real t = Real(i) / stamps;
        drawSprite(self.sprite, self.animFrame, lerp(from.x, to.x, t), lerp(from.y, to.y, t),
                   {.scaleX = stampWidth,
                    .scaleY = upright * lerp(thickness(index), thickness(index + 1), t),
                    .rotation = direction + turn * t,
                    .opacity = lerp(startAlpha, alpha(index + 1), t)});
    }
}

}  // namespace

void fx_flagTrail::step() {
    constexpr Real offTheWall = 6;
    if (gameIsPaused()) return;
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa) return destroy(*this);
    visible = sprite && !pyxa->timeStopped;
    if (!visible) return;
    // Drilling cuts the ribbon in every step, so it begins afresh when the drill ends or turns
    // into a jump.
    if (PlayerIsDrilling() && !pyxa->drillJump) return resetFlagTrailPosition();

    const bool wallRunning = pyxa->state == PLAYER_STATE_CLING && pyxa->wallRun;
    player = {pyxa->x, pyxa->y};
    // Makes room at the front and drops the oldest point; entry 0 must be written right after.
    // Entries beyond curPos move along but are not drawn.
    std::shift_right(positions.begin(), positions.end(), 1);
    // On a wall run the point is set 6 away from the wall, against her facing, while `player`
    // keeps the true position that drawSegment compares with.
    positions[0] = {player.x - (wallRunning ? pyxa->facingDir * offTheWall : 0), player.y};
    curPos = min(curPos + 1, duration);
    depth = pyxa->depth + 20;
    leafThroughRibbons(*this);
}

void fx_flagTrail::draw() {
    // Each segment needs a point and the one after it, so with none or one stored nothing is
    // drawn.
    for (int i = 0; i < curPos - 1; ++i) drawSegment(*this, i);
}

void resetFlagTrailPosition() {
    for (fx_flagTrail& ribbon : each<fx_flagTrail>()) ribbon.curPos = 0;
}

}  // namespace qp
