// The backer room: its host, its seventeen guests and the billboards that drift over them.
#include "art/dialogue/backers.h"
#include "core/core.h"
#include "dialogue/cast/npc.h"
#include "player/player.h"
#include "progress/records.h"

namespace qp {
namespace {

// The key is fixed at construction, so a guest repeats one conversation. The scale of -1 lasts
// until talk() turns the guest towards the player.
struct Guest : oNPC {
    Guest(Sprite figure, std::string_view key) {
        sprite = figure;
        diaStartID = key;
    }
    void create() override {
        oNPC::create();
        scaleX = -1;
    }
};

// Registering each type under its own name is what lets a room place it.
#define GUEST(Name, figure, key)       \
    struct Name : Guest {              \
        Name() : Guest(figure, key) {} \
    };                                 \
    REGISTER_KIND(Name)

// The number of guests has to agree with backerCount in npc.cpp, or the achievement for talking to
// them all comes too early or never.
GUEST(oNPCBK_Caddow, sBackerCaddow, "DIA_BK-CW");
GUEST(oNPCBK_Drummet, sBackerDrummet, "DIA_BK-DM");
GUEST(oNPCBK_Fenmarrow, sBackerFenmarrow, "DIA_BK-FW");
GUEST(oNPCBK_Huvelo, sBackerHuvelo, "DIA_BK-HV");
GUEST(oNPCBK_Kettrel, sBackerKettrel, "DIA_BK-KT");
GUEST(oNPCBK_Nimmet, sBackerNimmet, "DIA_BK-NM");
GUEST(oNPCBK_Orrin, sBackerOrrin, "DIA_BK-OI");
GUEST(oNPCBK_Plimsy, sBackerPlimsy, "DIA_BK-PY");
GUEST(oNPCBK_Quorin, sBackerQuorin, "DIA_BK-QN");
GUEST(oNPCBK_Ressa, sBackerRessa, "DIA_BK-RS");
GUEST(oNPCBK_Sevvy, sBackerSevvy, "DIA_BK-SV");
GUEST(oNPCBK_Talbrin, sBackerTalbrin, "DIA_BK-TB");
GUEST(oNPCBK_Toobin, sBackerToobin, "DIA_BK-TO");
GUEST(oNPCBK_Velisk, sBackerVelisk, "DIA_BK-VK");
GUEST(oNPCBK_Wespin, sBackerWespin, "DIA_BK-WP");
GUEST(oNPCBK_Yarrel, sBackerYarrel, "DIA_BK-YR");
GUEST(oNPCBK_Zabrova, sBackerZabrova, "DIA_BK-ZB");

#undef GUEST

// Drawn afresh on every step, so the key that counts is the one held when the player taps up.
// After more than nine talks the second draw can replace the first: in a changed suit,
// DIA_BRISKO-5 then comes up in 0.75 * 0.35, or about 26%, of draws.
std::string_view smallTalk(const oNPC_Brisko& self) {
    std::string_view key = self.palette != 0 && Chance(0.35) ? "DIA_BRISKO-5" : "DIA_BRISKO-4";
    if (self.timesTalked > 9 && Chance(0.25)) key = choose({"DIA_BRISKO-7", "DIA_BRISKO-8", "DIA_BRISKO-4"});
    return key;
}

std::string_view hostKey(oNPC_Brisko& self) {
    // Moves the count past conversations that the story has not reached. At 2 with the origin seed
    // uncleared it jumps to 4, so neither DIA_BRISKO-3 nor DIA_BRISKO-6 is heard; at 3 only the
    // latter is skipped.
    if (self.timesTalked == 2 && !stageCleared(Room::originSeed)) self.timesTalked += 2;
    if (self.timesTalked == 3 && !stageCleared(Room::finalBattle)) self.timesTalked += 1;

    if (backerRoomIsWhitedOut()) return "DIA_BRISKO-10";
    switch (self.timesTalked) {
        case 0: return "DIA_BRISKO-1";
        case 1: return "DIA_BRISKO-2";
        case 2: return "DIA_BRISKO-3";
        case 3: return "DIA_BRISKO-6";
        case 7: return "DIA_BRISKO-7";
        case 9: return "DIA_BRISKO-8";
        // Counts of 10, 20 and so on get their own line. 0 never arrives here, as it has a case
        // above.
        default: return self.timesTalked % 10 == 0 ? "DIA_BRISKO-9" : smallTalk(self);
    }
}

// Floats across the room with one of the five posters.
struct oBackerBillboard : class_active {
    Sprite spriteToShow;
    Real velX;
    int duration = 300;  // that it may spend outside the room

    oBackerBillboard() {
        sprite = sBackerBillboard;
        deactiveOverride = true;
    }
    void step() override {
        if (playIsHalted()) return;
        x += velX;
        ObjectFloat(*this, 60, 8);
        // The countdown runs only outside the room, and the way in uses it too: a board that needs
        // 60 steps to enter has 240 left once it leaves.
        if ((x < 0 || x > roomWidth()) && --duration <= 0) destroy(*this);
    }
    void draw() override {
        drawSelf(*this);
        drawSprite(spriteToShow, 0, x, y);
    }
};

// Sends billboards in from the player's side of the room.
struct oBackerBillboard_Spawner : Instance {
    static constexpr std::array spriteArray{sPosterThanks, sPosterShop, sPosterDivas, sPosterMetro, sPosterDeradu};
    static constexpr int maxCooldown = 315;

    // Starting at 0, it lets the first billboard out on the first step with a player.
    int cooldown = 0;
    std::size_t idx = 0;

    void create() override { idx = randomInt(0, spriteArray.size() - 1); }
    void step() override {
        if (playIsHalted() || !any<oPlayer>()) return;
        countDown(cooldown);
        if (cooldown > 0) return;
        cooldown = maxCooldown;

        const bool fromLeft = player().x < roomWidth() / 2.0;
        // Far enough out that the whole board is hidden when it appears.
        const Real margin = info(sBackerBillboard).width + 32;
        auto& board =
            spawn<oBackerBillboard>(fromLeft ? -margin : roomWidth() + margin, 288 + randomInt(-16, 80), depth);
        board.velX = (fromLeft ? 1 : -1) * randomInt(2, 5);
        board.spriteToShow = spriteArray[idx];
        // After a random start the posters come in fixed order, and index 4 is followed by 0.
        idx = (idx + 1) % spriteArray.size();
    }
};
REGISTER_KIND(oBackerBillboard_Spawner);

}  // namespace

oNPC_Brisko::oNPC_Brisko() {
    sprite = sBrisko;
    override = true;
}

void oNPC_Brisko::step() {
    // Chosen before oNPC::step(), which may open the conversation in the same step.
    diaStartID = hostKey(*this);
    if (backerRoomIsWhitedOut()) game().antiPauseFrames = 5;
    oNPC::step();

    // He changes his suit whenever nobody is looking.
    const bool onscreen = objectOnscreen(*this);
    // Only the step on which he leaves the screen draws a palette, and it may draw the same one
    // again. The old value of wasOnscreen is needed here, so it is updated afterwards.
    if (timesTalked > 0 && wasOnscreen && !onscreen) palette = randomInt(0, 2);
    wasOnscreen = onscreen;
    ObjectFloat(*this, 60, 3.2);
}

void oNPC_Brisko::draw() {
    drawSelf(*this, Shader::paletteSwap(sBriskoPalette, palette));
    // This replaces oNPC::draw(), so the arrow has to be asked for here.
    drawCursor();
}

REGISTER_KIND(oNPC_Brisko);

}  // namespace qp
