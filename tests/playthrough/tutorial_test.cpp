// The tutorial, as someone who has never played before goes at it: she does what the signs say, in her own rhythm,
// and nothing cleverer, and knows only what she has read and seen on the screen. Any fall back to its start would
// cost her the whole of it.
#include "stage/training/tutorial.h"
#include "core/core.h"
#include "dialogue/textbox.h"
#include "drive/autopilot/hands.h"
#include "enemies/attackable.h"
#include "player/player.h"
#include "roster/street/pawn.h"
#include "runtime/random.h"
#include "stage/arena/arena.h"
#include "stage/training/lesson_sign.h"
#include "stage/training/sandbag.h"
#include "stage/zones/zones.h"
#include "support/fixture.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

struct Habits {
    int jumpEvery;  // frames from one jump to the next, wherever a sign shows the jump key
    int mashEvery;  // frames from one attack to the next, give or take a third: nobody mashes like a clock
};

// Within this much of a ring, along the way it points, a dash reaches it.
constexpr Real dashReach = 150;
constexpr Real fightReach = 320;
// A second to read a sign, and a fifth of one to take in a thing on the screen.
constexpr int readFrames = 60, noticeFrames = 12;

// Whether she can see it: its middle is on the screen.
bool inSight(const Instance& thing) {
    const View& eye = view();
    return thing.x >= eye.x && thing.x <= eye.x + eye.width && thing.y >= eye.y && thing.y <= eye.y + eye.height;
}

// Whether the sign shows the key.
bool shows(const oLessonSign* sign, Key key) {
    if (!sign) return false;
    return std::ranges::any_of(sign->writing, [&](const Ref<>& line) {
        const oButtonPrompt* prompt = line.alive() ? as<oButtonPrompt>(*line) : nullptr;
        return prompt && prompt->buttonK == key;
    });
}

class Newcomer {
public:
    Newcomer(Habits habits, std::uint64_t seed) : habits_(habits), random_(seed) {}

    void play(int frame, Input::Keys& keyboard) {
        frame_ = frame;
        decide();
        hands_.apply(keyboard);
    }

private:
    void decide() {
        const oPlayer* pyxa = first<oPlayer>();
        const obj_textbox* box = first<obj_textbox>();
        if (!pyxa || (box && box->stop_player_control)) {
            if (frame_ % 20 == 0) hands_.confirm();  // she reads every line
            return;
        }
        watch();
        const oLessonSign* lesson = lessonOf(*pyxa);
        if (lesson != lesson_) {
            lesson_ = lesson;
            if (shows(lesson, bindings().k_dash) && !shows(lesson, bindings().k_punch)) hands_.dash();
        }
        if (const oTutBoost* ring = nextRing(*pyxa)) return takeRing(*pyxa, *ring);
        if (const class_attackable* foe = foeNear(*pyxa)) return fight(*pyxa, *foe);
        hands_.steer(1);
        if (shows(lesson, bindings().k_jump)) keepJumping();
    }

    // Where it hangs: the one that is up slides along with the screen.
    static Real hangsAt(const oLessonSign& sign) { return sign.x - sign.slid; }

    // The last sign that she has come up to.
    static const oLessonSign* lessonOf(const oPlayer& pyxa) {
        const oLessonSign* last = nullptr;
        for (const Ref<>& placed : world().placed) {  // the far ones are asleep, and found by no query
            const oLessonSign* sign = placed.alive() ? as<oLessonSign>(*placed) : nullptr;
            if (sign && hangsAt(*sign) <= pyxa.x && (!last || hangsAt(*sign) > hangsAt(*last))) last = sign;
        }
        return last;
    }

    void keepJumping() {
        if (frame_ % habits_.jumpEvery == 0) hands_.jump(min(habits_.jumpEvery / 2, drive::Hands::fullJump));
    }

    static const oTutBoost* nextRing(const oPlayer& pyxa) {
        const oTutBoost* next = nullptr;
        for (const oTutBoost& ring : each<oTutBoost>()) {
            const bool ahead = ring.x > pyxa.x - 64 && ring.x < pyxa.x + 320 && abs(ring.y - pyxa.y) < 200;
            if (!ring.lit && ahead && (!next || ring.x < next->x)) next = &ring;
        }
        return next;
    }

    // She holds the way it points, walks up to it, and dashes once it is within reach.
    void takeRing(const oPlayer& pyxa, const oTutBoost& ring) {
        const int wayX = toInt(sign(alongX(1, ring.rotation))), wayY = toInt(sign(alongY(1, ring.rotation)));
        const Real along = wayX != 0 ? (ring.x - pyxa.x) * wayX : (ring.y - pyxa.y) * wayY;
        const bool inLine = wayX != 0 ? abs(ring.y - pyxa.y) < 64 : abs(ring.x - pyxa.x) < 48;
        if (inLine && along > 0 && along <= dashReach) {
            hands_.steer(wayX, wayY);
            if (pyxa.state != PLAYER_STATE_DASH) hands_.dash();
        } else {
            hands_.steer(ring.x > pyxa.x ? 1 : -1);
        }
    }

    // She knows what the crates are for once a sign that shows the attack key has been up for long enough to be
    // read, and of a crate only while it is on the screen, once it has been there long enough to be taken in.
    void watch() {
        for (const oLessonSign& sign : each<oLessonSign>()) {
            int& frames = readFor_[&sign];
            frames = sign.opacity == 1 ? frames + 1 : 0;
            if (frames >= readFrames && shows(&sign, bindings().k_punch)) knowsTheAttack_ = true;
        }
        for (const oTutCrate& crate : each<oTutCrate>()) {
            int& frames = seenFor_[&crate];
            frames = inSight(crate) ? frames + 1 : 0;
        }
        const oPlayer& pyxa = player();
        stillFor_ = abs(pyxa.x - lastX_) < 1 ? stillFor_ + 1 : 0;
        lastX_ = pyxa.x;
    }

    const class_attackable* foeNear(const oPlayer& pyxa) {
        const auto near = [&](const Instance& foe, Real behind) {
            const Real ahead = foe.x - pyxa.x;
            return ahead < fightReach && ahead > -behind && abs(foe.y - pyxa.y) < 240;
        };
        // A crate's door stays shut until every crate is done, so she goes back for one that she has passed, while
        // she sees it.
        for (const oTutCrate& crate : each<oTutCrate>()) {
            if (!crate.active && knowsTheAttack_ && seenFor_[&crate] >= noticeFrames) return &crate;
        }
        // The same for an enemy that a lesson or an arena still waits for; one that is done with, she leaves alone.
        for (const class_enemy& foe : each<class_enemy>()) {
            const bool task = touching<zoneObjective>(foe) || touching<oArena>(foe);
            if (task && foe.HP > 0 && near(foe, 3 * fightReach)) return &foe;
        }
        return nullptr;
    }

    // Toward it, mashing the attack that the sign shows, aimed the way a crate's arrow says, and jumping to a crate up
    // in the air.
    void fight(const oPlayer& pyxa, const class_attackable& foe) {
        const oTutCrate* crate = as<oTutCrate>(foe);
        const int aimY = crate ? crate->attackDirY : 0;
        const int side = crate ? crate->attackDirX : foe.x > pyxa.x ? 1 : -1;
        const Real standX = foe.x - 40 * side;
        const int toward = foe.x > pyxa.x ? 1 : -1;
        if (abs(standX - pyxa.x) > 16) {
            hands_.steer(standX > pyxa.x ? 1 : -1, aimY);
            if (stillFor_ >= 20) keepJumping();  // over what is in her way
        } else {
            hands_.steer(crate ? crate->attackDirX : pyxa.facingDir != toward ? toward : 0, aimY);
        }
        // A crate up in the air: she jumps, and hits it on the way up or down.
        const bool high = crate && (aimY > 0 || crate->y < pyxa.y - 48);
        if (high) keepJumping();
        if (frame_ < nextMash_ || (high && pyxa.onGround)) return;
        const int slack = habits_.mashEvery / 3;
        nextMash_ = frame_ + habits_.mashEvery - slack + static_cast<int>(random_.fraction() * (2 * slack + 1));
        ++mashes_;
        const bool dodging = shows(lesson_, bindings().k_dash), breaking = shows(lesson_, bindings().k_heavy);
        if (dodging && mashes_ % 2 == 0) {
            hands_.dash();
        } else if (breaking && mashes_ % 3 == 0) {
            hands_.breakAttack();
        } else {
            hands_.attack();
        }
    }

    Habits habits_;
    Random random_;
    int nextMash_ = 0, mashes_ = 0;
    drive::Hands hands_;
    int frame_ = 0;
    const oLessonSign* lesson_ = nullptr;
    std::map<const oLessonSign*, int> readFor_;
    std::map<const oTutCrate*, int> seenFor_;
    bool knowsTheAttack_ = false;
    Real lastX_ = 0;
    int stillFor_ = 0;  // frames
};

TEST(Newcomer, GetsThroughTheTutorialWithoutBeingSentBack) {
    constexpr int patience = 8 * 60 * 60;
    const Habits habits[] = {{10, 4}, {22, 6}, {35, 9}, {47, 5}, {60, 12}};
    for (std::uint64_t seed = 1; seed <= std::size(habits); ++seed) {
        const Habits& habit = habits[seed - 1];
        SCOPED_TRACE(fmt::format("seed {}, a jump every {} frames", seed, habit.jumpEvery));
        TestWorld world(Room::training_sim, {.settled = false, .seed = seed});
        Newcomer newcomer(habit, seed);
        const int entered = world.roomsEntered;
        Real lastX = 0, lastY = 0;
        for (int frame = 1; frame <= patience && !(any<oPlayer>() && player().atGoal); ++frame) {
            newcomer.play(frame, global<Input>().keyboard);
            world.run();
            if (world.roomsEntered != entered) break;
            if (const oPlayer* pyxa = first<oPlayer>()) lastX = pyxa->x, lastY = pyxa->y;
        }
        if (world.roomsEntered != entered) {
            ADD_FAILURE() << fmt::format("sent back to the start from {:.0f}, {:.0f}", lastX, lastY);
        } else {
            EXPECT_TRUE(player().atGoal) << fmt::format("still at {:.0f}, {:.0f}", player().x, player().y);
        }
    }
}

void skipTheOpening(TestWorld& world) {
    world.runUntil([&] {
        world.tap(Key::Enter);
        return !any<obj_textbox>();
    });
    world.run(30);
}

// Dropped where the sign hangs, she lands under it, and the camera comes to rest on her.
void standUnder(TestWorld& world, const oLessonSign& sign) {
    player().x = sign.x;
    player().y = sign.y;
    world.runUntil([] { return player().onGround; });
    world.run(300);
}

std::vector<Ref<oLessonSign>> allSigns() {
    std::vector<Ref<oLessonSign>> signs;
    for (const Ref<>& placed : world().placed) {
        if (placed.alive() && is<oLessonSign>(*placed)) signs.emplace_back(as<oLessonSign>(*placed));
    }
    return signs;
}

TEST(Tutorial, EverySignShowsWholeAndAloneToHerStandingUnderIt) {
    TestWorld world(Room::training_sim);
    skipTheOpening(world);
    const std::vector<Ref<oLessonSign>> signs = allSigns();
    ASSERT_GE(signs.size(), 10U);
    for (const Ref<oLessonSign>& sign : signs) {
        SCOPED_TRACE(fmt::format("the sign at {:.0f}, {:.0f}", sign->x, sign->y));
        standUnder(world, *sign);
        EXPECT_TRUE(sign->inPlainView());
        EXPECT_EQ(sign->opacity, 1);
        for (const Ref<>& line : sign->writing) EXPECT_EQ(line->opacity, 1);
        for (const Ref<oLessonSign>& other : signs) {
            if (other != sign) EXPECT_EQ(other->opacity, 0) << "and the one at " << other->x.value();
        }
    }
}

// Once the first sign is up, a run to the first step shows her a sign whole in every frame, but for those in which
// the next one fades in.
TEST(Tutorial, ASignThatSheRunsPastStaysUpUntilTheNextComes) {
    constexpr int fadeFrames = 10;
    TestWorld world(Room::training_sim);
    skipTheOpening(world);
    const std::vector<Ref<oLessonSign>> signs = allSigns();
    world.runUntil([&] { return signs.front()->opacity == 1; });
    world.hold(Key::Right);
    int bare = 0;
    world.runUntil([&] {
        const bool shown = std::ranges::any_of(signs, [](const Ref<oLessonSign>& sign) { return sign->opacity == 1; });
        bare += !shown;
        return player().x > 1040;
    });
    EXPECT_LE(bare, fadeFrames);
}

TEST(Tutorial, ASignHidesUnderTheMenuAndUnderATextBox) {
    TestWorld world(Room::training_sim);
    skipTheOpening(world);
    const Ref<oLessonSign> sign = allSigns().front();
    standUnder(world, *sign);
    ASSERT_EQ(sign->opacity, 1);

    world.tap(Key::Escape);
    world.runUntil(gameIsPaused, 10);
    EXPECT_EQ(sign->opacity, 0) << "before the menu stills the picture";
    EXPECT_EQ(sign->writing.front()->opacity, 0);
    world.run(30);
    EXPECT_EQ(sign->opacity, 0) << "under the menu";
    world.tap(Key::Escape);
    world.runUntil([&] { return !gameIsPaused() && sign->opacity == 1; });

    start_dialogue(player(), "Tutorial_Rez");
    world.run(10);
    EXPECT_EQ(sign->opacity, 0);
}

// The arrows, rings and crates of the lessons stand behind every sign and what is written on it, so that a sign that
// slides along the screen over one of them is still read whole.
TEST(Tutorial, EverySignIsDrawnOverTheArrowsRingsAndCrates) {
    TestWorld world(Room::training_sim);
    std::vector<std::pair<const Instance*, std::string>> marks;
    for (std::size_t i = 0; i < world.placed.size(); ++i) {
        const std::string& kind = world.layout.placements[i].kind;
        if (kind == "oTutArrow" || kind == "oTutBoost" || kind == "oTutCrate")
            marks.emplace_back(&*world.placed[i], kind);
    }
    ASSERT_EQ(marks.size(), 12U);
    for (const Ref<oLessonSign>& sign : allSigns()) {
        for (const auto& [mark, kind] : marks) {
            SCOPED_TRACE(fmt::format("the sign at {:.0f} and the {} at {:.0f}", sign->x, kind, mark->x));
            EXPECT_LT(sign->depth, mark->depth);  // lower is in front
            for (const Ref<>& line : sign->writing) EXPECT_LT(line->depth, mark->depth);
        }
    }
}

// Dropped there, she lands, and the camera comes to her and wakes what stands about.
void dropAt(TestWorld& world, Real x, Real y) {
    player().x = x;
    player().y = y;
    world.runUntil([] { return player().onGround; });
    world.run(30);
}

// The first one placed in the room, awake or not.
template <class T>
Ref<T> placedOne() {
    for (const Ref<>& placed : world().placed) {
        if (placed.alive() && is<T>(*placed)) return as<T>(*placed);
    }
    return {};
}

// Holds toward it, and lets go of the other way.
void face(TestWorld& world, const Instance& thing) {
    const bool right = thing.x > player().x;
    world.release(right ? Key::Left : Key::Right);
    world.hold(right ? Key::Right : Key::Left);
}

// "Fill it up!": jabbing away at the sandbag from where she lands, she drives it before her and turns after it when it
// bounces back, and one combo lasts until her REZ is full and the bag is gone.
TEST(Tutorial, JabbingAtTheSandbagFillsREZInOneCombo) {
    TestWorld world(Room::training_sim);
    skipTheOpening(world);
    const Ref<oSandbag> bag = placedOne<oSandbag>();
    dropAt(world, 8220, 1000);
    world.runUntil([&] { return bool(bag); });
    int breaks = 0;
    bool comboStarted = false;
    for (int frame = 0; frame < 60 * 60 && bag.alive(); ++frame) {
        face(world, *bag);
        frame % 8 == 0 ? world.tap(Key::P) : world.run();
        if (player().comboCount > 0) comboStarted = true;
        breaks += comboStarted && player().comboCount == 0;
        if (player().comboCount == 0) comboStarted = false;
    }
    EXPECT_FALSE(bag.alive()) << "REZ " << player().rezPercent.value();
    EXPECT_EQ(breaks, 0);
}

// She has not learnt the dodge yet: she walks at the swordsman and away again, dashes when she likes, and now and then
// throws a punch. Four blows would end her, but the shields and nodes in the arena keep her up for more.
TEST(Tutorial, ANewcomerWhoCannotDodgeYetOutlastsMoreBlowsThanHerHealthInTheDodgeLesson) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        TestWorld world(Room::training_sim, {.seed = seed});
        skipTheOpening(world);
        const Ref<oEnemy> swordsman = placedOne<oEnemy>();
        dropAt(world, 10960, 880);
        world.runUntil([&] { return bool(swordsman); });
        const Real health = player().maxHP;
        Random whim(seed);
        int blows = 0;
        Real lastGuard = player().HP + player().shieldHP;
        for (int frame = 0; frame < 60 * 60 && swordsman.alive(); ++frame) {
            const bool ahead = swordsman->x > player().x, goingAt = frame % 90 < 60;
            world.release(ahead == goingAt ? Key::Left : Key::Right);
            world.hold(ahead == goingAt ? Key::Right : Key::Left);
            const double roll = whim.fraction();
            roll < 0.03 ? world.tap(Key::O) : roll < 0.045 ? world.tap(Key::P) : world.run();
            if (!any<oPlayer>()) break;
            const Real guard = player().HP + player().shieldHP;
            blows += guard < lastGuard;
            lastGuard = guard;
        }
        if (!any<oPlayer>()) EXPECT_GE(blows, health) << "blows that she outlasted";
    }
}

// Past the opening conversation, with her standing at the wall-running sign.
void standAtTheWallRunSign(TestWorld& world) {
    skipTheOpening(world);
    player().x = 1792;
    player().y = 930;
    world.run(10);
}

// "Hold toward the wall and keep jumping": the steps take her up at whatever pace she jumps, held short or long.
TEST(Tutorial, AnyRhythmOfJumpsClimbsTheWallRunSteps) {
    for (const int holdFrames : {4, 12}) {
        for (int every = 10; every <= 60; ++every) {
            SCOPED_TRACE(fmt::format("a jump every {} frames, held for {}", every, holdFrames));
            TestWorld world(Room::training_sim);
            standAtTheWallRunSign(world);
            world.hold(Key::Right);
            int frame = 0;
            world.runUntil(
                [&] {
                    const int beat = frame++ % every;
                    if (beat == 0) world.hold(Key::Space);
                    if (beat == std::min(holdFrames, every / 2)) world.release(Key::Space);
                    return player().x > 2340 && player().y < 520;
                },
                900);
        }
    }
}

}  // namespace
}  // namespace qp
