/*
 * Lists the jobs that bake sounds and tunes and holds the code they run. There is one job for each
 * sound table, one for each score and one for the header that the tunes share. A sound goes from
 * TOML through readRecipe and cook to a WAV file; a score goes through readScore and perform to an
 * Ogg file. Both end in addAudioFile, which stores the bytes and adds a line to the index. Each
 * job carries a key made from what it depends on.
 */
#include "bake/audio/audio_jobs.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <regex>

#include "bake/audio/recipe.h"
#include "bake/audio/tune.h"

namespace qp::bake {
namespace {

constexpr const char* indexFile = "assets/sounds.index";

void claim(Product& product, const std::string& name, const Where& where, std::optional<int> number) {
    static const std::regex identifier(R"([A-Za-z_]\w*)");
    if (!std::regex_match(name, identifier)) throw BakeError(where, name + " cannot be the name of a constant");
    product.claims.push_back({"Sound", name, where, number});
}

void addAudioFile(Product& product, const std::string& path, std::string bytes, std::size_t length, bool isMusic) {
    const double seconds = static_cast<double>(length) / sampleRate;
    product.files["assets/" + path] = std::move(bytes);
    product.pieces[indexFile] += fmt::format("{} {} {} {:d}\n", fs::path(path).stem().string(), path, seconds, isMusic);
}

template <class T>
T valueOf(const toml::node& node, std::string_view what, const Where& where) {
    // toml++ also hands out a whole number as a double, so gain = 1 is as good as gain = 1.0.
    if (const auto value = node.value<T>()) return *value;
    throw BakeError(where, fmt::format("{} has the wrong type", what));
}

Words readLayers(const toml::node& node, const Where& where) {
    if (!node.is_array()) return {valueOf<std::string>(node, "the recipe", where)};
    Words layers;
    for (const toml::node& layer : *node.as_array()) layers.push_back(valueOf<std::string>(layer, "a layer", where));
    return layers;
}

// A sound is a layer, a list of layers, or a table of layers and options.
Recipe readRecipe(const toml::node& node, std::optional<int>& number, const Where& where) {
    if (!node.is_table()) return {.layers = readLayers(node, where)};
    Recipe recipe;
    for (const auto& [key, value] : *node.as_table()) {
        if (key == "layers") {
            recipe.layers = readLayers(value, where);
        } else if (key == "then") {
            recipe.then = valueOf<std::string>(value, key, where);
        } else if (key == "gain") {
            recipe.gain = valueOf<double>(value, key, where);
        } else if (key == "loop") {
            recipe.loop = valueOf<bool>(value, key, where);
        } else if (key == "number") {
            number = valueOf<int>(value, key, where);
        } else {
            // Refused rather than passed over, so that a misspelt option is noticed.
            throw BakeError(where, fmt::format("unknown option {}", key.str()));
        }
    }
    return recipe;
}

toml::table readTable(const fs::path& root, const std::string& file) {
    try {
        return toml::parse(readFile(root / file));
    } catch (const toml::parse_error& error) {
        throw BakeError({file, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
    }
}

void bakeSoundTable(const fs::path& root, const std::string& file, Product& product) {
    for (const auto& [key, node] : readTable(root, file)) {
        const std::string name(key.str());
        const Where where{file, static_cast<int>(node.source().begin.line)};
        std::optional<int> number;
        const Recipe recipe = readRecipe(node, number, where);
        claim(product, name, where, number);

        const Workbench bench(where);
        const Samples samples = cook(recipe, bench);
        const std::string wav = bench.encode(samples, 1, {"-e", "signed", "-b", "16"}, "sound.wav");
        addAudioFile(product, "sounds/" + name + ".wav", wav, samples.size(), false);
    }
    // The path content/sound/ui.toml gives the header sound/ui.h.
    product.addHeader(fs::path(file).lexically_relative("content").replace_extension(".h"));
}

std::string scoreFile(const std::string& name) { return "content/music/" + name + ".abc"; }

void checkPair(const fs::path& root, const Score& score, const std::string& file) {
    const std::string otherFile = scoreFile(score.pair);
    // Tested before reading, so that the fault is laid on the score that names the pair, not on
    // the file that is not there.
    if (!exists(root / otherFile)) throw BakeError({file}, "there is no tune " + score.pair + " to pair with");
    const Score other = readScore(readFile(root / otherFile), otherFile);
    if (!score.loops || !other.loops) throw BakeError({file}, "both tunes of a pair must loop");
    const std::size_t length = lengthOf(score, file), otherLength = lengthOf(other, otherFile);
    if (length != otherLength) {
        throw BakeError({file}, fmt::format("has {} samples, but its pair {} has {}", length, score.pair, otherLength));
    }
}

void bakeTune(const fs::path& root, const std::string& file, Product& product) {
    const std::string name = fs::path(file).stem();
    const Score score = readScore(readFile(root / file), file);
    claim(product, name, {file}, score.number);
    if (!score.pair.empty()) checkPair(root, score, file);

    const Samples samples = perform(score, file);
    const std::string ogg = Workbench({file}).encode(samples, 2, {"-C", "3"}, "tune.ogg");
    // The two channels share one list, so 88200 samples make 44100 for each.
    addAudioFile(product, "music/" + name + ".ogg", ogg, samples.size() / 2, true);
}

// Of the score and of its pair, found without reading the score in full: faults are for the job to report.
Key tuneKey(Key key, const fs::path& root, const std::string& file) {
    const std::string text = readFile(root / file);
    key.add(text);
    for (const std::string& line : splitWords(text, '\n')) {
        // The added " %" makes sure there is a second word even if no name follows. The pair
        // belongs in the key because checkPair reads it, so a change to its length concerns this
        // job too.
        if (line.starts_with("%%pair ")) key.addPath(root, scoreFile(splitWords(line + " %")[1]));
    }
    return key;
}

// The tunes share one header, since a single table names nearly all of them.
Job tuneHeaderJob(const Words& scores, Key key) {
    // File names are enough for the key, as this job takes nothing from inside the scores.
    for (const std::string& file : scores) key.add(file);
    const auto make = [=](Product& product) {
        for (const std::string& file : scores) claim(product, fs::path(file).stem(), {file}, {});
        product.addHeader("music/tunes.h");
        // These claims serve this job's header alone. bakeTune makes the lasting one for each
        // tune, with its number, so keeping these would claim the names twice.
        product.claims.clear();
        // Adds an empty piece, so the index has one even when there are no tunes or sounds.
        product.pieces[indexFile];
    };
    return {"music/tunes", key, make};
}

}  // namespace

void addAudioJobs(const fs::path& root, std::vector<Job>& jobs) {
    // The baker's own sources go into each job's key, so that a change to them counts as a change
    // to the job.
    const Key baker = Key().addPath(root, "tools/bake/audio");
    const Words scores = listFiles(root, "content/music", ".abc");
    jobs.push_back(tuneHeaderJob(scores, baker));
    for (const std::string& file : scores) {
        jobs.push_back({file, tuneKey(baker, root, file), [=](Product& product) { bakeTune(root, file, product); }});
    }
    for (const std::string& file : listFiles(root, "content/sound", ".toml")) {
        // The job runs after this function has returned, so it captures by copy.
        const auto make = [=](Product& product) { bakeSoundTable(root, file, product); };
        jobs.push_back({file, Key(baker).addPath(root, file), make});
    }
}

}  // namespace qp::bake
