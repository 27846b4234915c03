// The rivals who fight on Pyxa's side, each beside a boss that stands in for the one she helps against.
#include "art/bosses/vavezirov.h"
#include "art/combat/hit_masks.h"
#include "art/rivals/rudez/rudez.h"
#include "art/rivals/zizu/zizu.h"
#include "art/roster/shots.h"
#include "bosses/arenas.h"
#include "bosses/boss.h"
#include "combat/attack.h"
#include "combat/moves.h"
#include "combat/specials/alt_breaker.h"
#include "combat/strike.h"
#include "dialogue/cutins/cutin.h"
#include "enemies/attacks/bullet.h"
#include "player/hurtbox.h"
#include "rivals/ally.h"
#include "rivals/rudez/ally.h"
#include "rivals/zavo/assist.h"
#include "rivals/zizu/ally.h"
#include "support/fight.h"

namespace qp {
namespace {

// It never attacks, and gives the orders that the bosses the allies help against give, on every frame of its fight.
struct oAllyStandIn : class_enemy, BossRecord, ZavoAssistCall {
    // Drawn as Vavezirov only to have a body that can be hit: none of his fight comes with the
    // sprite.
    oAllyStandIn() { sprite = sVavezirov_idle; }

    // The base's create and BossInit run first, so that the name, the portrait and the health set
    // here are the ones that stay. The 1000 HP is what the tests below subtract their damage from.
    void create() override {
        class_enemy::create();
        BossInit(*this);
        name = "STAND-IN";
        description = "Hired for the Day";
        introPortraitSprite = ptVavezirovIntro;
        setHealth(*this, 1000);
        moveScript = {};
    }

    void step() override {
        // Until the arena has opened, and while a cut-in is up, the step ends here, so no ally is
        // given an order then.
        if (enemyMustWait(*this) || !arenaHasOpened(*this) || any<class_cutin>()) return;
        // Both cooldowns are filled again on every frame before EnemyStep can count them down, so
        // neither ever reaches the end where an attack or an action would begin.
        attackCD = maxAttackCD;
        actionCD = maxActionCD;
        // The orders are given before EnemyStep, from hitThisFrame as it stands when the step
        // begins. That is how a test can fake a hit: it sets the flag between two frames and the
        // next frame hands out the orders.
        orderZizuAllies(hitThisFrame);
        // It goes in twice because it is both things asked for: the enemy that was hit and the
        // ZavoAssistCall that keeps the cooldown.
        callZavoWhenHit(*this, *this);
        orderRudezAllies(*this);
        EnemyStep(*this);
    }
};
REGISTER_KIND(oAllyStandIn);

// Anyone can lend a hand: this one does only what a test tells it.
struct oTestAlly : class_ally {
    std::vector<Real> framesActed;  // the actionFrames of each call of its action

    oTestAlly() { sprite = sZizu_idle; }
};
REGISTER_KIND(oTestAlly);

// The hall's fight, past its title card, with its ground under the player.
class AllyHall : public HallFight<oAllyStandIn> {
public:
    // Each test starts 60 quiet frames into the fight, with the boss free and no card or cutscene
    // in the way.
    AllyHall() { ready(); }

    // The top of the floor under her.
    Real ground() const { return player().box().bottom + 1; }
    // Stands one that far right of Pyxa, in the air.
    template <class Ally = oTestAlly>
    Ally& ally(Real right = 96, Real up = 64) {
        // The distance up is subtracted, since y grows downward: the default of 64 puts the ally
        // 64 px above her.
        return spawn<Ally>(player().x + right, player().y - up);
    }
    // A plain enemy that stays where it is, the body of which stands on the spot.
    PlainEnemy& enemyAt(Real x, Real y) {
        // It starts with 1000 HP, which the tests count down from, and is turned left, toward the
        // side where Pyxa stands.
        PlainEnemy& enemy = punchbag(spawn<PlainEnemy>(x, y));
        enemy.facingDir = -1;
        return enemy;
    }
};

// An action that does nothing and never calls endAllyAction, so an ally given it stays active for
// as long as the test runs.
void idle(class_ally&) {}

// --- The framework ---

TEST(Ally, CoolsDownOnlyWhileItsFightIsOnAndFasterTheMoreRez) {
    // With no REZ the cooldown of 180 falls by 1 a frame and takes 180 frames; at 100% it falls by
    // 2 and takes 90. The strong cooldown falls by 1 in both cases, so after those 90 frames it
    // still has 90 left.
    struct Case {
        Real rez;
        int frames;
    };
    for (const Case& c : {Case{0, 180}, Case{100, 90}}) {
        AllyHall hall;
        oTestAlly& inside = hall.ally();
        // A y of 40 is above the arena, which reaches only 36 tiles up from a floor on row 40.
        // This ally shares the world and the frames with the other, and differs from it in nothing
        // but its place.
        oTestAlly& outside = spawn<oTestAlly>(player().x, 40);
        for (class_ally* ally : {&inside, &outside}) ally->allyCooldown = ally->allyStrongCooldown = 180;
        player().rezPermaMax = c.rez == 100;
        player().rezPercent = c.rez;

        EXPECT_EQ(hall.runUntil([&] { return inside.allyCooldown <= 0; }), c.frames)
            << "at " << c.rez.value() << "% REZ";
        EXPECT_EQ(inside.allyStrongCooldown, 180 - c.frames) << "whatever the REZ";
        EXPECT_EQ(outside.allyCooldown, 180) << "outside the arena nothing moves";
        EXPECT_EQ(outside.allyStrongCooldown, 180);
    }
}

TEST(Ally, ActsOnceAFrameWithItsCooldownHeldUntilTheActionEndsItself) {
    AllyHall hall;
    oTestAlly& ally = hall.ally();
    ally.active = true;
    // The script ends its own action on its fifth call, the one that sees actionFrames at 4.
    // Nothing else here would end it.
    ally.actionScript = [](oTestAlly& self) {
        self.framesActed.push_back(self.actionFrames);
        if (self.actionFrames == 4) endAllyAction(self);
    };
    ally.allyStrongCooldown = 10;

    // Five frames make five calls, numbered 0 to 4. The last one ends the action, which puts
    // actionFrames back to 0 and leaves the cooldown full, as none of it was spent while she
    // acted.
    hall.run(5);
    EXPECT_EQ(ally.framesActed, (std::vector<Real>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(ally.active);
    EXPECT_EQ(ally.actionFrames, 0);
    EXPECT_EQ(ally.allyCooldown, ally.maxAllyCooldown);
    EXPECT_EQ(ally.allyStrongCooldown, 5) << "which falls while she acts too";
    // With the action over, ten more frames add no call to the five, and the cooldown loses one
    // for each of them.
    hall.run(10);
    EXPECT_EQ(ally.framesActed.size(), 5);
    EXPECT_EQ(ally.allyCooldown, ally.maxAllyCooldown - 10);
}

TEST(AllyHitbox, StrikesEachEnemyOnceAndPaysThePlayerNothing) {
    AllyHall hall;
    oTestAlly& ally = hall.ally(160);
    PlainEnemy& near = hall.enemyAt(ally.x - 20, ally.y);
    PlainEnemy& far = hall.enemyAt(ally.x + 20, ally.y);
    PlainEnemy& beyond = hall.enemyAt(ally.x + 200, ally.y);
    // The factor halves what this one takes: a blow of 10 costs it 5, so it ends at 995 where its
    // neighbour ends at 990.
    far.damageTaken = 0.5;
    const Real rez = player().rezPercent, combo = player().comboCount;

    // The blow throws 6 right and 4 up, for 10 damage and 5 break. It lasts through all the frames
    // below, so only its memory of whom it has struck keeps it from hitting the same enemy again.
    CreateAllyHitbox(ally, sHitMaskMedium, 6, -4, true, 10, 5);
    hall.run();
    EXPECT_TRUE(near.hitThisFrame);
    EXPECT_EQ(near.breakPercent, 5);
    EXPECT_FALSE(inHitstop());
    // The 60 frames are there to give a second hit the chance to happen: one more would take near
    // to 980.
    hall.run(60);
    EXPECT_EQ(near.HP, 990);
    EXPECT_EQ(far.HP, 995);
    EXPECT_EQ(beyond.HP, 1000);
    EXPECT_EQ(near.x, ally.x - 20) << "a hit that does not break does not move it";
    EXPECT_EQ(player().rezPercent, rez);
    EXPECT_EQ(player().comboCount, combo);

    PlainEnemy& later = hall.enemyAt(ally.x, ally.y);
    hall.run();
    EXPECT_EQ(later.HP, 990) << "what comes under it later is struck too";
}

TEST(AllyHitbox, AHitThatBreaksStunsAndThrowsOnTheSameFrame) {
    AllyHall hall;
    oTestAlly& ally = hall.ally(160);
    PlainEnemy& enemy = hall.enemyAt(ally.x + 10, ally.y);
    // 90 and the blow's 20 make 110, enough to break it on the first hit.
    enemy.breakPercent = 90;
    const Real startX = enemy.x;

    CreateAllyHitbox(ally, sHitMaskMedium, 6, -4, false, 10, 20);
    hall.run();
    EXPECT_EQ(enemy.state, ENEMY_STATE_HIT);
    // One less than the full stun, because the enemy already counts a frame of it down on the
    // frame of the hit.
    EXPECT_EQ(enemy.stunTime, enemy.maxStunTime - 1);
    hall.run(5);
    // The throw of 6 and -4 carries it right and up, so x must grow and y must shrink.
    EXPECT_GT(enemy.x, startX);
    EXPECT_LT(enemy.y, ally.y);
}

TEST(AllyHitbox, NeverTakesABossThatEndsItselfBelowTwoNorLiftsOneThatIsLower) {
    struct Case {
        bool deadOverride;
        Real HP, left;
    };
    // The blow is 10. From 5 it would leave -5, which an enemy that ends itself has raised to 2,
    // while a plain one keeps the -5. One that is at 1 already stays at 1: the floor of 2 limits
    // the damage and gives no health back.
    for (const Case& c : {Case{true, 5, 2}, Case{true, 1, 1}, Case{false, 5, -5}}) {
        AllyHall hall;
        oTestAlly& ally = hall.ally(160);
        PlainEnemy& enemy = hall.enemyAt(ally.x, ally.y);
        enemy.deadOverride = c.deadOverride;
        enemy.HP = c.HP;
        CreateAllyHitbox(ally, sHitMaskMedium, 0, 0, true, 10, 0);
        hall.run();
        EXPECT_EQ(enemy.HP, c.left) << "from " << c.HP.value() << (c.deadOverride ? " ending itself" : "");
    }
}

TEST(AllyHitbox, RadialAndPullKnockbackAimAtEachEnemyOnItsOwn) {
    AllyHall hall;
    oTestAlly& ally = hall.ally(160);
    PlainEnemy& left = hall.enemyAt(ally.x - 30, ally.y);
    PlainEnemy& right = hall.enemyAt(ally.x + 30, ally.y);
    for (PlainEnemy* enemy : {&left, &right}) {
        // Both are stunned beforehand, since this blow has no break of its own and a hit that does
        // not break leaves a free enemy where it is.
        enemy->stunTime = 30;
        enemy->state = ENEMY_STATE_HIT;
    }
    // The knockback given is 8 to the right, yet the left enemy must fly left: a radial blow takes
    // its direction from the side on which each enemy stands.
    CreateAllyHitbox(ally, sHitMaskMedium, 8, 0, false, 1, 0).hbType = HB_TYPE_RADIAL;
    hall.run();
    EXPECT_LT(left.knockbackX, 0);
    EXPECT_GT(right.knockbackX, 0);

    // A pull draws each toward 2 px right of and below the blow, by no more than 5 px. What is read is after a frame
    // of the throw's decay.
    for (PlainEnemy* enemy : {&left, &right}) {
        // The point of the pull is 2 px right of the ally. From 60 px left of her the way is 62
        // px, cut to 5; from 5 px right of her it is 3 px back, taken whole as -3. Both stand at
        // the height of the point, so nothing pulls them up or down.
        enemy->x = enemy == &left ? ally.x - 60 : ally.x + 5;
        enemy->y = ally.y + 2;
        EnemyFreeze(*enemy);
    }
    CreateAllyHitbox(ally, sHitMaskMedium, 2, 2, false, 1, 0).hbType = HB_TYPE_PULL;
    hall.run();
    EXPECT_NEAR(left.knockbackX.value(), 5 * left.knockbackDecay.value(), 1e-9);
    EXPECT_NEAR(right.knockbackX.value(), -3 * right.knockbackDecay.value(), 1e-9);
    EXPECT_EQ(right.knockbackY, 0);
}

TEST(Ally, IsNeverHurtAndKeepsNoArenaShut) {
    // These are functions and not allies because each ally has to be spawned in a hall of its own,
    // made anew in the loop. All three are put right on Pyxa, within reach of her blow.
    const std::vector<std::function<class_ally&(AllyHall&)>> allies{
        [](AllyHall& hall) -> class_ally& { return hall.ally(0, 0); },
        [](AllyHall& hall) -> class_ally& { return hall.ally<oZizu_ally>(0, 0); },
        [](AllyHall& hall) -> class_ally& { return hall.ally<oRudez_ally>(0, 0); },
    };
    for (const auto& make : allies) {
        AllyHall hall;
        class_ally& ally = make(hall);
        // Zizu has an opacity of 0 until she is called. Shown and active, she is as open to a blow
        // as she can be, and the idle action keeps her so.
        ally.opacity = 1;
        ally.active = true;
        ally.actionScript = idle;
        // Three sources of damage in turn: another ally's hitbox, Zavo's punch, and an attack of
        // Pyxa's own borrowed for the ally's place. Their break of 50 and 200 would stun an enemy
        // that could be hurt.
        CreateAllyHitbox(ally, sHitMaskMedium, 10, 0, true, 10, 50);
        VYA_ALLY_Punch(hall.boss(), hall.boss());
        {
            // The block ends the life of the borrowed attack before the frames run.
            BorrowedAttack attack(player(), ally);
            attack.strikeAfresh(sHitMaskLarge, {.damage = 50, .knockbackX = 20, .breakDamage = 200});
        }
        hall.run(30);
        EXPECT_EQ(ally.HP, ally.maxHP) << Kind::of(ally).name();
        EXPECT_EQ(ally.state, ENEMY_STATE_FREE);
        EXPECT_EQ(ally.breakPercent, 0);
        EXPECT_EQ(player().HP, player().maxHP) << "her blow is no hazard to Pyxa";

        // With the boss gone the arena has to leave within 120 frames, although an enemy by type,
        // the ally, still stands in it.
        destroy(hall.boss());
        hall.runUntil([] { return !any<oArena>(); }, 120);
        EXPECT_TRUE(ally.exists());
    }
}

// The counter of the hyper form strikes whatever shows in view, through every defence, but her allies are not hers to
// strike.
TEST(Ally, IsNoTargetOfTheCounterThatStrikesAllInView) {
    AllyHall hall;
    oTestAlly& ally = hall.ally(160);
    PlainEnemy& enemy = hall.enemyAt(ally.x + 100, ally.y);
    startMove(player(), EXATK_AltCounter);
    // The move can leave her while its oAltBreaker is still at work, so the wait lasts until both
    // are over.
    hall.runUntil([] { return player().attackScript != EXATK_AltCounter && !any<oAltBreaker>(); }, 900);
    EXPECT_LT(enemy.HP, enemy.maxHP);
    EXPECT_EQ(ally.HP, ally.maxHP);
    EXPECT_EQ(ally.state, ENEMY_STATE_FREE);
}

// --- Zizu ---

TEST(ZizuAlly, ShieldsPyxaOnlyAtHerLastPointAndThenWaitsOutBothCooldowns) {
    AllyHall hall;
    auto& zizu = hall.ally<oZizu_ally>(200);
    oPlayer& pyxa = player();
    // At 2 HP she must stay away for 30 frames; the step to 1 is what calls her, on the very next
    // frame.
    pyxa.HP = 2;
    hall.run(30);
    EXPECT_FALSE(zizu.active);
    EXPECT_EQ(zizu.opacity, 0) << "she is not there until she is called";

    pyxa.HP = 1;
    hall.run();
    EXPECT_EQ(zizu.actionScript, EnemyScript(AGN_ALLY_Shield));
    EXPECT_LT(zizu.x, pyxa.x) << "just behind her";
    EXPECT_LT(zizu.box().bottom, pyxa.box().top + 40);
    EXPECT_GT(pyxa.recoveryFrames, 0);
    hall.runUntil([&] { return zizu.opacity == 1; }, 6);
    hall.runUntil([&] { return pyxa.shieldFlame; }, 21);
    EXPECT_TRUE(pyxa.shielded);
    ASSERT_TRUE(any<oPlayerShield>());
    EXPECT_EQ(first<oPlayerShield>()->shieldType, oPlayerShield::Type::Flame);
    // Both cooldowns start when the action ends, and she is still fading out then. Pyxa's HP stays
    // at 1, so the next shield comes as soon as the strong cooldown of 600 allows: 9 frames go by
    // in the leap and 591 after it.
    hall.runUntil([&] { return !zizu.active; }, 10);
    EXPECT_EQ(hall.runUntil([&] { return zizu.opacity == 0; }, 9), 9) << "she leaps away";
    EXPECT_EQ(hall.runUntil([&] { return zizu.active; }, 700), 600 - 9) << "her strong cooldown, a frame at a time";
}

TEST(ZizuAlly, BeamsIntoTheBossOnceAfterItIsHitWhateverItsDefence) {
    AllyHall hall;
    oAllyStandIn& boss = hall.boss();
    auto& zizu = hall.ally<oZizu_ally>();
    const Real ledgeTop = hall.ground() - 192;
    // Both ledges are the same one, so it does not matter which she picks. The aim is the boss's
    // own spot.
    zizu.beamPost = {.ledgeX = {Hall::left + 96, Hall::left + 96}, .ledgeY = ledgeTop, .aimX = boss.x, .aimY = boss.y};
    // Halfway between the boss and a point 64 px over the ledge, so that the beam has to pass
    // through it on the way.
    PlainEnemy& between = hall.enemyAt((Hall::left + 96 + boss.x) / 2, (ledgeTop - 64 + boss.y) / 2);
    // A factor of 0 would turn a common ally blow into no damage at all. The beam must still take
    // its 25 from both.
    boss.damageTaken = between.damageTaken = 0;

    boss.hitThisFrame = true;
    hall.run();
    EXPECT_EQ(zizu.actionScript, EnemyScript(AGN_ALLY_Beam));
    hall.runUntil([] { return any<oZizuLaserAlly>(); }, 50);
    EXPECT_EQ(zizu.box().bottom + 1, ledgeTop) << "on the ledge";
    hall.runUntil([] { return !any<oZizuLaserAlly>(); }, 60);
    EXPECT_EQ(boss.HP, boss.maxHP - 25);
    EXPECT_EQ(between.HP, between.maxHP - 25);
    EXPECT_EQ(player().HP, player().maxHP);

    hall.runUntil([&] { return !zizu.active; }, 60);
    EXPECT_EQ(zizu.allyCooldown, zizu.maxAllyCooldown);
    // A second hit soon after is just what called her the first time; now only the full cooldown
    // can hold her back.
    boss.hitThisFrame = true;
    hall.run();
    EXPECT_FALSE(zizu.active) << "not before her cooldown is out";
}

// --- Zavo ---

TEST(ZavoAssist, DashesInWhenTheBossIsHitOnceItsCooldownIsSpentAndSweepsShotsAside) {
    AllyHall hall;
    oAllyStandIn& boss = hall.boss();
    boss.hitThisFrame = true;
    hall.run();
    EXPECT_FALSE(any<oZavoTitanAssist>()) << "its cooldown starts full";

    // The cooldown is emptied by hand, which spares the test the wait. The call that follows fills
    // it again at once.
    boss.allyCooldown = 0;
    // One shot on each side of the boss. Zavo comes from the left, so the first must be gone when
    // he reaches the boss, and the second only after he has passed through. A Ref turns false when
    // what it refers to is destroyed.
    const Ref<oBullet> before = ShootBullet(boss, boss.x - 200, boss.y, sFlyGunShot, 0, 0, 1);
    const Ref<oBullet> after = ShootBullet(boss, boss.x + 150, boss.y, sFlyGunShot, 0, 0, 1);
    boss.hitThisFrame = true;
    hall.run();
    const Ref<oZavoTitanAssist> zavo = first<oZavoTitanAssist>();
    ASSERT_TRUE(zavo);
    EXPECT_EQ(boss.allyCooldown, boss.maxAllyCooldown);
    hall.runUntil([&] { return zavo->enemyHit; }, 30);
    EXPECT_EQ(boss.state, ENEMY_STATE_HIT);
    EXPECT_EQ(boss.breakPercent, 150);
    EXPECT_EQ(boss.HP, boss.maxHP - 30);
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    hall.runUntil([&] { return !after; }, 40);
    EXPECT_EQ(boss.HP, boss.maxHP - 30) << "once";
    hall.runUntil([&] { return !zavo; }, 120);
}

TEST(ZavoAssist, LeavesTheBossNoLowerThan20AndNeverHealsIt) {
    struct Case {
        Real HP, left;
    };
    // The punch takes 30: 100 goes to 70, and 50 just reaches the floor of 20. From 12, already
    // under that floor, nothing is taken and nothing is given back.
    for (const Case& c : {Case{100, 70}, Case{50, 20}, Case{12, 12}}) {
        AllyHall hall;
        oAllyStandIn& boss = hall.boss();
        boss.HP = c.HP;
        // The punch is called directly, so no hit and no cooldown stand between the test and the
        // blow.
        VYA_ALLY_Punch(boss, boss);
        hall.runUntil([] { return first<oZavoTitanAssist>()->enemyHit; }, 30);
        EXPECT_EQ(boss.HP, c.left) << "from " << c.HP.value();
    }
}

// --- Rudez ---

// At her post above the floor, between the player and the boss, with the hall for her box.
oRudez_ally& rudezAtHerPost(AllyHall& hall) {
    auto& rudez = hall.ally<oRudez_ally>(160, 160);
    // The sides matter to the dodge, which lands 96 px inside one of them. The last two heights
    // are the top of the box, 640 px over the floor, and its middle at 320.
    setEnemyArenaCoords(rudez, Hall::left, Hall::right, Hall::midX, Hall::floor, Hall::floor - 640, Hall::floor - 320);
    return rudez;
}

TEST(RudezAlly, WaitsForHerFirstOrderThenAnswersHitsAndStrikesOnHerOwn) {
    AllyHall hall;
    oAllyStandIn& boss = hall.boss();
    oRudez_ally& rudez = rudezAtHerPost(hall);
    const Real postX = rudez.x, postY = rudez.y;
    // 200 frames are more than the 105 she later needs between strikes, so it is the missing order
    // that keeps her still.
    hall.run(200);
    EXPECT_FALSE(rudez.actionScript);
    EXPECT_EQ(rudez.x, postX);

    boss.hitThisFrame = true;
    hall.run();
    EXPECT_EQ(rudez.actionScript, EnemyScript(NYA_ALLY_Strike));
    hall.runUntil([&] { return rudez.actionFrames == 11; }, 15);
    EXPECT_EQ(rudez.y, boss.y - 40) << "above it";
    EXPECT_NEAR(abs(rudez.x - boss.x).value(), 28.28, 0.01);
    hall.runUntil([&] { return !rudez.active; }, 80);
    EXPECT_EQ(boss.HP, boss.maxHP - 10) << "one cut, one hit";
    EXPECT_EQ(rudez.y, postY) << "home again";
    EXPECT_EQ(rudez.sprite, rudez.facingDir > 0 ? sNyaBossSlide2 : sNyaBossSlide);

    // No test code sets hitThisFrame during this wait: after her first order her own count is
    // enough to start the next strike.
    EXPECT_EQ(hall.runUntil([&] { return rudez.active; }, 200), 105) << "of her own accord";
    EXPECT_EQ(rudez.actionScript, EnemyScript(NYA_ALLY_Strike));
}

TEST(RudezAlly, TurnsAStrikeOnAStunnedTargetIntoATornadoThatHoldsItUntilItsEnd) {
    AllyHall hall;
    oAllyStandIn& boss = hall.boss();
    oRudez_ally& rudez = rudezAtHerPost(hall);
    boss.hitThisFrame = true;
    // Five frames put her in the midst of the strike, so the stun given next has to change an
    // action that is already running.
    hall.run(5);
    boss.stunTime = 30;
    boss.state = ENEMY_STATE_HIT;
    hall.run();
    EXPECT_EQ(rudez.actionScript, EnemyScript(NYA_ALLY_Tornado));
    // Longer than the 30 frames of stun given above, which would have run out by now if her hits
    // did not renew it.
    hall.run(40);
    EXPECT_GT(boss.stunTime, 0) << "she keeps it stunned";
    EXPECT_LT(distanceBetween(rudez, boss), 40) << "on top of it";
    EXPECT_GT(boss.maxHP - boss.HP, 4) << "hit again every other frame";

    // The stun is ended by hand, as her hits would go on renewing it. The tornado and its hitbox
    // must both go on the next frame.
    boss.stunTime = 0;
    hall.run();
    EXPECT_FALSE(rudez.active) << "once it is no longer stunned";
    EXPECT_FALSE(any<oAllyHitbox>());
}

TEST(RudezAlly, DodgesAHazardToTheFarSideOfHerBoxUnlessSheCanStrike) {
    struct Case {
        Real x;
        bool ready;
        Real to;
    };
    // From 400, in the left half, she goes to 96 px from the right side; from 800, in the right
    // half, to 96 px from the left. With her cooldown at 0 she stays at 400 and strikes instead.
    for (const Case& c :
         {Case{400, false, Hall::right - 96}, Case{800, false, Hall::left + 96}, Case{400, true, 400}}) {
        AllyHall hall;
        oRudez_ally& rudez = rudezAtHerPost(hall);
        rudez.x = c.x;
        rudez.active = false;
        rudez.allyCooldown = c.ready ? 0 : 30;
        // The target is given by hand in place of a first order, so that in the last case she has
        // someone to strike.
        rudez.targetEnemy = hall.boss();
        const Real postY = rudez.y;
        // The shot appears right on her, so she has to answer it on the very next frame.
        ShootBullet(hall.boss(), rudez.x, rudez.y, sFlyGunShot, 0, 0, 1);
        hall.run();
        EXPECT_EQ(rudez.x, c.to) << "from " << c.x.value();
        EXPECT_EQ(rudez.y, postY);
        EXPECT_EQ(rudez.active, c.ready);
    }
}

TEST(RudezAlly, StandsDownWhenHerTargetIsGone) {
    AllyHall hall;
    oRudez_ally& rudez = rudezAtHerPost(hall);
    PlainEnemy& target = hall.enemyAt(rudez.x + 200, rudez.y);
    rudez.active = false;
    rudez.targetEnemy = target;
    // Her own count is almost out, so the strike starts within the five frames without an order.
    rudez.cooldown = 1;
    hall.run(5);
    ASSERT_EQ(rudez.actionScript, EnemyScript(NYA_ALLY_Strike));
    // The target vanishes in the middle of the strike. She must end the action, let go of the
    // target and wait a full cooldown, as after a strike that ran its course.
    destroy(target);
    hall.run();
    EXPECT_FALSE(rudez.active);
    EXPECT_TRUE(rudez.targetEnemy.empty());
    EXPECT_EQ(rudez.allyCooldown, rudez.maxAllyCooldown);
}

}  // namespace
}  // namespace qp
