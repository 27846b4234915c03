#include "bosses/arenas.h"
#include "bosses/ko.h"
#include "bosses/zevuv/sky_hazards.h"
#include "enemies/attacks/hitbox.h"
#include "enemies/reactions.h"
#include "gimmicks/gimmick.h"

namespace qp {
namespace {

TEST(ZevuvFinal, Smoke) {
    FinalSky fight;
    oZevuvFinalP1& zevuv = *as<oZevuvFinalP1>(&fight.ready());
    const Ref<oZevuvFinalP1> zr(zevuv);
    EXPECT_TRUE(player().hyperForm());
    EXPECT_EQ(zevuv.HP, 1600);
    std::set<std::string> seen;
    fight.fightUntil([&] {
        if (!zr) return true;
        if (zevuv.state == ENEMY_STATE_ATTACK) seen.insert(std::to_string(reinterpret_cast<std::uintptr_t>(&zevuv.attackScript)));
        if (zr && world().frame % 300 == 0) std::cout << "p " << player().x.value() << "," << player().y.value() << " st " << int(player().state) << " z " << zevuv.x.value() << "," << zevuv.y.value() << " HP " << zevuv.HP.value() << " nodes " << player().nodes.value() << " zst " << int(zevuv.state) << "\n";
        return !zr;
    }, 20000);
    for (auto& s : seen) std::cout << s << "\n";

}

TEST(ZevuvFinal, Probe) {
    FinalSky fight;
    fight.run(5);
    oZevuvFinalP1& zevuv = *as<oZevuvFinalP1>(&fight.foe());
    for (int i = 0; i < 400; i += 40) {
        const oPlayer& p = player();
        std::cout << "f" << i << " z(" << zevuv.x.value() << "," << zevuv.y.value() << ") st " << int(zevuv.state) << " act " << zevuv.actionScript.name() << zevuv.attackScript.name() << " af " << zevuv.actionFrames.value() << "/" << zevuv.elapsedATKFrames.value() << " init " << zevuv.init << " open " << zevuv.bossArenaActive << " size " << zevuv.size.value()
                  << " p(" << p.x.value() << "," << p.y.value() << ") st " << int(p.state) << " cam(" << camera().x.value() << "," << camera().y.value() << ") paused " << gameIsPaused() << " hs " << globals().hitstopFrames.value() << " arenas " << any<oArena>() << " onscreen " << objectOnscreen(zevuv) << "\n";
        fight.run(40);
    }
}

}  // namespace
}  // namespace qp

namespace qp {
TEST(ZevuvFinal, SummonsProbe) {
    FinalSummons fight;
    fight.run(5);
    auto& zevuv = *as<oZevuvFinalP12>(&fight.foe());
    const Ref<oZevuvFinalP12> z(zevuv);
    fight.fightUntil([&] {
        if (!z) return true;
        if (world().frame % 300 == 0) {
            std::string divas;
            for (const Diva& d : each<Diva>()) divas += fmt::format(" {}@{:.0f},{:.0f} HP{:.0f} st{} on{} box{:.0f}-{:.0f} cam {:.0f},{:.0f} z{:.2f} boom{:.0f}/{:.0f}", Kind::of(d).name(), d.x.value(), d.y.value(), d.HP.value(), int(d.state), objectOnscreen(d), d.arenaLeft.value(), d.arenaRight.value(), camera().x.value(), camera().y.value(), camera().currentZoom.value(), d.boomTimer.value(), d.maxBoomTimer.value()) + fmt::format(" open{} ghs{:.0f} paused{} hs{:.0f} fr{}", d.bossArenaActive, globals().hitstopFrames.value(), gameIsPaused(), d.hitstunFrames.value(), enemyFreezeCheck(const_cast<Diva&>(d)));
            std::cout << fmt::format("p {:.0f},{:.0f} z HP {:.0f} st {} act {:.0f} ammo {:.0f} nodes {:.0f} stars {} palms {}{}\n", player().x.value(), player().y.value(), zevuv.HP.value(), int(zevuv.state), zevuv.actionFrames.value(), zevuv.ammo.value(), player().nodes.value(), any<oZevuvFP12_DivaStar>(), any<oZevuvFP12_Palm>(), divas);
        }
        Fight::protectPlayer();
        player().nodes = max(player().nodes, 60);
        static Real lastHS = 0;
        if (globals().hitstopFrames > lastHS + 1 && any<oSoma>() && the<oSoma>().HP <= 0) std::cout << fmt::format("hs jump {} -> {} pst {} gim {} hyperhit {} hrec {:.0f} ko-zoom {}\n", lastHS.value(), globals().hitstopFrames.value(), int(player().state), player().gimmickScript.name(), PlayerIsHyperHit(), player().hyperRecoveryFrames.value(), any<oBossKOZoom>()) << [] { std::string o; for (const class_attackable& a : each<class_attackable>()) if (gapBetween(a, player()) < 150) o += fmt::format(" {}@{:.0f},{:.0f} dmg{:.0f} st{} c{} sd{}", Kind::of(a).name(), a.x.value(), a.y.value(), a.attackDamage.value(), int(a.state), a.counterable, a.specDodgeable); return o; }() << "\n";
        lastHS = globals().hitstopFrames;
        return false;
    }, 20000);
}
}  // namespace qp
