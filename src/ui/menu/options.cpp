// The option pages. Their rows take effect at once, and last once the configuration file is next written.
#include "core/core.h"
#include "core/debug.h"
#include "progress/saves.h"
#include "ui/bindings.h"
#include "ui/config.h"
#include "ui/menu/controls.h"
#include "ui/menu/pages.h"
#include "ui/menu/training_menu.h"

namespace qp {
namespace {

constexpr Options defaults;

// The row reads and writes the setting itself, so the setting must outlive the page. This suits
// settings that need nothing done beyond the assignment.
row::Slider sliderOf(Real& setting) {
    return {&setting, [&setting](Real value) { setting = value; }};
}

// For a switch kept in two places: the row shows and flips the first, and copies it to the second.
row::Toggle mirroredToggle(bool& setting, bool& copy) {
    // The copy takes the first one's new value instead of being flipped itself, so two that had
    // drifted apart agree after one press: false and true become true and true.
    return {&setting, [&] { copy = setting = !setting; }};
}

// --- Accessibility ---

MenuPage menuAccessibility(oMenuPaged& self);

void resetAccessibilityOptions(oMenuPaged& self) {
    Options& options = globals();
    options.punchHold = options.jumpHold = options.outlineEnemies = options.disableDistortion = false;
    options.gameSpeedArrIdx = defaults.gameSpeedArrIdx;
    // 1 is the right end of both sliders, which they show as 100%.
    options.fxOpacity = options.screenShakeCoeff = 1;
    // The speed row holds its own copy of the index, so the page is built anew, and only after
    // gameSpeedArrIdx is set, or the row would go on showing the old speed. This also replaces the
    // row whose action is running, so it stays last.
    self.menuPages[MENU_PAGE_ACCESSIBILITY] = menuAccessibility(self);
}

MenuPage menuAccessibility(oMenuPaged& self) {
    Options& options = globals();
    // Browsing moves the row's own index, and the speed changes only when a choice reaches
    // setGameSpeed.
    const row::Cycle speeds{
        {gameSpeedArrayStr.begin(), gameSpeedArrayStr.end()}, options.gameSpeedArrIdx, setGameSpeed};
    // The distortion row is inverted: it reads "ON" while disableDistortion is false, so the false
    // that the reset writes turns the effect on.
    return setupMenuPage({
        {"HOLD TO ATTACK", row::Toggle{&options.punchHold}},
        {"HOLD TO WALLJUMP", row::Toggle{&options.jumpHold}},
        {"GAME SPEED", speeds, !isAlternateGameMode()},
        {"FRAME-BASED TIMER", row::Toggle{&options.frameBasedTimer}},
        {"OUTLINE ENEMIES", row::Toggle{&options.outlineEnemies}},
        {"VFX OPACITY", sliderOf(options.fxOpacity)},
        {"SCREENSHAKE", sliderOf(options.screenShakeCoeff)},
        {"BOSS BG DISTORTION", row::Toggle{.setting = &options.disableDistortion, .inverted = true}},
        {"DEFAULTS", row::Action{[&self] { resetAccessibilityOptions(self); }}},
        backTo(MENU_PAGE_OPTIONS),
    });
}

// --- Miscellaneous ---

void resetMiscOptions() {
    // Both copies of the damage setting are cleared together. The page needs no rebuilding, as its
    // toggles look the settings up through pointers.
    game().damageText = globals().damageText = false;
    bindings().gpVisual = globals().autoNextLevel = false;
    game().useHitstop = true;
}

MenuPage menuMisc() {
    // The first of a mirrored pair is the one shown: for damage numbers that is the global option,
    // for the input direction the controller's.
    return setupMenuPage({
        // The controller's copy follows debug mode too, so the row goes by the player's own choice.
        {"DAMAGE NUMBERS", mirroredToggle(globals().damageText, game().damageText)},
        {"VISUAL GAMEPAD", row::Toggle{&bindings().gpVisual}},
        {"SHOW INPUT DIRECTION", mirroredToggle(game().useCursor, globals().directionCursor)},
        {"AUTO NEXT LEVEL", row::Toggle{&globals().autoNextLevel}, !isAlternateGameMode()},
        {"ATTACK HITSTOP", row::Toggle{&game().useHitstop}, !isAlternateGameMode()},
        {"DEFAULTS", row::Action{resetMiscOptions}},
        backTo(MENU_PAGE_OPTIONS),
    });
}

// --- Audio ---

void changeMasterVolume(Real gain) { setMasterGain(globals().masterVol = the<game_sound>().masterVol = gain); }
// As with the other two volumes, the gain is stored in game_sound, then in the global options, and
// then applied. The sliders point at game_sound's copy, so without that store the knob would stay
// where it was.
void changeMusicVolume(Real gain) { setMusicGain(globals().musicVol = the<game_sound>().musicVol = gain); }
void changeSoundVolume(Real gain) { setEffectsGain(globals().soundVol = the<game_sound>().soundVol = gain); }

// Going through the change functions keeps both copies and the audible gain in step, and the
// sliders follow by themselves.
void resetVolume() {
    changeMasterVolume(defaults.masterVol);
    changeMusicVolume(game_sound::defMusicVol);
    changeSoundVolume(game_sound::defSoundVol);
}

MenuPage menuAudio() {
    // The sliders keep pointers into this object, so it must live as long as the page does.
    const game_sound& sound = the<game_sound>();
    return {
        {"MASTER VOLUME", row::Slider{&sound.masterVol, changeMasterVolume}},
        {"MUSIC VOLUME", row::Slider{&sound.musicVol, changeMusicVolume}},
        {"SFX VOLUME", row::Slider{&sound.soundVol, changeSoundVolume}},
        {"RESET ALL VOLUME", row::Action{resetVolume}},
        backTo(MENU_PAGE_OPTIONS),
    };
}

// --- Video ---

// The training menu hides the HUD for as long as it is open, and keeps the player's own choice aside.
bool& hideHUDOption() { return any<oMenuTraining>() ? game().hudVisible : game().hideHUD; }

void resetVideoOptions() {
    setWindowFullscreen(globals().fullscreen = false);
    // While a training menu exists, this clears the choice kept aside in hudVisible and leaves
    // hideHUD alone.
    game().showFPS = hideHUDOption() = false;
    resetWindowSize();
}

MenuPage menuVideo() {
    // The HUD row settles on one of the two flags as the page is built, whereas resetVideoOptions
    // asks again each time it runs.
    return {
        {"FULLSCREEN", row::Toggle{&globals().fullscreen, toggleFullscreen}},
        {"SHOW FPS", row::Toggle{&game().showFPS, toggleFPS}},
        {"HIDE MAIN HUD", row::Toggle{&hideHUDOption()}},
        {"DEFAULTS", row::Action{resetVideoOptions}},
        backTo(MENU_PAGE_OPTIONS),
    };
}

}  // namespace

void initOptionMenus(oMenuPaged& self) {
    const bool inMainMenu = here().mainMenu;
    auto& pages = self.menuPages;
    // BACK has to stay the last row: the back key follows it, and oMenuTraining replaces that row
    // to lead to its own page.
    pages[MENU_PAGE_OPTIONS] = setupMenuPage({
        {"ACCESSIBILITY", row::Link{MENU_PAGE_ACCESSIBILITY}},
        {"CONTROLS", row::Link{game().htmlBuild ? MENU_PAGE_KEYBOARD : MENU_PAGE_CONTROLS}},
        {"AUDIO", row::Link{MENU_PAGE_AUDIO}},
        {"VIDEO", row::Link{MENU_PAGE_VIDEO}},
        {"SAVE CURRENT SETTINGS", row::Action{SaveControlConfig}},
        {"MISC.", row::Link{MENU_PAGE_MISC}, !inMainMenu && !isAlternateGameMode()},
        {"SAVE FILES", row::Link{MENU_PAGE_SAVE_FILES}, inMainMenu && anySaveFileExists()},
        backTo(inMainMenu ? MENU_PAGE_MAIN : MENU_PAGE_PAUSE),
    });
    pages[MENU_PAGE_ACCESSIBILITY] = menuAccessibility(self);
    pages[MENU_PAGE_MISC] = menuMisc();
    pages[MENU_PAGE_AUDIO] = menuAudio();
    pages[MENU_PAGE_VIDEO] = menuVideo();
    // The delete page is filled only in the main menu, which is also the only place where "SAVE
    // FILES" is offered.
    pages[MENU_PAGE_SAVE_FILES] = {{"DELETE SAVE DATA", row::Link{MENU_PAGE_FILE_DELETE}}, backTo(MENU_PAGE_OPTIONS)};
    initControlMenus(self);
}

}  // namespace qp
