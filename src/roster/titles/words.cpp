/*
 * Moves, draws and knocks out lines of text that are built as enemies. Title lines are pinned to
 * their start by stayPut(); credits lines use standIdle() alone and scroll themselves, and a
 * heading pauses on the way. None of them runs the step of class_attackable, so they test their
 * own HP and call EnemyState_Dead() themselves. The wreck that create() puts in deadInst copies
 * the text and its scale in takeAfter(), and flies off on its own.
 */
#include "roster/titles/words.h"

#include "art/fonts.h"
#include "art/roster/titles.h"
#include "enemies/enemy.h"
#include "progress/score.h"
#include "ui/credits.h"
#include "ui/hp_bar.h"

namespace qp {
namespace {

constexpr Real maxWidth = 192, maxHeight = 40;  // of a credits line
constexpr Real never = 99999;

// A scale, or the smaller one that brings the text down to the limit.
Real fitted(Real scale, Real measured, Real limit) { return measured > limit ? limit / measured : scale; }

// Rewritten each step, which undoes what a hit did to speed and height. It leaves x alone, for the
// credits have to scroll.
void standIdle(PunchableText& self) {
    self.superArmor = 9999;
    self.attackCD = self.actionCD = self.turnaroundTime = never;
    self.velX = self.velY = self.grav = 0;
    self.y = self.yStart;
}

void stayPut(PunchableText& self) {
    standIdle(self);
    self.x = self.xStart;
    if (self.HP <= 0) EnemyState_Dead(self, self.knockbackX, self.knockbackY);
}

TextStyle styleOfText(const PunchableText& self, Font font, Align align) {
    return {.font = font,
            .align = align,
            .scale = self.txtCoeff,
            .scaleX = self.txtXScale,
            .scaleY = self.txtYScale,
            .rotation = self.rotation};
}

void drawTitleLine(const PunchableText& self, Font font, Align align) {
    constexpr Real drop = 4.48;
    const TextStyle style = styleOfText(self, font, align);
    TextStyle shadow = style;
    shadow.color = colors::black;
    shadow.opacity = 0.5;
    drawText(self.txt, self.x, self.y + drop, shadow);
    drawText(self.txt, self.x, self.y, style);
}

void fitToText(oEnemyCredits& self) {
    // Measured unscaled, so running this each step gives the same result: a width of 384 gets a
    // scale of 0.5, which makes 192. txtCoeff comes on top, so a heading may still be 384 wide.
    const Real width = textWidth(fStandard, self.txt), height = textHeight(fStandard, self.txt);
    self.txtXScale = fitted(self.txtXScale, width, maxWidth);
    self.txtYScale = fitted(self.txtYScale, height, maxHeight);
    self.scaleX = 0.45 * width * self.txtXScale * self.txtCoeff;
    self.scaleY = 0.4 * height * self.txtYScale * self.txtCoeff;
}

void knockOut(oEnemyCredits& self) {
    constexpr Real send = 2.5;
    EnemyState_Dead(self, send * self.knockbackX, send * self.knockbackY);
    ++score().lvlEnemiesKOd;
    // The KO counts in the score even with no player left to credit.
    if (oPlayer* pyxa = first<oPlayer>()) {
        ++pyxa->rezPercent;
        ++pyxa->enemiesKOd;
    }
}

// The small print of the title screen.
struct oEnemyCopyright : PunchableText {
    oEnemyCopyright() {
        txt = "(C) 2026 Vellmark";
        txtXScale = txtYScale = 0.35;
        active = true;
    }

    void step() override { stayPut(*this); }
    void draw() override { drawTitleLine(*this, fStandard, Align::left); }
};
REGISTER_KIND(oEnemyCopyright);

// What is left of a text: it flies straight, through walls, until it bursts at the edge of the view.
struct oEnemyCreditsKO : enemy_dead {
    std::string txt;
    Real txtWidth = 1, txtHeight = 1;  // scales

    oEnemyCreditsKO() {
        sprite = sTextBox;
        grav = 0;
        deactiveOverride = true;
    }

    static Font font() { return here().titleScreen ? fDisplay : fStandard; }

    void takeAfter(class_attackable& enemy) override {
        const PunchableText* text = as<PunchableText>(enemy);
        // Anything but a PunchableText leaves txt empty, and step() then does nothing.
        if (!text) return;
        txt = text->txt;
        // The coefficient is folded in, since the wreck keeps a single scale for each axis.
        txtWidth = text->txtXScale * text->txtCoeff;
        txtHeight = text->txtYScale * text->txtCoeff;
        keepMoving();
    }

    void step() override {
        if (txt.empty()) return;
        enemy_dead::step();
        // The spin goes by the speed: at 20 along x alone, it turns 20 degrees a step. Opposite
        // speeds on the two axes cancel out.
        if (!inHitstop() && !gameIsPaused()) rotation -= velX + velY;
        keepMoving();

        const Real width = textWidth(font(), txt), height = textHeight(font(), txt);
        if (!here().titleScreen) {
            txtWidth = fitted(txtWidth, width, maxWidth);
            txtHeight = fitted(txtHeight, height, maxHeight);
        }
        scaleX = 0.5 * width * txtWidth;
        scaleY = 0.5 * height * txtHeight;
    }

    void draw() override {
        drawInDebugMode(*this);
        drawText(txt, x, y,
                 {.font = font(),
                  .align = Align::center,
                  .scaleX = txtWidth,
                  .scaleY = txtHeight,
                  .rotation = rotation,
                  .color = colors::lime,
                  .shadow = 5});
    }

    void keepMoving() {
        constexpr Real kick = 20;
        // A blow without knockback would leave it hanging. The roll may give 0 on both axes, so
        // step() asks again until it moves.
        if (velX != 0 || velY != 0) return;
        velX = kick * randomInt(-1, 1);
        velY = kick * randomInt(-1, 1);
    }
};

}  // namespace

PunchableText::PunchableText() { sprite = sTextBox; }

void PunchableText::create() {
    class_attackable::create();
    destroy(hpBar);
    SetEnemySprites(*this, {});
    koSprites.clear();
    deadInst = kind<oEnemyCreditsKO>;
    moveScript = {};
    ignoreCollision = deactiveOverride = true;
    setHealth(*this, 1);
    setGravity(*this, 0);
    standIdle(*this);
}

oEnemyPressStart::oEnemyPressStart() {
    txt = ">PRESS ANY KEY<";
    txtXScale = txtYScale = 0.67;
}

void oEnemyPressStart::step() {
    if (!active || enemyFreezeCheck(*this)) return;
    // With a rate of 30 it toggles at 30 and at 60, where the count returns to 0. A rate that does
    // not divide 60 blinks unevenly.
    if (++frames % blinkRate == 0) visible = !visible;
    frames %= 60;
    stayPut(*this);
}

void oEnemyPressStart::draw() {
    if (active) drawTitleLine(*this, fDisplay, Align::center);
}

REGISTER_KIND(oEnemyPressStart);

void oEnemyCredits::step() {
    if (!active || enemyFreezeCheck(*this)) return;
    // This zeroes velX and so has to come before the scroll.
    standIdle(*this);
    visible = true;
    intangible = false;
    facingDir = 1;
    x += velX = -baseSpeed;
    fitToText(*this);

    if (HP <= 0) return knockOut(*this);
    // The timer runs only left of 0, for 60 steps. At a speed of 4 that is a way of 240.
    if (x < 0 && --timer <= 0) destroy(*this);
}

void oEnemyCredits::draw() {
    if (!active) return;
    drawInDebugMode(*this);
    TextStyle style = styleOfText(*this, fStandard, Align::center);
    style.shadow = 3;
    drawText(txt, x, y, style);
}

void oEnemyCreditsSection::create() {
    oEnemyCredits::create();
    // Has to follow the base create(), which gives it 1 HP.
    HP = 3;
    txtCoeff = 2;
    baseSpeed = 14;
}

void oEnemyCreditsSection::step() {
    if (playIsHalted()) return;
    // A break or a stun is as good as a KO here. It is set before the base step, which then knocks
    // the heading out at once.
    if (breakPercent >= 100 || stunTime > 0) {
        HP = 0;
        state = ENEMY_STATE_DEAD;
    }
    oEnemyCredits::step();
    if (!exists() || x > camera().x || duration <= 0) return;

    // The base step has just scrolled it on by 14. This puts it back for 60 steps, and the
    // generators are held back meanwhile.
    x = camera().x;
    --duration;
    for (oCreditsGenerator& generator : each<oCreditsGenerator>()) generator.holdBack();
}

}  // namespace qp
