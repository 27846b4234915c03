/*
 * Looks sounds up by the key of their name in a catalogue read from the index file. The first
 * lookup that needs the catalogue loads it; later ones share the same constant table, so
 * references from info stay valid.
 */
#include "runtime/sound.h"

#include <fstream>
#include <unordered_map>

namespace qp {
namespace {

using Catalogue = std::unordered_map<std::uint64_t, SoundInfo>;

std::filesystem::path indexFile() { return assetFolder() / "sounds.index"; }

// A line for each sound: name, file, seconds, whether it is music.
Catalogue readCatalogue() {
    std::ifstream index(indexFile());
    if (!index) throw AssetError(indexFile(), "cannot be read");
    Catalogue sounds;
    SoundInfo sound;
    for (std::string file; index >> sound.name;) {
        // A name must be followed by all three other fields; only running out of names is a normal
        // end.
        if (!(index >> file >> sound.seconds >> sound.isMusic)) throw AssetError(indexFile(), "is damaged");
        sound.file = assetFolder() / file;
        // A name listed twice keeps its last line.
        sounds[Sound(sound.name).key()] = sound;
    }
    return sounds;
}

const Catalogue& catalogue() {
    static const Catalogue sounds = readCatalogue();
    return sounds;
}

}  // namespace

const SoundInfo& info(Sound sound) {
    static const SoundInfo none;
    if (!sound) return none;
    const auto found = catalogue().find(sound.key());
    if (found == catalogue().end()) throw AssetError(indexFile(), "lacks a sound that the game plays");
    return found->second;
}

Sound findSound(std::string_view name) {
    const Sound sound(name);
    return catalogue().contains(sound.key()) ? sound : Sound();
}

}  // namespace qp
