/*
 * Hits enemies directly through the reaction functions, or lets the player run into them, and
 * checks the health, knockback, meter and state that result. The groups follow a fight: plain
 * hits, then breaks, parries and ice, then the knockout with its launched body. Most tests set
 * only the fields that matter on a fresh enemy of 20 health, call the reaction once or twice and
 * compare exact values, so the multipliers and their order are pinned down here. Where timing
 * counts, the street is run frame by frame.
 */
#include "combat/moves.h"
#include "dialogue/text.h"
#include "gimmicks/pickups/node.h"
#include "progress/score.h"
#include "support/fight.h"

namespace qp {
namespace {

TEST(EnemyHit, ArmourGuardAndInvincibilityEachStopTheFlinch) {
    struct Case {
        const char* name;
        Real armor, damageTaken;
        EnemyState state;
        Real HPLeft;
        bool flinches, clanks;
    };
    // The hit does 4 damage. Armour stops only the flinch, so that enemy still drops to 16.
    // Guarding takes a quarter, 1 point, and leaves 19. Invincibility takes nothing. The last two
    // also make the block sound.
    for (const Case& c : {Case{"open", 0, 1, ENEMY_STATE_FREE, 16, true, false},
                          Case{"armoured", 10, 1, ENEMY_STATE_FREE, 16, false, false},
                          Case{"guarding", 0, 0.25, ENEMY_STATE_FREE, 19, false, true},
                          Case{"invincible", 0, 1, ENEMY_STATE_INVINCIBLE, 20, false, true}}) {
        SCOPED_TRACE(c.name);
        Street street;
        PlainEnemy& enemy = street.target();
        enemy.superArmor = c.armor;
        enemy.damageTaken = c.damageTaken;
        enemy.state = c.state;
        // The 6 is the sideways knockback, the 4 the damage and the last argument the break
        // damage.
        EnemyAttackReactions(enemy, 6, 0, 4, 0);

        EXPECT_EQ(enemy.HP, c.HPLeft);
        EXPECT_EQ(enemy.state, c.flinches ? ENEMY_STATE_HIT : c.state);
        EXPECT_EQ(enemy.addlX, c.flinches ? 6 : 0);
        EXPECT_EQ(soundIsPlaying(snBlock), c.clanks);
    }
}

TEST(EnemyHit, KnockbackDependsOnTheMoveAndOnWhatIsLeftOfTheTarget) {
    struct Case {
        const char* name;
        bool breakAttack;
        HitboxType shape;
        Real HP, maxHP, flyingAt, KBX;
        Real expected;
    };
    // Each hit does 4 damage. A break attack doubles its knockback once the target is low: 9 - 4
    // leaves 5 of 20, so 8 becomes 16, and a maximum of 0 counts as low too. A target flying at
    // -12 leaves at 12, keeping its speed but taking the new direction. A pull turns 10 into -5.
    // Finishing hits launch much harder: 3 becomes 22, and 5 from a break attack becomes 36.
    for (const Case& c : {Case{"break attack at full health", true, HB_TYPE_DEFAULT, 20, 20, 0, 8, 8},
                          Case{"break attack down to a quarter", true, HB_TYPE_DEFAULT, 9, 20, 0, 8, 16},
                          Case{"break attack without a maximum", true, HB_TYPE_DEFAULT, 9, 0, 0, 8, 16},
                          Case{"never slower than it flew", false, HB_TYPE_DEFAULT, 20, 20, -12, 3, 12},
                          Case{"pulled in", false, HB_TYPE_PULL, 20, 20, 0, 10, -5},
                          Case{"a weak finishing hit", false, HB_TYPE_DEFAULT, 4, 20, 0, 3, (3 + 7) * 2.2},
                          Case{"a finishing break attack", true, HB_TYPE_DEFAULT, 4, 20, 0, 5, 10 * 3.6}}) {
        SCOPED_TRACE(c.name);
        Street street;
        PlainEnemy& enemy = street.target();
        enemy.y = player().y;
        enemy.HP = c.HP;
        enemy.maxHP = c.maxHP;
        enemy.knockbackX = c.flyingAt;
        player().breakAttack = c.breakAttack;
        player().hbType = c.shape;
        EnemyAttackReactions(enemy, c.KBX, 0, 4, 0);
        EXPECT_EQ(enemy.addlX, c.expected);
    }
}

TEST(EnemyHit, AWeakPointCountsForOneHit) {
    Street street;
    PlainEnemy& enemy = street.target();
    // Without the weak point this enemy takes no damage, so any loss comes through the weak point.
    enemy.damageTaken = 0;
    enemy.wpIntangible = false;
    enemy.wpDamageTaken = 4;
    enemy.wpBreakResist = 0.5;

    EnemyAttackReactions(enemy, 0, 0, 2, 20);
    // The first hit took 2 × 4 = 8 health and put 20 × 0.5 = 10 on the meter. That closed the weak
    // point, so this one falls back to damageTaken 0 and changes nothing.
    EnemyAttackReactions(enemy, 0, 0, 2, 0);
    EXPECT_EQ(enemy.HP, 12);
    EXPECT_EQ(enemy.breakPercent, 10);
}

TEST(EnemyHit, AFlinchOnScreenLastsAboutHalfASecond) {
    Street street;
    PlainEnemy& enemy = street.target();
    EnemyAttackReactions(enemy, 0, 0, 1, 0);
    EXPECT_EQ(street.runUntil([&] { return enemy.state == ENEMY_STATE_FREE; }), 30);
}

TEST(EnemyHit, DamageNumbersAreInHundredthsAndOptional) {
    Street street;
    PlainEnemy& enemy = street.target();
    // With the option off no text is made at all, and the same goes for zero damage below.
    EXPECT_EQ(damageTextEnemy(enemy, 1), nullptr);

    globals().damageText = true;
    EXPECT_EQ(damageTextEnemy(enemy, 0), nullptr);
    EXPECT_EQ(as<oText>(damageTextEnemy(enemy, 0.25))->txt, "25");
    // 0.25 shows as 25, but 90 shows as 9001 and not 9000, so a number this large is not the plain
    // product.
    EXPECT_EQ(as<oText>(damageTextEnemy(enemy, 90))->txt, "9001");
}

TEST(EnemyHit, ADashCarriesWhatIsCarriableAndThenDropsIt) {
    Street street;
    PlainEnemy& enemy = street.target(10);
    enemy.carriable = true;
    player().state = PLAYER_STATE_DASH;
    // No damage and no knockback: her dash alone makes the enemy carried. The collision move then
    // holds it 16 px from her.
    EnemyAttackReactions(enemy, 0, 0, 0, 0);
    EnemyCollisionMove(enemy);
    EXPECT_EQ(enemy.state, ENEMY_STATE_HITDASH);
    EXPECT_EQ(enemy.x, player().x + 16);

    player().state = PLAYER_STATE_FREE;
    // Once she stops dashing it must come free by itself and have its gravity back.
    street.runUntil([&] { return enemy.state == ENEMY_STATE_FREE; }, 40);
    EXPECT_EQ(enemy.grav, 0.8);
}

TEST(EnemyBreak, AFullMeterStunsThroughArmourUntilTheStunRunsOut) {
    Street street;
    PlainEnemy& enemy = street.target();
    setArmor(enemy, 10);

    enemy.breakExposed = false;
    EnemyAttackReactions(enemy, 0, 0, 1, 200);
    EXPECT_EQ(enemy.breakPercent, 0) << "a closed meter takes nothing";

    enemy.breakExposed = true;
    EnemyAttackReactions(enemy, 0, 0, 1, 99);
    EXPECT_EQ(enemy.state, ENEMY_STATE_FREE);
    // 99 leaves it standing and 99.1 breaks it, so the limit lies just above 99 and not at 100.
    EnemyAttackReactions(enemy, 0, 0, 1, 0.1);
    EXPECT_EQ(enemy.state, ENEMY_STATE_HIT);
    EXPECT_EQ(enemy.stunTime, 79.8);

    // A stun of 79.8 needs 80 frames, the last one for the fraction. Armour is off for as long as
    // it lasts and returns with the meter emptied.
    EXPECT_EQ(street.runUntil([&] { return enemy.superArmor > 0; }), 80);
    EXPECT_EQ(enemy.breakPercent, 0);
}

TEST(EnemyBreak, AParryTakesTheZonesArmourAndPaysByHowItWasMade) {
    struct Case {
        const char* name;
        Real breakDamage;
        bool capped, counter;
        bool parried;
        Real meter, rez;
    };
    // The zone has 20 armour. Below that there is no parry and all 19 goes to the meter. Otherwise
    // the zone takes 20 and the meter gets the rest: 60 gives 40, and a counter makes that 40 ×
    // 1.25 = 50. The cap holds 180 down to 60, but a counter lifts it: (92 - 20) × 1.25 = 90. Only
    // the plain parry pays parryRez.
    for (const Case& c :
         {Case{"too weak", 19, false, false, false, 19, 0},  //
          Case{"plain", 60, false, false, true, 40, 2}, Case{"counter", 60, false, true, true, 50, 0},
          Case{"capped", 200, true, false, true, 60, 0}, Case{"capped, but countered", 92, true, true, true, 90, 0}}) {
        SCOPED_TRACE(c.name);
        Street street;
        PlainEnemy& enemy = street.target(1);
        setArmor(enemy, 10);
        enemy.x = player().x;
        enemy.breakParryCap = c.capped;
        player().dashCounter = c.counter;
        armBlow(enemy, {.hitMask = sEnemy_idle, .parryMask = sEnemy_idle, .parryArmor = 20});
        EnemyAttackReactions(enemy, 0, 0, 1, c.breakDamage);

        EXPECT_EQ(enemy.parriedThisFrame, c.parried);
        // A parry also removes the blow that was parried.
        EXPECT_EQ(bool(enemy.hitbox), !c.parried);
        EXPECT_EQ(enemy.breakPercent, c.meter);
        EXPECT_EQ(player().parryRez, c.rez);
        EXPECT_EQ(globals().hitstopFrames, c.parried ? 20 : 0);
    }
}

TEST(EnemyBreak, TheMirrorAndInvincibilityOverruleTheMeterAndTheZone) {
    // The mirror strikes with 140, so these two values sit on either side of the limit: equal
    // armour is still parried.
    for (const Real armor : {140, 141}) {
        SCOPED_TRACE(toInt(armor));
        Street street;
        PlainEnemy& enemy = street.target(1);
        enemy.x = player().x + 8;
        // A closed meter takes nothing from ordinary hits, but the mirror fills it all the same
        // when the zone holds.
        enemy.breakExposed = false;
        player().attackScript = SPATK_OrbitalMirror;
        armBlow(enemy, {.hitMask = sEnemy_idle, .parryMask = sEnemy_idle, .parryArmor = armor});
        EnemyAttackReactions(enemy, 0, 0, 0, 0);

        const bool parried = armor <= 140;
        EXPECT_EQ(enemy.parriedThisFrame, parried);
        EXPECT_EQ(enemy.breakPercent, parried ? 0 : 101) << "a zone that holds leaves all 140 to the meter";
        // The launch is 32 long whatever its angle, so it is measured over both axes.
        EXPECT_EQ(distanceBetween(0, 0, enemy.addlX, enemy.addlY), parried ? 32 : 0);
        EXPECT_EQ(enemy.addlX > 0, parried) << "away from her";
    }

    Street street;
    PlainEnemy& enemy = street.target(1);
    enemy.x = player().x + 8;
    player().status = PLAYER_STATUS_INVINCIBLE;
    armBlow(enemy, {.hitMask = sEnemy_idle, .parryMask = sEnemy_idle, .parryArmor = 20});
    EnemyAttackReactions(enemy, 0, 0, 1, 50);
    EXPECT_FALSE(enemy.parriedThisFrame) << "she is past parrying";
    // 50 would not fill the meter from an ordinary hit. While she is invincible it breaks the
    // enemy outright, and the zone is not consulted.
    EXPECT_EQ(enemy.stunTime, 79.8);
}

TEST(EnemyHit, InvincibleSheBowlsOverWhatSheRunsIntoTheWaySheRuns) {
    // Both directions are run because a knockback of fixed sign would pass one of them.
    for (const int way : {-1, 1}) {
        SCOPED_TRACE(way);
        Street street;
        PlainEnemy& enemy = punchbag(street.target(way * 40));
        oPlayer& pyxa = player();
        pyxa.status = PLAYER_STATUS_INVINCIBLE;
        pyxa.statusTimer = 600;
        pyxa.facingDir = way;
        street.hold(way < 0 ? Key::Left : Key::Right);
        street.runUntil([&] { return enemy.HP < enemy.maxHP; }, 60);
        EXPECT_EQ(sign(enemy.knockbackX), way);
    }
}

TEST(EnemyBreak, IceHoldsUntilAHitShattersIt) {
    Street street;
    PlainEnemy& enemy = street.target();
    oPlayer& pyxa = player();
    pyxa.useFreezeStun = pyxa.dashCounter = pyxa.breakAttack = true;
    EnemyAttackReactions(enemy, 4, 0, 1, 100);
    // Cleared so that the second hit is a plain one, and whatever it gains comes from the ice.
    pyxa.dashCounter = pyxa.breakAttack = false;

    street.run(200);
    EXPECT_TRUE(enemy.freezeStun);
    // The stun does not count down under ice: 200 frames later it is still whole.
    EXPECT_EQ(enemy.stunTime, 39.9);
    EXPECT_EQ(enemy.knockbackX, 4 * 1.25) << "the knockback waits in the ice";

    EnemyAttackReactions(enemy, 1, 0, 2, 0);
    EXPECT_FALSE(enemy.freezeStun);
    // The first hit took 1. Shattering raises the 2 damage of this one to 3.75, which leaves
    // 15.25.
    EXPECT_EQ(enemy.HP, 19 - 2 * 1.25 * 1.5);
    // The stored 5 is launched, not the 1 of this hit, and grows to 7.8125.
    EXPECT_EQ(enemy.addlX, 5 * 1.25 * 1.25);
}

TEST(EnemyKO, SpillsNodesByItsHealthIfItWasAFighter) {
    struct Case {
        Real maxHP;
        bool fights;
        int nodes;
    };
    // The step up to 25 nodes comes at exactly 100 health. An enemy with no attack script drops
    // none but still counts as a KO.
    for (const Case& c : {Case{99, true, 5}, Case{100, true, 25}, Case{300, true, 50}, Case{300, false, 0}}) {
        Street street;
        PlainEnemy& enemy = street.target();
        enemy.maxHP = c.maxHP;
        if (c.fights) enemy.attackScript = EATK_Dummy;
        enemy.HP = 0;
        street.run();

        // The enemy is destroyed by now, so the checks count objects and leave its reference
        // alone.
        EXPECT_FALSE(any<class_enemy>());
        EXPECT_EQ(countOf<enemy_dead>(), 1);
        EXPECT_EQ(countOf<oNode>(), c.nodes);
        EXPECT_EQ(score().lvlEnemiesKOd, 1);
    }
}

TEST(EnemyKO, OverkillCollectsKnockbackForTheLaunch) {
    Street street;
    PlainEnemy& enemy = street.target();
    enemy.HP = 1;
    // With overkill time left, a beaten enemy stays to take more hits before its body is launched.
    enemy.overkillTime = 20;
    EnemyState_Hit(enemy, 5, 4, 0);
    EnemyState_Hit(enemy, 5, 6, 0);

    EXPECT_EQ(street.runUntil([] { return any<enemy_dead>(); }), 19);
    // Both hits count towards the launch: 4 + 6.
    EXPECT_EQ(the<enemy_dead>().velX, 10);
}

TEST(EnemyKO, AnEnemyHurledOutOfViewIsBeatenWhateverItsHealth) {
    for (const bool endsItself : {false, true}) {
        Street street;
        PlainEnemy& enemy = street.target();
        enemy.x += 2000;
        enemy.deadOverride = endsItself;
        // The hit takes 1 of 20 health, so only the distance can beat it. One with deadOverride is
        // left to end itself.
        EnemyState_Hit(enemy, 1, 9, 0);
        EXPECT_EQ(enemy.exists(), endsItself);
    }
}

// Out of view is past 32 px beyond its edges, for a foe flung facing either way.
TEST(EnemyKO, AFoeHurledPastTheViewIsBeatenWhicheverWayItFaces) {
    for (const Real facing : {1, -1}) {
        for (const Real gap : {24, 40}) {
            Street street;
            PlainEnemy& enemy = street.target();
            const oCamera& eye = camera();
            enemy.scaleX = facing;
            // Shifts the enemy so that the left edge of its box lies gap pixels past the view's
            // right edge. Going by the box and not by x keeps the distance the same for both
            // facings.
            enemy.x += eye.x + eye.view_w_half + gap - enemy.box().left;
            EnemyState_Hit(enemy, 1, 9, 0);
            EXPECT_EQ(enemy.exists(), gap < 32) << "facing " << facing.value() << ", " << gap.value() << " px out";
        }
    }
}

TEST(EnemyKO, AFastBodyMovesThreeTimesBowlsOthersOverOnceAndBurstsOffScreen) {
    Street street;
    PlainEnemy& pin = street.target(100);
    // The body starts 72 px short, which three moves of 24 in one frame cover, so its speed per
    // move is held below the 70 set here. Afterwards 70 has dropped by a fifth to 56.
    const Ref<enemy_dead> body = spawn<enemy_dead>(pin.x - 72, pin.y - 20);
    body->velX = 70;
    body->velY = body->grav = 0;
    // Close enough to full that being bowled over breaks the pin.
    pin.breakPercent = 95;

    street.run();
    EXPECT_EQ(body->x, pin.x);
    EXPECT_EQ(body->velX, 56);

    body->x -= 20;
    street.run();
    const Real HPLeft = pin.HP;
    EXPECT_EQ(HPLeft, 20 - 6 - ceil(drawnSize(pin) / 32) / 4);
    // A fresh stun of 79.8, less one frame.
    EXPECT_EQ(pin.stunTime, 78.8);
    body->x = pin.x;
    // Called directly with the body on top of the pin: a body strikes the same enemy only once.
    EnemyHitEnemy(*body, 24, 0);
    EXPECT_EQ(pin.HP, HPLeft);

    // Lets it fly through the walls and out of view, where it bursts.
    body->collides = false;
    street.runUntil([&] { return !body; }, 60);
    EXPECT_TRUE(soundIsPlaying(snKoBoom));
}

TEST(EnemyKO, ABodyBurstsAgainstTheEdgeThatItLeftBy) {
    struct Case {
        const char* name;
        Real across, down;
        Real burstX, burstY, angle;
    };
    // The burst sits on the edge of a 1280 by 720 view and is turned back into it: 0 is right, 90
    // up. In the last case the body is 60 px past the right edge and only 16 past the bottom, so
    // the right edge wins and the height is held to 720.
    for (const Case& c : {Case{"above", 0, -400, 640, 0, 270}, Case{"below", 0, 400, 640, 720, 90},
                          Case{"right", 700, 0, 1280, 360, 180}, Case{"left", -700, 0, 0, 360, 0},
                          Case{"right, level with the bottom", 700, 376, 1280, 720, 180}}) {
        SCOPED_TRACE(c.name);
        Street street;
        const oCamera& eye = camera();
        auto& body = spawn<enemy_dead>(eye.x, eye.y);
        // In view the call returns null and leaves the body alone, so the same body serves for the
        // check below.
        EXPECT_EQ(offScreenKO(body), nullptr) << "in view";

        body.x += c.across;
        body.y += c.down;
        const Instance* burst = offScreenKO(body);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->x, c.burstX);
        EXPECT_EQ(burst->y, c.burstY);
        EXPECT_EQ(burst->rotation, c.angle);
        EXPECT_FALSE(body.exists());
    }
}

}  // namespace
}  // namespace qp
