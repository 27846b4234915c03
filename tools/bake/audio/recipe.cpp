#include "bake/audio/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace qp::bake {
namespace {

// Effects are baked this far down because by default they play at six times the gain of the music.
constexpr double commonLoudness = -21;
constexpr float highestCommonPeak = 0.5;
// What effects are fed with, so that filters and echoes have room to ring.
constexpr float workingLevel = 0.25;
constexpr float silence = 1e-4;

std::size_t samplesIn(double seconds) { return std::lround(seconds * sampleRate); }

void amplify(Samples& samples, float factor) {
    for (float& sample : samples) sample *= factor;
}

void scaleToPeak(Samples& samples, float peak, const Workbench& bench) {
    const float present = peakOf(samples);
    if (present < silence) bench.fail("the sound is silent");
    amplify(samples, peak / present);
}

void mixInto(Samples& mix, const Samples& part, std::size_t start) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

// Removes "name number" from a layer's words, and returns the number.
double takeNumber(Words& words, const std::string& name, double fallback, const Workbench& bench) {
    const auto word = std::find(words.begin(), words.end(), name);
    if (word == words.end()) return fallback;
    char* end = nullptr;
    const double number = word + 1 == words.end() ? -1 : std::strtod(word[1].c_str(), &end);
    if (number < 0 || *end != '\0') bench.fail("'" + name + "' wants a number");
    words.erase(word, word + 2);
    return number;
}

// One copy of the words for each item of a list in braces.
std::vector<Words> voicesOf(const Words& words) {
    const auto isList = [](const std::string& word) { return word.starts_with('{') && word.ends_with('}'); };
    const auto list = std::find_if(words.begin(), words.end(), isList);
    if (list == words.end()) return {words};
    std::vector<Words> voices;
    for (const std::string& item : splitWords(list->substr(1, list->size() - 2), ',')) {
        voices.emplace_back(words)[list - words.begin()] = item;
    }
    return voices;
}

bool namesEffect(const std::string& word) {
    static const std::set<std::string> synthWords = {
        "sine",      "square",    "triangle",   "saw",   "sawtooth", "trapezium", "exp",  "noise", "whitenoise",
        "tpdfnoise", "pinknoise", "brownnoise", "pluck", "create",   "mix",       "amod", "fmod"};
    return std::islower(word[0]) && !synthWords.contains(word);
}

// In a falling sweep sox gets every wave but the sine wrong, so it is made rising and played backwards.
std::string synthArguments(const Words& words) {
    std::string arguments, after;
    for (const std::string& word : words) {
        const Words ends = splitWords(word, '/');
        const bool falls = ends.size() == 2 && std::atof(ends[0].c_str()) > std::atof(ends[1].c_str());
        arguments += " " + (falls ? ends[1] + "/" + ends[0] : word);
        if (falls) after = " reverse";
    }
    return arguments + after;
}

// Spells out the shorthands, and turns the generator and any overdrive down to the working level.
Words soxEffects(const Words& voice, const Workbench& bench) {
    const bool isWind = voice.size() >= 4 && voice[0] == "wind";
    if (!isWind && (voice.size() < 3 || voice[0] != "synth")) {
        bench.fail("a layer starts with 'synth SECONDS WAVE' or 'wind SECONDS PITCH WIDTH'");
    }
    const std::string& length = voice[1];
    const std::string turnDown = " vol " + std::to_string(workingLevel);
    const auto effects = std::find_if(voice.begin() + 2, voice.end(), namesEffect);

    std::string chain = "synth " + length;
    if (isWind) {
        // sox cannot sweep a filter, but low noise times a swept sine is a band of noise that follows the sweep.
        const std::string narrow = " lowpass " + voice[3];
        chain += " noise" + turnDown + narrow + narrow + " gain -n -12 synth " + length + " sine fmod " + voice[2];
    } else {
        chain += synthArguments({voice.begin() + 2, effects}) + turnDown;
    }

    const std::string fadeOut = " fade t 0 " + length + " " + length;
    const double seconds = std::atof(length.c_str());
    bool overdriven = false;
    for (auto word = effects; word != voice.end(); ++word) {
        if (namesEffect(*word) && std::exchange(overdriven, *word == "overdrive")) chain += turnDown;
        if (*word == "decay") {
            chain += fmt::format(" fade t 0.001{0}{0}", fadeOut);
        } else if (*word == "swell") {
            chain += " fade h " + std::to_string(seconds * 0.3) + " " + length + " " + std::to_string(seconds * 0.69);
        } else {
            chain += " " + *word;
        }
    }
    return splitWords(chain);
}

void addLayer(Samples& mix, const std::string& text, const Workbench& bench) {
    Words words = splitWords(text);
    const double start = takeNumber(words, "at", 0, bench);
    const double interval = takeNumber(words, "every", 0, bench);
    const double level = takeNumber(words, "level", 1, bench);

    Samples layer;
    int count = 0;
    for (const Words& voice : voicesOf(words)) {
        mixInto(layer, bench.sox({}, soxEffects(voice, bench)), samplesIn(interval * count++));
    }
    scaleToPeak(layer, static_cast<float>(level), bench);
    mixInto(mix, layer, samplesIn(start));
}

// Cuts what has died away, and ends without a click.
void trimTail(Samples& samples) {
    const float floor = peakOf(samples) * fromDecibels(-50);
    while (std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t fade = std::min(samples.size(), samplesIn(0.004));
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

// Blends the end into the start.
void closeLoop(Samples& samples) {
    const std::size_t overlap = std::min(samples.size() / 2, samplesIn(0.05));
    const std::size_t length = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float turn = std::numbers::pi_v<float> / 2 * i / overlap;
        samples[i] = samples[i] * std::sin(turn) + samples[length + i] * std::cos(turn);
    }
    samples.resize(length);
}

// Of the loudest tenth of a second, discounting the bass as the ear does.
float loudnessOf(const Samples& samples) {
    constexpr double bassFollow = 2 * std::numbers::pi * 200 / sampleRate;
    const std::size_t window = samplesIn(0.1);
    std::vector<double> energySoFar = {0};
    double bass = 0, loudest = 0;
    for (float sample : samples) {
        bass += (sample - bass) * bassFollow;
        const double before = energySoFar.size() > window ? energySoFar[energySoFar.size() - window] : 0;
        energySoFar.push_back(energySoFar.back() + (sample - bass) * (sample - bass));
        loudest = std::max(loudest, energySoFar.back() - before);
    }
    return static_cast<float>(std::sqrt(loudest / window));
}

}  // namespace

Samples cook(const Recipe& recipe, const Workbench& bench) {
    Samples mix;
    for (const std::string& layer : recipe.layers) addLayer(mix, layer, bench);
    scaleToPeak(mix, workingLevel, bench);
    if (!recipe.then.empty()) {
        const std::string roomToRing = recipe.loop ? "" : "pad 0 1.5 ";
        mix = bench.sox(mix, splitWords(roomToRing + recipe.then));
        scaleToPeak(mix, workingLevel, bench);
    }
    recipe.loop ? closeLoop(mix) : trimTail(mix);

    const float toCommon = std::min(fromDecibels(commonLoudness) / loudnessOf(mix), highestCommonPeak / peakOf(mix));
    amplify(mix, toCommon * fromDecibels(recipe.gain));
    if (peakOf(mix) > 1) bench.fail("the sound clips: lower its gain");
    return mix;
}

}  // namespace qp::bake
