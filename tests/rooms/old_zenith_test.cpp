// Old Zenith's own story: the dash along the aqueduct, the sluice chain's early gates, the jellyfish's hall and the
// Leviathan off the causeway.
#include "core/audio/music.h"
#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/globals.h"
#include "drive/autopilot/autopilot.h"
#include "drive/autopilot/protection.h"
#include "enemies/attackable.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "player/player.h"
#include "progress/modes.h"
#include "roster/tritium/jellyfish.h"
#include "roster/tritium/leviathan.h"
#include "stage/arena/arena.h"
#include "stage/arena/delayer.h"
#include "stage/arena/walls.h"
#include "stage/checkpoint_record.h"
#include "stage/goal.h"
#include "stage/hazards/spikes.h"
#include "support/fixture.h"

namespace qp {
namespace {

using enum Room;

// The checkpoints before the jellyfish's hall and inside the Leviathan's waters.
constexpr Real hallPostX = 50560, hallPostY = 5612, causewayPostX = 55808, causewayPostY = 7180;

std::vector<class_enemy*> enemiesIn(const oArena& arena) {
    std::vector<class_enemy*> found;
    for (class_enemy& enemy : each<class_enemy>()) {
        if (touching<oArena>(enemy) == &arena && !as<oEnemyArenaDelayer>(enemy)) found.push_back(&enemy);
    }
    return found;
}

// A fresh attempt dashes in along the aqueduct, a restart stands at its checkpoint; either way to the stage's tune,
// and the goal leads back to the hub, or on to Everfrozen with the option.
TEST(OldZenith, DashesInOnlyOnAFreshAttemptAndLeadsHomeOrOn) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        TestWorld world(waterAct3, {.beforeRoom =
                                        [=] {
                                            globals().autoNextLevel = restart;
                                            if (restart) setCheckpoint(hallPostX, hallPostY);
                                        },
                                    .settled = false});
        EXPECT_EQ(player().state == PLAYER_STATE_DASH, !restart);
        world.runUntil([] { return the<game_sound>().roomMusicInitialized; });
        world.run(2);
        EXPECT_TRUE(soundIsPlaying(mOldZenith));
        EXPECT_EQ(first<oGoal>()->target, restart ? waterAct4 : waterH);
    }
}

// Each chamber's gate opens as soon as no more than its share of foes is left, and its spikes stay when it is over.
TEST(OldZenith, EachChamberOfTheSluiceChainLetsHerOnEarlyAndKeepsItsSpikes) {
    struct Chamber {
        int x;
        int lettingBy;
    };
    for (const Chamber& chamber : {Chamber{28736, 3}, Chamber{29760, 3}, Chamber{30784, 1}, Chamber{31808, 1}}) {
        SCOPED_TRACE(chamber.x);
        TestWorld world(waterAct3);
        player().x = chamber.x;
        player().y = 3362;
        const Ref<oArena> arena = touching<oArena>(Probe::point(chamber.x, 3300));
        world.runUntil([&] { return arena->active; });
        const oArenaGate& gate = *touching<oArenaGate>(Probe::point(arena->box().right - 8, 3300));
        const int spikes = countOf<oSpikeStrip>();

        std::vector<class_enemy*> foes = enemiesIn(*arena);
        world.run(90);
        bool opened = false;
        while (!opened && !foes.empty()) {
            destroy(*foes.back());
            foes.pop_back();
            world.run(10);
            opened = gate.deactive;
            EXPECT_EQ(opened, arena->numberEnemiesLeft <= chamber.lettingBy) << arena->numberEnemiesLeft << " left";
        }
        EXPECT_FALSE(foes.empty()) << "it opened only once the chamber was empty";
        for (class_enemy* foe : foes) destroy(*foe);
        world.runUntil([&] { return !arena; }, 300);
        EXPECT_EQ(countOf<oSpikeStrip>(), spikes);
    }
}

// Four waves of the haven's old guard come one foe at a time, and the jellyfish comes alone after them, with a marker
// to dash to in each quarter of its box.
TEST(OldZenith, TheJellyfishComesAloneAfterFourWavesAndHasAMarkerInEachQuarter) {
    TestWorld world(waterAct3, {.beforeRoom = [] { setCheckpoint(hallPostX, hallPostY); }});
    const oArena& hall = *touching<oArena>(Probe::point(51840, 5408));
    drive::Pilot pilot = drive::autopilot({});
    std::vector<std::string> order;
    bool empty = true;
    int frame = 0;
    world.runUntil(
        [&] {
            drive::protect(player());
            pilot(++frame, global<Input>().keyboard);
            const std::vector<class_enemy*> inside = enemiesIn(hall);
            EXPECT_LE(inside.size(), 1) << "a wave at a time";
            if (!inside.empty() && std::exchange(empty, false)) order.emplace_back(Kind::of(*inside.front()).name());
            empty = inside.empty();
            return any<oEnemyJelly>();
        },
        6000);
    global<Input>().keyboard = {};
    EXPECT_EQ(order, (std::vector<std::string>{"oEnemy", "oEnemy", "oEnemy", "oEnemyGun", "oEnemyJelly"}));

    const oEnemyJelly& jelly = the<oEnemyJelly>();
    std::set<std::pair<bool, bool>> quarters;
    for (const auto& marker : jelly.targetList) {
        EXPECT_GE(marker->x.value(), jelly.arenaLeft.value());
        EXPECT_LE(marker->x.value(), jelly.arenaRight.value());
        quarters.emplace(marker->x < jelly.arenaMidX, marker->y < jelly.arenaMidY);
    }
    EXPECT_EQ(jelly.targetList.size(), 4);
    EXPECT_EQ(quarters.size(), 4);
}

// It rises only once she is in its waters. When it falls, the camera lets her go, the undertow that brought her in is
// gone, and the way along the causeway to the goal is open.
TEST(OldZenith, TheLeviathansFallLetsHerOnAlongTheCauseway) {
    TestWorld world(waterAct3, {.beforeRoom = [] { setCheckpoint(causewayPostX, causewayPostY); }});
    oEnemyLevi& serpent = the<oEnemyLevi>();
    EXPECT_EQ(serpent.arenaLeft.value(), 55728);
    EXPECT_EQ(serpent.arenaGroundY.value(), 7200);
    EXPECT_EQ(serpent.xTarg.value(), serpent.x.value());
    world.runUntil([&] { return serpent.bossArenaActive; }, 120);
    const Ref<oForceRun> undertow = nearest<oForceRun>(serpent.x, serpent.y);
    const Ref<trigCameraFocus> frame = nearest<trigCameraFocus>(serpent.x, serpent.y);
    ASSERT_TRUE(undertow && frame);
    const Probe framed = Probe::point(frame->x + 8, frame->y + 8);
    ASSERT_EQ(touching<trigCameraFocus>(framed), &*frame);

    serpent.HP = 0;
    world.runUntil([] { return !any<oEnemyLevi>(); }, 600);
    EXPECT_FALSE(undertow);
    EXPECT_FALSE(frame);
    EXPECT_TRUE(touching<trigCameraUnfocus>(framed));

    world.hold(Key::Right);
    world.runUntil([] { return player().atGoal; }, 900);
    EXPECT_TRUE(player().atGoal);
}

// Fought in their own places, both the jellyfish and the Leviathan show her each of their attacks before they fall.
TEST(OldZenith, ItsTwoGreatFoesShowEachOfTheirAttacksInTheirOwnPlaces) {
    struct Foe {
        const char* name;
        Real postX, postY;
        std::function<class_enemy*()> find;
    };
    for (const Foe& foe : {Foe{"jellyfish", hallPostX, hallPostY, [] { return first<oEnemyJelly>(); }},
                           Foe{"Leviathan", causewayPostX, causewayPostY, [] { return first<oEnemyLevi>(); }}}) {
        SCOPED_TRACE(foe.name);
        TestWorld world(waterAct3, {.beforeRoom = [&] { setCheckpoint(foe.postX, foe.postY); }});
        drive::Pilot pilot = drive::autopilot({});
        std::vector<EnemyScript> seen;
        bool appeared = false;
        int frame = 0;
        world.runUntil(
            [&] {
                drive::protect(player());
                pilot(++frame, global<Input>().keyboard);
                class_enemy* enemy = foe.find();
                appeared |= enemy != nullptr;
                if (enemy && enemy->state == ENEMY_STATE_ATTACK && objectOnscreen(*enemy) &&
                    std::ranges::find(seen, enemy->attackScript) == seen.end()) {
                    seen.push_back(enemy->attackScript);
                }
                return appeared && !enemy;
            },
            60 * 60 * 3);
        global<Input>().keyboard = {};
        EXPECT_TRUE(appeared && !foe.find()) << "it fell";
        EXPECT_EQ(seen.size(), 2);
    }
}

// In a stage rush its fights clear themselves, the Leviathan's too, and she runs straight on to the goal.
TEST(OldZenith, AStageRushRunsStraightThroughItsFights) {
    TestWorld world(waterAct3, {.beforeRoom = [] { setGameMode(GAME_MODE_STAGE_RUSH); }});
    drive::Pilot pilot = drive::autopilot({});
    int frame = 0;
    world.runUntil(
        [&] {
            drive::protect(player());
            pilot(++frame, global<Input>().keyboard);
            return player().atGoal;
        },
        60 * 60 * 3);
    global<Input>().keyboard = {};
    EXPECT_TRUE(player().atGoal);
    EXPECT_LT(frame, 60 * 150) << "no fight held her";
    EXPECT_FALSE(any<oEnemyLevi>());
}

}  // namespace
}  // namespace qp
