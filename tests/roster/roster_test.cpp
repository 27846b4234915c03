// Every enemy that fights, put through the same two bouts. A sprite that is too short disarms an enemy without any
// error, and this is what finds it. A new enemy adds a row.
#include "support/fight.h"

namespace qp {
namespace {

struct Fighter {
    std::string_view kind;
    Real gap = 120;        // from the player's box to its own, on her right. 0 puts it straight above her
    Real height = 0;       // of its foot above the ground
    Real rotation = 0;     // for a turret
    bool hurts = true;     // false: it only has to be beaten
    bool beatable = true;  // false: it only has to hurt
    bool hangs = false;    // it is given a web to hang from
};

constexpr Fighter roster[] = {
    // The street
    {"oEnemy", 300},
    {"oEnemyGun"},
    {"oEnemyRiot", 60},
    {.kind = "oEnemyCar", .hurts = false},
    {"oEnemyApe", 60},
    {"oEnemyWheel", 300},
    {"oLandMine", 50, 16},
    {"oBlader", 30, 16},
    {"oEnemySheriff", 400},
    {"oEnemyMortar", 140},
    {.kind = "oSiren", .gap = 20, .height = 70, .beatable = false},
    {"oEnemyDrone", 0, 160},
    {"oEnemyFlyDrone", 200, 20},
    {"oEnemySentry", 200, 100},
    {"oEnemyHelicopter", 240, 180},
    {"oEnemyHogcopter", 0, 160},
    {.kind = "oMissileLauncher", .gap = 300, .height = 20, .rotation = 180, .beatable = false},
    {.kind = "oMissileLauncherSmall", .gap = 300, .height = 40, .rotation = 180, .beatable = false},
    {"oEnemyMissile", 250, 120},
    {.kind = "oEnemyTrooper", .height = 40, .hurts = false},
    {.kind = "oEnemyEYE", .gap = 250, .height = 100, .beatable = false},
    // Phospha
    {"oEnemySentryP", 0, 140},
    {"oEnemyYoyo", 300},
    {"oEnemyWheelP", 200},
    {"oMoleHole", 0},
    {"oEnemyBladerP", 40, 10},
    // Hexane
    {"oEnemyBomber", 200},
    {"oEnemyHive", 200, 120},
    {"oEnemyWasp", 200, 120},
    {.kind = "oEnemySpider", .gap = 100, .height = 160, .hangs = true},
    {"oEnemyPenguin", 300},
    {"oEnemyLauncher", 250, 100},
    // Nitra
    {"oEnemyBigMortar", 300},
    {"oEnemyElecSentry", 200, 120},
    {"oEnemyBat", 200, 60},
    {"oEnemyDragonFly", 300, 100},
    {"oEnemyFlyGun", 250, 20},
    {"oEnemyDroneN", 0, 160},
    // Tritium
    {"oEnemyCarT", 80},
    {"oEnemySentryT", 300, 100},
    {"oEnemyMeleeT", 300, 60},
    {"oEnemyRangedT", 300, 60},
    {"oEnemyBladerT", 20, 10},
    {"oEnemyJelly", 250},
};

void PrintTo(const Fighter& fighter, std::ostream* out) { *out << fighter.kind; }

Instance& enter(const Fighter& fighter) {
    const Box pyxa = player().box();
    const Kind kind = findKind(fighter.kind);
    EXPECT_TRUE(kind) << "it needs REGISTER_KIND";

    // It takes its home from where it is made, so its size has to be known first.
    Instance& model = world().instances.blank(kind);
    const Box body = model.boxAt(0, 0);
    const Real x = fighter.gap == 0 ? player().x : pyxa.right + fighter.gap - body.left;
    Instance& enemy = spawn(kind, x, pyxa.bottom - fighter.height - body.bottom);
    enemy.rotation = fighter.rotation;
    if (fighter.hangs) {
        Instance& web = spawn(findKind("oEnemySpiderWeb"), x, enemy.y - 40);
        web.rotation = 90;
        web.scaleY = 8;
    }
    return enemy;
}

// A hole is beaten through its mole.
const Instance& weakSpotOf(const Instance& enemy) {
    const Instance* mole = first(findKind("oEnemyMole"));
    return mole ? *mole : enemy;
}

// Keeps her fit and within reach of it. The blows are hers.
void pressAttack(Street& street, const Instance& enemy) {
    Player& pyxa = player();
    pyxa.HP = pyxa.maxHP;
    pyxa.recoveryFrames = 10;
    if (pyxa.state == PLAYER_STATE_FREE || gapToPlayer(enemy) > 40) {
        const int side = enemy.x < roomWidth() / 2 ? 1 : -1;
        const Real x = enemy.x + side * (enemy.box().width() / 2 + 20), y = min(enemy.y, pyxa.yStart);
        if (!CollisionCheck(pyxa, x, y)) {
            pyxa.x = x;
            pyxa.y = y;
            pyxa.facingDir = -side;
        }
    }
    street.tap(street.frame % 40 < 30 ? Key::Z : Key::V);
    street.run(4);
}

std::vector<std::string_view> whatStillHurts() {
    std::vector<std::string_view> names;
    for (const class_hazard& hazard : each<class_hazard>()) {
        if (hazard.attackDamage > 0) names.push_back(Kind::of(hazard).name());
    }
    return names;
}

class Roster : public testing::TestWithParam<Fighter> {};

TEST_P(Roster, HurtsAPlayerWhoStandsStillAndFallsToOneWhoFightsBack) {
    const Fighter& fighter = GetParam();
    Street street;
    const Ref<> enemy = enter(fighter);

    if (fighter.hurts) street.runUntil([] { return player().HP < player().maxHP; }, 900);
    if (!fighter.beatable) return;

    // A missile spends itself on her.
    const Ref<> target = enemy ? enemy : Ref<>(enter(fighter));
    for (int blows = 0; target && blows < 1500; ++blows) pressAttack(street, weakSpotOf(*target));
    ASSERT_FALSE(target.alive());

    for (int frame = 0; frame < 300; ++frame) {
        player().recoveryFrames = 10;
        street.run();
    }
    EXPECT_EQ(whatStillHurts(), std::vector<std::string_view>{});
    EXPECT_FALSE(any<class_enemy>());
}

INSTANTIATE_TEST_SUITE_P(, Roster, testing::ValuesIn(roster),
                         [](const auto& row) { return std::string(row.param.kind); });

}  // namespace
}  // namespace qp
