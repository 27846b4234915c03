// The developers' gallery: every gimmick at work in a bay of its own, with the settings worth comparing side by side.
#include "art/fonts.h"
#include "art/gimmicks/gears.h"
#include "dialogue/text.h"
#include "gimmicks/launchers/boost_ring.h"
#include "gimmicks/launchers/cannon.h"
#include "gimmicks/launchers/jump_pad.h"
#include "gimmicks/launchers/perch.h"
#include "gimmicks/launchers/rail_cannon.h"
#include "gimmicks/launchers/spring.h"
#include "gimmicks/pickups/item_box.h"
#include "gimmicks/pickups/node_gate.h"
#include "gimmicks/platforms/falling_platform.h"
#include "gimmicks/platforms/shuttle.h"
#include "gimmicks/rails/rail.h"
#include "gimmicks/zones/conveyor.h"
#include "gimmicks/zones/dash_zone.h"
#include "gimmicks/zones/wind.h"
#include "rooms/common.h"
#include "roster/oddities/basketball.h"
#include "stage/arena/walls.h"
#include "stage/arena/wave_spawner.h"
#include "stage/goal.h"
#include "stage/hazards/crusher.h"
#include "stage/hazards/lava.h"
#include "stage/hub/door.h"
#include "stage/hub/portals.h"
#include "stage/spawners.h"

namespace qp {
namespace {

// --- Lettering ---

constexpr int letteringDepth = 30;
// Both go to caption as the radius of exhibits that turn: 80 for the cannons, 90 for the spinning
// and tilting platforms. A platform at y 500 whose box starts at 480 gets min(480, 500 - 90) - 24
// = 386, so the words stay clear of the bar when it stands on end.
constexpr Real barrelRadius = 80, barRadius = 90;

// Styles a text that is already in the room or one just spawned, and hands the same text back so
// that a caller can go on changing it, as baySign does with the colour. It sets no colour itself:
// the text keeps the one it has.
oText& smallPrint(oText& text, std::string_view words) {
    text.txt = words;
    text.font = fStandard;
    text.size = 0.4;
    text.align = Align::center;
    text.dropShadow = true;
    return text;
}

// The text placed in the map becomes the title, and the hint is a second text spawned 44 below it.
// A bay therefore needs one placed text, and moving that text moves both lines.
void baySign(oText& text, std::string_view title, std::string_view hint) {
    text.txt = title;
    text.font = fDisplay;
    text.size = 0.5;
    text.color = Color::hex(0x38f2ff);
    smallPrint(spawn<oText>(text.x, text.y + 44, letteringDepth), hint).color = colors::yellow;
}

// It stays where the exhibit starts. One that turns gives the radius that it sweeps.
void caption(const Instance& exhibit, std::string_view words, Real radius = 0) {
    // Y grows downwards, so min picks the higher of the two edges. With no radius that is the top
    // of the box, or the exhibit's own y where this lies higher. The box is read at the moment of
    // the call, so whatever changes the exhibit's shape has to come first.
    const Real top = min(Real(exhibit.box().top), exhibit.y - radius);
    smallPrint(spawn<oText>(exhibit.x, top - 24, letteringDepth), words);
}

// The words come from the kind of the object handed in, so the one setting "named" can label
// exhibits of different kinds without a text for each.
void captionByKind(Instance& exhibit) { caption(exhibit, Kind::of(exhibit).name()); }

// --- The lobby ---

void developersOnly(oPlayer&) {
    // In a build not meant for developers, the room sends her straight on to neoH. The player is
    // not used: the parameter is there so that the check can hang on her object.
    if (!game().devBuild) gotoRoom(Room::neoH);
}

// The sign serves twice, as the caption above the door and as the door's own level text. The
// caption has to come first, for the move leaves the string with nothing to be relied on.
void openDoor(oDoor& door, Room destination, std::string sign) {
    door.destination = destination;
    caption(door, sign);
    door.levelText = std::move(sign);
    door.levelDoor = door.locked = false;
}

// --- Exhibits that come in several settings ---

void boxOf(oMonitor& box, Powerup contents, std::string_view words) {
    // The words are given separately from the powerup, because a caption need not be the name in
    // the enum: OneUp is shown as "revive".
    box.powerup = contents;
    caption(box, words);
}

// The item's name both selects the kind to spawn and becomes the caption, so the two cannot drift
// apart. Without a delay the spawner keeps the maxSpawnDelay it already has; the combo bombs ask
// for 60 and the crystals for 75.
void endless(spawn_noArena& spawner, std::string_view item, std::optional<Real> delay = {}) {
    spawner.itemToSpawn = kindNamed(item);
    spawner.spawnsLeft = neverRunsOut;
    if (delay) spawner.maxSpawnDelay = *delay;
    caption(spawner, item);
}

// Besides asking for a delay of 60, this clears deactiveOverride, which endless leaves as it finds
// it. The puzzle bombs and the short fuses go through endless alone and keep theirs.
void endlessBombs(spawn_noArena& spawner) {
    endless(spawner, "oComboBomb", 60);
    spawner.deactiveOverride = false;
}

// The type of the spawner picks this overload over the one for items. Here the supply is a count
// of 999 and not neverRunsOut, and the spawner's delay is left alone.
void endless(spawn_wave& spawner, std::string_view enemy) {
    spawner.enemyToSpawn = kindNamed(enemy);
    spawner.spawnsLeft = 999;
    caption(spawner, enemy);
}

// Names become kinds in the order given, and an empty name takes up a place as well: firstWaves
// lists four names, two of them empty, and ends up with four entries. Dropping the empty ones
// would shift the enemies behind them to earlier places.
void waves(spawn_wave& spawner, std::initializer_list<std::string_view> enemies) {
    // The list is optional, so it has to be created before the loop can push into it. This also
    // throws away a list that the spawner already had, so the entries are exactly those named
    // here.
    spawner.enemySpawnList.emplace();
    for (const std::string_view enemy : enemies) spawner.enemySpawnList->push_back(kindNamed(enemy));
}

// The count is a template argument so that opensAt<1> to opensAt<4> are plain functions, which the
// table can take without a lambda around them. The caption prints the same number that the gate is
// given.
template <int enemies>
void opensAt(oArenaGate& gate) {
    gate.unlocksWhenEnemiesAt = enemies;
    caption(gate, std::to_string(enemies));
}

// The sign of direction decides both the tick direction and the caption: 1 reads "turns left" and
// -1 "turns right". The sweeping cannon raises autoAim and nothing else, so it keeps its own
// timings, while this one replaces them and sets autoAimOscMaxTime to 0.
template <int direction>
void turningCannon(oCannon& cannon) {
    cannon.autoAim = true;
    cannon.autoAimTickMaxTime = 12;
    cannon.autoAimTickDir = direction;
    cannon.autoAimOscMaxTime = 0;
    caption(cannon, direction > 0 ? "turns left" : "turns right", barrelRadius);
}

// The conditional picks which of two members is assigned, so one flag is raised and the other
// keeps its value. slidingCannon<96, true> raises autoLat, sets a range of 96 and is captioned
// "autoLat 96"; with false it raises lateral and says so.
template <int range, bool automatic>
void slidingCannon(oCannon& cannon) {
    (automatic ? cannon.autoLat : cannon.lateral) = true;
    cannon.latRange = range;
    caption(cannon, fmt::format("{} {}", automatic ? "autoLat" : "lateral", range));
}

// The diagonal track needs lateral together with both latDiag flags. Its range of 96 is that of
// the short slides, which makes them fair to compare.
void diagonalCannon(oCannon& cannon) {
    cannon.lateral = cannon.latDiagX = cannon.latDiagY = true;
    cannon.latRange = 96;
    caption(cannon, "diagonal track");
}

// Here oscRange is the range in both cases, and automatic is a flag on top of it. The flag is
// assigned even when it is false, so a cannon that already had it raised loses it, whereas
// slidingCannon never lowers one.
template <int range, bool automatic>
void slidingRailCannon(oRailCannonLateral& cannon) {
    cannon.oscRange = range;
    cannon.autoOsc = automatic;
    caption(cannon, fmt::format("{} {}", automatic ? "autoOsc" : "oscRange", range));
}

// The pair is a direction with y growing downwards: <0, -1> points straight up and <1, -1> up to
// the right.
template <int x, int y>
void dashRing(oBoostRing& ring) {
    ring.xDir = x;
    ring.yDir = y;
    captionByKind(ring);
}

void travellingPerch(oMagPlat& perch) {
    perch.xDir = 1;
    perch.oscDist = 160;
    perch.oscFrames = 45;
    perch.playerActivated = true;
    caption(perch, "travels");
}

// The callers work the value out from the player's own board speeds: one below the default to
// steer, one below the maximum to hold back, and minus the default to speed up. With a default of
// 10 and a maximum of 20 these come to 9, 19 and -10. The speeds are read when the setting runs,
// so a later change to them does not reach the zone.
void boardZone(oForceRun& zone, Real boardSpeed, std::string_view words) {
    zone.boardAccX = boardSpeed;
    caption(zone, words);
}

// What sets this zone apart is boardControl, which the zones that hold back and speed up leave as
// it is.
void steeredBoard(oForceRun& zone) {
    boardZone(zone, player().boardDefSpeed - 1, "boardControl");
    zone.boardControl = true;
}

// The sign is the direction: runRight passes 7 and runLeft -7, and the caption shows the sign too.
template <int strength>
void forcedRun(oForceRun& zone) {
    zone.strengthX = strength;
    caption(zone, fmt::format("oForceRun {}", strength));
}

// The strength goes into both the pad and its caption, so a new value needs nothing more than
// another line in the table.
template <int strength>
void windOf(oWindPad& pad) {
    pad.windStrength = strength;
    caption(pad, fmt::format("strength {}", strength));
}

// With xDir at 0 the platform moves along y alone. The distance is not touched: bobbing sets its
// own afterwards, and the shaking platform keeps the one it came with.
void swingUpright(class_movingPlat& platform, int yDir, Real frames, std::string_view words) {
    platform.xDir = 0;
    platform.yDir = yDir;
    platform.oscFrames = frames;
    caption(platform, words);
}

// The 64 stands both in the caption and in oscDist below, so the two have to be changed together.
void bobbing(class_movingPlat& platform) {
    swingUpright(platform, 1, 30, "oscDist 64");
    platform.oscDist = 64;
}

// By the bay's sign the rate is in degrees a frame and positive is counter-clockwise. A rate of 4
// makes a full turn in 360 / 4 = 90 frames, 30 does it in 12, and -2 takes 180 the other way. The
// caption is given barRadius because the bar will sweep above the box that it starts with.
template <int rate>
void spinning(class_movingPlat& platform) {
    platform.spinRate = rate;
    caption(platform, fmt::format("spin {}", rate), barRadius);
}

// The shape is swapped before spinning is called, since that places the caption at once from the
// platform's box.
template <int rate>
void disc(class_movingPlat& platform) {
    platform.sprite = platform.mask = testShapeCircle;
    spinning<rate>(platform);
}

// The turning rate is the same 10 for both seesaws, so that they differ just in the angle where
// they stop and in their frames: 90 with 30, and 26.5 with 15. The tilt is a Real and not a
// template argument because of that half degree.
void seesaw(class_movingPlat& platform, Real tilt, Real frames) {
    platform.spinRate = 10;
    platform.endAngle = tilt;
    platform.oscFrames = frames;
    caption(platform, fmt::format("tilts {}", tilt), barRadius);
}

// A template because oMovingPlat and oDeflectPlat are set up alike. Whatever type is added has to
// offer setLeg and be an Instance, which captionByKind asks for.
template <class Shuttle>
void shortLegs(Shuttle& shuttle) {
    shuttle.setLeg(90);
    captionByKind(shuttle);
}

// The cooldown starts at its maximum, so the piston begins with a whole wait of 75 before it. It
// expands at 1.25 and contracts at 0.5, two and a half times as fast out as back.
void crusher(oCrusher& piston) {
    piston.maxCooldown = piston.cooldown = 75;
    piston.cooldownRate = 1;
    piston.expandRate = 1.25;
    piston.contractRate = 0.5;
}

// It shares the timings of the other crusher but begins active and at full scale, while that one
// is still waiting. This half-cycle between them is what lets the two take turns, so a change to
// the timings belongs in crusher, where it reaches both.
void lateCrusher(oCrusher& piston) {
    crusher(piston);
    piston.scaleY = piston.maxScale;
    piston.active = true;
}

// The text "50 tiles" in the table is the label for this range and has to follow it if it changes.
void tallGeyser(oLavaGeyser& geyser) {
    geyser.riseTileRange = 50;
    geyser.maxRisingTime = 180;
}

// The caption is the enemy's kind, so the setting fits whichever enemies are to be used as
// targets.
void standsStill(class_enemy& enemy) {
    enemy.walkSpeed = 0;
    captionByKind(enemy);
}

// Takes the weak points away for good and stops the enemy from walking, so that it can be compared
// with the plain targets beside it.
void noWeakpoints(class_enemy& enemy) {
    enemy.walkSpeed = 0;
    // The exchange empties the enemy's list before the first spot is destroyed, and the loop walks
    // over the list that was taken out, which lives until the loop ends. Looping over the member
    // itself would break if destroying a spot took it off that list. An enemy without weak points
    // passes through unchanged.
    for (const Ref<class_weakpoint>& spot : std::exchange(enemy.weakpoints, {})) destroy(spot);
    caption(enemy, "no weak points");
}

// clang-format off
const RoomSettings settings{Room::testRoom, {
    {"developersOnly", developersOnly},
    {"view", playZoomAtPlayer},
    {"wide", focusWide},
    {"close", unfocusClose},
    {"named", captionByKind},

    {"lobbyBay", [](oText& text) { baySign(text, "A1 TEST ROOM", "Hold DOWN on a hatch for the corridor. The shafts at its ends join the rows."); }},
    {"boxesBay", [](oText& text) { baySign(text, "A2 ITEM BOXES", "Any hit opens one."); }},
    {"nodesBay", [](oText& text) { baySign(text, "A3 NODES", "Hit the gate with a hundred nodes in hand."); }},
    {"blocksBay", [](oText& text) { baySign(text, "A4 BLOCKS", "Power blocks want REZ, deflectors a break attack, the battery five hits."); }},
    {"bombsBay", [](oText& text) { baySign(text, "A5 BOMBS", "Hit a bomb to send it flying. Only a blast breaks strong blocks."); }},
    {"geysersBay", [](oText& text) { baySign(text, "A6 GEYSERS", "The slab keeps the lava off whoever rides it."); }},
    {"springsBay", [](oText& text) { baySign(text, "B1 SPRINGS", "The giga spring needs a dash or a long fall."); }},
    {"ringsBay", [](oText& text) { baySign(text, "B2 RAMP AND RINGS", "A ring throws her the way it points. V and D answer only a dash."); }},
    {"padsBay", [](oText& text) { baySign(text, "B3 JUMP PADS", "Step on a pad with an arrow, and jump from pad to pad."); }},
    {"holdersBay", [](oText& text) { baySign(text, "B4 PERCHES, BUBBLES AND ORBS", "Each holds her until she jumps."); }},
    {"sledsBay", [](oText& text) { baySign(text, "B5 STICKY PADS", "Jump off at speed."); }},
    {"bumpersBay", [](oText& text) { baySign(text, "B6 BUMPERS", "Strike a ball in mid-air. A block throws her at a touch."); }},
    {"cannonsBay", [](oText& text) { baySign(text, "C1 CANNONS", "Aim with the directions, fire with any button."); }},
    {"slidersBay", [](oText& text) { baySign(text, "C2 SLIDING CANNONS", "Steer the lower ones into the upper ones."); }},
    {"railCannonsBay", [](oText& text) { baySign(text, "C3 RAIL CANNONS", "The shot flies on to a wall, and breaks gates."); }},
    {"railSlidersBay", [](oText& text) { baySign(text, "C4 SLIDING RAIL CANNONS", "They cannot turn, but slide across their aim."); }},
    {"portalsBay", [](oText& text) { baySign(text, "C5 PORTALS", "In at blue, out at orange, as fast as she came."); }},
    {"warpsBay", [](oText& text) { baySign(text, "C6 TELEPORTS AND WARP PADS", "The teleport works once. Press UP on a pad."); }},
    {"railsBay", [](oText& text) { baySign(text, "D1 RAILS", "Dash to boost. DOWN and jump drops her through a drop rail."); }},
    {"fallingRailsBay", [](oText& text) { baySign(text, "D2 FALLING RAILS AND BOOSTERS", "Each stretch holds for a moment."); }},
    {"boardBay", [](oText& text) { baySign(text, "D3 BOARD", "It runs by itself: jump, glide and spin. The icon works once."); }},
    {"boardZonesBay", [](oText& text) { baySign(text, "D4 BOARD ZONES", "Forced runs that steer, hold back and speed up the board."); }},
    {"jetBay", [](oText& text) { baySign(text, "D5 JET", "Fly freely, shoot and boost. It works once."); }},
    {"tubesBay", [](oText& text) { baySign(text, "D6 TUBES", "Walk in, and tap a direction at a fork."); }},
    {"oneWayBay", [](oText& text) { baySign(text, "E1 ONE-WAY PLATFORMS", "Solid only from above."); }},
    {"liftsBay", [](oText& text) { baySign(text, "E2 SHUTTLES AND LIFTS", "A lift waits for its rider, and makes one trip."); }},
    {"swingsBay", [](oText& text) { baySign(text, "E3 SWINGS AND LAPS", "Solid, and too slick to cling to."); }},
    {"spinnersBay", [](oText& text) { baySign(text, "E4 SPINNING BARS", "Degrees a frame; above 0 is counter-clockwise."); }},
    {"seesawsBay", [](oText& text) { baySign(text, "E5 SEESAWS AND DISCS", "They carry her round with them."); }},
    {"gearsBay", [](oText& text) { baySign(text, "E6 GEARS AND WHEELS", "The teeth are footholds."); }},
    {"runsBay", [](oText& text) { baySign(text, "F1 FORCED RUNS AND WIND", "Jump to get out of them."); }},
    {"currentsBay", [](oText& text) { baySign(text, "F2 WIND PADS AND TORRENTS", "She can steer across a current."); }},
    {"beltsBay", [](oText& text) { baySign(text, "F3 BELTS AND CRUSHERS", "The crushers take turns, and shatter crystals."); }},
    {"drillBay", [](oText& text) { baySign(text, "F4 DRILL", "Dash into soft ground or take its door. Hold a button to drill harder."); }},
    {"dashZonesBay", [](oText& text) { baySign(text, "F5 DASH ZONES", "Solid to all but a dash, which they carry through."); }},
    {"basketballBay", [](oText& text) { baySign(text, "F6 BASKETBALL", "Three goals open the door."); }},
    {"arenaBay", [](oText& text) { baySign(text, "G1 ARENA", "The gates open one by one as the enemies fall."); }},
    {"targetsBay", [](oText& text) { baySign(text, "G2 TARGETS", "Four stand still; the fifth starts out facing left."); }},
    {"walkersBay", [](oText& text) { baySign(text, "G3 WALKERS", "Each comes back when it is beaten."); }},
    {"machinesBay", [](oText& text) { baySign(text, "G4 MACHINES", "Each comes back when it is beaten."); }},
    {"flyersBay", [](oText& text) { baySign(text, "G5 TURRETS AND FLYERS", "Each comes back when it is beaten."); }},
    {"ringBay", [](oText& text) { baySign(text, "G6 ARENA BOX", "Its enemy knows the bounds of this pen."); }},

    {"invitation", [](oText& text) { smallPrint(text, "Select a level."); }},
    {"toControlTest", [](oDoor& door) { openDoor(door, Room::controlTestRoom, "Control Test"); }},
    {"toLevelSelect", [](oDoor& door) { openDoor(door, Room::devLevelSelect, "Level Select"); }},
    {"backHere", [](oGoal& goal) { goal.target = Room::testRoom; }},

    {"maxRezBox", [](oMonitor& box) { boxOf(box, Powerup::MaxRez, "max REZ"); }},
    {"invincibilityBox", [](oMonitor& box) { boxOf(box, Powerup::Invincibility, "invincibility"); }},
    {"oneUpBox", [](oMonitor& box) { boxOf(box, Powerup::OneUp, "revive"); }},
    {"magnetBox", [](oMonitor& box) { boxOf(box, Powerup::Magnet, "magnet"); }},
    {"shieldBox", [](oMonitor& box) { boxOf(box, Powerup::Shield, "shield"); }},
    {"endlessBoxes", [](spawn_noArena& spawner) { endless(spawner, "oMonitor"); }},
    {"endlessInvincibility", [](spawn_noArena& spawner) { endless(spawner, "oMonitorInvinc"); }},
    {"dearGate", [](oNodeGate& gate) { gate.cost = 100; }},
    {"breakBlocks", [](oText& text) { smallPrint(text, "oBreakBlock"); }},
    {"powerBlocks", [](oText& text) { smallPrint(text, "oPowerBlock50 and Max"); }},
    {"endlessBombs", endlessBombs},
    {"endlessPuzzleBombs", [](spawn_noArena& spawner) { endless(spawner, "oComboBombOld2"); }},
    {"endlessShortFuses", [](spawn_noArena& spawner) { endless(spawner, "oComboBombHazard"); }},
    {"tallGeyser", tallGeyser},
    {"geyser", [](oText& text) { smallPrint(text, "oLavaGeyser"); }},
    {"lavaSlab", [](oText& text) { smallPrint(text, "oLavaPlat"); }},
    {"fiftyTiles", [](oText& text) { smallPrint(text, "50 tiles"); }},

    {"strongSpring", [](oSpring& spring) { spring.strength = 32; caption(spring, "strength 32"); }},
    {"gigaSpring", [](Instance& base) { caption(base, "oSpringBig_base", 90); }},
    {"upRing", dashRing<0, -1>},
    {"slantRing", dashRing<1, -1>},
    {"firstPad", [](oJumpPad& pad) { pad.firstPad = true; }},
    {"litFirstPad", [](oJumpPad& pad) { pad.firstPad = pad.curActivePad = true; }},
    {"lastPad", [](oJumpPad& pad) { pad.lastPad = true; caption(pad, "lastPad"); }},
    {"travellingPerch", travellingPerch},

    {"sweepingCannon", [](oCannon& cannon) { cannon.autoAim = true; caption(cannon, "sweeps", barrelRadius); }},
    {"leftTurningCannon", turningCannon<1>},
    {"rightTurningCannon", turningCannon<-1>},
    {"diagonalCannon", diagonalCannon},
    {"shortSlide", slidingCannon<96, false>},
    {"longSlide", slidingCannon<288, false>},
    {"shortAutoSlide", slidingCannon<96, true>},
    {"longAutoSlide", slidingCannon<288, true>},
    {"railSlide", slidingRailCannon<320, false>},
    {"longRailSlide", slidingRailCannon<384, false>},
    {"autoRailSlide", slidingRailCannon<320, true>},
    {"localPad", [](oGHPortal& pad) { pad.destination = Room::testRoom; }},

    {"dropRail", [](class_rail& rail) { rail.dropRail = true; caption(rail, "dropRail"); }},
    {"rideStart", [](oText& text) { smallPrint(text, "START"); }},
    {"rideEnd", [](oText& text) { smallPrint(text, "END"); }},
    {"steeredBoard", steeredBoard},
    {"heldBoard", [](oForceRun& zone) { boardZone(zone, player().boardMaxSpeed - 1, "holds back"); }},
    {"pushedBoard", [](oForceRun& zone) { boardZone(zone, -player().boardDefSpeed, "speeds up"); }},

    {"softLedge", [](oJumpThru& ledge) { ledge.fallThru = true; caption(ledge, "fallThru"); }},
    {"firmLedge", [](oJumpThru& ledge) { ledge.fallThru = false; caption(ledge, "no fallThru"); }},
    {"bouncingPlank", [](oFallingPlat& plank) { plank.bounces = true; caption(plank, "bounces"); }},
    {"explodingPlank", [](oFallingPlat& plank) { plank.explodes = true; caption(plank, "explodes"); }},
    {"shortShuttle", shortLegs<oMovingPlat>},
    {"shortShuttleBlock", shortLegs<oDeflectPlat>},
    {"bobbing", bobbing},
    {"shaking", [](class_movingPlat& platform) { swingUpright(platform, -1, 5, "oscFrames 5"); }},
    {"clockwiseLap", [](class_movingPlat& platform) { platform.rectMoveCCW = false; caption(platform, "clockwise"); }},
    {"fastLap", [](class_movingPlat& platform) { platform.rectMoveSpeed = 20; caption(platform, "speed 20"); }},
    {"spin4", spinning<4>},
    {"spinBack2", spinning<-2>},
    {"spinBack3", spinning<-3>},
    {"spinBack7", spinning<-7>},
    {"spin10", spinning<10>},
    {"spin30", spinning<30>},
    {"steepSeesaw", [](class_movingPlat& platform) { seesaw(platform, 90, 30); }},
    {"gentleSeesaw", [](class_movingPlat& platform) { seesaw(platform, 26.5, 15); }},
    {"slowDisc", disc<-4>},
    {"fastDisc", disc<-10>},
    {"shortCrystal", [](class_movingPlat& crystal) { crystal.oscDist = 96; captionByKind(crystal); }},

    {"runRight", forcedRun<7>},
    {"runLeft", forcedRun<-7>},
    {"windOf2", windOf<2>},
    {"windOf3", windOf<3>},
    {"fastBelt", [](oConveyorBelt& belt) { belt.beltSpeed = 8; }},
    {"endlessCrystals", [](spawn_noArena& spawner) { endless(spawner, "oPlatCrystal", 75); }},
    {"crusher", crusher},
    {"lateCrusher", lateCrusher},
    {"frozenZone", [](oDashzone& zone) { zone.frozen = true; caption(zone, "frozen"); }},
    {"endlessBalls", [](spawn_noArena& spawner) { endless(spawner, "oBasketball"); }},
    {"hoop", [](oBasketballGoal& hoop) { hoop.goalLimit = 3; }},

    {"firstWaves", [](spawn_wave& spawner) { waves(spawner, {"", "oEnemy", "oEnemyGun", ""}); }},
    {"secondWaves", [](spawn_wave& spawner) { waves(spawner, {"oEnemyRiot", "oEnemyGun", "", "oEnemy"}); }},
    {"opensAt1", opensAt<1>},
    {"opensAt2", opensAt<2>},
    {"opensAt3", opensAt<3>},
    {"opensAt4", opensAt<4>},
    {"standsStill", standsStill},
    {"noWeakpoints", noWeakpoints},
    {"facesLeft", facesLeft},
    {"endlessPawn", [](spawn_wave& spawner) { endless(spawner, "oEnemy"); }},
    {"endlessGunner", [](spawn_wave& spawner) { endless(spawner, "oEnemyGun"); }},
    {"endlessKnight", [](spawn_wave& spawner) { endless(spawner, "oEnemyRiot"); }},
    {"endlessWheel", [](spawn_wave& spawner) { endless(spawner, "oEnemyWheel"); }},
    {"endlessMortar", [](spawn_wave& spawner) { endless(spawner, "oEnemyMortar"); }},
    {"endlessCar", [](spawn_wave& spawner) { endless(spawner, "oEnemyCar"); }},
    {"endlessSentry", [](spawn_wave& spawner) { endless(spawner, "oEnemySentry"); }},
    {"endlessDrone", [](spawn_wave& spawner) { endless(spawner, "oEnemyFlyDrone"); }},
    {"endlessHogcopter", [](spawn_wave& spawner) { endless(spawner, "oEnemyHogcopter"); }},
    {"boxedIn", [](class_enemy& enemy) { static_cast<ArenaBox&>(enemy) = mapBox("boxedIn"); }},
}};
// clang-format on

}  // namespace
}  // namespace qp
