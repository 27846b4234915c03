// Deradu's last form: what the table of fights does not look into.
#include "bosses/arenas.h"
#include "core/audio/music.h"
#include "music/tunes.h"
#include "stage/goal.h"
#include "ui/bindings.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

int standing() {
    int count = 0;
    for (const oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) count += plat.active;
    return count;
}

// Her last form climbs into a theme of its own, not the one she was first met with.
TEST(DeraduPit, HerLastFormBringsATuneOfItsOwn) {
    DeraduPit pit;
    pit.ready();
    EXPECT_EQ(the<game_sound>().music, mDeraduFinal);
}

// Before her freefall her health stops at 14 %, and the next choice at or below 15 % is the freefall, whatever was due.
TEST(DeraduPit, HealthStopsShortOfTheFreefallWhichTheNextChoiceStarts) {
    DeraduPit pit;
    oDeraduFinal& deradu = pit.ready();
    deradu.strongAtkCD = 0;
    deradu.HP = 3;
    pit.run();
    EXPECT_EQ(deradu.HP, 0.14 * deradu.maxHP);
    runUnhurt(pit, [&] { return deradu.state == ENEMY_STATE_ATTACK; });
    EXPECT_TRUE(deradu.attackScript == EnemyScript(FRAF_ATK_Ultimate));
}

// The smash comes down on the standing platform nearest Pyxa within its hand's half, on the inner column of that half
// when the nearest lies in the other, and on the half's first column with none standing.
TEST(DeraduPit, SmashPicksAColumnInItsHandsHalf) {
    struct Case {
        int pyxaOn;
        std::vector<int> knockedOut;
        Real column;
    };
    for (const Case& c : std::vector<Case>{{0, {}, 0}, {3, {}, 3}, {2, {0, 1, 3}, 2}, {1, {1}, 0}}) {
        SCOPED_TRACE(c.pyxaOn);
        DeraduPit pit;
        oDeraduFinal& deradu = pit.ready();
        std::vector<oDeraduFinalPlat*> plats;
        for (oDeraduFinalPlat& plat : each<oDeraduFinalPlat>()) plats.push_back(&plat);
        std::ranges::sort(plats, {}, [](const oDeraduFinalPlat* p) { return p->x; });
        for (int column : c.knockedOut) plats[column]->knockOut();
        pit.provoke(FRAF_ATK_Smash, c.pyxaOn);
        runUnhurt(pit, [&] { return deradu.elapsedATKFrames >= 45; });
        const bool right = player().x >= deradu.arenaMidX;
        EXPECT_EQ(deradu.hand(right)->xTo, deradu.platformX(toInt(c.column)));
    }
}

// Left alone, her falling head takes the three platforms round its aim and keeps the far one; once it has fallen
// through, the attack runs on to its end.
TEST(DeraduPit, FaceAttackTakesThreePlatformsAndEnds) {
    DeraduPit pit;
    oDeraduFinal& deradu = pit.ready();
    pit.provoke(FRAF_ATK_Face, 1);
    int fewest = 4;
    const int frames = pit.sitOutAttack([&] { fewest = std::min(fewest, standing()); });
    EXPECT_EQ(fewest, 1);
    EXPECT_LT(frames, 600);
    EXPECT_TRUE(deradu.drawHead);
    EXPECT_FALSE(any<oDeraduFinal_Head>() || any<oDeraduFinal_HeadShot>());
}

// Juggled, the head needs half as much to parry each time; back in her face it takes 13 % of her health and throws
// her into her recoil, and at her floor it leaves her above 0, where the floor lifts her again.
TEST(DeraduPit, ParriedHeadStrikesHerFaceButNeverFinishesHer) {
    for (const double startHP : {325.0, 45.5}) {
        SCOPED_TRACE(startHP);
        DeraduPit pit;
        oDeraduFinal& deradu = pit.ready();
        deradu.HP = startHP;
        pit.provoke(FRAF_ATK_Face, 1);
        runUnhurt(pit, [&] { return any<oDeraduFinal_HeadShot>() && the<oDeraduFinal_HeadShot>().active; });
        oDeraduFinal_HeadShot& head = the<oDeraduFinal_HeadShot>();
        runUnhurt(pit, [&] { return bool(head.parryZone); });
        const Real armor = head.parryZone->parryArmor;
        head.hitThisFrame = true;
        pit.run();
        EXPECT_EQ(head.parryZone->parryArmor, armor / 2);
        head.parriedThisFrame = true;
        pit.run();
        ASSERT_TRUE(any<oDeraduFinal_HeadParry>());
        runUnhurt(pit, [&] { return !any<oDeraduFinal_HeadParry>(); });
        EXPECT_TRUE(deradu.actionScript == EnemyScript(FRAF_ACT_FaceRecoil));
        EXPECT_NEAR(deradu.HP.value(), std::max(startHP - 0.13 * 325, 3.25), 0.01);
        pit.run();
        EXPECT_GE(deradu.HP, 45.5);
    }
}

// Beaten in a window of her freefall, she splits, her hands fly off, and the goal takes over; nothing reads the hands
// that are gone.
TEST(DeraduPit, KOFlingsTheHandsAndReachesTheGoal) {
    DeraduPit pit;
    oDeraduFinal& deradu = pit.ready();
    deradu.HP = 0;
    deradu.hasUlted = true;
    runUnhurt(
        pit, [&] { return deradu.actionScript == EnemyScript(FRAF_ACT_KO) && deradu.actionFrames > 160; }, 2000);
    EXPECT_FALSE(deradu.hand(false) || deradu.hand(true));
    EXPECT_FALSE(any<oDeraduFinal_Hand>());
    pit.runUntil([] { return the<oGoalTrig>().trigger_active; }, 1000);
    EXPECT_TRUE(the<oGoalTrig>().trigger_active);
    // Her KO ends with her, and gives back what it held until the goal is touched.
    pit.run();
    EXPECT_FALSE(any<oDeraduFinal>());
    EXPECT_TRUE(game().canPause);
    EXPECT_FALSE(game().pauseOverride);
    const Real time = the<oLevelTimer>().elapsedFrameTime;
    pit.run(10);
    EXPECT_GT(the<oLevelTimer>().elapsedFrameTime, time);
}

// A death before her freefall meets her whole again without her entrance; one after it has begun starts in it, at
// 15 %, and her first choice is the freefall.
TEST(DeraduPit, RetryStartsInTheFreefallOnceItHasBegun) {
    DeraduPit pit;
    oDeraduFinal& first = pit.ready();
    markStart(spawn<Zone>(player().x, player().y));
    first.HP = 40;
    runUnhurt(pit, [&] { return first.hasUlted; });
    player().HP = 0;
    pit.awaitNextRoom(2000);
    oDeraduFinal& again = pit.boss();
    EXPECT_EQ(again.HP, 0.15 * again.maxHP);
    EXPECT_FALSE(again.actionScript == EnemyScript(FRAF_ACT_Intro2));
    runUnhurt(
        pit, [&] { return again.state == ENEMY_STATE_ATTACK; }, 2000);
    EXPECT_TRUE(again.attackScript == EnemyScript(FRAF_ATK_Ultimate));
}

// Her hands and her head are hazards, which the table of fights does not watch: their parries are tried here, by keys
// alone, each within a fair window of Pyxa's heavy attack.
TEST(DeraduPit, HandsAndHeadCanBeParriedByKeys) {
    struct Case {
        std::string_view name;
        EnemyScript attack;
        int column, from, to, jumpLead, fairWindow;
    };
    const auto parried = [](const Case& c, int delay) {
        DeraduPit pit;
        oDeraduFinal& deradu = pit.ready();
        pit.provoke(c.attack, c.column);
        const Real before = player().HP;
        bool wasActive = false;
        for (int frame = 0; frame < delay + 60 && player().HP == before; ++frame) {
            if (c.jumpLead && frame == delay - c.jumpLead) pit.hold(bindings().k_jump2);
            frame == delay ? pit.tap(bindings().k_heavy2) : pit.run();
            if (any<oDeraduFinal_HeadParry>()) return true;
            const bool right = player().x >= deradu.arenaMidX;
            if (const oDeraduFinal_Hand* h = deradu.hand(right); h && deradu.state == ENEMY_STATE_ATTACK) {
                if (wasActive && !h->active && deradu.elapsedATKFrames < 140) return true;
                wasActive |= h->active;
            }
        }
        return false;
    };
    // The sweep crosses some 42 px a step, so it meets her heavy attack only for a moment.
    constexpr int stride = 2;
    for (const Case& c : std::vector<Case>{{"sweeping hand", FRAF_ATK_Swing, 3, 46, 80, 0, 2},
                                           {"smashing fist", FRAF_ATK_Smash, 1, 40, 74, 0, 6},
                                           {"falling head", FRAF_ATK_Face, 1, 250, 330, 12, 6}}) {
        int window = 0;
        for (int delay = c.from; delay <= c.to && window < c.fairWindow; delay += stride) {
            window += stride * parried(c, delay);
        }
        EXPECT_GE(window, c.fairWindow) << c.name;
    }
}

}  // namespace
}  // namespace qp
