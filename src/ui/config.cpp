/*
 * Carries settings between the live globals and a JSON file by way of one table, savedSettings,
 * which pairs each key with a pointer to its value. Loading and saving both walk that table, and
 * std::visit picks the Encoder or Decoder overload from the pointer's type, so a new setting of a
 * known type needs only a new row. InitControls must reset the bindings before it loads, because
 * loading changes only what the file names. A file that may not be read blocks later saves through
 * the flag in ConfigFile, while a damaged one is copied aside and then rewritten.
 */
#include "ui/config.h"

#include <variant>

#include "core/game_system.h"
#include "progress/json_file.h"
#include "progress/notice.h"
#include "runtime/files.h"
#include "ui/bindings.h"

namespace qp {
namespace {

constexpr std::string_view fileName = configFileName, obsoleteFileName = "qPCtrls2.cfg";
// Stands in the file for a mouse action with no button. It must stay outside the range of button
// codes, since the decoder tries those first.
constexpr int unbound = -4;
constexpr const char* unreadableHeading = "SETTINGS CANNOT BE READ";

// The game may not read the file: it runs on what it has, and never writes over the player's settings.
struct ConfigFile {
    bool unreadable = false;
};

// The default range suits volumes and opacities; the stick's dead zone brings its own.
struct Amount {
    Real* value;
    Real minimum = 0, maximum = 1;
};

// The pointers lead into the global bindings and options, so a write through one changes the live
// value at once and the list can be rebuilt on every call.
struct Setting {
    const char* key;
    std::variant<bool*, Amount, Key*, PadButton*, std::optional<MouseButton>*> place;
};

// All that the file may touch.
std::vector<Setting> savedSettings() {
    Bindings& b = bindings();
    Options& o = globals();
    // clang-format off
    return {
        {"k_jump", &b.k_jump}, {"k_jump2", &b.k_jump2}, {"k_dash", &b.k_dash}, {"k_dash2", &b.k_dash2},
        {"k_punch", &b.k_punch}, {"k_punch2", &b.k_punch2}, {"k_form", &b.k_form}, {"k_form2", &b.k_form2},
        {"k_heavy", &b.k_heavy}, {"k_heavy2", &b.k_heavy2}, {"tap_jumpK", &b.tap_jumpK},

        {"b_jump", &b.b_jump}, {"b_jump2", &b.b_jump2}, {"b_dash", &b.b_dash}, {"b_dash2", &b.b_dash2},
        {"b_punch", &b.b_punch}, {"b_punch2", &b.b_punch2}, {"b_heavy", &b.b_heavy}, {"b_form", &b.b_form},
        {"tap_jumpC", &b.tap_jumpC}, {"stick_deadzone", Amount{&b.stick_deadzone, minDeadzone, maxDeadzone}},

        {"m_jump", &b.m_jump}, {"m_punch", &b.m_punch}, {"m_dash", &b.m_dash}, {"m_heavy", &b.m_heavy},
        {"m_form", &b.m_form}, {"aim_mouse", &b.aim_mouse},

        {"disableDistortion", &o.disableDistortion}, {"damageText", &o.damageText},
        {"autoNextLevel", &o.autoNextLevel}, {"outlineEnemies", &o.outlineEnemies}, {"punchHold", &o.punchHold},
        {"jumpHold", &o.jumpHold}, {"fullscreen", &o.fullscreen}, {"directionCursor", &o.directionCursor},
        {"frameBasedTimer", &o.frameBasedTimer},

        {"screenShakeCoeff", Amount{&o.screenShakeCoeff}}, {"fxOpacity", Amount{&o.fxOpacity}},
        {"masterVol", Amount{&o.masterVol}}, {"soundVol", Amount{&o.soundVol}}, {"musicVol", Amount{&o.musicVol}},
    };
    // clang-format on
}

// Every setting is a number in the file.
struct Encoder {
    // Takes flags, keys and pad buttons. A mouse slot would match too, but the overload that is no
    // template wins for it, and that one can handle an empty slot.
    Real operator()(const auto* flagOrCode) const { return static_cast<int>(*flagOrCode); }
    Real operator()(Amount amount) const { return *amount.value; }
    Real operator()(const std::optional<MouseButton>* button) const {
        return *button ? static_cast<int>(**button) : unbound;
    }
};

// A code that no device has is ignored.
struct Decoder {
    Real number;

    void operator()(bool* flag) const { *flag = static_cast<bool>(number); }
    // Out of range is pulled in, not refused: a stick_deadzone of 2 becomes 0.85, and a masterVol
    // of -1 becomes 0.
    void operator()(Amount amount) const { *amount.value = clamp(number, amount.minimum, amount.maximum); }
    // value_or falls back on the present key, so a bad code leaves the binding alone.
    void operator()(Key* key) const { *key = code(Key::Backspace, Key{255}).value_or(*key); }
    void operator()(PadButton* button) const {
        *button = code(PadButton::FaceBottom, PadButton::Right).value_or(*button);
    }
    void operator()(std::optional<MouseButton>* button) const {
        const std::optional<MouseButton> named = code(MouseButton::Left, MouseButton::Middle);
        // A valid code fills the slot and the unbound number empties it. Anything else, such as
        // 2.5, must not reach the assignment, or it would clear the binding.
        if (named || number == unbound) *button = named;
    }

    template <class Code>
    std::optional<Code> code(Code first, Code last) const {
        const Code named{toInt(number)};
        // A fraction is refused as well as a code outside first to last, so 65.5 does not turn
        // into a neighbouring key.
        if (number != toInt(number) || named < first || named > last) return std::nullopt;
        return named;
    }
};

// False if the section has a key that is no setting. The others are still read.
bool readSection(const Json& section) {
    // Keys are counted by name, whatever their value, so a known key with a value of the wrong
    // sort does not make the section unsound. With 40 keys of which 39 are known, the counts
    // differ and the result is false.
    size_t knownKeys = 0;
    for (const Setting& setting : savedSettings()) {
        knownKeys += section.contains(setting.key);
        if (const std::optional<Real> number = asNumber(member(section, setting.key))) {
            std::visit(Decoder{*number}, setting.place);
        }
    }
    return knownKeys == section.size();
}

}  // namespace

void InitControls(InputFlags& self) {
    if (!game().htmlBuild) deleteFile(obsoleteFileName);
    resetAllControls();
    LoadControlConfig();
    PlayerControlInit(self);
}

void SaveControlConfig() {
    // Nothing here lowers the flag again, so once loading has raised it each save ends at this
    // notice.
    if (global<ConfigFile>().unreadable) return showUnreadableFile(fileName, unreadableHeading, "not saved");
    Json section, file;
    for (const Setting& setting : savedSettings()) section[setting.key] = std::visit(Encoder{}, setting.place);
    // The settings go in as the one section of an array, because loading walks ROOT as a list. If
    // a file holds several sections, a later one overrides an earlier one.
    file["ROOT"] = Json::array({section});
    WriteToFile(fileName, encodeJson(file)) ? debugLog("Configs saved.") : showSaveFailure();
}

void LoadControlConfig() {
    if (game().htmlBuild || !fileExists(fileName)) return;
    const JsonRead file = LoadJSONAsFarAsItReads(fileName);
    // Tells a file that is closed to the game from one with bad contents. Only the second kind may
    // go on to be replaced below.
    if (!file.whole && fileMayNotBeRead(fileName)) {
        global<ConfigFile>().unreadable = true;
        return showUnreadableFile(fileName, unreadableHeading, "defaults for now");
    }
    const Json& root = member(file.value, "ROOT");
    bool sound = file.whole && root.is_array();
    if (root.is_array()) {
        // sound comes last so that the && does not skip readSection: the sections after a faulty
        // one are still read.
        for (const Json& section : root) sound = section.is_object() && readSection(section) && sound;
    }
    // What could be read has been kept, and is written over the damaged file once a copy of that is kept.
    if (!sound && copyFileAsideAndTell(fileName, "damaged", "SETTINGS FILE IS DAMAGED")) SaveControlConfig();
}

}  // namespace qp
