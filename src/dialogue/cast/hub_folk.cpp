// The people of the hubs, and what each has to say as the story goes on. Their talk starts afresh on every visit.
#include "art/dialogue/cast.h"
#include "core/core.h"
#include "dialogue/cast/npc.h"
#include "dialogue/cutscene.h"
#include "player/player.h"
#include "progress/records.h"

namespace qp {
namespace {

using Keys = std::initializer_list<std::string_view>;

bool storyIsOver() { return stageCleared(Room::finalBattle); }

// The key for this many talks. The last one stays for good.
std::string_view inTurn(const oNPC& self, Keys keys) {
    // With three keys, counts 0, 1, 2 and 3 give the first, second, third and third again. The
    // list must hold at least one key.
    return keys.begin()[min(self.timesTalked, static_cast<int>(keys.size()) - 1)];
}

// Until the story is over, nobody hears the first so many conversations.
void skipEpilogue(oNPC& self, int conversations) {
    // Raises the counter itself, and never lowers it, so that talks already held still count when
    // this runs again on the next step.
    if (!storyIsOver()) self.timesTalked = max(self.timesTalked, conversations);
}

// A required battle comes before everything and leaves the counter alone. Before the end of the
// story the counter then goes straight from 0 to 5, which leads to the random lines; afterwards
// the five epilogue talks come first.
std::string_view rudezKey(oNPC& self) {
    // Has to equal the number of keys in the list below, or one of them would be cut off or
    // repeated.
    constexpr int epilogue = 5;
    if (RudezBattleRequired()) return "DIA_HUB-NYA";
    skipEpilogue(self, epilogue);
    if (self.timesTalked < epilogue) {
        return inTurn(self, {"DIA_HUB-NYA5", "DIA_HUB-NYA6", "DIA_HUB-NYA7", "DIA_HUB-NYA8", "DIA_HUB-NYA9"});
    }
    // Drawn anew on each step, so the line can differ from one talk to the next.
    if (storyIsOver()) return choose(Keys{"DIA_HUB-NYA2", "DIA_HUB-NYA4"});
    if (stageCleared(Room::dozoridoBoss2)) return choose(Keys{"DIA_HUB-NYA2", "DIA_HUB-NYA3", "DIA_HUB-NYA4"});
    return choose(Keys{"DIA_HUB-NYA3", "DIA_HUB-NYA4"});
}

std::string_view gajjitKey(oNPC& self) {
    if (RudezBattleRequired()) return "DIA_HUB-GJT2";
    // Passes over the first two keys, so until the story is over his talk begins with
    // DIA_HUB-GJT4.
    skipEpilogue(self, 2);
    const oPlayer* pyxa = first<oPlayer>();
    const bool crackling = pyxa && pyxa->rezPercent >= 100 && !pyxa->hyperForm();
    const std::string_view smallTalk = crackling ? "DIA_HUB-GJT3" : storyIsOver() ? "DIA_HUB-GJTB" : "DIA_HUB-GJT";
    // The changing line stands last, where inTurn stays. From the fifth key on, he therefore
    // answers to the player's state of the moment.
    return inTurn(self, {"DIA_HUB-GJT5", "DIA_HUB-GJT6", "DIA_HUB-GJT4", "DIA_HUB-GJT4B", smallTalk});
}

// A Diva comes down to the tunnels once the story is over.
struct RetiredDiva : oNPC {
    // A vector, because the array behind an initializer list is gone once construction is over.
    // The views themselves point at literals, which last.
    std::vector<std::string_view> keys;

    RetiredDiva(Sprite figure, Keys inOrder) : keys(inOrder) { sprite = figure; }
    void create() override {
        oNPC::create();
        if (!storyIsOver()) destroy(*this);
    }
    void step() override {
        // The same rule as inTurn, applied to the stored keys. It has to come before oNPC::step(),
        // which reads diaStartID.
        diaStartID = keys[std::min<std::size_t>(timesTalked, keys.size() - 1)];
        oNPC::step();
    }
};

struct oNPC_Zavo : RetiredDiva {
    oNPC_Zavo() : RetiredDiva(sZavoIdle, {"DIA_HUB-ZAVO", "DIA_HUB-ZAVO2", "DIA_HUB-ZAVO3", "DIA_HUB-ZAVO4"}) {}
};
REGISTER_KIND(oNPC_Zavo);

struct oNPC_Zizu : RetiredDiva {
    oNPC_Zizu() : RetiredDiva(sZizuIdle, {"DIA_HUB-ZIZU", "DIA_HUB-ZIZU2", "DIA_HUB-ZIZU3", "DIA_HUB-ZIZU4"}) {}
};
REGISTER_KIND(oNPC_Zizu);

struct oNPC_Soma : RetiredDiva {
    oNPC_Soma()
        : RetiredDiva(sSomaIdle, {"DIA_HUB-SOMA", "DIA_HUB-SOMA2", "DIA_HUB-SOMA3", "DIA_HUB-SOMA4", "DIA_HUB-SOMA5"}) {
    }
};
REGISTER_KIND(oNPC_Soma);

struct oNPC_Daruv : RetiredDiva {
    oNPC_Daruv()
        : RetiredDiva(sDaruvIdle, {"DIA_HUB-DARUV", "DIA_HUB-DARUV2", "DIA_HUB-DARUV3", "DIA_HUB-DARUV4",
                                   "DIA_HUB-DARUV5", "DIA_HUB-DARUV6"}) {}
};
REGISTER_KIND(oNPC_Daruv);

// In these rooms Deradu only acts in scenes.
bool deraduIsOnStage() { return inRoom(Room::originSeedScene, Room::originSeedSceneF, Room::dozoridoAct3); }

}  // namespace

oNPC_Axis::oNPC_Axis() { sprite = sAxisIdle; }

void oNPC_Axis::step() {
    // The end of the story changes only the first talk; the three keys after it are shared.
    const std::string_view greeting = storyIsOver() ? "DIA_HUB-AXIS4" : "DIA_HUB-AXIS";
    diaStartID = RudezBattleRequired() ? "DIA_HUB-AXIS2"
                                       : inTurn(*this, {greeting, "DIA_HUB-AXISB", "DIA_HUB-AXIS3", "DIA_HUB-AXIS5"});
    oNPC::step();
}

REGISTER_KIND(oNPC_Axis);

oNPC_Gajjit::oNPC_Gajjit() { sprite = sGajjitIdle; }

void oNPC_Gajjit::create() {
    oNPC::create();
    // While invisible, he cannot be talked to either, since oNPC::step() stops there.
    visible = !inRoom(Room::globalHubScene);
}

void oNPC_Gajjit::step() {
    diaStartID = gajjitKey(*this);
    oNPC::step();
}

REGISTER_KIND(oNPC_Gajjit);

oNPC_Rudez::oNPC_Rudez() { sprite = sRudezIdle_LongHair; }

void oNPC_Rudez::create() {
    oNPC::create();
    visible = !inRoom(Room::globalHubScene);
}

void oNPC_Rudez::step() {
    diaStartID = rudezKey(*this);
    oNPC::step();
}

REGISTER_KIND(oNPC_Rudez);

oNPC_Ogenna::oNPC_Ogenna() { sprite = sOgennaIdle; }

void oNPC_Ogenna::create() {
    oNPC::create();
    // Both stages must be cleared; with either one open, the figure is removed at once.
    if (!storyIsOver() || !stageCleared(Room::originSeed)) destroy(*this);
}

void oNPC_Ogenna::step() {
    diaStartID = inTurn(*this, {"DIA_HUB-OGSN", "DIA_HUB-OGSN2", "DIA_HUB-OGSN3", "DIA_HUB-OGSN4", "DIA_HUB-OGSN5"});
    oNPC::step();
}

REGISTER_KIND(oNPC_Ogenna);

oNPC_Deradu::oNPC_Deradu() { sprite = sDeraduIdle; }

void oNPC_Deradu::create() {
    oNPC::create();
    // Three cases: an actor on stage, whose step does nothing; a resident of neoH once the story
    // is over; and elsewhere a figure that starts hidden and, in globalH, is brought out by
    // step().
    if (deraduIsOnStage()) {
        visible = !inRoom(Room::dozoridoAct3);
        if (inRoom(Room::originSeedScene)) sprite = sDeraduDown;
    } else if (inRoom(Room::neoH)) {
        override = true;
        if (!storyIsOver()) destroy(*this);
    } else {
        visible = false;
        if (!checkOriginSeedUnlocked()) destroy(*this);
    }
}

void oNPC_Deradu::step() {
    constexpr int arrivalWait = 20;  // long enough for the scene that brings her in to have begun
    // Leaving before oNPC::step() means that no conversation can start during these scenes.
    if (deraduIsOnStage()) return;

    if (inRoom(Room::globalH)) {
        // A scene pauses this count but does not reset it, so the 20 steps need not be
        // consecutive. The cap keeps the equality below true on every later step.
        if (!cutsceneIsActive()) quietFrames = min(quietFrames + 1, arrivalWait);
        if (quietFrames == arrivalWait && (!stageCleared(Room::originSeed) || game().rewatchingScene)) visible = true;
        diaStartID = "DIA_HUB-FRA";
    } else {
        // At a count of 2 the third key is reached, and it stays from then on.
        diaStartID = inTurn(*this, {"DIA_HUB-FRA2", "DIA_HUB-FRA3", "DIA_HUB-FRA4"});
    }
    oNPC::step();
}

REGISTER_KIND(oNPC_Deradu);

}  // namespace qp
