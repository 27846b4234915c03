#pragma once

#include "dialogue/cutins/cutin.h"

namespace qp {

// The title card of a boss fight: a warning band, then the name, decoded letter by letter, and the portrait.
struct oBossIntro : class_cutin {
    std::string bgBossName = "DUMMY", bgBossSubtitle = "DUMMY";
    std::string bgDangerText = "WARNING -";
    Color bgOverlayColor{0, 120, 255};
    Color titleColor = colors::yellow;
    Sprite bgPortraitSprite;        // 1280 x 720, with its origin at the bottom centre
    bool bgBossAsPortrait = false;  // the boss draws its own picture instead
    Real cutinHoldTime;             // it stays this much longer

    enum class Act { blank, warning, decoding, card };
    Act act = Act::blank;
    std::string bgBossCurName;
    std::size_t bgBossLettersTyped = 0;
    Real bgZigDist, bgDangerDist;
    Real bgFullOverlayAlph;

    void create() override;
    void drawScreen() override;
};

void bossIntroStep(oBossIntro& self);

// Makes nothing while any cut-in shows. The result is safe to tune all the same.
oBossIntro& createBossIntroCutin(const Instance& self, std::string name, std::string subtitle);

}  // namespace qp
