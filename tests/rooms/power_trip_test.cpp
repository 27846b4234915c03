// The final battle's opening: the looks it passes through, what it unlocks, and where it leads.
#include "art/pyxa/moves.h"
#include "core/transition.h"
#include "dialogue/cutscene.h"
#include "dialogue/talk.h"
#include "player/doubles.h"
#include "progress/achievements.h"
#include "stage/checkpoint_record.h"

namespace qp {
namespace {

// The layer sets that the montage shows in turn, each by one of its layers.
constexpr std::array<std::string_view, 6> looks{"OS_Sky", "PS_Sky", "HX_Sky", "TR_Sky", "NT_Sky", "CH_Sky"};

// Each district's look comes over the last, the two talks are had, EXCEED is Pyxa's, and the final battle starts from
// its beginning; a rewatch goes back to the menu instead.
TEST(PowerTrip, ChasesHimThroughEveryDistrictIntoTheLastSky) {
    for (const bool rewatch : {false, true}) {
        SCOPED_TRACE(rewatch ? "rewatch" : "story");
        TestWorld world(Room::finalBattleIntroScene, {.beforeRoom = [&] {
                            setCheckpoint(900, 900);
                            if (rewatch) game().lastRoom = Room::sceneSelect;
                        }});
        std::vector<std::string_view> shown;
        std::vector<std::string> talks;
        world.runUntil([] { return transitionIsIdle(); }, 60);
        for (int frame = 0; frame < 4000 && transitionIsIdle(); ++frame) {
            if (textboxIsOpen()) {
                const std::string_view talk = dialogueTable().row(box().current_line).id;
                if (!talk.empty() && (talks.empty() || talks.back() != talk)) talks.emplace_back(talk);
                world.tap(confirmKey);
            }
            world.run();
            for (const std::string_view look : looks) {
                if (findLayer(look)->visible && std::ranges::find(shown, look) == shown.end()) shown.push_back(look);
            }
        }
        EXPECT_EQ(shown, std::vector<std::string_view>(looks.begin(), looks.end()));
        EXPECT_EQ(talks, (std::vector<std::string>{"DIA_CMH-Pre1", "DIA_CMH-Pre2"}));
        EXPECT_TRUE(achievementUnlocked("ACH_EXCEED"));
        EXPECT_FALSE(game().hasCheckpoint());
        EXPECT_EQ(the<oTrans>().target, rewatch ? Room::sceneSelect : Room::finalBattle);
    }
}

// Each time she vanishes the vanishing plays once, and she stays gone until she comes back.
TEST(PowerTrip, WhenSheVanishesSheStaysGoneUntilSheComesBack) {
    TestWorld world(Room::finalBattleIntroScene);
    int vanishings = 0, replays = 0;
    Real lastFrame = -1;
    world.runUntil(
        [&] {
            const oPlayerCutscene2& her = the<oPlayerCutscene2>();
            if (her.sprite == player_anim_vanishEX) {
                if (lastFrame < 0) ++vanishings;
                replays += her.animFrame < lastFrame;
                lastFrame = her.animFrame;
            } else {
                lastFrame = -1;
            }
            return findLayer("HX_Sky")->visible;
        },
        2000);
    EXPECT_EQ(vanishings, 2);
    EXPECT_EQ(replays, 0);
}

// Under the last sky she rises back to her place, and the moment she is there the flash of her arrival comes.
TEST(PowerTrip, HerArrivalInTheLastSkyComesAsSoonAsSheIsThere) {
    TestWorld world(Room::finalBattleIntroScene);
    world.runUntil([] { return findLayer("CH_Sky")->visible; }, 3000);
    const oPlayerCutscene2& her = the<oPlayerCutscene2>();
    const int rose = world.runUntil([&] { return her.y <= her.yStart; }, 300);
    const int arrived = world.runUntil([] { return cutscene().cutsceneFrames >= 270; }, 300);
    EXPECT_LT(rose, 200) << "she rose only after the hold ran out";
    EXPECT_LE(arrived, 2);
}

}  // namespace
}  // namespace qp
