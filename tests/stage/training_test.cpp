/*
 * Covers the training room's enemy spawner and reset, and the tutorial tasks that open a door. The
 * room is driven through its free functions, with frames run in between so that the controller can
 * act on requests. The tutorial tests share Lesson, which sets up the door and the objective; a
 * test adds its task, performs it wrongly or partly where that matters, and then expects the door
 * to go.
 */
#include "gimmicks/pickups/node.h"
#include "music/tunes.h"
#include "stage/fall_checkpoint.h"
#include "stage/training/sandbag.h"
#include "stage/training/training_room.h"
#include "stage/training/tutorial.h"
#include "stage/yard.h"
#include "stage/zones/zones.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(TrainingRoom, SpawnsUpToFiveEnemiesAndResets) {
    Yard yard({.room = Room::training_room});
    spawn<controller_training>(660, 208);
    EXPECT_EQ(yard.runUntil(any<oSandbag>), 31);

    // The spots in the order they are filled. The start position is compared because an enemy may
    // have moved by the time it is looked up.
    for (const int x : {660, 460, 560, 752, 852}) {
        trainingSpawnEnemy(1, kind<PlainEnemy>);
        yard.run();
        EXPECT_EQ(nearest<class_enemy>(x, 208)->xStart, x);
    }
    // With five alive, a sixth request is kept rather than dropped, and is served once a place is
    // free.
    trainingSpawnEnemy(1, kind<PlainEnemy>);
    yard.run();
    EXPECT_EQ(countOf<class_enemy>(), 5);
    destroy(first<class_enemy>());
    yard.run();
    EXPECT_EQ(countOf<class_enemy>(), 5) << "the request had waited";

    trainingSetInfEnemyHP(true);
    yard.walkTo(200);
    trainingSetInfEnemyHP(false);
    EXPECT_EQ(the<class_enemy>().HP, the<class_enemy>().maxHP);

    player().HP = player().nodes = 1;
    // The checks right after this run no frame, so the reset must clear enemies and restore her at
    // once. The enemy and the music may take up to 60 frames to return.
    resetTrainingRoom();
    EXPECT_FALSE(any<class_enemy>());
    EXPECT_TRUE(player().x == player().xStart && player().HP == player().maxHP && player().nodes == 0);
    yard.runUntil([] { return any<PlainEnemy>() && soundIsPlaying(mTraining); }, 60);
}

TEST(Sandbag, OutlastsJabsButNotTheBurst) {
    Yard yard({.room = Room::training_room});
    const Ref<oSandbag> bag = yard.stand<oSandbag>(150);
    const Ref<zoneObjective> objective = yard.span<zoneObjective>(32, 990);
    bag->HP = 10;
    // Without weight and knockback the bag stays within reach of the jabs.
    bag->weight = bag->baseKnockback = 0;
    yard.punchUntil([] { return player().comboCount >= 12; });
    ASSERT_TRUE(bag);

    // No key is pressed from here on, so a full rez has to set off the burst by itself.
    player().rezPercent = 100;
    yard.runUntil([&] { return !bag && !objective; });
}

// A task in an objective that holds a door shut.
struct Lesson : Yard {
    // A Ref, because the door is removed when it opens, and the wait below ends when this turns
    // empty.
    Ref<> door = stand("oTutDoor", 700);

    Lesson() { span<zoneObjective>(64, 700); }
    void expectDoorOpens() {
        runUntil([&] { return !door; }, 90);
    }
};

TEST(Tutorial, ACrateWantsAHitInItsOwnDirection) {
    Lesson lesson;
    oTutCrate& crate = lesson.stand<oTutCrate>(155);
    crate.attackDirX = 0;
    // y grows downward, so this crate wants an upward hit. The plain jabs go sideways: they make
    // it react but must leave the door solid.
    crate.attackDirY = -1;
    lesson.punchUntil([&] { return crate.animFrame == 1; });
    lesson.run(60);
    EXPECT_TRUE(lesson.door->solid);

    lesson.hold(Key::Up);
    lesson.punchUntil([&] { return crate.active; });
    lesson.expectDoorOpens();
}

// Also from right beside it, where the first stride of the dash is longer than the gate is thick.
TEST(Tutorial, AGateWantsADashAlongItsArrow) {
    for (const int gap : {44, 56, 68}) {
        for (const int rotation : {0, 180}) {
            SCOPED_TRACE(fmt::format("{} px away, turned {}", gap, rotation));
            Lesson lesson;
            lesson.stand<oFallCheckpoint>(player().x);
            oTutBoost& gate = lesson.stand<oTutBoost>(player().x + gap);
            gate.rotation = rotation;
            lesson.hold(Key::Right);
            lesson.tap(Key::C);
            lesson.run(30);
            // She gets past the gate whichever way it is turned; the arrow decides only whether it
            // lights.
            EXPECT_GT(player().x, gate.x + 20);
            EXPECT_EQ(gate.lit, rotation == 0);
            if (gate.lit) lesson.expectDoorOpens();
        }
    }
}

TEST(Tutorial, TheDummyWantsAParry) {
    Lesson lesson;
    lesson.stand("oParryTut", 170);
    lesson.run(5);
    lesson.tap(Key::V);
    lesson.expectDoorOpens();
}

TEST(Tutorial, NodesMustAllBeCollected) {
    Lesson lesson;
    lesson.stand<oNode>(200);
    lesson.stand<oNode>(500);
    lesson.walkTo(250);
    EXPECT_TRUE(lesson.door->solid);
    lesson.walkTo(520);
    lesson.expectDoorOpens();
}

}  // namespace
}  // namespace qp
