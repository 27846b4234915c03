// The rules of a well-made room. A kind that asks something of the layout adds a row to one of the two tables.
#include "rooms/room_check.h"

#include <algorithm>

#include "core/camera/camera.h"
#include "core/camera/triggers.h"
#include "core/globals.h"
#include "dialogue/triggers.h"
#include "enemies/attackable.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/sticky_pad.h"
#include "gimmicks/pickups/node_gate.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/vehicles/jet.h"
#include "gimmicks/warps/teleport.h"
#include "stage/arena/arena.h"
#include "stage/arena/walls.h"
#include "stage/arena/wave_spawner.h"
#include "stage/hazards/lava.h"
#include "stage/hub/portals.h"
#include "stage/spawners.h"
#include "stage/wiring/wire.h"

namespace qp {
namespace {

using Problems = std::vector<std::string>;

// Entry i here belongs to entry i of world().placed. instancesKeepTheirRules counts on that to
// name the map line a failing instance comes from.
const std::vector<Placement>& placements() { return world().layout.placements; }

// Looks at the tiles of this one layer and at no instances, so a rule that also cares about arena
// walls or other solid things has to ask for them separately. The layer is used without a null
// check: the room must have one of that name.
bool inTerrain(const Probe& probe) { return touchesTiles(probe, findLayer("CollisionMap")->tiles); }

// --- Rules for each placed instance of a kind ---

bool startsInTheOpen(Instance& self) { return !inTerrain({self, self.xStart, self.yStart}); }

// Her body as a 24 by 60 box around a centre point. The last pixel is part of the box, hence the
// -1: at (100, 100) it runs from 88 to 111 across and from 70 to 129 down.
Probe playerAt(Real x, Real y) {
    constexpr int halfWidth = 12, halfHeight = 30;
    return Probe::rect(x - halfWidth, y - halfHeight, x + halfWidth - 1, y + halfHeight - 1);
}

// Takes the position the instance has now, whereas startsInTheOpen goes by where it started.
bool playerFitsHere(Instance& self) { return !inTerrain(playerAt(self.x, self.y)); }
// Centres her on the top edge, not above it, so the box reaches from 30 px above that edge to 29
// px below it.
bool playerFitsOnTop(Instance& self) { return !inTerrain(playerAt(self.x, self.box().top)); }

// A gate leads her 32 px past itself, whichever way she comes.
bool playerFitsOnBothSides(Instance& gate) {
    // The 12 is half her width, so the 32 px are measured to the edge of her body. With the gate's
    // left side at 200 her centre is tried at 156, her box covers 144 to 167, and 32 px stay free
    // up to the gate.
    constexpr int lead = 32 + 12;
    return !inTerrain(playerAt(gate.box().left - lead, gate.y)) &&
           !inTerrain(playerAt(gate.box().right + lead, gate.y));
}

// Tries her body on a 16 px grid of centre points, and one free spot is enough. Nothing asks for
// ground under her feet, and just the centre has to lie in the arena, so her box may reach past
// its edge.
bool hasRoomToStand(Instance& arena) {
    constexpr int stride = 16;
    const Box area = arena.box();
    for (int x = area.left; x <= area.right; x += stride) {
        for (int y = area.top; y <= area.bottom; y += stride) {
            const Probe body = playerAt(x, y);
            if (!inTerrain(body) && !touching<oArenaWall>(body)) return true;
        }
    }
    return false;
}

// Demands a name from the two boss types alone; an arena of another type passes with or without
// one.
bool namesItsBoss(Instance& self) {
    const oArena& arena = *as<oArena>(self);
    return !arena.boss.empty() || (arena.type != ARENA_TYPE_BOSS && arena.type != ARENA_TYPE_LEVEL_BOSS);
}

// Moves the boss's own shape to the middle of his arena, 480 px above its top, and asks whether it
// still meets an arena there: with arenaTopY at 1000 he is tried at 520. A boss without an arena
// has nothing to leap out of and passes.
bool arenaCoversLeap(Instance& self) {
    constexpr Real leap = 480;
    const class_attackable& boss = *as<class_attackable>(self);
    return !arenaOf(boss) || touching<oArena>(boss, boss.arenaMidX, boss.arenaTopY - leap);
}

// Saves and restarts take a checkpoint at 0 or less for none.
bool isInsideRoom(Instance& self) { return self.x > 0 && self.y > 0 && self.x < roomWidth() && self.y < roomHeight(); }

// Counts what the wire touches and wants at least two things that can be wired. Another wire is
// not one of them, so a wire that ends on a button and a second wire still has a loose end.
bool joinsTwoThings(Instance& wire) {
    // Arenas, nodes, fall checkpoints and camera triggers are left out because a wire may cross
    // them without being tied to them. The comparison is by exact name, apart from the trigCam
    // prefix, so a kind derived from one of these still counts unless it is listed too.
    const auto canBeWired = [&](const Instance* other) {
        const std::string_view name = Kind::of(*other).name();
        return other->placedId() != 0 && name != "oButtonWire" && name != "oArena" && name != "oNode" &&
               name != "oFallCheckpoint" && !name.starts_with("trigCam");
    };
    const std::vector<Instance*> met = allTouching<Instance>(wire);
    return std::count_if(met.begin(), met.end(), canBeWired) >= 2;
}

// A name that is not registered counts as not touched. Misspelt in the table, it therefore fails a
// rule that asks for a touch, but quietly passes one that forbids it.
bool touches(Instance& self, std::string_view kindName) {
    const Kind other = findKind(kindName);
    return other && touching(other, self);
}

// Follows a single wire: from the instance to a wire it touches, and from there to a partner
// touching that same wire. A partner reached over two joined wires is not found.
bool isWiredTo(Instance& self, std::string_view partner) {
    const Kind wireKind = findKind("oButtonWire"), partnerKind = findKind(partner);
    if (!wireKind || !partnerKind) return false;
    for (Instance* wire : allTouching(wireKind, self)) {
        for (const Instance* other : allTouching(partnerKind, *wire)) {
            // Jump pads and GH portals look for a partner of their own kind, and each touches its
            // own wire. Without this test they would find themselves and always pass.
            if (other != &self) return true;
        }
    }
    return false;
}

// Asks for a live instance rather than a placement, so it depends on checkRoom having woken the
// room first.
bool roomHas(std::string_view kindName) {
    const Kind wanted = findKind(kindName);
    return wanted && first(wanted);
}

bool isInArena(Instance& self) { return touches(self, "oArena"); }
bool isInObjective(Instance& self) { return touches(self, "zoneObjective"); }
bool isOnWire(Instance& self) { return touches(self, "oButtonWire"); }
// One fall checkpoint anywhere in the room will do. The parameter goes unused and is there to fit
// InstanceRule::holds, as in the other rules that ask about the whole room.
bool canSendBack(Instance&) { return roomHas("oFallCheckpoint"); }

// Outside an arena it replaces each enemy that is beaten, which only a spawner for practice is meant to do.
bool hasArenaOrIsEndless(Instance& self) { return isInArena(self) || as<spawn_wave>(self)->spawnsLeft >= 999; }

// Counts each kind by itself: a button and a trig_wire may share a wire, while two buttons may
// not.
bool hasOneSourceOfEachKind(Instance& wire) {
    for (const std::string_view name : {"oButton", "trig_wire", "oCannon", "oStickyPad"}) {
        if (const Kind source = findKind(name); source && allTouching(source, wire).size() > 1) return false;
    }
    return true;
}

// Drawn from right to left, it would hang upside down.
bool runsLeftToRight(Instance& rail) { return cosDeg(rail.rotation) > 0; }

// She feels for a rail under her middle, and rests on a slope with a corner.
bool isGentle(Instance& rail) { return abs(sinDeg(rail.rotation)) <= sinDeg(46); }

// Tests the ring's own shape at the two ends of its bob. It measures from yStart, so the result
// does not depend on where in the bob the ring happens to be.
bool clearsTerrainAsItBobs(Instance& ring) {
    constexpr Real bob = 5;
    return !inTerrain({ring, ring.xStart, ring.yStart - bob}) && !inTerrain({ring, ring.xStart, ring.yStart + bob});
}

// Searches outward from a first pad, over the wires it touches to the pads on them, until a last
// pad turns up. Pads that are not first pass at once, so a broken chain is reported at its start
// and not at every pad along it.
bool leadsToLastPad(Instance& self) {
    std::vector<const oJumpPad*> chain{as<oJumpPad>(self)};
    if (!chain.front()->firstPad) return true;
    // The list grows while it is walked, which is why this goes by index: push_back may move the
    // elements and would invalidate an iterator.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->lastPad) return true;
        for (const oButtonWire* wire : allTouching<oButtonWire>(*chain[i])) {
            for (const oJumpPad* pad : allTouching<oJumpPad>(*wire)) {
                // Taking each pad once is what ends the search. Two pads on one wire find each
                // other, and would otherwise be added in turn for ever.
                if (std::find(chain.begin(), chain.end(), pad) == chain.end()) chain.push_back(pad);
            }
        }
    }
    return false;
}

// Asks about all pads of the room together, so when none is first or active, every pad in the room
// is reported.
bool chainCanStart(Instance&) {
    for (const oJumpPad& pad : each<oJumpPad>()) {
        if (pad.firstPad || pad.curActivePad) return true;
    }
    return false;
}

// Draws a line from the pad's centre along its rotation. Width plus height is longer than any
// straight line within the room: 5000 px in a room of 4000 by 1000, whose diagonal is about 4123.
// The sign of scaleX turns the line round for a mirrored pad.
bool hasEndOnTrack(Instance& pad) {
    const Real length = (roomWidth() + roomHeight()) * sign(pad.scaleX);
    return touching<oStickyPadEnd>(
        Probe::line(pad.x, pad.y, pad.x + alongX(length, pad.rotation), pad.y + alongY(length, pad.rotation)));
}

// Either would take her off the jet, whose start trigger works only once.
bool isOffTheJetsWay(Instance& self) {
    // Pairs each start with the nearest end to its right. An end to the left is ignored, and a
    // start without an end on its right bars nothing here.
    for (const Instance& start : each<trig_jetStart>()) {
        const Instance* end = nullptr;
        for (const Instance& candidate : each<trig_jetEnd>()) {
            if (candidate.x > start.x && (!end || candidate.x < end->x)) end = &candidate;
        }
        if (!end) continue;
        // The jet's way is taken as one rectangle between the two triggers, tall enough for both.
        // A start from 100 to 300 and an end from 50 to 200 give a way from 50 to 300.
        const int top = min(start.box().top, end->box().top), bottom = max(start.box().bottom, end->box().bottom);
        if (overlaps(Probe::rect(start.box().right, top, end->box().left, bottom), self)) return false;
    }
    return true;
}

// Counts only what lies about. Enemies pay too, so this errs on the safe side.
bool canBeAfforded(Instance& gate) {
    // Kinds are matched by exact name, so a kind derived from one of these adds nothing until it
    // has an entry of its own.
    const std::pair<std::string_view, int> worth[] = {{"oNode", 1},         {"oMonitor", 10},
                                                      {"oCapsule", 10},     {"oNodeCache25", 20},
                                                      {"oNodeCache50", 50}, {"oNodeCache100", 100}};
    int nodes = 0;
    // Goes by the layout rather than by live instances, so what has already been collected or
    // removed still counts. Twenty oNode and three oCapsule make 50, enough for a gate that costs
    // 50 but not for one at 51.
    for (const Placement& placement : placements()) {
        for (const auto& [name, value] : worth) nodes += placement.kind == name ? value : 0;
    }
    return nodes >= as<oNodeGate>(gate)->cost;
}

// Any spawn_noArena is accepted as a possible source of a bomb; its itemToSpawn is not looked at.
bool canBeBlownUp(Instance&) {
    return roomHas("oComboBombPanel") || roomHas("oComboBomb") || roomHas("oComboBombOld2") || roomHas("spawn_noArena");
}

// The kinds are listed by name, so a new one that takes hold of the player has to be added here
// before the rule can see it.
bool isClearOfLaunchers(Instance& portal) {
    constexpr std::string_view seizers[] = {"oSpring",    "oRailCannon", "oRailCannonLateral", "oDashBubble",
                                            "oTubeStart", "oTubeCorner", "oForceDrill"};
    return std::none_of(std::begin(seizers), std::end(seizers), [&](auto name) { return touches(portal, name); });
}

// A trigger that destroys on contact or names its next portal passes without a look at the target.
// Of the rest, one for the end of a battle needs a trig_portalBattleEnd anywhere in the room, and
// the others need a trig_portalEnd on their own wire.
bool hasDestination(Instance& self) {
    const trig_portal& trigger = *as<trig_portal>(self);
    if (trigger.destroyOnContact || !trigger.nextPortal.empty()) return true;
    return trigger.battleEnd ? roomHas("trig_portalBattleEnd") : isWiredTo(self, "trig_portalEnd");
}

// Whether she gets from a piece of tube to the next one, leaving so many degrees off its angle.
template <int... turns>
bool tubeLeadsOn(Instance& piece) {
    // Moves her body away from the piece in steps of 16 px until it meets terrain, which fails, or
    // another piece, which succeeds. Terrain is asked first, so a piece she could reach only by
    // overlapping a wall does not count. The piece itself is excepted, or the first step would
    // find it.
    const auto reachesPiece = [&](Real angle) {
        constexpr int stride = 16;
        for (Real gone = 0; gone < roomWidth() + roomHeight(); gone += stride) {
            const Probe body = playerAt(piece.x + alongX(gone, angle), piece.y + alongY(gone, angle)).except(piece);
            if (inTerrain(body)) return false;
            for (const std::string_view name : {"oTubeCorner", "oTube2Way", "oTubeStop"}) {
                if (touching(findKind(name), body)) return true;
            }
        }
        return false;
    };
    // All the given turns must lead on. With turns of 0 and 180, a piece at 90 degrees is tried at
    // 90 and at 270, and one blocked way is enough to fail it.
    return (reachesPiece(piece.rotation + turns) && ...);
}

// Looks for one spot beside the zone where her body fits. The offsets put her just outside each
// edge: a centre 30 above the top ends her box one pixel above it, and 31 below the bottom starts
// it one pixel below; 12 and 13 do the same for the sides.
bool canBeLeft(Instance& zone) {
    constexpr int stride = 16;
    const Box box = zone.box();
    for (int x = box.left; x <= box.right; x += stride) {
        if (!inTerrain(playerAt(x, box.top - 30)) || !inTerrain(playerAt(x, box.bottom + 31))) return true;
    }
    // Finer steps than along the top and bottom, because her body is 60 px tall. A passage 64 px
    // high leaves her centre just five possible heights, which steps of 16 could miss and steps of
    // 2 cannot.
    for (int y = box.top; y <= box.bottom; y += 2) {
        if (!inTerrain(playerAt(box.left - 12, y)) || !inTerrain(playerAt(box.right + 13, y))) return true;
    }
    return touches(zone, "oDashzoneCorrector");
}

// Any terrain within the lift's width, from its top down to the end of the room, counts as the
// floor. A lift with reverse set needs none.
bool hasFloorToReturnTo(Instance& lift) {
    const Box shaft{lift.box().left, lift.box().top, lift.box().right, roomHeight()};
    return as<oElevator>(lift)->reverse || inTerrain(Probe::rect(shaft));
}

// The camera puts what is further off to sleep, and then it is not counted.
bool objectiveFitsOnScreen(Instance& deflector) {
    const Instance* zone = touching(findKind("zoneObjective"), deflector);
    return !zone || (zone->box().width() <= 1280 && zone->box().height() <= 720);
}

// What stops her, in a fight: the terrain and the arena's own walls and gates.
bool shutIn(Real x, Real y) {
    const Probe point = Probe::point(x, y);
    return inTerrain(point) || touching<oArenaWall>(point);
}

// A fight that the camera frames keeps all of its floor and its walls in the picture, closed above within it, unless
// the camera lets go of the frame up there: there is no wall top at the edge of the screen for her to stand on, and no
// climbing out of sight. A boss's arena frames itself, whatever its type (Genevict's is a plain one), and a test bench
// need not.
bool keepsTheFightInFrame(Instance& arena) {
    // column is the distance between scan lines and row the step along a line, for the upright
    // scans and the level ones alike. A wall or ceiling thinner than 4 px could slip between two
    // steps.
    constexpr int column = 16, row = 4;
    constexpr Real slack = 12;  // of her, of the floor or of a ceiling, that may lie past the edge
    const ArenaType type = as<oArena>(arena)->type;
    const bool hasBoss = as<oArena>(arena)->boss.get() != nullptr;
    if (type == ARENA_TYPE_BOSS || type == ARENA_TYPE_LEVEL_BOSS || hasBoss || here().testBench) return true;
    // A trigCameraFocus is judged on both axes, a trigCameraFocusH on height alone; fixedX keeps
    // the two apart. An arena that touches neither is not framed and passes.
    const class_camFocus* frame = touching<trigCameraFocus>(arena);
    const bool fixedX = frame != nullptr;
    if (!frame) frame = touching<trigCameraFocusH>(arena);
    if (!frame) return true;
    const oCameraFocus* marker = touching<oCameraFocus>(*frame);
    // The marker need not touch its trigger; failing that, the nearest one to the trigger is
    // taken. A frame in a room with no marker at all fails.
    if (!marker) marker = nearest<oCameraFocus>(frame->x, frame->y);
    if (!marker) return false;

    // A larger scale shows more of the room: at 1.5 a screen 1280 wide takes in 1920 px, 960 to
    // either side of the marker.
    const Real zoom = frame->cameraScale.value_or(CameraZoom::defaultZoom);
    const Real halfWidth = screenWidth * zoom / 2, halfHeight = screenHeight * zoom / 2;
    const Real top = marker->y - halfHeight - slack, bottom = marker->y + halfHeight;
    const Real viewLeft = marker->x - halfWidth, viewRight = marker->x + halfWidth;
    const Real left = viewLeft - slack, right = viewRight + slack;
    const Box fight = arena.box();
    // Here the slack is a demand: the picture must reach 12 px below the arena. With a picture 720
    // high and an arena that ends at 1000, a marker at 640 shows down to 1000 and fails, while one
    // at 652 passes.
    if (bottom < fight.bottom + slack) return false;
    for (int x = fight.left + column; x < fight.right - column; x += column) {
        // Each column is climbed from just above the arena's bottom, first out of whatever is
        // solid there and then through the open space up to the first ceiling.
        Real y = fight.bottom - row;
        while (y > top && shutIn(x, y)) y -= row;  // up out of the floor, or a wall
        // Solid all the way up, so there is nowhere in this column for her to climb out.
        if (y <= top) continue;
        while (y > top && !shutIn(x, y)) y -= row;
        // No ceiling was met on the way up. That is allowed only where a trigCameraUnfocus covers
        // the point 4 px beyond the limit.
        if (y <= top && !touching<trigCameraUnfocus>(Probe::point(x, top - row))) return false;
    }
    // With a trigCameraFocusH the marker's x says nothing about what is in the picture, so the
    // checks of walls and sides below would mean nothing.
    if (!fixedX) return true;
    // A wall that she could stand on lies wholly in the picture.
    for (const oArenaWall* wall : allTouching<oArenaWall>(arena)) {
        const Box part = wall->box();
        // Standable means that the wall's top lies below the upper limit and that the point just
        // over its middle is free. A wall that goes on up out of the picture, or has another on
        // top of it, is no foothold.
        const bool standable = part.top > top && !shutIn(part.midX(), part.top - 1);
        if (standable && (part.left < viewLeft || part.right > viewRight)) return false;
    }
    for (int y = fight.top + column; y < fight.bottom - column; y += column) {
        // The search for side walls starts in the arena's middle, so a row that is solid there has
        // no open space to start from and is skipped.
        if (shutIn(fight.midX(), y)) continue;
        // Walks out to each side until something stops it. A row that gets 12 px past the
        // picture's edge without meeting a wall fails the arena, and unlike above, no
        // trigCameraUnfocus excuses it.
        Real x = fight.midX();
        while (x > left && !shutIn(x, y)) x -= row;
        if (x <= left) return false;
        x = fight.midX();
        while (x < right && !shutIn(x, y)) x += row;
        if (x >= right) return false;
    }
    return true;
}

// One row of the table. The problem is worded to follow the kind and name in blame's message, so
// it begins with a verb. The check is a plain function pointer, so a lambda used here cannot
// capture anything.
struct InstanceRule {
    std::string_view kind;  // and all that derive from it
    std::string_view problem;
    bool (*holds)(Instance&);
};

// A kind may have several rows, and each is judged by itself. Many checks cast the instance and
// use the result without a null check, so a row's kind must be the type its function casts to, or
// derive from it.
const InstanceRule instanceRules[] = {
    {"oPlayer", "starts inside a wall", startsInTheOpen},
    {"oCheckpoint", "would put the player inside a wall", playerFitsHere},
    {"oCheckpointBoss", "would put the player inside a wall", playerFitsHere},
    {"oCheckpoint", "is outside the room", isInsideRoom},
    {"oButtonWire", "has a loose end", joinsTwoThings},
    {"oPortal_blue", "is not wired to an orange portal",
     [](Instance& self) { return isWiredTo(self, "oPortal_orange"); }},
    {"oPortal_orange", "is not wired to a blue portal", [](Instance& self) { return isWiredTo(self, "oPortal_blue"); }},
    {"oJumpPad", "is not wired to another pad", [](Instance& self) { return isWiredTo(self, "oJumpPad"); }},
    {"oJumpPad", "starts a chain that has no last pad", leadsToLastPad},
    {"oJumpPad", "is in a room that has no first pad", chainCanStart},
    {"oVavezirov", "would leap out of his arena, which ends the fight", arenaCoversLeap},
    {"class_rail", "runs from right to left", runsLeftToRight},
    {"class_rail", "is steeper than 1:1", isGentle},
    {"oSpring", "would put the player inside a wall", playerFitsHere},
    {"oCannon", "would put the player inside a wall", playerFitsHere},
    {"oRailCannon", "would put the player inside a wall", playerFitsHere},
    {"oRailCannonLateral", "would put the player inside a wall", playerFitsHere},
    {"oDashBubble", "would put the player inside a wall", playerFitsHere},
    {"oBoostRing", "touches a wall, and would never throw", clearsTerrainAsItBobs},
    {"oStickyPad", "has no end marker on its track", hasEndOnTrack},
    {"trig_boardStart", "has no end trigger", [](Instance&) { return roomHas("trig_boardEnd"); }},
    {"trig_jetStart", "has no end trigger", [](Instance&) { return roomHas("trig_jetEnd"); }},
    {"oSpring", "would end a jet ride early", isOffTheJetsWay},
    {"oBoostRing", "would end a jet ride early", isOffTheJetsWay},
    {"oArenaWall", "touches no arena",
     [](Instance& self) { return touches(self, "oArena") || touches(self, "oFallGate"); }},
    {"spawn_wave", "is in no arena", hasArenaOrIsEndless},
    {"oArena", "overlaps another arena", [](Instance& self) { return !isInArena(self); }},
    {"oArena", "has no room to stand clear of its walls", hasRoomToStand},
    {"oArena", "names no boss", namesItsBoss},
    {"oArena", "lets her out of its camera's frame", keepsTheFightInFrame},
    {"oArena", "holds an enemy that cannot be beaten", [](Instance& self) { return !touches(self, "oParryTut"); }},
    {"oBossArenaDelayer", "is in no arena", isInArena},
    {"spawn_wave", "names no enemy", [](Instance& self) { return bool(as<spawn_wave>(self)->enemyToSpawn); }},
    {"spawn_noArena", "names no item", [](Instance& self) { return bool(as<spawn_noArena>(self)->itemToSpawn); }},
    {"trigSpawnTimer", "covers no timed spawner", [](Instance& self) { return touches(self, "spawn_timer"); }},
    {"trigArenaNodeSpawner", "is in no arena", isInArena},
    {"trigArenaNodeSpawner", "has no spawn point", [](Instance&) { return roomHas("trigArenaNodeSpawnPoint"); }},
    {"oFallGate", "has no gate to show it", [](Instance& self) { return touches(self, "oArenaGate"); }},
    {"oBossGate", "would lead the player into a wall", playerFitsOnBothSides},
    {"oFallCheckpoint", "would put the player inside a wall", playerFitsOnTop},
    {"trigMomentumRequired", "has no fall checkpoint to send the player to", canSendBack},
    {"oTutBoost", "has no fall checkpoint to send the player to", canSendBack},
    {"oTutDoor", "is held shut by no objective", isInObjective},
    {"zoneObjCompleter", "is in no objective", isInObjective},
    {"oGoalReactor", "has no goal trigger to arm", [](Instance&) { return roomHas("oGoalTrig"); }},
    {"oNodeGate", "costs more nodes than the room holds", canBeAfforded},
    {"oMonitor", "touches a hazard, which would remove it",
     [](Instance& self) { return !touching<class_hazard>(self) || as<class_attackable>(self)->hazardImmune; }},
    {"oStrongBlock", "has no bomb to break it", canBeBlownUp},
    {"oStrongBlock", "is too large for its blast to reach its neighbours",
     [](Instance& self) { return self.box().width() <= 32 && self.box().height() <= 32; }},
    {"oBattery", "is on no wire", isOnWire},
    {"oLavaFall", "has no fall checkpoint to send the player to", canSendBack},
    {"oLavaWave", "has no fall checkpoint to send the player to",
     [](Instance& self) { return !as<oLavaWave>(self)->returnPlayer || canSendBack(self); }},
    {"trigLavaWaveStart", "has no wave to start", [](Instance&) { return roomHas("oLavaWave"); }},
    {"oFlameJetSync", "covers no jet", [](Instance& self) { return touches(self, "oFlameJet"); }},
    {"oSpikewheel_activate", "covers no wheel", [](Instance& self) { return touches(self, "oSpikewheel"); }},
    {"oPortal_blue", "lies on something that would seize the player", isClearOfLaunchers},
    {"oPortal_orange", "lies on something that would seize the player", isClearOfLaunchers},
    {"oPortal_orange", "would put the player inside a wall", playerFitsHere},
    {"oPortal_orange", "is outside the room", isInsideRoom},
    {"trig_portal", "leads nowhere", hasDestination},
    {"trig_portalEnd", "would put the player inside a wall", playerFitsHere},
    {"trig_portalBattleEnd", "would put the player inside a wall", playerFitsHere},
    {"oTubeStart", "is covered by something solid", [](Instance& self) { return !touchingSolid(self); }},
    {"oTubeStart", "has no clear passage to the next piece", tubeLeadsOn<0>},
    {"oTubeCorner", "has no clear passage to the next piece", tubeLeadsOn<0>},
    {"oTube2Way", "has no clear passage to the next piece", tubeLeadsOn<0, 180>},
    {"oTube3Way", "has no clear passage to the next piece", tubeLeadsOn<90>},
    {"oDashzone", "has neither an open side nor a corrector", canBeLeft},
    {"oDashzoneCorrector", "is in no dash zone", [](Instance& self) { return touches(self, "oDashzone"); }},
    {"oDrillStart", "leads into no drill zone", [](Instance& self) { return touches(self, "oDrillZone"); }},
    {"oElevator", "has no floor to sink back to", hasFloorToReturnTo},
    {"oLavaPlat", "is not within 32 px above a spout",
     [](Instance& self) { return touching<oLavaSpout>(self, self.x, self.y + 32) != nullptr; }},
    {"oDeflector", "is in an objective larger than the screen", objectiveFitsOnScreen},
    {"oButton", "is on no wire", isOnWire},
    {"trig_wire", "is on no wire", isOnWire},
    {"oButtonWire", "has two sources of one kind, and heeds only the first", hasOneSourceOfEachKind},
    {"trigIntroText", "would show the placeholder line \"dummy\" on its banner",
     [](Instance& self) { return as<trigIntroText>(self)->bottomText != "dummy"; }},
    {"oGHPortal", "leads within its room but is not wired to another pad",
     [](Instance& self) { return as<oGHPortal>(self)->destination != room() || isWiredTo(self, "oGHPortal"); }},
};

// --- Rules for the room as a whole ---

std::string mapFile() { return fmt::format("content/rooms/{}.tmx", roomName(room())); }

// Gives the map file, the line, the kind, the name in quotes if there is one, and the problem, as
// in "content/rooms/<room>.tmx:12: oSpring 'left' would put the player inside a wall". The space
// before the name belongs to the name, so an unnamed object leaves no gap.
void blame(const Placement& placement, std::string_view problem, Problems& problems) {
    const std::string name = placement.name.empty() ? "" : " '" + placement.name + "'";
    problems.push_back(fmt::format("{}:{}: {}{} {}", mapFile(), placement.line, placement.kind, name, problem));
}

bool anyPlacement(auto matches) { return std::any_of(placements().begin(), placements().end(), matches); }

void kindsExist(Problems& problems) {
    for (const Placement& placement : placements()) {
        if (!findKind(placement.kind)) blame(placement, "is no registered kind", problems);
    }
}

// The counterpart of settingsAreUsed: this one starts from the objects, that one from the
// settings, and together they catch a misspelling on either side. Unnamed objects need no
// settings.
void namesHaveSettings(Problems& problems) {
    const auto settings = RoomSettings::of(room());
    for (const Placement& placement : placements()) {
        const auto isFor = [&](const RoomSettings::Entry& entry) { return entry.name == placement.name; };
        if (!placement.name.empty() && std::none_of(settings.begin(), settings.end(), isFor)) {
            blame(placement, "has no settings of that name", problems);
        }
    }
}

void settingsAreUsed(Problems& problems) {
    // One object is enough to use an entry, so several may share the same settings.
    for (const RoomSettings::Entry& entry : RoomSettings::of(room())) {
        if (anyPlacement([&](const Placement& placement) { return placement.name == entry.name; })) continue;
        problems.push_back(fmt::format("{}: no object uses the settings '{}'", mapFile(), entry.name));
    }
}

void stageHasGoal(Problems& problems) {
    const std::string_view name = roomName(room());
    // Stages are told by the room's name alone. A new stage whose name has no "Act" in it is not
    // checked until it is added here.
    const bool isStage = name.find("Act") != name.npos || name.starts_with("dozoridoBoss");
    if (isStage && !anyPlacement([](const Placement& placement) { return placement.kind.starts_with("oGoal"); })) {
        problems.push_back(mapFile() + ": the stage has no goal");
    }
}

void playerHasCamera(Problems& problems) {
    const auto has = [](std::string_view kindName) {
        return anyPlacement([&](const Placement& placement) { return placement.kind == kindName; });
    };
    if (has("oPlayer") && !has("oCamera")) problems.push_back(mapFile() + ": there is a player but no camera");
}

// A lower depth is drawn further in front. A layer at 15 shares the deepest overlay's depth and is
// reported; one at 16 passes.
void layersLieBehindOverlays(Problems& problems) {
    constexpr int deepestOverlay = 15;
    for (const Layer& layer : world().layout.layers) {
        if (layer.depth > deepestOverlay) continue;
        problems.push_back(fmt::format("{}: the layer {} would cover the screen's overlays", mapFile(), layer.name));
    }
}

void instancesKeepTheirRules(Problems& problems) {
    for (const InstanceRule& rule : instanceRules) {
        const Kind ruled = findKind(rule.kind);
        for (std::size_t i = 0; i < placements().size(); ++i) {
            const Ref<>& placed = world().placed[i];
            // The order matters: a placed instance may be gone by now and must not be
            // dereferenced, and the check may cast, so it runs only once the kind is known to fit.
            if (placed.alive() && ruled.includes(*placed) && !rule.holds(*placed)) {
                blame(placements()[i], rule.problem, problems);
            }
        }
    }
}

// The rules run in this order, which is also the order of the problems in the result.
void (*const roomRules[])(Problems&) = {
    kindsExist,      namesHaveSettings,       settingsAreUsed,         stageHasGoal,
    playerHasCamera, layersLieBehindOverlays, instancesKeepTheirRules,
};

}  // namespace

// Returns a message for each broken rule, and an empty list for a room that keeps them all.
std::vector<std::string> checkRoom() {
    // Has to come before the rules: instances that sleep far from the camera would not be found,
    // and things that are in the room would be reported as missing.
    activateAll();
    Problems problems;
    for (const auto rule : roomRules) rule(problems);
    // Nothing is sorted, so this drops a message only when it directly follows its equal, and the
    // order of the rules is kept.
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

}  // namespace qp
