// The real hubs and the tutorial, at different points of the story.
#include "art/fonts.h"
#include "art/progress/shards.h"
#include "core/audio/music.h"
#include "core/audio/triggers.h"
#include "core/backdrop/parallax.h"
#include "core/build_flags.h"
#include "dialogue/commands.h"
#include "dialogue/talk.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "music/tunes.h"
#include "player/player.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "stage/hub/door.h"
#include "support/drawn.h"
#include "ui/menu_user.h"

namespace qp {
namespace {

using enum Room;

const std::vector<Room> centralActs{dozoridoAct1, dozoridoBoss1, dozoridoAct2, dozoridoAct3};

TestSetup afterActs(int acts, std::optional<Room> comingFrom = {}) {
    return {.beforeRoom = [=] {
        for (int i = 0; i < acts; ++i) markCleared({centralActs[i]});
        if (comingFrom) game().lastRoom = *comingFrom;
    }};
}

// A hub plays its two tunes, and its triggers trade one for the other, only once its district's third act is cleared;
// the tunnels always do.
TEST(Hubs, TradeTheirTwoTunesOnlyOnceTheThirdActIsCleared) {
    const struct {
        Room hub;
        std::optional<Room> thirdAct;
        int triggers;
    } cases[] = {{neoH, dozoridoAct2, 2}, {fireH, fireAct3, 1},   {groundH, groundAct3, 2},
                 {windH, windAct3, 2},    {waterH, waterAct3, 2}, {globalH, {}, 2}};
    for (const auto& test : cases) {
        for (const bool cleared : {false, true}) {
            TestWorld world(test.hub, {.beforeRoom = [&] {
                                if (cleared && test.thirdAct) markCleared({*test.thirdAct});
                            }});
            SCOPED_TRACE(fmt::format("{}, third act cleared: {}", roomName(test.hub), cleared));
            activateAll();
            EXPECT_EQ(countOf<trig_musicGroup>(), cleared || !test.thirdAct ? test.triggers : 0);
        }
    }
}

// Only the demo has a door to Rudez in the Central hub, and only for a player who has ranked A or better in all four
// acts.
TEST(CentralHub, TheDemoShowsRudezsDoorOnlyForFourARanks) {
    const struct {
        bool demo;
        const char* fourthActRank;
        bool door;
    } cases[] = {{true, "A", true}, {true, "S", true}, {true, "B", false}, {false, "S", false}};
    for (const auto& test : cases) {
        TestWorld world(neoH, {.beforeBoot = [&] { global<BuildFlags>().demoBuild = test.demo; },
                               .beforeRoom =
                                   [&] {
                                       for (Room act : {dozoridoAct1, dozoridoBoss1, dozoridoAct2}) {
                                           recordLevelData(act, {.rankLetter = "A"});
                                       }
                                       recordLevelData(dozoridoAct3, {.rankLetter = test.fourthActRank});
                                   }});
        SCOPED_TRACE(fmt::format("demo {}, {}", test.demo, test.fourthActRank));
        activateAll();
        EXPECT_EQ(findPlaced("demoRudez") != nullptr, test.door);
    }
}

// Back in a district's hub from its third act, with the Central District and the district's first two acts cleared.
TestSetup backFromTheThirdAct(Room first, Room second, Room third) {
    return {.beforeRoom = [=] {
        markCleared({dozoridoAct3, first, second});
        game().lastRoom = third;
    }};
}

// She has just given up on the newest act, so the door that unlocks it is far out of sight.
TEST(CentralHub, LetsHerBackIntoTheNewestActAndNoFurther) {
    for (int acts = 0; acts < 4; ++acts) {
        SCOPED_TRACE(acts);
        TestWorld world(neoH, afterActs(acts, centralActs[acts]));
        world.run(90);
        for (int act = acts; act < 4; ++act) {
            const Ref<oDoor> door = placed<oDoor>(fmt::format("act{}", act + 1));
            EXPECT_EQ(door->destination, centralActs[act]);
            EXPECT_EQ(door->locked, act > acts);
            EXPECT_EQ(door->active, act == acts);
        }
        EXPECT_EQ(placed<oDoor>("act2")->lvlTitle, acts < 2 ? R"(-VS ???-)" : "-VS REVOR-");
        EXPECT_EQ(findLayer("BackgroundA2")->visible, acts >= 2);
        EXPECT_EQ(soundIsPlaying(mCentralHub), acts < 3);
    }
}

TEST(CentralHub, TheTutorialsGoalClearsNoAct) {
    TestWorld world(neoH, {.beforeRoom = [] {
                        game().lastRoom = training_sim;
                        game().levelCleared = true;
                    }});
    world.run(30);
    EXPECT_FALSE(placed<oDoor>("act1")->lvlClear);
    EXPECT_TRUE(placed<oDoor>("act2")->locked);
    EXPECT_EQ(findPlaced(100054), findPlaced("act1"));
}

TEST(CentralHub, TheWayUndergroundOpensWithTheSpire) {
    for (const int acts : {3, 4}) {
        TestWorld world(neoH, afterActs(acts));
        player().x = 448;
        player().y = 890;
        camGotoInstant(448, 890);
        world.run(30);
        world.hold(Key::Up);
        world.tap(Key::Space);
        world.tap(Key::P);
        world.run(40);
        world.release(Key::Up);
        world.hold(Key::Left);
        world.run(150);
        EXPECT_EQ(room(), acts == 4 ? globalH : neoH);
    }
}

// An exit keeps asking for its room until she is gone.
TEST(CentralHub, IsEnteredOnceAndWhereSheLeftIt) {
    TestWorld world(globalH, afterActs(4));
    const int before = world.roomsEntered;
    player().x = 528;
    player().y = 1630;
    world.runUntil([] { return room() == neoH; });
    world.run(30);
    EXPECT_EQ(world.roomsEntered, before + 1);
    EXPECT_EQ(player().x, placed("fromTunnels")->x);
}

// A district's hub, its acts in order, the title its boss's door takes once beaten, its tune until the third act is
// won, and then the first of its pair and the trigger that fades to the second.
struct DistrictHub {
    Room hub;
    std::array<Room, 4> acts;
    std::string_view bossDoor;
    Sound tune, firstLayer;
    std::string_view layerTrigger;
};

const DistrictHub districtHubs[] = {
    {fireH, {fireAct1, fireAct2, fireAct3, fireAct4}, "-VS BASTION-", mHexaneHub, mHexaneRails, "plantMusic"},
    {groundH,
     {groundAct1, groundAct2, groundAct3, groundAct4},
     "-VS VAZADEROZ-",
     mPhosphaHub,
     mPhosphaWoods,
     "worksMusic"},
    {windH, {windAct1, windAct2, windAct3, windAct4}, "-VS ZADERODE-", mNitraHub, mNitraHubSky, "fleetMusic"},
    {waterH, {waterAct1, waterAct2, waterAct3, waterAct4}, "-VS DEDEZUZAR-", mTritiumHub, mTritiumQuay, "havenMusic"},
};

// She has just come back from the newest act; the hub's two tunes wait for its third.
TEST(DistrictHubs, LetHerBackIntoTheNewestActAndNoFurther) {
    for (const DistrictHub& district : districtHubs) {
        for (int acts = 0; acts < 4; ++acts) {
            SCOPED_TRACE(fmt::format("the hub of {} after {} acts", district.bossDoor, acts));
            TestWorld world(district.hub, {.beforeRoom = [&] {
                                markCleared({dozoridoAct3});
                                for (int i = 0; i < acts; ++i) markCleared({district.acts[i]});
                                game().lastRoom = district.acts[acts];
                            }});
            world.run(90);
            for (int act = acts; act < 4; ++act) {
                const Ref<oDoor> door = placed<oDoor>(fmt::format("act{}", act + 1));
                EXPECT_EQ(door->destination, district.acts[act]);
                EXPECT_EQ(door->locked, act > acts);
                EXPECT_EQ(door->active, act == acts);
            }
            EXPECT_EQ(placed<oDoor>("act2")->lvlTitle, acts < 2 ? R"(-VS ???-)" : district.bossDoor);
            EXPECT_EQ(soundIsPlaying(district.tune), acts < 3);
            EXPECT_EQ(soundIsPlaying(district.firstLayer), acts >= 3);
            EXPECT_EQ(findPlaced(district.layerTrigger) != nullptr, acts >= 3);
        }
    }
}

// What each act's door heads its scores with, once every act is won.
const std::map<Room, std::array<std::string_view, 4>> actTitles{
    {neoH, {"-EAST HIGHWAY-", "-VS REVOR-", "-CENTRAL CITY-", "-CENTRAL SPIRE-"}},
    {fireH, {"-HAZARD RAILWAY-", "-VS BASTION-", "-GEOTHERMAL PLANT-", "-GEOTHERMAL CORE-"}},
    {groundH, {"-PSEUDONATURAL PRESERVE-", "-VS VAZADEROZ-", "UNDERQUARRY", "SERVER CENTRAL"}},
    {windH, {"-GALE GAUNTLET-", "-VS ZADERODE-", "-NITRA FLEET-", "-NITRA FLAGSHIP-"}},
    {waterH, {"-ZEN REMINDER-", "-VS DEDEZUZAR-", "-OLD HAVEN-", "-EVERFROZEN-"}},
};

// Standing at any door of any hub, on a new game or with every district won, she sees at most one panel of scores,
// headed by that door's own title, and no door anywhere holds the title that a door has before its hub names it.
TEST(Hubs, EveryDoorShowsOnePanelUnderItsOwnTitle) {
    const auto panelsDrawn = [] {
        const std::vector<DrawnText> drawn = drawnTexts();
        return std::ranges::count_if(drawn, [](const DrawnText& text) { return text.text == "BEST SCORES"; });
    };
    for (const Room hub : {neoH, fireH, groundH, windH, waterH, globalH, originH, backerRoom}) {
        for (const bool allWon : {false, true}) {
            TestWorld world(
                hub, {.beforeRoom = [&] {
                    if (allWon) {
                        markCleared({dozoridoAct1, dozoridoBoss1, dozoridoAct2, dozoridoAct3, dozoridoBoss2});
                        for (const DistrictHub& district : districtHubs) {
                            for (const Room act : district.acts) markCleared({act});
                        }
                    }
                }});
            std::vector<std::pair<Ref<oDoor>, std::string>> doors;
            for (std::size_t i = 0; i < world.placed.size(); ++i) {
                const Ref<>& placed = world.placed[i];
                if (placed.alive() && is<oDoor>(*placed)) {
                    doors.emplace_back(as<oDoor>(*placed), world.layout.placements[i].name);
                }
            }
            for (const auto& [door, name] : doors) {
                SCOPED_TRACE(fmt::format("{}, the door at {}{}", roomName(hub), door->x.value(),
                                         allWon ? ", every act won" : ""));
                if (door->levelDoor) EXPECT_NE(door->lvlTitle, "-DUMMY-");
                player().x = door->x;
                player().y = door->box().bottom - 40;
                camGotoInstant(player().x, player().y);
                world.run(90);
                EXPECT_LE(panelsDrawn(), 1);
                EXPECT_FALSE(drewText("-DUMMY-"));
                if (!actTitles.contains(hub) || !name.starts_with("act") || door->locked) continue;
                const std::string_view title = actTitles.at(hub)[name.back() - '1'];
                if (allWon || !title.starts_with("-VS")) EXPECT_TRUE(drewText(title)) << title;
            }
        }
    }
}

// The signs of a hub that are in view, as boxes on the screen.
std::vector<std::pair<std::string, std::array<Real, 4>>> signsOnScreen() {
    std::vector<std::pair<std::string, std::array<Real, 4>>> signs;
    const Real zoom = 1280 / view().width;
    for (const Layer& layer : world().layout.layers) {
        for (const Scenery& prop : layer.scenery) {
            const SpriteInfo& picture = info(prop.sprite);
            if (!picture.name.starts_with("sSign") || picture.name == "sSignLegs" || picture.name == "sSignWires")
                continue;
            const Real left = prop.x - picture.originX * prop.scaleX, top = prop.y - picture.originY * prop.scaleY;
            signs.push_back({picture.name,
                             {(left - view().x) * zoom, (top - view().y) * zoom,
                              (left + picture.width * prop.scaleX - view().x) * zoom,
                              (top + picture.height * prop.scaleY - view().y) * zoom}});
        }
    }
    return signs;
}

// Wherever she stops in a hub, at either end or at a door, no sign stands under the bank and the shards in the corner.
TEST(Hubs, KeepTheirSignsClearOfTheCountsWhereverSheStops) {
    // The corner that the two rows fill, the widest bank included; the shard's icon reaches lowest.
    const Real countsRight = 144 + textWidth(fStandard, "99999999");
    const Real countsBottom = 160 + info(sA_Shard_all).height - info(sA_Shard_all).originY;
    for (const Room hub : {neoH, windH, waterH, fireH, groundH, globalH, originH}) {
        TestWorld world(hub, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
        const auto lookAround = [&](std::string_view where) {
            world.run(90);
            for (const auto& [name, box] : signsOnScreen()) {
                EXPECT_FALSE(box[0] < countsRight && box[2] > 0 && box[1] < countsBottom && box[3] > 0)
                    << name << " in " << roomName(hub) << " " << where << ": from " << box[0].value() << ", "
                    << box[1].value() << " to " << box[2].value() << ", " << box[3].value() << "; the counts reach "
                    << countsRight.value() << ", " << countsBottom.value();
            }
        };
        for (const Key way : {Key::Right, Key::Left}) {
            world.hold(way);
            Real x = -1;
            world.runUntil([&] { return std::exchange(x, player().x) == player().x; }, 3000);
            world.release(way);
            lookAround(way == Key::Right ? "at the right end" : "at the left end");
        }
        for (const oDoor& door : each<oDoor>()) {
            player().x = door.x;
            player().y = door.y - 40;
            lookAround(fmt::format("at the door at {}", door.x.value()));
        }
    }
}

// Walking the whole of every hub from its left end to the right, stopping every few steps, wherever she stops no sign
// stands under the bank and the shards in the corner, nor reaches into them. Where she can walk no further she jumps,
// which fires the Hexane yard's cannon into the plant, and the walk ends once a jump takes her nowhere or out of the
// hub.
TEST(Hubs, KeepTheirSignsClearOfTheCountsAllAlongTheirLength) {
    constexpr int walkFrames = 8, settleFrames = 60;
    const Real countsRight = 144 + textWidth(fStandard, "99999999");
    const Real countsBottom = 160 + info(sA_Shard_all).height - info(sA_Shard_all).originY;
    // Where the floor of each hub begins, right of a way out at the very end.
    const struct {
        Room hub;
        TestWorld::Spot leftEnd;
    } hubs[] = {{neoH, {380, 898}},   {windH, {44, 738}},     {waterH, {44, 738}}, {fireH, {44, 738}},
                {groundH, {44, 738}}, {globalH, {576, 1634}}, {originH, {44, 674}}};
    for (const auto& [hub, leftEnd] : hubs) {
        // With the Origin Seed won, no talk holds her at the Origin hub's portal.
        TestWorld world(hub, {.beforeRoom = [] { markCleared({dozoridoAct3, originSeed}); }});
        player().x = leftEnd.x;
        player().y = leftEnd.y;
        camGotoInstant(player().x, player().y);
        world.run(settleFrames);
        const double rightEdge = world.layout.width;
        for (bool stuck = false; room() == hub;) {
            const Real last = player().x;
            if (stuck) world.tap(Key::Space);
            world.hold(Key::Right);
            world.run(walkFrames);
            world.release(Key::Right);
            world.run(settleFrames);
            for (const auto& [name, box] : signsOnScreen()) {
                EXPECT_FALSE(box[0] < countsRight && box[2] > 0 && box[1] < countsBottom && box[3] > 0)
                    << name << " in " << roomName(hub) << " where she stops at " << player().x.value() << ", "
                    << player().y.value() << ": from " << box[0].value() << ", " << box[1].value() << " to "
                    << box[2].value() << ", " << box[3].value() << "; the counts reach " << countsRight.value() << ", "
                    << countsBottom.value();
            }
            if (player().x != last) {
                stuck = false;
            } else if (std::exchange(stuck, true)) {
                break;
            }
        }
        // The walk went the whole way.
        EXPECT_TRUE(room() != hub || player().x > rightEdge - 160) << roomName(hub) << " at " << player().x.value();
    }
}

// One who drops off the rails into the trench under them walks out of it on either side.
TEST(HexaneHub, TheTrenchUnderTheRailsIsWalkedOutOfEitherWay) {
    constexpr Real rim = 768, leftRim = 1152, rightRim = 2048;
    for (const Key way : {Key::Right, Key::Left}) {
        TestWorld world(fireH, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
        player().x = (leftRim + rightRim) / 2;
        player().y = rim + 200;
        world.run(30);
        world.hold(way);
        world.runUntil(
            [&] { return player().onGround && player().y < rim && (player().x < leftRim || player().x > rightRim); },
            240);
    }
}

// Into the plant the pipes replace the lava fields, and the way out turns them back.
TEST(HexaneHub, SwapsToThePlantsHallAndBack) {
    TestWorld world(fireH, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
    const auto indoors = [] { return findLayer("TubesM")->visible && !findLayer("Lava")->visible; };
    EXPECT_FALSE(indoors());
    for (const bool inside : {true, false}) {
        const Instance& trigger = *placed(inside ? "goInside" : "goOutside");
        player().x = trigger.x;
        player().y = trigger.box().bottom - 40;
        world.run(60);
        EXPECT_EQ(indoors(), inside);
    }
}

// Out in the woods the works are out of sight from the first frame; at the quarry's edge, along the ground or over the
// roof, they come into view, and go again back in the woods. She comes back from its third act among them.
TEST(PhosphaHub, ShowsTheWorksOnlyAtTheQuarrysEdge) {
    const auto works = [] { return findLayer("A3BG")->visible && findLayer("A3Builds")->visible; };
    for (const std::string_view way : {"toWorks", "toWorksAbove"}) {
        SCOPED_TRACE(way);
        TestWorld world(groundH, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
        world.run();
        EXPECT_FALSE(works());
        const Instance& edge = *placed(way);
        player().x = edge.x;
        player().y = edge.box().bottom - 40;
        world.run(60);
        EXPECT_TRUE(works());
        player().x = placed("act1")->x;
        player().y = placed("act1")->box().bottom - 40;
        world.run(60);
        EXPECT_FALSE(works());
    }
    TestWorld world(groundH, backFromTheThirdAct(groundAct1, groundAct2, groundAct3));
    world.run(60);
    EXPECT_TRUE(works());
}

// The fleet comes over the sky dock behind a white flash and is gone again by the landing deck; she comes back from
// its third act at the dock, where it is in view from the first frame.
TEST(NitraHub, ShowsTheFleetOnlyAtTheSkyDock) {
    const auto fleet = [] { return findLayer("Ships")->visible && findLayer("A3BG")->visible; };
    TestWorld world(windH, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
    world.run(60);
    EXPECT_FALSE(fleet());
    for (const auto& [place, shown] : {std::pair{"toFleet", true}, {"act1", false}}) {
        player().x = placed(place)->box().left + 64;
        player().y = 700;
        camGotoInstant(player().x, player().y);
        SCOPED_TRACE(place);
        world.run(10);
        EXPECT_TRUE(the<oBGController>().bgSwapping);
        EXPECT_FALSE(the<oBGController>().bgSwapIndoors);
        world.run(50);
        EXPECT_EQ(fleet(), shown);
    }
    TestWorld back(windH, backFromTheThirdAct(windAct1, windAct2, windAct3));
    back.run(60);
    EXPECT_TRUE(fleet());
}

// Out on the quay the haven's sky, arches and falls are out of sight from the first frame; at the haven's edge they
// come into view, and go again back on the quay. She comes back from its third act among them.
TEST(TritiumHub, ShowsTheHavenOnlyPastItsEdge) {
    const auto haven = [] {
        return findLayer("A3Sky")->visible && findLayer("A3BG")->visible && findLayer("A3Falls")->visible;
    };
    {
        TestWorld world(waterH, {.beforeRoom = [] { markCleared({dozoridoAct3}); }});
        world.run();
        EXPECT_FALSE(haven());
        for (const auto& [place, shown] : {std::pair{"toHaven", true}, {"act1", false}}) {
            player().x = placed(place)->x;
            player().y = placed(place)->box().bottom - 40;
            world.run(60);
            EXPECT_EQ(haven(), shown) << place;
        }
    }
    TestWorld world(waterH, backFromTheThirdAct(waterAct1, waterAct2, waterAct3));
    world.run(60);
    EXPECT_TRUE(haven());
}

// Back from DEDEZUZAR's lanes the camera stays with her: the act after it is not shown, and she may walk on at once.
TEST(TritiumHub, ComingBackFromItsSecondActShowsNoDoor) {
    TestWorld world(waterH, {.beforeRoom = [] {
                        markCleared({dozoridoAct3, waterAct1, waterAct2});
                        game().lastRoom = waterAct2;
                        game().levelCleared = true;
                    }});
    world.run(20);
    EXPECT_LT(abs(camera().x - placed("act2")->x), 320);
    const Real from = player().x;
    world.hold(Key::Right);
    world.run(30);
    EXPECT_GT(player().x, from + 64);
}

// Zen Reminder's goal leads back to the hub, or on to DEDEZUZAR's lanes with the option. The basin behind the sea wall
// is out of sight until she goes through the wall, and then the sea and its towers are.
TEST(TritiumActs, TheFirstActLeadsBackOrOnAndShowsTheBasinOnlyPastTheWall) {
    for (const bool nextActOption : {false, true}) {
        TestWorld world(waterAct1, {.beforeRoom = [=] { globals().autoNextLevel = nextActOption; }, .settled = false});
        EXPECT_EQ(first<oGoal>()->target, nextActOption ? waterAct2 : waterH);
    }
    TestWorld world(waterAct1);
    const auto basin = [] { return findLayer("A2WallB")->visible && !findLayer("Sky")->visible; };
    EXPECT_FALSE(basin());
    EXPECT_TRUE(findLayer("Sky")->visible);
    const Instance& wall = *placed("intoTheWall");
    player().x = wall.x;
    player().y = wall.box().bottom - 40;
    world.run(60);
    EXPECT_TRUE(basin());
}

// The shaft's goal leads back to the hub, or on to the quarry with the option.
TEST(PhosphaActs, TheShaftLeadsBackToTheHubOrOnWithTheOption) {
    for (const bool nextActOption : {false, true}) {
        TestWorld world(groundAct2, {.beforeRoom = [=] { globals().autoNextLevel = nextActOption; }, .settled = false});
        EXPECT_EQ(first<oGoal>()->target, nextActOption ? groundAct3 : groundH);
    }
}

TEST(Tunnels, RudezChallengesOnceTwoDivasAreBeaten) {
    const struct {
        bool twoDivas;
        Room from;
        bool wayOpen, challenged;
    } cases[] = {{false, neoH, false, false}, {true, neoH, true, true}, {true, shop, true, false}};
    for (const auto& test : cases) {
        TestWorld world(globalH, {.beforeRoom = [&] {
                            markCleared({dozoridoAct3, fireAct4});
                            if (test.twoDivas) markCleared({windAct4});
                            game().lastRoom = test.from;
                        }});
        EXPECT_EQ(findPlaced("toRudez") != nullptr, test.wayOpen);
        EXPECT_EQ(first<oDoor>()->destination, test.wayOpen ? dozoridoBoss2 : shop);
        EXPECT_EQ(textboxIsOpen(), test.challenged);
    }
}

// A row of talk can send her to Rudez's bridge, but only while the fight is open and not yet won.
TEST(Tunnels, ARowSendsHerToRudezOnlyWhileHerFightWaits) {
    const struct {
        std::initializer_list<Room> cleared;
        bool sent;
    } cases[] = {{{dozoridoAct3, fireAct4}, false},
                 {{dozoridoAct3, fireAct4, windAct4}, true},
                 {{fireAct4, windAct4, groundAct4, waterAct4}, false},
                 {{dozoridoAct3, fireAct4, windAct4, dozoridoBoss2}, false}};
    for (const auto& test : cases) {
        TestWorld world(training_room, {.beforeRoom = [&] { markCleared(test.cleared); }});
        const Command* command = findCommand("RudezBattleCheck");
        ASSERT_NE(command, nullptr);
        command->plain(cutscene());
        world.run(120);
        EXPECT_EQ(room() == dozoridoBoss2, test.sent);
    }
}

// Turned away at the portal, she is shown the way to Rudez's tunnel, however far off it is.
TEST(Tunnels, RudezShowsTheWayToHerTunnel) {
    TestWorld world(globalH, {.beforeRoom = [] {
                        markCleared({dozoridoAct3, fireAct4, groundAct4});
                        game().lastRoom = shop;
                    }});
    const Real door = findPlaced("rudez")->x;
    start_dialogue(cutscene(), "DIA_HUB-NYA");
    world.runUntil([&] {
        if (textboxIsOpen() && box().done_typing) world.tap(confirmKey);
        return abs(camera().x - door) < 32;
    });
}

// Each act's goal leads back to the hub, or on to the next act with the option; the spire's first clear, to the
// tunnels.
TEST(CentralActs, LeadBackToTheHubOrOnToTheNext) {
    const struct {
        Room act;
        bool nextActOption, spireCleared;
        Room then;
    } cases[] = {
        {dozoridoAct1, false, false, neoH},          {dozoridoAct1, true, false, dozoridoBoss1},
        {dozoridoBoss1, false, false, neoH},         {dozoridoBoss1, true, false, dozoridoAct2},
        {dozoridoAct2, false, false, neoH},          {dozoridoAct2, true, false, dozoridoAct3},
        {dozoridoAct3, true, false, globalHubScene}, {dozoridoAct3, true, true, neoH},
    };
    for (const auto& test : cases) {
        TestWorld world(test.act, {.beforeRoom =
                                       [&] {
                                           globals().autoNextLevel = test.nextActOption;
                                           if (test.spireCleared) markCleared({dozoridoAct3});
                                       },
                                   .settled = false});
        SCOPED_TRACE(fmt::format("{}, option {}", roomName(test.act), test.nextActOption));
        EXPECT_EQ(first<oGoal>()->target, test.then);
    }
}

// A retry that has already shown Vavezirov's title card gets no second warning on the way to him.
TEST(CentralActs, TheSpireWarnsOnceAnAttempt) {
    for (const bool shown : {false, true}) {
        TestWorld world(dozoridoAct3, {.beforeRoom = [=] { game().cutsceneSkip = shown; }, .settled = false});
        EXPECT_EQ(findPlaced("warning") != nullptr, !shown);
    }
}

// A fresh attempt grinds in at full speed; a restart stands at its checkpoint. Either way the goal leads back to the
// hub, or on to the core with the option.
TEST(GeothermalPlant, GrindsInOnlyOnAFreshAttemptAndLeadsOnWithTheOption) {
    for (const bool restart : {false, true}) {
        TestWorld world(fireAct3, {.beforeRoom =
                                       [=] {
                                           globals().autoNextLevel = restart;
                                           if (restart) setCheckpoint(10304, 2380);
                                       },
                                   .settled = false});
        SCOPED_TRACE(restart);
        EXPECT_EQ(PlayerIsGrinding(), !restart);
        if (!restart) EXPECT_EQ(player().grindSpeed, player().grindMaxSpeed);
        EXPECT_EQ(first<oGoal>()->target, restart ? fireAct4 : fireH);
    }
}

// The tube hall's pipes replace the sky once, and stay when she turns back past its door.
TEST(GeothermalPlant, TheTubeHallSwapsItsBackdropOnce) {
    TestWorld world(fireAct3, {.beforeRoom = [] { setCheckpoint(24576, 940); }});
    const Instance& door = *placed("intoTubes");
    const auto indoors = [] { return findLayer("TubesF")->visible && !findLayer("Sky")->visible; };
    EXPECT_FALSE(indoors());
    for (const Real x : {door.x, door.x - 96}) {
        player().x = x;
        player().y = door.box().bottom - 40;
        world.run(20);
        EXPECT_TRUE(indoors());
    }
    EXPECT_EQ(findPlaced("intoTubes"), nullptr);
}

TEST(TutorialRoom, HasAWayBackOnlyAfterTheFirstAct) {
    for (const int acts : {0, 1}) {
        TestWorld world(training_sim, afterActs(acts));
        EXPECT_EQ(findPlaced("returnDoor") != nullptr, acts == 1);
    }
}

}  // namespace
}  // namespace qp
