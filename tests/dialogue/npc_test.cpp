/*
 * Talks to characters by pressing Up and checks which conversation opens. talkTo does the whole
 * exchange: it taps, reads the key of the row that the box starts on, closes the box and lets some
 * frames pass before the next talk. meet puts a single character within reach beside the player.
 * Which line comes depends on two things: how often this character has spoken, and the level flags
 * in records(), which have to be set before the talk.
 */
#include "dialogue/cast/npc.h"

#include "dialogue/talk.h"
#include "progress/achievements.h"
#include "progress/records.h"

namespace qp {
namespace {

// The key of the conversation that a tap of Up opens, or nothing.
std::string talkTo(TestWorld& world) {
    world.tap(Key::Up);
    world.run();
    // An empty key means that no box opened, so tests can expect silence in the same way as a
    // line.
    if (!textboxIsOpen()) return "";
    std::string key(dialogueTable().row(box().current_line).id);
    closeTextboxNow();
    // The pause lets the closed talk wind down, so that the next tap can start a new one.
    world.run(40);
    return key;
}

oNPC& meet(std::string_view kindName) {
    // Clears every other character first, so that the tap cannot reach the wrong one. A test that
    // needs a second character has to place it after this call.
    destroyAll<oNPC>();
    return static_cast<oNPC&>(spawn(findKind(kindName), player().x + 20, player().y));
}

TEST(Npc, TalksOnlyToAPlayerWhoStandsStillBesideIt) {
    TestWorld world(smallStage);
    oNPC& beacon = world.place<oNPC>('m');
    beacon.diaStartID = "Tutorial_Rez";
    EXPECT_EQ(talkTo(world), "");

    world.run(90);
    player().x = beacon.x - 20;
    // Near enough now, but moving: the speed alone must prevent the talk.
    player().velX = 7;
    EXPECT_EQ(talkTo(world), "");

    world.run(90);
    player().x = beacon.x - 20;
    EXPECT_EQ(talkTo(world), "Tutorial_Rez");
    // She stands to its left, and it has turned to face her.
    EXPECT_EQ(beacon.scaleX, -1);
}

TEST(Npc, SaysItsLinesInTurnAndKeepsTheEpilogueForLater) {
    // A key repeated at the end of a list shows that the last line stays once the others are used
    // up. The empty key stands for a character who has nothing to say yet.
    const struct {
        std::string_view kind;
        bool storyOver;
        std::vector<std::string_view> keys;
    } cases[] = {
        {"oNPC_Axis", false, {"DIA_HUB-AXIS", "DIA_HUB-AXISB", "DIA_HUB-AXIS3", "DIA_HUB-AXIS5", "DIA_HUB-AXIS5"}},
        {"oNPC_Gajjit", false, {"DIA_HUB-GJT4", "DIA_HUB-GJT4B", "DIA_HUB-GJT"}},
        {"oNPC_Gajjit", true, {"DIA_HUB-GJT5", "DIA_HUB-GJT6", "DIA_HUB-GJT4", "DIA_HUB-GJT4B", "DIA_HUB-GJTB"}},
        {"oNPC_Zavo", false, {""}},
        {"oNPC_Zavo", true, {"DIA_HUB-ZAVO", "DIA_HUB-ZAVO2", "DIA_HUB-ZAVO3", "DIA_HUB-ZAVO4", "DIA_HUB-ZAVO4"}},
        {"oNPC_Brisko", false, {"DIA_BRISKO-1", "DIA_BRISKO-2", "DIA_BRISKO-4"}},
    };
    for (const auto& [kindName, storyOver, keys] : cases) {
        // A new world for each case, so that the lines start again from the first.
        TestWorld world(smallStage);
        records().levelMap.setFlag(levelKey(Room::finalBattle, "-clear"), storyOver);
        meet(kindName);
        for (const std::string_view key : keys) EXPECT_EQ(talkTo(world), key);
    }
}

// Until Rudez is beaten, everyone in the tunnels sends her to the bridge.
TEST(Npc, EveryoneSendsHerToRudezWhileSheWaits) {
    const struct {
        std::string_view kind, key;
    } cases[] = {{"oNPC_Rudez", "DIA_HUB-NYA"}, {"oNPC_Axis", "DIA_HUB-AXIS2"}, {"oNPC_Gajjit", "DIA_HUB-GJT2"}};
    for (const auto& [kindName, key] : cases) {
        TestWorld world(smallStage);
        for (Room stage : {Room::dozoridoAct3, Room::windAct4, Room::waterAct4}) {
            records().levelMap.setFlag(levelKey(stage, "-clear"), true);
        }
        meet(kindName);
        EXPECT_EQ(talkTo(world), key);
        // Asked a second time, to show that this line repeats and does not move on as the usual
        // ones do.
        EXPECT_EQ(talkTo(world), key);
    }
}

TEST(Npc, TheHostCountsEachGuestOnce) {
    TestWorld world(smallStage, {.room = Room::backerRoom});
    meet("oNPCBK_Caddow");
    oNPC_Brisko& host = world.place<oNPC_Brisko>('m');
    host.backerScore = 16;
    talkTo(world);
    talkTo(world);
    // Two talks with the same guest add one, from 16 to 17, and at 17 the achievement is given.
    EXPECT_EQ(host.backerScore, 17);
    EXPECT_TRUE(achievementUnlocked("ACH_BACKERTALK"));
}

}  // namespace
}  // namespace qp
