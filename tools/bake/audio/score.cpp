/*
 * Turns a tune's source into plain ABC in one pass. readScore hands each line that isn't blank to
 * readLine, which expands the riffs in music lines and takes directives into the Score or the riff
 * table. A riff must stand above its first use, because the table fills as the lines go by. Each
 * source line gives exactly one line of ABC, so a line number in a tool's complaint about the ABC
 * also holds for the source.
 */
#include "bake/audio/score.h"

#include <map>
#include <regex>
#include <sstream>

#include "bake/audio/workbench.h"

namespace qp::bake {
namespace {

using Riffs = std::map<std::string, std::string>;

// The General MIDI drum kit, as ABC notes that no key signature can move.
const std::map<std::string, std::string> drumKit = {
    {"kick", "=C,,"},   {"rim", "^C,,"},  {"snare", "=D,,"},  {"clap", "^D,,"}, {"snare2", "=E,,"},
    {"hat", "^F,,"},    {"open", "^A,,"}, {"lowtom", "=G,,"}, {"tom", "=B,,"},  {"hightom", "=D,"},
    {"crash", "^C,"},   {"ride", "^D,"},  {"china", "=E,"},   {"bell", "=F,"},  {"tambourine", "^F,"},
    {"cowbell", "^G,"}, {"bongo", "=C"},  {"conga", "=E"},    {"shaker", "^A"}, {"block", "=e"},
    {"triangle", "=a"}};

// One bar from rows such as "kick=x...x...", a character to the sixteenth.
std::string beatToAbc(const Words& rows, const Where& where) {
    // One entry a step, holding the notes of all the drums struck there. The first row sets the
    // length.
    Words chords;
    for (const std::string& row : rows) {
        const Words halves = splitWords(row, '=');
        if (halves.size() != 2 || !drumKit.contains(halves[0])) throw BakeError(where, "unknown drum in " + row);
        const std::string& steps = halves[1];
        if (chords.empty()) chords.resize(steps.size());
        if (steps.size() != chords.size()) throw BakeError(where, row + " is not as long as the beat's first row");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] != '.') chords[i] += drumKit.at(halves[0]);
        }
    }
    // Steps without a drum become rests. With the rows "kick=x..." and "hat=x.x." the result is
    // "[L:1/16][=C,,^F,,]z[^F,,]z|".
    std::string abc = "[L:1/16]";
    for (const std::string& chord : chords) abc += chord.empty() ? "z" : "[" + chord + "]";
    return abc + "|";
}

// Replaces each "$name", which may go on with "+semitones" or "-semitones", and with "*times".
std::string playRiffs(std::string text, const Riffs& riffs, const Where& where) {
    // The digits are limited to two and three, so std::stoi cannot overflow. In "$bass-12*2" the
    // groups are "bass", "-12" and "2".
    static const std::regex use(R"(\$(\w+)([+-]\d{1,2})?(?:\*(\d{1,3}))?)");
    const auto transpose = [](int semitones) {
        return semitones == 0 ? "" : "[I:MIDI=rtranspose " + std::to_string(semitones) + "]";
    };
    std::string played;
    // Only the text after a match is searched again, so a riff must already be fully expanded when
    // it is stored. A count of 0 leaves the riff out.
    for (std::smatch match; std::regex_search(text, match, use); text = match.suffix()) {
        const auto riff = riffs.find(match[1]);
        if (riff == riffs.end()) throw BakeError(where, "unknown riff " + match[1].str());
        const int semitones = match[2].matched ? std::stoi(match[2]) : 0;
        played += match.prefix().str() + transpose(semitones);
        for (int times = match[3].matched ? std::stoi(match[3]) : 1; times > 0; --times) played += riff->second + " ";
        // The transposition is relative, so the opposite number brings back whatever was in force
        // before the riff.
        played += transpose(-semitones);
    }
    return played + text;
}

// A line of "%%sound program volume pan reverb" as fields that set up the voice above it.
std::string instrumentToAbc(const Words& values, const Where& where) {
    // In the order of the directive's values; later ones may be left off. "%%sound 33 100" sets
    // program 33 and volume 100, and leaves pan and reverb alone.
    constexpr const char* settings[] = {"program ", "control 7 ", "control 10 ", "control 91 "};
    if (values.empty() || values.size() > std::size(settings)) {
        throw BakeError(where, "expected %%sound PROGRAM [VOLUME [PAN [REVERB]]]");
    }
    std::string abc = "[I:MIDI=chordattack 0]";
    for (std::size_t i = 0; i < values.size(); ++i) abc += "[I:MIDI=" + (settings[i] + values[i]) + "]";
    return abc;
}

// Takes in one of our own directives, or plays the riffs of any other line.
std::string readLine(const std::string& line, Score& score, Riffs& riffs, const Where& where) {
    if (!line.starts_with('%')) return playRiffs(line, riffs, where);
    // A remark after " % " is dropped. The line starts with '%', so there is always a words[0].
    const Words words = splitWords(line.substr(0, line.find(" % ")));
    const auto wordsFrom = [&](std::size_t first) {
        if (words.size() <= first) throw BakeError(where, words[0] + " is incomplete");
        return Words(words.begin() + first, words.end());
    };

    if (words[0] == "%%sound") return instrumentToAbc(wordsFrom(1), where);
    if (words[0] == "%%drums") return "[I:MIDI=channel 10]" + instrumentToAbc(wordsFrom(1), where);
    if (words[0] == "%%once") {
        score.loops = false;
    } else if (words[0] == "%%pair") {
        score.pair = wordsFrom(1)[0];
    } else if (words[0] == "%%number") {
        if (!(std::istringstream(wordsFrom(1)[0]) >> score.number.emplace())) throw BakeError(where, "not a number");
    } else if (words[0] == "%%beat") {
        // wordsFrom(2) also proves that words[1], the name, is there, so it has to come first.
        const std::string abc = beatToAbc(wordsFrom(2), where);
        riffs[words[1]] = abc;
    } else if (words[0] == "%%riff") {
        std::string notes;
        for (const std::string& word : wordsFrom(2)) notes += word + " ";
        // Expanded now, not when played: a later change to an inner riff does not reach this one,
        // and a riff can use only what is already in the table. After "%%riff a C D", "%%riff b
        // $a*2 E" stores the notes C D C D E.
        notes = playRiffs(notes, riffs, where);
        riffs[words[1]] = notes;
    } else if (words[0].starts_with("%%") && words[0] != "%%MIDI") {
        throw BakeError(where, "unknown directive " + words[0]);
    } else {
        // Ordinary comments and %%MIDI lines go through untouched.
        return line;
    }
    return "%";
}

}  // namespace

Score readScore(const std::string& text, const std::string& file) {
    Score score;
    Riffs riffs;
    Where where{file};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Counted before the line is read, so the first is 1 and a fault names the line in hand.
        ++where.line;
        // A blank line would end the tune.
        const bool isBlank = line.find_first_not_of(' ') == std::string::npos;
        score.abc += (isBlank ? "%" : readLine(line, score, riffs, where)) + "\n";
    }
    return score;
}

}  // namespace qp::bake
