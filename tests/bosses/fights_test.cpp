// What every boss has to show. A boss is one row of the table at the bottom.
#include "art/backgrounds/bridge.h"
#include "art/backgrounds/lava_line.h"
#include "art/backgrounds/tritium_sea.h"
#include "bosses/admiral/admiral.h"
#include "bosses/afaea/afaea.h"
#include "bosses/arenas.h"
#include "bosses/golem.h"
#include "bosses/gumball/gumball.h"
#include "bosses/khalifa/khalifa.h"
#include "bosses/lasers/lasers.h"
#include "bosses/lava/lava.h"
#include "bosses/lava_titan_fights.h"
#include "bosses/rizidi/rizidi.h"
#include "bosses/whack/whack.h"
#include "bosses/zaderode/orb.h"
#include "dialogue/cutins/boss_intro.h"
#include "dialogue/cutscene.h"
#include "dialogue/textbox.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/warps/teleport.h"
#include "player/body.h"
#include "player/terrain.h"
#include "rivals/soma/spike_ball.h"
#include "runtime/audio.h"
#include "sound/enemies.h"
#include "ui/bindings.h"
#include "ui/hud/hud.h"
#include "ui/hud/level_timer.h"

namespace qp {
namespace {

// An attack, started with her standing that far from the boss's front. A blow that the boss deals only later in its
// fight, or through something else in its arena, is set up first.
struct Blow {
    std::string_view name;
    EnemyScript attack;
    Real gap;
    std::function<void(Fight&)> setUp = [](Fight&) {};
};

// When a break attack parries it: pressed that many frames into the attack, after a jump `jumpLead` frames before.
struct Parry {
    Blow blow;
    int from, to;
    int jumpLead = 0;
};

// Dying once the boss is that far gone. The room starts again, and the boss is free to act in `phase` with `HP`.
struct Death {
    std::function<bool(const class_enemy&)> reached;
    Real phase, HP;
    std::function<void()> atRestart = [] {};  // as the room starts again
    std::function<void()> thenToo = [] {};    // once it is free
};

bool aFoeIsAttacking() {
    for (const class_enemy& enemy : each<class_enemy>()) {
        if (enemy.state == ENEMY_STATE_ATTACK) return true;
    }
    return false;
}

bool aFoeWasParried() {
    for (const class_enemy& enemy : each<class_enemy>()) {
        if (enemy.parriedThisFrame) return true;
    }
    return false;
}

struct BossRow {
    std::string_view name;
    // Why it may wait for a player who keeps away from it, for a boss whose rules have it wait.
    std::string_view waitsForHer;
    std::function<std::unique_ptr<Fight>(std::uint64_t seed)> stage;
    std::vector<EnemyScript> attacks;  // every one comes within twenty fights
    std::set<double> phases;           // and these are all it goes through
    std::vector<Blow> blows;           // each hurts a player who stands still
    std::vector<Parry> parries;        // each can be parried within a fair window
    std::vector<Death> deaths;         // in the order in which they come
    // Whether a parry has landed. A boss whose parried blows turn into something else names that.
    std::function<bool()> parried = aFoeWasParried;
    bool titleCard = true;  // its arena shows one on the first attempt
    // What is left to beat in its arena once it is gone, for a boss whose KO leaves something standing there.
    std::function<void(Fight&)> clearUp = [](Fight&) {};
};

std::vector<BossRow> bosses();

template <class Fight>
std::function<std::unique_ptr<qp::Fight>(std::uint64_t)> stage() {
    return [](std::uint64_t seed) { return std::make_unique<Fight>(seed); };
}

void PrintTo(const BossRow& row, std::ostream* out) { *out << row.name; }

// In her hyper form a blow costs her no health, but throws her aside.
bool isHurt(Real healthBefore) { return player().HP < healthBefore || PlayerIsHyperHit(); }

class EveryBoss : public testing::TestWithParam<BossRow> {};

// A KO that sends her through a portal is over once she has come out of it. An arena elsewhere in the room, for
// another fight, does not hold this one up.
bool fightIsOver() {
    const oPlayer* pyxa = first<oPlayer>();
    if (!pyxa || touching<oArena>(*pyxa)) return false;
    for (const trig_portal& portal : each<trig_portal>()) {
        if (portal.active) return false;
    }
    return true;
}

void expectPlayGoesOn(TestWorld& world) {
    world.run(30);
    EXPECT_FALSE(game().hideHUD);
    EXPECT_TRUE(the<oHUD>().visible);

    const Real time = the<oLevelTimer>().elapsedFrameTime;
    world.run(10);
    EXPECT_GT(the<oLevelTimer>().elapsedFrameTime, time);

    world.tap(Key::Escape);
    world.run(10);
    EXPECT_TRUE(game().paused);
}

TEST_P(EveryBoss, IsPlayedToItsKOOnTwentySeeds) {
    const BossRow& row = GetParam();
    std::vector<int> uses(row.attacks.size());
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::unique_ptr<Fight> fight = row.stage(seed);
        const Ref<class_enemy> boss = fight->foe();
        std::set<double> phasesSeen;
        bool sawTitleCard = false;

        fight->fightUntil([&] {
            if (!boss.alive()) return true;
            sawTitleCard |= any<oBossIntro>();
            phasesSeen.insert(boss->phase.value());
            for (std::size_t i = 0; i < row.attacks.size(); ++i) {
                uses[i] += boss->state == ENEMY_STATE_ATTACK && boss->attackScript == row.attacks[i];
            }
            return false;
        });
        EXPECT_EQ(sawTitleCard, row.titleCard);
        EXPECT_EQ(phasesSeen, row.phases);
        fight->fightUntil([] { return !cutsceneIsActive(); });
        row.clearUp(*fight);
        fight->runUntil(fightIsOver);
        expectPlayGoesOn(*fight);
    }
    for (std::size_t i = 0; i < row.attacks.size(); ++i) EXPECT_GT(uses[i], 0) << "attack " << i << " never came";
}

// Unprotected, she defends herself as a decent player would. A boss that beats her on most seeds so has a blow that no
// timing avoids, or one that strikes from out of view.
TEST_P(EveryBoss, IsBeatenOnMostSeedsByAPlayerWhoDefendsHerself) {
    constexpr int seeds = 5, enough = 3;
    int wins = 0;
    for (int seed = 1; seed <= seeds && wins < enough; ++seed) {
        const std::unique_ptr<Fight> fight = GetParam().stage(seed);
        const Ref<class_enemy> boss = fight->foe();
        bool fell = false;
        fight->fightUntil(
            [&] {
                fell |= any<player_dead>();
                return fell || !boss.alive();
            },
            20'000, Fight::Cover::none);
        wins += !fell;
    }
    EXPECT_GE(wins, enough);
}

// She runs from the boss for as long as there is ground ahead of her, and never off a ledge.
void keepAway(Fight& fight) {
    constexpr Real lookAhead = 48;
    const oPlayer& pyxa = player();
    const int away = fight.foe().x < pyxa.x ? 1 : -1;
    fight.release(Key::Left);
    fight.release(Key::Right);
    if (pyxa.onGround && CollisionCheck(Probe::point(pyxa.x + away * lookAhead, pyxa.box().bottom + 8))) {
        fight.hold(away > 0 ? Key::Right : Key::Left);
    }
}

// A player who keeps away from the boss and never strikes is still fought: for half a minute, long enough for its
// strong attack to come round, no ten seconds pass without an attack, whether it comes to her or strikes from afar.
TEST_P(EveryBoss, FightsAPlayerWhoKeepsAway) {
    constexpr int tenSeconds = 600, halfAMinute = 1800;
    const BossRow& row = GetParam();
    if (!row.waitsForHer.empty()) GTEST_SKIP() << row.waitsForHer;
    const std::unique_ptr<Fight> fight = row.stage(1);
    fight->underWay();
    int calm = 0, longestCalm = 0;
    for (int frame = 0; frame < halfAMinute && !fight->foeIsGone(); ++frame) {
        keepAway(*fight);
        runUnhurt(*fight, 1);
        calm = aFoeIsAttacking() ? 0 : calm + 1;
        longestCalm = std::max(longestCalm, calm);
    }
    EXPECT_LT(longestCalm, tenSeconds);
}

TEST_P(EveryBoss, HurtsAPlayerWhoStandsStillWithEveryAttack) {
    for (const Blow& blow : GetParam().blows) {
        SCOPED_TRACE(blow.name);
        const std::unique_ptr<Fight> fight = GetParam().stage(1);
        fight->ready();
        blow.setUp(*fight);
        fight->provoke(blow.attack, blow.gap);
        const Real before = player().HP;
        for (int i = 0; i < 900 && !isHurt(before); ++i) {
            fight->holdOff();
            fight->run();
        }
        EXPECT_TRUE(isHurt(before));
    }
}

// In her hyper form the light key breaks, and the heavy one stops time.
Key breakKey() { return player().hyperForm() ? bindings().k_punch2 : bindings().k_heavy2; }

// Every parry rings, whatever it parries: the boss itself, or a hazard that it strikes with, such as a hand.
bool parryRang(bool& ringing) {
    const bool was = std::exchange(ringing, soundIsPlaying(snMirrorParry));
    return ringing && !was;
}

// True if the break attack parries, and she is not hurt first.
bool parriesAt(const BossRow& row, const Parry& parry, int delay) {
    const std::unique_ptr<Fight> fight = row.stage(1);
    fight->ready();
    parry.blow.setUp(*fight);
    fight->provoke(parry.blow.attack, parry.blow.gap);
    const Real before = player().HP;
    bool ringing = soundIsPlaying(snMirrorParry);

    for (int frame = 0; frame < delay + 50 && !isHurt(before); ++frame) {
        if (parry.jumpLead && frame == delay - parry.jumpLead) fight->hold(bindings().k_jump2);
        if (parry.jumpLead && frame == delay) fight->hold(Key::Up);
        frame == delay ? fight->tap(breakKey()) : fight->run();
        if (parryRang(ringing) || row.parried()) return true;
    }
    return false;
}

TEST_P(EveryBoss, OpensAFairWindowForEveryParry) {
    constexpr int stride = 2, fairWindow = 6;
    for (const Parry& parry : GetParam().parries) {
        int window = 0;
        for (int delay = parry.from; delay <= parry.to && window < fairWindow; delay += stride) {
            window += stride * parriesAt(GetParam(), parry, delay);
        }
        EXPECT_GE(window, fairWindow) << parry.blow.name;
    }
}

TEST_P(EveryBoss, StartsAgainAfterADeathInEachPhase) {
    const BossRow& row = GetParam();
    const std::unique_ptr<Fight> fight = row.stage(1);
    markStart(spawn<Zone>(player().x, player().y));
    for (const Death& death : row.deaths) {
        SCOPED_TRACE(death.HP.value());
        fight->fightUntil([&] { return death.reached(fight->foe()); });
        player().HP = 0;
        if (player().hyperForm()) player().nodes = 0;  // what the hyper form lives on
        fight->awaitNextRoom(2000);
        death.atRestart();

        bool sawTitleCard = false;
        fight->readUntil(
            [&] {
                sawTitleCard |= any<oBossIntro>();
                return fight->foe().phase == death.phase && fight->foe().state == ENEMY_STATE_FREE;
            },
            2000);
        EXPECT_FALSE(sawTitleCard) << "a retry goes without it";
        EXPECT_EQ(fight->foe().HP, death.HP);
        death.thenToo();
    }
    fight->fightUntil([&] { return fight->foeIsGone(); });
    fight->fightUntil([] { return !cutsceneIsActive(); });
    row.clearUp(*fight);
    fight->runUntil(fightIsOver);
    expectPlayGoesOn(*fight);
}

INSTANTIATE_TEST_SUITE_P(, EveryBoss, testing::ValuesIn(bosses()),
                         [](const auto& row) { return std::string(row.param.name); });

// --- The table ---

// Past half health, where its shorter timings and the moves that it keeps for them come.
void atHalfHealth(Fight& fight) { fight.foe().HP = fight.foe().maxHP / 2; }

// Rizidi's upper height brought down to its lower one, so that its orb comes at her whichever height it picks.
void bothHeightsLow(Fight& fight) { fight.foe().arenaMidY = fight.foe().arenaGroundY; }

// The Gumball's next bomb: 0 plain, 1 lasers, 2 bullets.
std::function<void(Fight&)> gumballBomb(int config) {
    return [config](Fight& fight) { static_cast<oGumball&>(fight.foe()).config = config; };
}

// On the ledge at the top of the lava boss's room, where its blocks ride by.
void onTheHighestLedge(Fight& /*fight*/) {
    constexpr Real ledgeX = 768, ledgeY = 176;
    oPlayer& pyxa = player();
    pyxa.x = ledgeX;
    pyxa.y = ledgeY - (pyxa.box().bottom + 1 - pyxa.y);
    pyxa.velX = pyxa.velY = 0;
}

// The orbs that the lava titan's shoulder leaves on its rails keep its arena shut until they are broken.
void breakTheOrbs(Fight& fight) {
    fight.fightUntil([] { return !any<oLavaTitan_shoulderOrb>(); });
}

// Where the lava titan's hand strikes her: on the floor of its hall, or on the platform within reach of its claws.
void onTheHallFloor(Fight&) { player().y = HandHall::startY; }
void onTheClawsPlatform(Fight&) {
    player().y = HandHall::platformY - 32;
    player().onGround = false;
}

// The ground titan's clap raises its spikes along the lid over the rock, where she stands for it.
void onTheLid(Fight& fight) { static_cast<TitanRock&>(fight).onTheLid = true; }

// Stands her on a ledge of the laser machines' halls, where the provoked blow leaves her across.
void standOnLedge(Real ledgeY) {
    oPlayer& pyxa = player();
    pyxa.y = ledgeY - (pyxa.box().bottom + 1 - pyxa.y);
    pyxa.velX = pyxa.velY = 0;
}

// In the middle of the first machine's hall, on the ledge that its beam runs over.
void onTheLedgeInItsBeam(Fight& /*fight*/) { standOnLedge(336); }

// Its pod by the floor fires as well.
void withTheLowPodFiring(Fight& /*fight*/) {
    for (oLaserBossPod& pod : each<oLaserBossPod>()) {
        if (pod.y > 400) startAttack(pod, EATK_BigLaser);
    }
}

// On the ledge at the left of the second machine's hall, with the machine so far off that its orbs sweep by her once
// it is down to half health.
void onTheLeftLedgeAtHalfHealth(Fight& fight) {
    constexpr Real orbitsHerAt = 540;
    atHalfHealth(fight);
    fight.foe().x = orbitsHerAt;
    standOnLedge(384);
}

// Provoked as an attack, she takes up her stance.
void daruvStance(class_attackable& self) {
    startAction(self, IND_ACT_Parry);
    self.actionFrames = 0;
}

std::vector<BossRow> bosses() {
    const auto below = [](Real HP) { return [HP](const class_enemy& boss) { return boss.HP < HP; }; };
    const auto enragedBelow = [](Real HP) {
        return [HP](const class_enemy& boss) { return boss.phase == BOSS_PHASE_TWO && boss.HP < HP; };
    };
    const auto atTheStartOfTheBridge = [] {
        EXPECT_EQ(player().x, 160);
        EXPECT_NE(findLayer("Sky")->background, sBridgeSkyPinch);
    };
    // Into Soma's second arena, her opening punch sat out, with Genevict's ball beside her: rolling at Pyxa, or at rest
    // just ahead of where she will stand.
    const auto besideTheBall = [](bool rolling) {
        return [rolling](Fight& fight) {
            class_enemy& soma = fight.foe();
            soma.HP = 0;
            fight.readUntil(
                [&] {
                    const oPlayer* pyxa = first<oPlayer>();
                    return soma.phase == BOSS_PHASE_TWO && pyxa && pyxa->x > soma.arenaLeft &&
                           pyxa->y < soma.arenaGroundY && pyxa->y > soma.arenaTopY;
                },
                3000);
            fight.sitOutAttack();
            fight.holdOff();
            soma.x = soma.arenaRight - 100;
            oSomaSpikeball& ball = the<oSomaSpikeball>();
            ball.x = soma.x - (rolling ? 150 : 80);
            ball.y = soma.arenaGroundY - 64;
            ball.active = rolling;
            ball.ballSpeedX = rolling ? -8 : 0;
            ball.ballSpeedY = 0;
        };
    };
    const auto atTheStartOfTheRails = [] {
        EXPECT_EQ(player().x, 320);
        EXPECT_NE(findLayer("Mid")->background, sHexaneMidPinch);
    };
    const auto underACalmMoon = [] { EXPECT_NE(findLayer("Water")->background, sSeaWaterPinch); };
    // His first swing of a chain, as his choice starts it, and his guard put up where she can reach it.
    const auto aChainOfSwings = [](Fight& fight) {
        auto& zevuv = *as<ZevuvBody>(&fight.foe());
        zevuv.ammo = zevuv.maxAmmo = zevuv.timings.swings;
    };
    const auto fourFalls = [](Fight& fight) { as<ZevuvBody>(&fight.foe())->ammo = 3; };
    // His counter's rays go out level and aslant from him: at his middle height they cross where she stands.
    const auto atHisMiddleHeight = [](Fight& fight) {
        class_enemy& zevuv = fight.foe();
        zevuv.y = zevuv.floatY = zevuv.arenaMidY;
    };
    const auto guardingLow = [](Fight& fight) {
        class_enemy& zevuv = fight.foe();
        zevuv.y = zevuv.floatY = zevuv.arenaGroundY - 48;
    };
    const auto asTheBrute = [](Fight& fight) { DeraduHall::standAs(fight, oDeraduP2::brute); };
    const auto onFoot = [](Fight& fight) { DeraduHall::standAs(fight, oDeraduP2::fighter); };
    // The fighter kicks down from high over her floor.
    const auto aloft = [onFoot](Fight& fight) {
        onFoot(fight);
        class_enemy& deradu = fight.foe();
        deradu.y = deradu.arenaGroundY - 320;
        deradu.onGround = false;
    };
    // In the way of the fist that comes in high from the left.
    const auto inTheHighFistsWay = [](Fight& fight) { static_cast<ManifestSky&>(fight).standAbove = 224; };
    // His meteor comes only in his second half.
    const auto inHisSecondHalf = [](Fight& fight) { fight.foe().phase = BOSS_PHASE_TWO; };
    // His palms raised, with the rival he summoned first sent away; he holds still in an attack that does nothing.
    const auto hisPalmsRaised = [](Fight& fight) {
        auto& zevuv = *as<oZevuvFinalP12>(&fight.foe());
        for (Diva& rival : each<Diva>()) destroy(rival);
        zevuv.ammo = 0;
        startAction(zevuv, HLF1B_ACT_Summon);
        fight.runUntil([] {
            const oZevuvFP12_Palm* palm = first<oZevuvFP12_Palm>();
            return palm && palm->visible;
        });
    };
    // Up on the ledge to the left of the ice titan, in the band that its crescents sweep.
    const auto onTheLeftLedge = [](Fight& /*fight*/) { player().y = IceHall::ledgeY - 40; };
    // Its bolt strikes where she is, every three seconds, whatever else it does.
    const auto lightningSoon = [](Fight& fight) { static_cast<oWindTitan&>(fight.foe()).lightningCD = 90; };
    // Her boost turns her slash into the storm.
    const auto inHerBoost = [](Fight& fight) { as<oRudez>(fight.foe())->catBoostFrames = 480; };
    return {
        {
            .name = "Vavezirov",
            .stage = stage<SpireTop>(),
            .attacks = {LDMATK_Punch, LDMATK_Shoot, LDMATK_Dash, LDMATK_Smash, LDMATK_Shout, LDMATK_Ultimate},
            .phases = {1, 1.5, 2},
            .blows = {{"punch", LDMATK_Punch, 140},
                      {"shot", LDMATK_Shoot, 300},
                      {"dash", LDMATK_Dash, 300},
                      {"smash", LDMATK_Smash, 200},
                      {"ultimate", LDMATK_Ultimate, 400}},
            .parries = {{{"punch", LDMATK_Punch, 30}, 10, 50},
                        {{"shot", LDMATK_Shoot, 30}, 0, 30},
                        {{"dash", LDMATK_Dash, 200}, 80, 120},
                        {{"smash", LDMATK_Smash, 30}, 70, 120, 1}},
            // The second phase is a checkpoint, and the timer goes back to its start.
            .deaths = {{.reached = below(40), .phase = BOSS_PHASE_ONE, .HP = 60},
                       {.reached = enragedBelow(150),
                        .phase = BOSS_PHASE_TWO,
                        .HP = 170,
                        .thenToo =
                            [] {
                                EXPECT_EQ(the<oVavezirov>().opacity, 1);
                                EXPECT_NEAR(the<oLevelTimer>().elapsedTime.value(), game().checkpointPhase2Time.value(),
                                            40'000);
                            }}},
        },
        {
            .name = "Revor",
            .stage = stage<Bridge>(),
            .attacks = {Revor_ATK_Wind, Revor_ATK_Tase, Revor_ATK_Smash, Revor_ATK_Shot, Revor_ATK_Lightning},
            .phases = {2, 3},
            .blows = {{"jab", Revor_ATK_Tase, 90},
                      {"roller", Revor_ATK_Smash, 60},
                      {"its wave", Revor_ATK_Smash, 280},
                      {"ball", Revor_ATK_Shot, 200},
                      {"bolt", Revor_ATK_Lightning, 200}},
            .parries = {{{"jab", Revor_ATK_Tase, 30}, 10, 50},
                        {{"roller", Revor_ATK_Smash, 30}, 10, 50},
                        {{"ball", Revor_ATK_Shot, 30}, 0, 30},
                        {{"drone", Revor_ATK_Lightning, 120}, 16, 70, 14}},
            // Every death starts the chase again.
            .deaths = {{.reached = below(250), .phase = BOSS_PHASE_TWO, .HP = 300, .atRestart = atTheStartOfTheBridge},
                       {.reached = below(100), .phase = BOSS_PHASE_TWO, .HP = 300, .atRestart = atTheStartOfTheBridge}},
        },
        {
            .name = "Bastion",
            .stage = stage<Railway>(),
            .attacks = {BAS_ACT_Intro, BAS_ACT_MultiSwitch, BAS_ATK_Shoot, BAS_ATK_Clone, BAS_ATK_Missile},
            .phases = {2, 3},
            .blows = {{"shells", BAS_ATK_Shoot, 400},
                      {"copies", BAS_ATK_Clone, 400},
                      {"missiles", BAS_ATK_Missile, 400}},
            .parries = {{{"missile", BAS_ATK_Missile, 400}, 90, 140}},
            // Every death starts the chase again.
            .deaths = {{.reached = below(200), .phase = BOSS_PHASE_TWO, .HP = 250, .atRestart = atTheStartOfTheRails},
                       {.reached = below(100), .phase = BOSS_PHASE_TWO, .HP = 250, .atRestart = atTheStartOfTheRails}},
        },
        {
            .name = "Vazaderoz",
            .stage = stage<Shaft>(),
            .attacks = {DRL_ATK_Jump, DRL_ATK_Giant, DRL_ATK_WallShot, DRL_ATK_Rocks},
            .phases = {2, 3},
            .blows = {{"leap", DRL_ATK_Jump, 100},
                      {"giant drill", DRL_ATK_Giant, 100},
                      {"beams", DRL_ATK_WallShot, 100},
                      {"rocks", DRL_ATK_Rocks, 40}},
            .parries = {{{"leap", DRL_ATK_Jump, 100}, 70, 140}},
            // There is no checkpoint in the shaft: every death starts the fight from its beginning.
            .deaths = {{.reached = below(180), .phase = BOSS_PHASE_TWO, .HP = 220},
                       {.reached = below(80), .phase = BOSS_PHASE_TWO, .HP = 220}},
        },
        {
            .name = "Zaderode",
            .stage = stage<Sky>(),
            .attacks = {CLD_ACT_Intro, CLD_ACT_Move, CLD_ATK_Shoot, CLD_ATK_Tornado, CLD_ATK_Lightning},
            .phases = {2, 3},
            .blows = {{"shots", CLD_ATK_Shoot, 200},
                      {"tornadoes", CLD_ATK_Tornado, 200},
                      {"lightning", CLD_ATK_Lightning, 200}},
            // Its sky has no checkpoint: every death meets it again whole, machine and all.
            .deaths = {{.reached = below(300), .phase = BOSS_PHASE_TWO, .HP = 400},
                       {.reached = below(150), .phase = BOSS_PHASE_TWO, .HP = 400}},
        },
        {
            .name = "WindTitan",
            .stage = stage<WindSky>(),
            .attacks = {WND_ATK_Meteor, WND_ATK_Tornado, WND_ATK_ShootFan, WND_ATK_ShootSpread},
            .phases = {1},
            .blows = {{"meteors", WND_ATK_Meteor, 300},
                      {"tornadoes", WND_ATK_Tornado, 300},
                      {"fan", WND_ATK_ShootFan, 300},
                      {"spread", WND_ATK_ShootSpread, 300},
                      {"lightning", {}, 300, lightningSoon}},
            // Its sky has no checkpoint: every death meets it again whole.
            .deaths = {{.reached = below(300), .phase = BOSS_PHASE_ONE, .HP = 400},
                       {.reached = below(150), .phase = BOSS_PHASE_ONE, .HP = 400}},
        },
        {
            .name = "IceTitan",
            .stage = stage<IceHall>(),
            .attacks = {ICE_ATK_blades2, ICE_ATK_moonBlades, ICE_ATK_waterBlades, ICE_ATK_Vortex, ICE_ATK_Geysers},
            .phases = {1},
            // She stands in the way of a blade, on a ledge in the crescents' band, over a column that a water blade
            // takes on the first seed, and where the third pair of spouts rises.
            .blows = {{"blades", ICE_ATK_blades2, 200},
                      {"crescents", ICE_ATK_moonBlades, 350, onTheLeftLedge},
                      {"water blades", ICE_ATK_waterBlades, 200},
                      {"whirlpools", ICE_ATK_Vortex, 300},
                      {"spouts", ICE_ATK_Geysers, 170}},
            // Its hall has no checkpoint: a death meets it again whole.
            .deaths = {{.reached = below(200), .phase = BOSS_PHASE_ONE, .HP = 300},
                       {.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 300}},
        },
        {
            .name = "Dedezuzar",
            .stage = stage<OpenSea>(),
            .attacks = {WTR_ACT_Intro, WTR_ACT_Move, WTR_ATK_Blocks, WTR_ATK_Slash, WTR_ATK_Geyser},
            .phases = {2, 3},
            .blows = {{"scythe", WTR_ATK_Slash, 100},
                      {"its wave", WTR_ATK_Slash, 500},
                      {"waterfalls", WTR_ATK_Geyser, 210}},
            .parries = {{{"scythe", WTR_ATK_Slash, 100}, 24, 60}},
            // There is no checkpoint on the sea: every death starts the fight from its beginning.
            .deaths = {{.reached = below(200), .phase = BOSS_PHASE_TWO, .HP = 250, .atRestart = underACalmMoon},
                       {.reached = below(100), .phase = BOSS_PHASE_TWO, .HP = 250, .atRestart = underACalmMoon}},
        },
        {
            .name = "Golem",
            .waitsForHer = "it chooses an attack only while she is within its reach",
            .stage = stage<HallFight<oGolem>>(),
            .attacks = {Golem_ATK_Stamp, Golem_ATK_Throw, Golem_ATK_Quake},
            .phases = {1, 2},
            .blows = {{"stamp", Golem_ATK_Stamp, 140},
                      {"throw", Golem_ATK_Throw, 300},
                      {"quake", Golem_ATK_Quake, 300}},
            .parries = {{{"stamp", Golem_ATK_Stamp, 30}, 10, 50}, {{"throw", Golem_ATK_Throw, 30}, 0, 30}},
            .deaths = {{.reached = below(80), .phase = BOSS_PHASE_ONE, .HP = 120},
                       {.reached = enragedBelow(40), .phase = BOSS_PHASE_ONE, .HP = 120}},
        },
        {
            .name = "GroundTitan",
            .waitsForHer = "its hands wait for a player drilling in the rock or level with the top hand, or for a clap",
            .stage = stage<TitanRock>(),
            .attacks = {GRD_ATK_Punch, GRD_ATK_Lockdown, GRD_ATK_Vertical, GRD_ATK_Clap},
            .phases = {1},
            // She meets the bottom hand's blows drilling in the rock at its height, and the clap's spikes on the lid.
            .blows = {{"punch", GRD_ATK_Punch, 300},
                      {"spike balls", GRD_ATK_Lockdown, 300},
                      {"vertical strike", GRD_ATK_Vertical, 200},
                      {"clap", GRD_ATK_Clap, 200, onTheLid}},
            // The rock has no checkpoint: a death meets both hands again whole.
            .deaths = {{.reached = below(150), .phase = BOSS_PHASE_ONE, .HP = 200},
                       {.reached = below(60), .phase = BOSS_PHASE_ONE, .HP = 200}},
        },
        {
            .name = "GroundTitanShoulder",
            .waitsForHer = "the shoulder at the foot of the shaft never chooses an attack",
            .stage = stage<TitanShaft>(),
            .phases = {3},
            // The checkpoint by its shaft meets it again whole.
            .deaths = {{.reached = below(120), .phase = BOSS_PHASE_PINCH, .HP = 150},
                       {.reached = below(50), .phase = BOSS_PHASE_PINCH, .HP = 150}},
        },
        {
            .name = "DrillWheel",
            .stage = stage<WheelPit>(),
            .attacks = {GRD_ATK_Charge, GRD_ATK_RockShot, GRD_ATK_Dig},
            .phases = {1},
            .blows = {{"charge", GRD_ATK_Charge, 300}, {"rocks", GRD_ATK_RockShot, 200}, {"dive", GRD_ATK_Dig, 100}},
            // The checkpoint at the pit's edge meets it again whole.
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 140},
                       {.reached = below(40), .phase = BOSS_PHASE_ONE, .HP = 140}},
        },
        {
            .name = "Zizu",
            .stage = stage<HeatCore>(),
            .attacks = {AGN_ATK_Volley, AGN_ATK_AirVolley, AGN_ATK_Kick, AGN_ATK_BurnDash, AGN_ATK_BigBang,
                        AGN_ATK_Ultimate},
            .phases = {1, 1.5, 2},
            .blows = {{"volley", AGN_ATK_Volley, 200},
                      {"air volley", AGN_ATK_AirVolley, 200},
                      {"kick", AGN_ATK_Kick, 150},
                      {"burn dash", AGN_ATK_BurnDash, 100},
                      {"big bang", AGN_ATK_BigBang, 100},
                      {"ultimate", AGN_ATK_Ultimate, 300}},
            .parries = {{{"kick", AGN_ATK_Kick, 60}, 20, 44}, {{"burn dash", AGN_ATK_BurnDash, 100}, 84, 104}},
            // The second arena is a checkpoint: a retry carries her straight back into it.
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 190},
                       {.reached = enragedBelow(120), .phase = BOSS_PHASE_TWO, .HP = 180}},
        },
        {
            .name = "Soma",
            .stage = stage<DrillPit>(),
            .attacks = {SOM_ATK_DrillPunch, SOM_ATK_Kicks, SOM_ATK_Stomp, SOM_ATK_Spin, SOM_ATK_Ultimate},
            .phases = {1, 1.5, 2},
            .blows = {{"drill punch", SOM_ATK_DrillPunch, 150},
                      {"kicks", SOM_ATK_Kicks, 150},
                      {"stomp", SOM_ATK_Stomp, 150},
                      {"spin", SOM_ATK_Spin, 100},
                      {"ultimate", SOM_ATK_Ultimate, 300},
                      {"ball", {}, 300, besideTheBall(true)}},
            .parries = {{{"drill punch", SOM_ATK_DrillPunch, 150}, 26, 44},
                        {{"kicks", SOM_ATK_Kicks, 150}, 24, 44},
                        {{"stomp", SOM_ATK_Stomp, 150}, 34, 60},
                        {{"spin", SOM_ATK_Spin, 100}, 44, 70},
                        {{"ball", {}, 120, besideTheBall(false)}, 0, 30}},
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 180},
                       {.reached = enragedBelow(120), .phase = BOSS_PHASE_TWO, .HP = 180}},
        },
        {
            .name = "MasterWhack",
            .stage = stage<HallFight<oWhack>>(),
            .attacks = {WHK_ATK_Smash},
            .phases = {1},
            .blows = {{"smash", WHK_ATK_Smash, 100}},
            .parries = {{{"smash", WHK_ATK_Smash, 0}, 40, 60}},
            // It takes no checkpoint of its own: a death meets it again whole.
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 150},
                       {.reached = below(60), .phase = BOSS_PHASE_ONE, .HP = 150}},
        },
        {
            .name = "Khalifa",
            .stage = stage<RoomFight<oKhalifa, Room::khalifaFight>>(),
            .attacks = {KFA_ATK_Combo},
            .phases = {1},
            .blows = {{"combo", KFA_ATK_Combo, 40}, {"its wave", KFA_ATK_Combo, 300, atHalfHealth}},
            .parries = {{{"combo", KFA_ATK_Combo, 30}, 0, 40}},
            // Her hall has no checkpoint: a death meets her again whole.
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 130},
                       {.reached = below(50), .phase = BOSS_PHASE_ONE, .HP = 130}},
        },
        {
            .name = "AFAEA",
            .waitsForHer = "its cooldown runs only while it is on screen, and from the far end of its hall it is not",
            .stage = stage<RoomFight<oAFAEA, Room::afaeaFight>>(),
            .attacks = {AFA_ATK_Shot, AFA_ATK_Punch},
            .phases = {1},
            .blows = {{"shot", AFA_ATK_Shot, 300}, {"punch", AFA_ATK_Punch, 120}},
            .parries = {{{"punch", AFA_ATK_Punch, 200}, 26, 50}},
            .deaths = {{.reached = below(90), .phase = BOSS_PHASE_ONE, .HP = 120},
                       {.reached = below(50), .phase = BOSS_PHASE_ONE, .HP = 120}},
        },
        {
            .name = "Rizidi",
            .stage = stage<RoomFight<oRizidi, Room::rizidiFight>>(),
            .attacks = {MGN_ATK_Shot},
            .phases = {1},
            .blows = {{"orb", MGN_ATK_Shot, 300}},
            .parries = {{{"orb", MGN_ATK_Shot, 100, bothHeightsLow}, 60, 110}},
            .deaths = {{.reached = below(400), .phase = BOSS_PHASE_ONE, .HP = 500},
                       {.reached = below(200), .phase = BOSS_PHASE_ONE, .HP = 500}},
            // What is parried is its orb, which flies home once the parry's stop is over.
            .parried =
                [] {
                    for (const oRizidi_shot& orb : each<oRizidi_shot>()) {
                        if (orb.parriedThisFrame) return true;
                    }
                    return any<oRizidi_shotKO>();
                },
        },
        {
            .name = "Admiral",
            .waitsForHer = "its cooldown runs only while it is on screen, and from the far end of its arena it is not",
            .stage = stage<RoomFight<oAdmiral, Room::admiralFight>>(),
            .attacks = {ADM_ATK_Summon, ADM_ATK_Laser},
            .phases = {1},
            .blows = {{"dragonflies", ADM_ATK_Summon, 356}, {"laser", ADM_ATK_Laser, 300, atHalfHealth}},
            .deaths = {{.reached = below(250), .phase = BOSS_PHASE_ONE, .HP = 300},
                       {.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 300}},
        },
        {
            .name = "Gumball",
            .stage = stage<RoomFight<oGumball, Room::gumballFight>>(),
            .attacks = {EATK_Gumball},
            .phases = {3},
            // Its plain bomb is hers to strike back; the others go off where they lie. She stands under its chute.
            .blows = {{"lasers", EATK_Gumball, -80, gumballBomb(1)}, {"bullets", EATK_Gumball, -80, gumballBomb(2)}},
            // It takes no checkpoint of its own: a death meets it again whole.
            .deaths = {{.reached = below(80), .phase = BOSS_PHASE_PINCH, .HP = 100},
                       {.reached = below(40), .phase = BOSS_PHASE_PINCH, .HP = 100}},
            .titleCard = false,
        },
        {
            .name = "ZaderodeOrb",
            .stage = stage<RoomFight<oCloudBossOrb, Room::cloudOrbFight>>(),
            .attacks = {CLDORB_ATK_Elec, CLDORB_ATK_Shoot},
            .phases = {3},
            // She stands under it: its charge comes round to her along the floor, its shots come down at her.
            .blows = {{"charge", CLDORB_ATK_Elec, -60}, {"shots", CLDORB_ATK_Shoot, -60}},
            // Its hall has no checkpoint: a death meets it again whole.
            .deaths = {{.reached = below(80), .phase = BOSS_PHASE_PINCH, .HP = 110},
                       {.reached = below(40), .phase = BOSS_PHASE_PINCH, .HP = 110}},
        },
        {
            .name = "LavaBoss",
            .stage = stage<RoomFight<oLavaBoss, Room::spireAct2_Fi_old>>(),
            // Its blocks come only at the end of a flood that runs its course, which a stun cuts short: her blows
            // stun it long before that (lava_boss_test.cpp sees them come).
            .attacks = {LVA_ATK_Sting, LVA_ATK_Wave},
            .phases = {1},
            // They ride across the top, and reach her on the highest ledge.
            .blows = {{"drone's lasers", LVA_ATK_Sting, 300},
                      {"flood", LVA_ATK_Wave, 300},
                      {"blocks", LVA_ATK_Block, 150, onTheHighestLedge}},
            // Its room has no checkpoint: a death meets it again whole.
            .deaths = {{.reached = below(250), .phase = BOSS_PHASE_ONE, .HP = 350},
                       {.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 350}},
        },
        {
            .name = "LaserBoss",
            .waitsForHer = "it fires only at a player within 1024 px",
            .stage = stage<RoomFight<oLaserBoss, Room::laserBossFight>>(),
            .attacks = {EATK_BigLaser},
            .phases = {3},
            // Its beam runs along its own height, over the ledge in the middle; the low pod's along the floor.
            .blows = {{"beam", EATK_BigLaser, 300, onTheLedgeInItsBeam},
                      {"pod's beam", EATK_BigLaser, 300, withTheLowPodFiring}},
            // Its hall has no checkpoint: a death meets it again whole, pods and all.
            .deaths = {{.reached = below(140), .phase = BOSS_PHASE_PINCH, .HP = 180},
                       {.reached = below(60), .phase = BOSS_PHASE_PINCH, .HP = 180}},
            .titleCard = false,
        },
        {
            .name = "LaserBoss2",
            .stage = stage<RoomFight<oLaserBoss2, Room::laserBoss2Fight>>(),
            .attacks = {EATK_BigLaser2},
            .phases = {3},
            // Its saw falls wherever she stands; its orbs, from half health on, sweep the ledges at its sides.
            .blows = {{"saw", EATK_BigLaser2, 300}, {"orbs", {}, 144, onTheLeftLedgeAtHalfHealth}},
            // Its hall has no checkpoint: a death meets it again whole.
            .deaths = {{.reached = below(200), .phase = BOSS_PHASE_PINCH, .HP = 275},
                       {.reached = below(100), .phase = BOSS_PHASE_PINCH, .HP = 275}},
            .titleCard = false,
        },
        {
            .name = "Zavo",
            .stage = stage<Flagship>(),
            .attacks = {VYA_ATK_Punch, VYA_ATK_ThunderClap, VYA_ATK_SparkFist, VYA_ATK_Orbit, VYA_ATK_Ultimate},
            .phases = {1, 1.5, 2},
            .blows = {{"punch", VYA_ATK_Punch, 150},
                      {"thunder clap", VYA_ATK_ThunderClap, 60},
                      {"spark fist", VYA_ATK_SparkFist, 150},
                      {"orbit", VYA_ATK_Orbit, 150},
                      {"ultimate", VYA_ATK_Ultimate, 300}},
            .parries = {{{"punch", VYA_ATK_Punch, 150}, 36, 64},
                        {{"thunder clap", VYA_ATK_ThunderClap, 60}, 44, 84, 12},
                        {{"orbit's arm", VYA_ATK_Orbit, 200}, 74, 100, 12},
                        {{"orbit's ring", VYA_ATK_Orbit, 260}, 110, 170, 8}},
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 225},
                       {.reached = enragedBelow(120), .phase = BOSS_PHASE_TWO, .HP = 225}},
        },
        {
            .name = "Daruv",
            .waitsForHer = "she fights from a parry stance that lasts ten minutes and answers only a parried blow",
            .stage = stage<IceShrine>(),
            .attacks = {IND_ATK_MoonlightSplitter, IND_ATK_CrescentCleave, IND_ATK_MoonbladeScatter,
                        IND_ATK_HalfmoonSlash, IND_ATK_Ultimate},
            // The "FORTE" transition carries her straight through her switch.
            .phases = {1, 2},
            .blows = {{"splitter", IND_ATK_MoonlightSplitter, 150},
                      {"cleave", IND_ATK_CrescentCleave, 30},
                      {"scatter", IND_ATK_MoonbladeScatter, 300},
                      {"halfmoon slash", IND_ATK_HalfmoonSlash, 200},
                      {"ultimate", IND_ATK_Ultimate, 300}},
            // Her stance is her one parry zone: it turns aside any blow that carries break.
            .parries = {{{"stance", daruvStance, 30}, 0, 20}},
            // A retry after the switch finds her waiting in her second arena.
            .deaths = {{.reached = below(100), .phase = BOSS_PHASE_ONE, .HP = 140},
                       {.reached = enragedBelow(100), .phase = BOSS_PHASE_TWO, .HP = 140}},
        },
        {
            .name = "DeraduLab",
            .stage = stage<DeraduLab>(),
            .attacks = {FRA0_ATK_ExplosionWall, FRA0_ATK_ExplosionWheel},
            .phases = {1},
            // Pyxa stands so far in from the left of her box: a wall lands there from either side, and on the first
            // seed the outer rings reach it.
            .blows = {{"wall of charges", FRA0_ATK_ExplosionWall, 448},
                      {"rings of charges", FRA0_ATK_ExplosionWheel, 48}},
            // Her lab has no checkpoint: a death meets her again whole, entrance and all.
            .deaths = {{.reached = below(60), .phase = BOSS_PHASE_ONE, .HP = 90},
                       {.reached = below(20), .phase = BOSS_PHASE_ONE, .HP = 90}},
        },
        {
            .name = "DeraduConstruct",
            .stage = stage<DeraduWalls>(),
            .attacks = {FRA_ATK_Shot, FRA_ATK_Dash, FRA_ATK_Laser},
            .phases = {2},
            // Pyxa stands so far in from the left of its box; the beam comes down where it floats.
            .blows = {{"volley", FRA_ATK_Shot, 300}, {"dash", FRA_ATK_Dash, 300}, {"beam", FRA_ATK_Laser, 960}},
            // Its arena has no checkpoint: a death, on foot or on a ride, meets it again whole, back on the floor.
            .deaths = {{.reached = below(40), .phase = BOSS_PHASE_TWO, .HP = 80},
                       {.reached = [](const class_enemy& walls) { return as<oDeraduPhase1>(walls)->wallConfig >= 2; },
                        .phase = BOSS_PHASE_TWO,
                        .HP = 80}},
        },
        {
            .name = "DeraduBrute",
            .stage = stage<DeraduHangar>(),
            .attacks = {FRA1_ATK_Punch, FRA1_ATK_Dash, FRA1_ATK_Stomp},
            .phases = {1},
            .blows = {{"rocket fist", FRA1_ATK_Punch, 300},
                      {"dash", FRA1_ATK_Dash, 200},
                      {"stomp", FRA1_ATK_Stomp, 200}},
            // Its fist strikes no farther than 640 px from where it was fired: she stands just beyond that, and meets
            // it where it lands.
            .parries = {{{"dash", FRA1_ATK_Dash, 200}, 40, 66},
                        {{"stomp", FRA1_ATK_Stomp, 200}, 40, 62},
                        {{"rocket fist", FRA1_ATK_Punch, 620}, 56, 80}},
            // Her hangar has no checkpoint: a death meets her again whole, entrance and all.
            .deaths = {{.reached = below(120), .phase = BOSS_PHASE_ONE, .HP = 200},
                       {.reached = below(40), .phase = BOSS_PHASE_ONE, .HP = 200}},
            // Her fist bursts as it is parried, and is gone by the frame's end; Pyxa still knows that she parried.
            .parried = [] { return player().parryTriggered || aFoeWasParried(); },
        },
        {
            .name = "DeraduFused",
            .stage = stage<DeraduHall>(),
            .attacks = {FRA2_ATK_Punch, FRA2_ATK_Homing, FRA2_ATK_Dropkick, FRA1_ATK_Punch, FRA1_ATK_Dash,
                        FRA1_ATK_Stomp},
            .phases = {3},
            .blows = {{"punch", FRA2_ATK_Punch, 100, onFoot},
                      {"homing dive", FRA2_ATK_Homing, 200, onFoot},
                      {"drop kick", FRA2_ATK_Dropkick, 20, aloft},
                      {"brute's rocket fist", FRA1_ATK_Punch, 300, asTheBrute},
                      {"brute's dash", FRA1_ATK_Dash, 200, asTheBrute},
                      {"brute's stomp", FRA1_ATK_Stomp, 200, asTheBrute}},
            .parries = {{{"punch", FRA2_ATK_Punch, 100, onFoot}, 10, 40},
                        {{"homing dive", FRA2_ATK_Homing, 200, onFoot}, 50, 80},
                        {{"drop kick", FRA2_ATK_Dropkick, 20, aloft}, 16, 44},
                        {{"brute's dash", FRA1_ATK_Dash, 200, asTheBrute}, 40, 66},
                        {{"brute's stomp", FRA1_ATK_Stomp, 200, asTheBrute}, 40, 62}},
            // Her hall has no checkpoint: a death meets her again whole, but without her entrance.
            .deaths = {{.reached = below(120), .phase = BOSS_PHASE_PINCH, .HP = 170},
                       {.reached = below(60), .phase = BOSS_PHASE_PINCH, .HP = 170}},
        },
        {
            .name = "DeraduFinal",
            .stage = stage<DeraduPit>(),
            .attacks = {FRAF_ATK_Swing, FRAF_ATK_Smash, FRAF_ATK_Punch, FRAF_ATK_Shots, FRAF_ATK_Face,
                        FRAF_ATK_Ultimate},
            .phases = {1},
            // A blow's gap is the platform she stands on, counted from the left.
            .blows = {{"sweep", FRAF_ATK_Swing, 3},
                      {"smash", FRAF_ATK_Smash, 1},
                      {"punch", FRAF_ATK_Punch, 1},
                      {"shots", FRAF_ATK_Shots, 1},
                      {"head", FRAF_ATK_Face, 1}},
            .parries = {{{"sweeping hand", FRAF_ATK_Swing, 3}, 40, 84},
                        {{"smashing fist", FRAF_ATK_Smash, 1}, 40, 74},
                        {{"falling head", FRAF_ATK_Face, 1}, 250, 330, 12}},
            // The checkpoint on her second platform meets her again whole, without her introduction; once her
            // freefall has begun, a retry starts in it.
            .deaths = {{.reached = below(250), .phase = BOSS_PHASE_ONE, .HP = oDeraduFinal::fullHP},
                       {.reached = [](const class_enemy& deradu) { return as<oDeraduFinal>(deradu)->hasUlted; },
                        .phase = BOSS_PHASE_ONE,
                        .HP = 0.15 * oDeraduFinal::fullHP}},
        },
        {
            .name = "Rudez",
            .stage = stage<BridgeDuel>(),
            .attacks = {NYA_ATK_Slash, NYA_ATK_Counter, NYA_ATK_Spin, NYA_ATK_Tornado, NYA_ATK_Ultimate,
                        NYA_ATK_SlashEX},
            .phases = {2, 3},
            .blows = {{"slash", NYA_ATK_SlashPrep, 100},
                      {"spin", NYA_ATK_SpinPrep, 100},
                      {"tornado", NYA_ATK_TornadoPrep, 100},
                      {"laser storm", NYA_ATK_SlashPrep, 100, inHerBoost}},
            .parries = {{{"slash", NYA_ATK_SlashPrep, 100}, 50, 90},
                        {{"spin", NYA_ATK_SpinPrep, 100}, 60, 110},
                        {{"tornado", NYA_ATK_TornadoPrep, 100}, 70, 150}},
            // Her counter's parry is tried where Pyxa turns to meet her (rudez_test.cpp). She keeps no checkpoint of
            // her own: a death meets her again whole.
            .deaths = {{.reached = below(120), .phase = BOSS_PHASE_TWO, .HP = 165},
                       {.reached = below(70), .phase = BOSS_PHASE_TWO, .HP = 165}},
        },
        {
            .name = "ManifestZevuv",
            .stage = stage<ManifestSky>(),
            .attacks = {HLF2_ATK_Orbs, HLF2_ATK_Palm, HLF2_ATK_Fists, HLF2_ATK_Clap, HLF2_ATK_MeteorBig,
                        HLF2_ATK_GiantRift},
            .phases = {1},
            .blows = {{"blades", HLF2_ATK_Orbs, 0},
                      {"palm", HLF2_ATK_Palm, 200},
                      {"fists", HLF2_ATK_Fists, 300, inTheHighFistsWay},
                      {"clap", HLF2_ATK_Clap, 200},
                      {"meteor", HLF2_ATK_MeteorBig, 0}},
            // The meteor takes two blows to a parry (manifest_test.cpp).
            .parries = {{{"blade", HLF2_ATK_Orbs, 40}, 150, 200},
                        {{"palm", HLF2_ATK_Palm, 200}, 120, 144},
                        {{"fist", HLF2_ATK_Fists, 300, inTheHighFistsWay}, 64, 88},
                        {{"clap", HLF2_ATK_Clap, 200}, 120, 144}},
            // A retry skips his arrival and meets him whole.
            .deaths = {{.reached = below(2000), .phase = BOSS_PHASE_ONE, .HP = 2400},
                       {.reached = below(1000), .phase = BOSS_PHASE_ONE, .HP = 2400}},
            // A parried hand turns into a star at once.
            .parried = [] { return any<oZevuvFP2_ParryStar>(); },
        },
        {
            .name = "Zevuv",
            .stage = stage<ZevuvDuel>(),
            .attacks = {VDH_ATK_Swing, VDH_ATK_Jab, VDH_ATK_Boomerang, VDH_ATK_Parry, VDH_ATK_Huge, VDH_ATK_Fake,
                        VDH_KO_1, VDH_PreUlt, VDH_ATK_Ultimate},
            .phases = {1},
            .blows = {{"swing", VDH_ATK_Swing, 100, aChainOfSwings},
                      {"jab", VDH_ATK_Jab, 200},
                      {"boomerang", VDH_ATK_Boomerang, 200},
                      {"counter", VDH_ATK_Counter, 100},
                      {"giant staves", VDH_ATK_Huge, 100, fourFalls},
                      // What he does with shades of himself, which no choice of his brings in this duel.
                      {"shades' slash", VDH_ATK_SwingEX, 300},
                      {"bouncing staff", VDH_ATK_BoomerangEX, 300}},
            .parries = {{{"swing", VDH_ATK_Swing, 100, aChainOfSwings}, 10, 40},
                        {{"guard", VDH_ATK_Parry, 20, guardingLow}, 16, 56}},
            // His entrance sets the checkpoint: a death meets him whole and waiting, without the entrance.
            .deaths = {{.reached = below(300), .phase = BOSS_PHASE_ONE, .HP = 365},
                       {.reached = below(120), .phase = BOSS_PHASE_ONE, .HP = 365}},
        },
        {
            .name = "ZevuvWithRivals",
            .stage = stage<VoidHall>(),
            .attacks = {VDH_ATK_Swing, VDH_ATK_Jab, VDH_ATK_Boomerang, VDH_ATK_Parry, VDH_ATK_Huge, VDH_ATK_Fake,
                        VDH_KO_1, VDH_PreUlt, VDH_ATK_Ultimate},
            .phases = {1},
            .blows = {{"swing", VDH_ATK_Swing, 100, aChainOfSwings},
                      {"jab", VDH_ATK_Jab, 200},
                      {"boomerang", VDH_ATK_Boomerang, 200},
                      {"counter", VDH_ATK_Counter, 100, atHisMiddleHeight},
                      {"giant staves", VDH_ATK_Huge, 100, fourFalls}},
            .parries = {{{"swing", VDH_ATK_Swing, 100, aChainOfSwings}, 10, 40},
                        {{"guard", VDH_ATK_Parry, 20, guardingLow}, 16, 56}},
            // The hall has no checkpoint: a death meets him whole, before and while a rival fights for him, and the
            // rivals come again from the first.
            .deaths = {{.reached = below(300), .phase = BOSS_PHASE_ONE, .HP = 365 * 1.1},
                       {.reached = [](const class_enemy& zevuv) { return as<ZevuvBody>(zevuv)->freeWaiting; },
                        .phase = BOSS_PHASE_ONE,
                        .HP = 365 * 1.1,
                        .thenToo =
                            [] {
                                EXPECT_EQ(the<oZevuv>().numberOfClones, 0);
                                EXPECT_FALSE(any<Diva>());
                            }}},
        },
        {
            .name = "LavaTitanShoulder",
            .waitsForHer = "its cooldown runs only while it is off screen, as she rides the rails past it",
            .stage = stage<ShoulderCourse>(),
            .attacks = {LVA_ATK_ShoulderLaser},
            .phases = {3},
            // It strikes only from out of view, from the top of its box.
            .blows = {{"beam", LVA_ATK_ShoulderLaser, 2000}},
            // The course has no checkpoint of its own: a death meets it again whole.
            .deaths = {{.reached = below(90),
                        .phase = BOSS_PHASE_PINCH,
                        .HP = 120,
                        .atRestart = onlyThisStage<oLavaTitan_shoulder>},
                       {.reached = below(40),
                        .phase = BOSS_PHASE_PINCH,
                        .HP = 120,
                        .atRestart = onlyThisStage<oLavaTitan_shoulder>}},
            .titleCard = false,
            .clearUp = breakTheOrbs,
        },
        {
            .name = "LavaTitanHand",
            .stage = stage<HandHall>(),
            .attacks = {LVA_ATK_HandShockwave, LVA_ATK_HandSpheres, LVA_ATK_HandBullets, LVA_ATK_HandLaser},
            .phases = {1},
            .blows = {{"shockwave", LVA_ATK_HandShockwave, 600, onTheHallFloor},
                      {"fireballs", LVA_ATK_HandSpheres, 560, onTheClawsPlatform},
                      {"shots", LVA_ATK_HandBullets, 560, onTheClawsPlatform},
                      {"beam", LVA_ATK_HandLaser, 560, onTheClawsPlatform}},
            // The checkpoint at the portal meets it again whole, claws and all.
            .deaths = {{.reached = below(140),
                        .phase = BOSS_PHASE_ONE,
                        .HP = 180,
                        .atRestart = onlyThisStage<oLavaTitan_hand>},
                       {.reached = below(60),
                        .phase = BOSS_PHASE_ONE,
                        .HP = 180,
                        .atRestart = onlyThisStage<oLavaTitan_hand>}},
            .titleCard = false,
        },
        {
            .name = "LavaTitanHead",
            .stage = stage<HeadPit>(),
            .attacks = {LVA_ATK_HeadBullets, LVA_ATK_EyeLasers, LVA_ATK_HeadLaserVert},
            .phases = {1},
            // She stands on the left ledge: at its tip, where the sweep of shots passes, and where two of the columns
            // of beams meet.
            .blows = {{"shots", LVA_ATK_HeadBullets, 124},
                      {"eye beams", LVA_ATK_EyeLasers, 300},
                      {"beams from below", LVA_ATK_HeadLaserVert, 166}},
            .deaths = {{.reached = below(300),
                        .phase = BOSS_PHASE_ONE,
                        .HP = 400,
                        .atRestart = onlyThisStage<oLavaTitan_head>},
                       {.reached = below(120),
                        .phase = BOSS_PHASE_ONE,
                        .HP = 400,
                        .atRestart = onlyThisStage<oLavaTitan_head>}},
            .titleCard = false,
        },
        {
            .name = "ZevuvInTheSky",
            .stage = stage<FinalSky>(),
            .attacks = {HLF1_ATK_Orbs, HLF1_ATK_Staves, HLF1_ATK_Meteors, HLF1_ATK_Charge},
            .phases = {1, 2},
            .blows = {{"orbs", HLF1_ATK_Orbs, 300},
                      {"staves", HLF1_ATK_Staves, 300},
                      {"rain", HLF1_ATK_Meteors, 200},
                      {"meteor", HLF1_ATK_Charge, 300, inHisSecondHalf}},
            .parries = {{{"meteor", HLF1_ATK_Charge, 200, inHisSecondHalf}, 140, 240}},
            // The sky has no checkpoint of its own here: a death meets him whole, without his entrance.
            .deaths = {{.reached = below(1200), .phase = BOSS_PHASE_ONE, .HP = 1600},
                       {.reached = enragedBelow(700), .phase = BOSS_PHASE_ONE, .HP = 1600}},
            // The stage's own card comes before the sky; his entrance stands in for one of his own.
            .titleCard = false,
        },
        {
            // He never strikes himself: the rivals he summons fight for him, each with the blows of her own row, and
            // after them his two palms, which never throw her hyper form and turn into stars when parried.
            .name = "ZevuvAndTheRivals",
            .stage = stage<FinalSummons>(),
            .attacks = {},
            .phases = {1},
            .parries = {{{"palm", HLF1B_ATK_Laser, 20, hisPalmsRaised}, 0, 30}},
            // A death meets him whole, and he summons the first rival again at once.
            .deaths = {{.reached = below(1000), .phase = BOSS_PHASE_ONE, .HP = 1250},
                       {.reached = below(500), .phase = BOSS_PHASE_ONE, .HP = 1250}},
            .parried = [] { return any<oZevuvFP12_DivaStar>(); },
            .titleCard = false,
        },
    };
}

}  // namespace
}  // namespace qp
