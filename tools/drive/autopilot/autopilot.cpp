#include "drive/autopilot/autopilot.h"

#include "core/core.h"
#include "dialogue/cutscene.h"
#include "drive/autopilot/drift.h"
#include "drive/autopilot/fists.h"
#include "drive/autopilot/guard.h"
#include "drive/autopilot/legs.h"
#include "drive/autopilot/rails.h"
#include "drive/autopilot/route.h"
#include "drive/autopilot/switches.h"
#include "enemies/attackable.h"
#include "finale/finale.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/launchers/barrel.h"
#include "player/player.h"
#include "progress/records.h"
#include "runtime/layout.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"
#include "stage/hub/door.h"
#include "stage/hub/portals.h"
#include "stage/wiring/button.h"
#include "ui/menu/menu.h"
#include "ui/menu/portal_menus.h"

namespace qp::drive {
namespace {

bool isBuilt(Room room) {
    static const std::vector<std::string> built = layoutNames();
    return std::ranges::find(built, roomName(room)) != built.end();
}

// The doors and ways out that the room placed, gathered once as she enters it. They may be far off, and so
// deactivated: she only looks at them, and leaves them asleep where they lie.
struct Landmarks {
    std::vector<Ref<oDoor>> doors;
    std::vector<Ref<oLevelTrans>> ways;

    static Landmarks ofRoom() {
        Landmarks found;
        for (const Ref<>& placed : world().placed) {
            Instance* instance = placed.handle().peek();
            if (auto* door = as<oDoor>(instance)) found.doors.emplace_back(door);
            if (auto* way = as<oLevelTrans>(instance)) found.ways.emplace_back(way);
        }
        return found;
    }
};

template <class T>
const T* standing(const Ref<T>& ref) {
    const T* instance = ref.peek();
    return instance && !instance->isDestroyed() ? instance : nullptr;
}

// The acts are played in order, so an act that is not built yet ends the chain.
const oDoor* nextUnclearedDoor(const Landmarks& landmarks) {
    for (const Ref<oDoor>& placed : landmarks.doors) {
        const oDoor* door = standing(placed);
        if (door && door->levelDoor && door->controllable && !stageCleared(door->destination)) {
            return isBuilt(door->destination) ? door : nullptr;
        }
    }
    return nullptr;
}

// While Rudez waits for her, the way along the global hub's tunnel is the only way on.
const oLevelTrans* wayToRudez(const Landmarks& landmarks) {
    if (!inRoom(Room::globalH) || !RudezBattleRequired() || !isBuilt(Room::dozoridoBoss2)) return nullptr;
    for (const Ref<oLevelTrans>& placed : landmarks.ways) {
        const oLevelTrans* way = standing(placed);
        if (way && way->destination == Room::dozoridoBoss2) return way;
    }
    return nullptr;
}

// Whether the first act of the hub's district that she has yet to clear can be played.
bool nextActIsBuilt(Room hub) {
    const std::optional<District> district = roomFacts(hub).district;
    for (int number = 1; const std::optional<Room> act = district ? actOf(*district, number) : std::nullopt; ++number) {
        if (!stageCleared(*act)) return isBuilt(*act);
    }
    return true;
}

// The first district on the great portal's menu whose last stage she has yet to clear, of those in which she can go on;
// or, sent to one district, that one.
std::optional<int> unfinishedDistrictRow(std::optional<Room> only) {
    for (int row = 1; const auto district = oMenuHubSelect::districtAt(row); ++row) {
        const auto [hub, finale] = *district;
        if (only && hub != *only) continue;
        if (!stageCleared(finale) && isBuilt(hub) && nextActIsBuilt(hub)) return row;
    }
    return {};
}

// Off the route, on her way back along it, a cannon on the floor would throw her the way she came: she jumps it, and
// dashes on over it.
bool launcherAhead(const oPlayer& pyxa, Real goalX) {
    constexpr Real near = 0, far = 160, level = 160;
    const Real way = sign(goalX - pyxa.x);
    for (const Barrel& launcher : each<Barrel>()) {
        const Real ahead = (launcher.x - pyxa.x) * way;
        if (ahead > near && ahead < far && abs(launcher.y - pyxa.y) < level) return true;
    }
    return false;
}

// In a hub with every door behind her and no district ahead, she has nothing left to do.
bool doneWithTheHub(const Landmarks& landmarks, std::optional<Room> only) {
    return here().type == ROOM_TYPE_HUB && !nextUnclearedDoor(landmarks) && !wayToRudez(landmarks) &&
           !unfinishedDistrictRow(only);
}

// In a room that has no goal, such as a boss's hall, with every fight in it over and the route behind her, she has
// nothing left to do either.
bool doneWithAGoallessRoom(const RouteFollower& route) {
    return here().type != ROOM_TYPE_HUB && !any<GoalSequence>() && !any<oArena>() && route.finished();
}

bool waitsForConfirmation(const oPlayer* pyxa) {
    const obj_textbox* box = first<obj_textbox>();
    return !pyxa || pyxa->atGoal || game().roomType == ROOM_TYPE_FRONT_END || (box && box->stop_player_control);
}

class Autopilot {
public:
    explicit Autopilot(PilotStyle style) : style_(std::move(style)) {}

    void operator()(int frame, Input::Keys& keyboard) {
        frame_ = frame;
        if (std::exchange(roomsEntered_, world().roomsEntered) != world().roomsEntered) enterRoom();
        play();
        hands_.apply(keyboard);
        complainIfStuck();
    }

private:
    void enterRoom() {
        route_ = RouteFollower(world().layout.route);
        landmarks_ = Landmarks::ofRoom();
        spared_.clear();
        furthest_ = 0;
        noteProgress();
    }

    void play() {
        constexpr int readingTime = 12;
        const oPlayer* pyxa = first<oPlayer>();
        watchStory();
        if (pyxa) notePortals(*pyxa);
        if (!style_.mode.empty() && inRoom(Room::modeSelect)) return chooseMode();
        if (isAlternateGameMode()) ranMode_ = true;
        if (const oMenuHubSelect* menu = first<oMenuHubSelect>()) return chooseDistrict(*menu);
        if (const oMenuOGNSelect* menu = first<oMenuOGNSelect>()) return chooseLastStage(*menu);
        if (!style_.mode.empty() && !ranMode_ && here().type == ROOM_TYPE_HUB && !any<obj_textbox>()) {
            return goToTheModes();
        }
        if (waitsForConfirmation(pyxa)) {
            if (frame_ % readingTime == 0) hands_.confirm();
            return;
        }
        if (gameIsPaused() || cutscene().cutsceneActive) return;
        // Under the meteor there is nothing to do but mash.
        if (inGimmick(*pyxa, EXGimmick_FinalQTE)) return hands_.attack();
        if (style_.defends && changeRails(*pyxa, hands_)) return;
        if (style_.defends && guard_.protect(*pyxa, wayBound(*pyxa), hands_)) return;
        if (meetWall(*pyxa, hands_)) return;
        if (style_.hunts && meetNode(*pyxa, hands_)) return;

        if (class_attackable* star = fuel(*pyxa)) return beat(*pyxa, *star);
        if (class_attackable* foe = arenaFoe(*pyxa, style_.hunts)) return beat(*pyxa, *foe);
        // In the open sky of the last fight nothing walls a box in but the arena's own bounds: while its foe hides,
        // she keeps to the middle of the view rather than set off along the route.
        if (here().finale && heldInAFight(*pyxa) && !route_.finished()) {
            return headFor(*pyxa, camera().x, camera().y, hands_);
        }
        if (style_.hunts && pounce(*pyxa)) return;
        if (class_attackable* task = lessonTask(*pyxa)) return beat(*pyxa, *task);
        if (const oDoor* door = nextUnclearedDoor(landmarks_); door && approach(*pyxa, *door)) return;
        if (const oLevelTrans* way = wayToRudez(landmarks_); way && route_.finished()) {
            return headFor(*pyxa, way->box().midX(), way->box().bottom - 30, hands_);
        }
        if (oGHPortalBig* portal = first<oGHPortalBig>();
            portal && !nextUnclearedDoor(landmarks_) && board(*pyxa, *portal)) {
            return;
        }
        if (seeToSwitch(*pyxa)) return;
        const bool free = pyxa->state != PLAYER_STATE_GIMMICK && pyxa->onGround;
        const bool canHunt = (free && !route_.riding()) || inGimmick(*pyxa, PlayerGimmick_Jet);
        if (class_attackable* foe = style_.hunts && canHunt ? hunted(*pyxa) : nullptr) {
            return beat(*pyxa, *foe);
        }
        if (class_attackable* thing = free ? obstacle(*pyxa, route_.way(*pyxa)) : nullptr) {
            return beat(*pyxa, *thing);
        }
        // Her moves are still held in a hitstop, and a mark's press would be lost.
        if (globals().hitstopFrames && !pyxa->hitstopIgnore) return;
        stalled_ = PlayerIsGrinding() && abs(pyxa->x - lastX_) < 1 ? stalled_ + 1 : 0;
        lastX_ = pyxa->x;
        if (getMovingAgain(*pyxa, route_.way(*pyxa), stalled_, hands_)) return;
        // A wind that has blown her back for a while, for all her running, has no hold on a dash.
        constexpr int windPatience = 60;
        const int way = route_.way(*pyxa);
        const bool givesGround = inAHeadwind(*pyxa, way) && (pyxa->x - std::exchange(windX_, pyxa->x)) * way < 0;
        blownBackFor_ = givesGround ? blownBackFor_ + 1 : 0;
        if (blownBackFor_ > windPatience) {
            hands_.steer(way);
            return hands_.dash();
        }
        route_.follow(*pyxa, hands_);
        if (route_.next() > furthest_) noteProgress();
        furthest_ = std::max(furthest_, route_.next());
    }

    // The side she is bound for along the route. In an arena that holds her the route leads nowhere until the fight
    // is over, so she is bound for nowhere, and meets a blow where it comes from.
    int wayBound(const oPlayer& pyxa) const { return heldInAFight(pyxa) ? 0 : route_.way(pyxa); }

    // A portal carries her far in one frame.
    void notePortals(const oPlayer& pyxa) {
        constexpr Real portalLeap = 640;
        if (std::exchange(lastSeen_, frame_) == frame_ - 1 &&
            distanceBetween(pyxa.x, pyxa.y, seenX_, seenY_) > portalLeap) {
            route_.lose();
        }
        seenX_ = pyxa.x;
        seenY_ = pyxa.y;
    }

    void beat(const oPlayer& pyxa, class_attackable& foe) {
        // A new foe is progress too: the last one is beaten, or the fight has moved on to its next form.
        if (foe_ != foe || foe.HP < foeHP_) noteProgress();
        // She presses on at a foe that has kept out of her reach for a while.
        constexpr int patience = 180;
        const Real gap = gapBetween(pyxa, foe);
        if (foe_ != foe || gap < nearest_) {
            nearest_ = gap;
            nearestSince_ = frame_;
        }
        foe_ = foe;
        foeHP_ = foe.HP;
        // A rail may carry her to and fro over a foe below it for ever: in the end she drops through it.
        constexpr int longPatience = 600;
        if (frame_ - nearestSince_ > longPatience && dropToward(pyxa, foe, hands_)) return;
        // Playing for the rank she keeps to her way meanwhile, for what it offers.
        fight(pyxa, foe, hands_, style_.defends, !style_.hunts && frame_ - nearestSince_ > patience);
    }

    // From a rail she leaps at a foe that hovers ahead, and strikes it on her way past.
    bool pounce(const oPlayer& pyxa) {
        if (PlayerIsGrinding()) {
            class_attackable* foe = preyAbove(pyxa, route_.way(pyxa));
            pouncedAt_ = foe ? Ref<>(*foe) : Ref<>();
            if (foe) hands_.jump();
            return foe;
        }
        const auto* foe = pouncedAt_ ? as<class_attackable>(*pouncedAt_) : nullptr;
        if (!foe || pyxa.onGround || foe->HP <= 0) {
            pouncedAt_ = {};
            return false;
        }
        fight(pyxa, *foe, hands_);
        return true;
    }

    // She gives up on a foe that she has not hurt for a while: it may be out of her reach.
    class_attackable* hunted(const oPlayer& pyxa) {
        constexpr int patience = 240;
        class_attackable* foe = prey(pyxa, spared_);
        if (!foe) return nullptr;
        if (quarry_ != *foe || foe->HP < quarryHP_) quarrySince_ = frame_;
        quarry_ = *foe;
        quarryHP_ = foe->HP;
        if (frame_ - quarrySince_ < patience) return foe;
        spared_.push_back(quarry_);
        return nullptr;
    }

    // Once she has set out for a switch she keeps at it. False if there is none.
    bool seeToSwitch(const oPlayer& pyxa) {
        if (!errand_) errand_ = switchToWork(pyxa, route_.way(pyxa));
        if (errand_ && !needsWork(pyxa, *errand_)) errand_ = {};
        if (errand_) workSwitch(pyxa, *errand_, hands_);
        return bool(errand_);
    }

    // False while it is the route that has to bring her there.
    bool approach(const oPlayer& pyxa, const oDoor& door) {
        const Box way = door.box();
        const bool inSight = abs(way.midX() - pyxa.x) < 320 && abs(way.bottom - pyxa.box().bottom) < 48;
        if (!inSight && !route_.finished()) return false;
        if (pyxa.x < way.left + 8 || pyxa.x > way.right - 8 || !overlaps(pyxa, door)) {
            headFor(pyxa, way.midX(), way.bottom - 30, hands_);
        } else if (frame_ % 20 < 2) {
            hands_.steer(0, -1);
        }
        return true;
    }

    // With every door of a hub behind her, she takes the great portal on to the next district. While Rudez waits, it
    // would only turn her away.
    bool board(const oPlayer& pyxa, oGHPortalBig& portal) {
        if (!route_.finished() || wayToRudez(landmarks_) || !unfinishedDistrictRow(style_.district)) return false;
        if (!touching<oPlayer>(portal, portal.x, portal.y - 8)) {
            headFor(pyxa, portal.x, portal.y - 8, hands_);
            if (launcherAhead(pyxa, portal.x)) pyxa.onGround ? hands_.jump() : hands_.dash();
        } else if (frame_ % 20 < 2 && pyxa.onGround && abs(pyxa.velX) < 1) {
            hands_.steer(0, -1);
        }
        return true;
    }

    void chooseDistrict(const oMenuHubSelect& menu) {
        const std::optional<int> row = unfinishedDistrictRow(style_.district);
        if (!row || frame_ % 12 != 0) return;
        if (menu.cursor() == *row) return hands_.confirm();
        hands_.steer(menu.cursor() < *row ? 1 : -1);
    }

    // At the rift in the Origin hub: the first of the last stages that she has yet to clear, or the scene before it.
    void chooseLastStage(const oMenuOGNSelect& menu) {
        if (frame_ % 12 != 0) return;
        const MenuPage& rows = menu.rows();
        int wanted = 0;
        for (int row = 1; row < std::ssize(rows) && wanted == 0; ++row) {
            const row::Exit* exit = rows[row].as<row::Exit>();
            if (exit && isBuilt(exit->destination) && !stageCleared(exit->destination)) wanted = row;
        }
        if (menu.cursor() == wanted) return hands_.confirm();
        hands_.steer(menu.cursor() < wanted ? 1 : -1);
    }

    // Moves the cursor of a list menu one row a step towards the row so labelled, and confirms it there if asked to.
    void pointAt(const oMenuPaged& menu, const std::string& label, std::string_view menuName, bool confirm = true) {
        const auto row = std::ranges::find(menu.rows(), label, &MenuRow::label);
        if (row == menu.rows().end()) throw std::runtime_error(fmt::format("the {} has no row {}", menuName, label));
        const int wanted = static_cast<int>(row - menu.rows().begin());
        if (menu.cursor() != wanted) return hands_.steer(0, menu.cursor() < wanted ? 1 : -1);
        if (confirm) hands_.confirm();
    }

    // In the mode menu she starts the mode she was sent to play; back there at its end, she looks up its record.
    void chooseMode() {
        static const std::string startRow = "START GAME MODE";
        const oMenuPaged* menu = first<oMenuPaged>();
        if (!menu || frame_ % 12 != 0) return;
        if (ranMode_) return pointAt(*menu, style_.mode, "mode menu", false);
        pointAt(*menu, menu->page == MENU_PAGE_MODE_CONFIRM ? startRow : style_.mode, "mode menu");
    }

    // Sent to play a mode, she takes the pause menu's way to the mode menu from the hub that her game opens in.
    void goToTheModes() {
        static const std::string extras = "EXTRAS", modes = "OTHER GAME MODES";
        if (frame_ % 12 != 0) return;
        const oMenuPaged* menu = first<oMenuPaged>();
        if (!gameIsPaused() || !menu) return hands_.pause();
        if (menu->page == MENU_PAGE_PAUSE) return pointAt(*menu, extras, "pause menu");
        if (menu->page == MENU_PAGE_EXTRAS) return pointAt(*menu, modes, "pause menu");
    }

    void watchStory() {
        const obj_textbox* box = first<obj_textbox>();
        const int line = box ? box->current_line : -1;
        if (std::exchange(line_, line) != line) noteProgress();
        if (std::exchange(sceneStep_, cutscene().cutsceneScript) != cutscene().cutsceneScript) noteProgress();
        // A long gimmick, such as the last fight's finale, is progress as each step of it hands on; a goal, the run
        // through the credits, or anything else that holds her without control, such as a boss's long entrance,
        // leaves her nothing to do.
        const oPlayer* pyxa = first<oPlayer>();
        const Script<Player> gimmick = pyxa ? pyxa->gimmickScript : Script<Player>{};
        const bool held = pyxa && (pyxa->atGoal || pyxa->noControlFrames > 0 || here().creditsRun);
        if (std::exchange(gimmick_, gimmick) != gimmick || held) noteProgress();
    }

    void noteProgress() { lastProgress_ = frame_; }

    void complainIfStuck() const {
        constexpr int patience = 30 * 60;
        const bool nothingLeft = doneWithTheHub(landmarks_, style_.district) || doneWithAGoallessRoom(route_);
        if (frame_ - lastProgress_ < patience || nothingLeft) return;
        if (ranMode_ && inRoom(Room::modeSelect)) return;
        std::string where(roomName(room()));
        if (const oPlayer* pyxa = first<oPlayer>()) where += fmt::format(" at {:.0f}, {:.0f}", pyxa->x, pyxa->y);
        if (!route_.finished()) {
            const RoutePoint& point = world().layout.route[route_.next()];
            where += fmt::format(", on the way to {}, {}", point.x, point.y);
        }
        if (foe_) where += fmt::format(", after fighting a {}", Kind::of(*foe_).name());
        throw std::runtime_error("the autopilot is stuck in " + where);
    }

    PilotStyle style_;
    Hands hands_;
    Guard guard_;
    RouteFollower route_;
    Landmarks landmarks_;
    int frame_ = 0, roomsEntered_ = 0;
    bool ranMode_ = false;  // the mode she was sent to play has begun

    int lastProgress_ = 0;
    std::size_t furthest_ = 0;
    Ref<oButton> errand_;
    std::vector<Ref<>> spared_;
    Ref<> quarry_, pouncedAt_;
    Real quarryHP_;
    int quarrySince_ = 0;
    Ref<> foe_;
    Real foeHP_;
    Real nearest_;  // the nearest she has come to it
    int nearestSince_ = 0;
    int line_ = -1;
    int stalled_ = 0;       // frames on a rail without getting anywhere
    int blownBackFor_ = 0;  // frames in which a headwind has pushed her back
    Real windX_;            // where she was in the last of them
    Real lastX_;
    Real seenX_, seenY_;  // where she was on the last frame
    int lastSeen_ = -1;
    Script<> sceneStep_;
    Script<Player> gimmick_;
};

}  // namespace

Pilot autopilot(PilotStyle style) { return Autopilot(std::move(style)); }

}  // namespace qp::drive
