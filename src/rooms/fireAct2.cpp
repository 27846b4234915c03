// Act 2 of the Hexane District: BASTION on the lava line. She grinds three rails that stand still while the scenery
// races past, until it goes down; then the rails stop, the fires die down and she rides on to the platform.
#include "art/backgrounds/lava_line.h"
#include "bosses/bastion/bastion.h"
#include "bosses/moves.h"
#include "core/backdrop/parallax.h"
#include "gimmicks/gimmick.h"
#include "gimmicks/pickups/container.h"
#include "gimmicks/pickups/node.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/wind.h"
#include "music/tunes.h"
#include "rooms/common.h"
#include "stage/arena/arena.h"
#include "stage/goal.h"

namespace qp {
namespace {

constexpr Real pinchSpeedUp = 1.25;

// The pinch and the end find the rows by their place in this order.
void backdrop(oBGController& sky) {
    const struct {
        std::string_view layer;
        Real scrollX, speedX;
    } rows[] = {
        {"Foreground", 0.5, -50}, {"Near", 0.75, -15}, {"Near_2", 0.85, -13}, {"Near_3", 0.9, -12},
        {"Lava", 0.85, -14},      {"Mid", 1, 0},       {"Far", 1, 0},         {"Sky", 1, 0},
        {"Sky2", 1, 0},
    };
    for (const auto& row : rows) {
        setLayerAsBackground(sky, row.layer, {.scrollX = row.scrollX, .speedX = row.speedX, .scale = 2});
    }
}

void repaint(std::initializer_list<std::pair<std::string_view, Sprite>> looks) {
    for (const auto& [name, picture] : looks) {
        if (Layer* layer = findLayer(name)) layer->background = picture;
    }
}

void scaleScrolling(Real factor) {
    for (oBGController& sky : each<oBGController>()) {
        for (oBGController::Row& row : sky.bgLayers) row.parallax.speedX *= factor;
    }
}

void setAlight(oBastion& /*self*/) {
    repaint({{"Near", sHexaneNearPinch}, {"Near_3", sHexaneNear_3Pinch}, {"Mid", sHexaneMidPinch}});
    showLayer("Sky2");
    showLayer("Sky", false);
    showLayer("Far", false);
    scaleScrolling(pinchSpeedUp);
}

void letPlayerGo(oPlayer& pyxa) {
    camera().follow = kind<oPlayer>;
    pyxa.forceRun = false;
    pyxa.hasControl = true;
    pyxa.grindSpeed = 0.5 * pyxa.grindMaxSpeed;
}

// The rails stand still as it goes down, and the scenery with them.
void endTheChase(oBastion& self) {
    destroyAll<oWind>();
    destroyAll<trigCameraFocus>();
    showLayer("RailTiles");
    showLayer("RailTiles2");
    for (const std::string_view rail : {"Rail1Scroll", "Rail2Scroll", "Rail3Scroll"}) showLayer(rail, false);
    for (oNode& node : each<oNode>()) node.addlX = 0;
    bgForceStopScroll(true);
    if (oPlayer* pyxa = first<oPlayer>()) letPlayerGo(*pyxa);
    scatterNodes(self, toInt(self.maxHP / 3), 32, 0.5, nodesInFrontOfBoss);

    scaleScrolling(0);
    repaint({{"Near", sHexaneNearCalm}, {"Near_3", sHexaneNear_3Calm}, {"Mid", sHexaneMidCalm}});
    showLayer("Sky2", false);
    showLayer("Foreground", false);
    showLayer("Sky");
    showLayer("Far");
}

void bastion(oBastion& boss) {
    boss.pinchScenery = setAlight;
    boss.aftermathScript = endTheChase;
}

void chase(oArena& arena) {
    arena.type = ARENA_TYPE_LEVEL_BOSS;
    arena.boss = kind<oBastion>;
    arena.mainMusic = mLevelBoss;
    arena.pinchMusic = mPinch;
}

// She rides in on every attempt.
void rider(oPlayer& pyxa) { startGimmick(pyxa, PlayerGimmick_Grind); }

void headwind(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = 0.5025 * walk;
    wind.strengthX = -1.005 * walk;
    wind.grindAccX = -0.5;
}

// Where the rails begin she runs on the spot.
void shelter(oWind& wind) {
    const Real walk = player().walkSpeed;
    wind.absVelX = 0.67 * walk;
    wind.strengthX = -0.67 * walk;
}

// Nobody gets past BASTION.
void gale(oWind& wind) {
    wind.strengthX = -10 * player().walkSpeed;
    wind.grindAccX = -1.5;
}

template <void (*Blow)(oWind&)>
void keepsHerFacingIt(oWind& wind) {
    Blow(wind);
    wind.forceDir = 1;
    wind.windIgnoreOverride = wind.ignoreMomentum = true;
}

// The rails she rides are seen in the layers that scroll under them.
void rail(class_rail& bar) { bar.visible = false; }
void dropRail(class_rail& bar) {
    rail(bar);
    bar.dropRail = true;
}

const RoomSettings settings{Room::fireAct2,
                            {
                                {"view", zoomInAtPlayer},
                                {"backdrop", backdrop},
                                {"start", markStart},
                                {"rider", rider},
                                {"chase", chase},
                                {"bastion", bastion},
                                {"wide", focusWide},
                                {"close", unfocusClose},
                                {"headwind", keepsHerFacingIt<headwind>},
                                {"shelter", keepsHerFacingIt<shelter>},
                                {"gale", keepsHerFacingIt<gale>},
                                {"rail", rail},
                                {"dropRail", dropRail},
                                {"goal", leadOnFromTheAct},
                            }};

}  // namespace
}  // namespace qp
