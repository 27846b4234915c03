// The five seconds in which the game stands still to announce an ultimate attack.
#pragma once

#include "dialogue/cutins/cutin.h"

namespace qp {

// What it says and shows. A portrait is 1280 x 720, with its origin at the bottom centre.
struct UltimateBill {
    std::string attackTitle = "DUMMY TITLE", bgSubTitle = "DUMMY SUBTITLE";
    std::string bgFlavorTextTop = "Dummy top", bgFlavorTextBot = "Dummy bot";
    int bgRealThreatPercent = 10;  // below -100 it reads "???"

    Sprite bossPortrait;
    Sprite bossPtFXSprite;        // flickers behind the portrait
    Sprite bossPtEarlySprite;     // shown in the strip in place of the portrait
    Real bossPtCropOffset = 360;  // the row of the portrait that the strip is centred on
    Sprite bgLogoSprite;

    Color bgOverlayColor{120, 6, 10}, bgZigColor{255, 98, 120}, bgDangerColor{255, 0, 53};
    Color titleColor = colors::white;
};

struct UltimateBackdrop {
    Real bgBlackBarScale = 0.2;
    Real bgOverlayAlpha, bgZigAlpha, bgDangerAlpha;
    Real bgZigDist, bgZigSpeed = 16;
    std::string bgDangerText = "! ! ! ! ! ! ! ";
    Real bgDangerDist, bgDangerSpeed = -16, bgDangerScaleY = 10;
    Real bgFlavorTopX = -1280, bgFlavorBotX = 2560;
    Real whiteOut;  // over everything but the title
};

struct UltimatePortrait {
    Real bossPtX = -640;
    Real bossPtCropRatio;  // the height of the strip, as a share of the screen
    bool bossPtFXDimmed = false;
    Real bossPtFlashAlpha;
};

struct UltimateTitle {
    Real titleY, titleSize, titleAngle;
    int bgThreatPercent = 0;  // rolls for a while before it shows the real one
};

struct oBossUltimateCutin : class_cutin, UltimateBill, UltimateBackdrop, UltimatePortrait, UltimateTitle {
    enum class Act { strip, silhouette, preview, slam, poster, exit };
    Act act = Act::strip;

    void create() override;
    void drawScreen() override;
};

void bossUltCutinStep(oBossUltimateCutin& self);
// "THREAT LEVEL: 07%"
std::string threatReadout(int percent);

// Null, and nothing made, while any cut-in shows.
oBossUltimateCutin* createBossUltimateCutin(const Instance& self, Sprite portrait, Sprite effect = {});

struct UltimateText {
    std::string title, subtitle, topLine, bottomLine;
    int threatPercent = 10;
};
// The whole announcement: the flash on `self`, the end of her time stop, and the cut-in.
void createBossUltCutinFull(const Instance& self, Sprite portrait, Sprite effect, Real cropOffset,
                            const UltimateText& text);

// These act on the ultimate cut-in that shows, if any.
void setBossCutinText(const UltimateText& text);
void setBossCutinOffset(Real cropOffset);
void setBossCutinColors(Color overlay, Color zigzag, Color danger);
void setBossCutinLogo(Sprite logo);
void setBossCutinSprites(Sprite portrait, Sprite effect);

}  // namespace qp
