// The hyper form's lesson, before the last sky: its keys, a course on foot, three fights that draw new foes on every
// visit and give her back her wings once one is won, a target that stands still for her, and Zevuv at his quickest.
// Her nodes never run out here. The way out at the far end leads into the last sky.
#include "art/fonts.h"
#include "bosses/zevuv/zevuv.h"
#include "enemies/ko.h"
#include "enemies/moves.h"
#include "gimmicks/platforms/jump_thru.h"
#include "gimmicks/platforms/path_platform.h"
#include "rooms/common.h"
#include "rooms/notice.h"
#include "stage/arena/arena.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/zones/restraints.h"
#include "ui/bindings.h"
#include "ui/prompts/button_prompt.h"

namespace qp {
namespace {

void hyper(oPlayer& pyxa) { pyxa.form = PLAYER_FORM_HYPER; }

// --- The lesson ---

// Its words are sized for a view twice as wide as the close one in which she reads them.
void words(oText& text, std::string line, Real size) {
    headline(text, std::move(line), size / 2).align = Align::center;
    text.color = Color::hex(0x38f2ff);
}

void small(oText& text, std::string line, Real size) {
    text.txt = std::move(line);
    text.font = fStandard;
    text.size = size / 2;
    text.align = Align::center;
}

using Keys = KeyboardBindings;
using Pad = PadBindings;

// --- The course ---

template <int rate>
void spins(class_movingPlat& bar) {
    bar.spinRate = rate;
}

template <int xDir, int yDir, int distance>
void sways(class_movingPlat& platform) {
    constexpr Real quick = 15;
    platform.xDir = xDir;
    platform.yDir = yDir;
    platform.oscDist = distance;
    platform.oscFrames = quick;
    platform.moving = true;
}

// --- The fights ---

// The foes that a wave may bring, any of them any number of times.
constexpr std::array<std::string_view, 17> practiceFoes{
    "oEnemy",        "oEnemyGun",       "oEnemyWheel",  "oEnemyBomber",  "oEnemyBat",      "oEnemyWheelP",
    "oEnemyMortar",  "oEnemyDragonFly", "oEnemyHive",   "oEnemyYoyo",    "oEnemyLauncher", "oEnemySheriff",
    "oEnemySentryT", "oEnemySentryP",   "oEnemyMeleeT", "oEnemyRangedT", "oEnemyPenguin"};

void practiceWaves(spawn_wave& spawner) {
    constexpr int waves = 5;
    std::vector<Kind> foes(waves);
    for (Kind& foe : foes) foe = kindNamed(practiceFoes[randomInt(0, std::ssize(practiceFoes) - 1)]);
    spawner.enemySpawnList = std::move(foes);
}

// Won, any of them gives her back her wings everywhere.
void practice(oArena& arena) {
    arena.endScript = [](oArena&) { destroyAll<zoneFlightDisable>(); };
}

// Something to strike that never strikes back, and falls as any foe does.
void target(class_enemy& self) {
    constexpr Real never = 1'800'000;
    self.facingDir = -1;
    self.maxAttackCD = self.attackCD = self.actionCD = never;
    self.maxHP = 150;
    self.phase = BOSS_PHASE_TWO;
    self.deadOverride = false;
    if (!self.koSprites.empty()) self.koSprite = self.koSprites.front();
    self.deadInst = kind<enemy_dead>;
}

// His duel's moves at their practice pace, without his entrance, his giant staves or the scene of his fall.
void practiceZevuv(oZevuv& zevuv) {
    constexpr Real never = 599'999'999'940;
    zevuv.deadOverride = false;
    zevuv.boomScript = {};
    setHealth(zevuv, 1000);
    zevuv.maxStrongAtkCD = zevuv.strongAtkCD = never;
    setActionCooldown(zevuv, 9);
    setAttackCooldown(zevuv, 30);
    zevuv.maxStunTime = 2;
    static_cast<ArenaBox&>(zevuv) = mapBox("zevuv");
    zevuv.timings = practiceTimings;
    skipEntrance(zevuv);
}

const RoomSettings settings{Room::finalBattleTutorial,
                            {
                                {"pyxa", hyper},
                                {"view", zoomInAtPlayer},
                                {"backdrop", practiceBackdrop},
                                {"close", unfocusClose},
                                {"wide", unfocusWide},
                                {"zevuvsBox", focusWide},
                                // The keys of the hyper form
                                {"jumpKey", controlPrompt<&Keys::k_jump, &Pad::b_jump>},
                                {"flyOrFall", [](oText& text) { words(text, "-FLY/FALL-", 0.75); }},
                                {"onward", [](oText& text) { words(text, "->", 0.75); }},
                                {"heavyKey", controlPrompt<&Keys::k_heavy, &Pad::b_heavy>},
                                {"or", [](oText& text) { small(text, "or", 0.5); }},
                                {"heavyKey2", controlPrompt<&Keys::k_heavy2, &Pad::b_heavy>},
                                {"timestop", [](oText& text) { words(text, "-TIMESTOP-", 0.75); }},
                                {"formKey", controlPrompt<&Keys::k_form, &Pad::b_form>},
                                {"breaker", [](oText& text) { words(text, "-RESONANCE BREAKER-", 0.5); }},
                                {"hold", [](oText& text) { small(text, "(HOLD)", 0.5); }},
                                // The course
                                {"spins", spins<8>},
                                {"spinsBack", spins<-8>},
                                {"lifts", sways<0, -1, 448>},
                                {"sinks", sways<0, 1, 448>},
                                {"shuttles", sways<1, 0, 224>},
                                {"shuttlesBack", sways<-1, 0, 224>},
                                {"firm", firmLedge},
                                // The fights
                                {"practice", practice},
                                {"practiceWaves", practiceWaves},
                                {"facesRight", facesRight},
                                {"target", target},
                                {"zevuv", practiceZevuv},
                                {"toTheLastSky", [](oLevelTrans& exit) { exit.destination = Room::finalBattle; }},
                            }};

}  // namespace
}  // namespace qp
