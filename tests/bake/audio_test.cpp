/*
 * Bakes sounds, tunes and whole projects, then measures the samples, index and fault messages that
 * come out. Layer texts go through cook and scores through readScore and perform, while the last
 * two tests bake a Project from files on disk. Pitch and loudness are compared within tolerances.
 */
#include <gmock/gmock.h>

#include "bake/audio/recipe.h"
#include "bake/audio/tune.h"
#include "project.h"

namespace qp::bake {
namespace {

using testing::HasSubstr;

Samples cookLayers(const Recipe& recipe) { return cook(recipe, Workbench({"test"})); }

// Counted from the rising zero crossings between two times.
double pitchOf(const Samples& samples, double from, double to) {
    int crossings = 0;
    // Each rise through zero is one cycle: 44 in 0.1 s make 440 Hz. The sample after the span is
    // read too, so the span must end before the samples do.
    for (int i = from * sampleRate; i < to * sampleRate; ++i) crossings += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return crossings / (to - from);
}

// Two seconds to the bar.
std::string tune(const std::string& body) { return "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body + "\n"; }

TEST(Sounds, RunsDelaysAndFallingSweepsLandWhereTheyAreWritten) {
    const Samples run = cookLayers({{"synth 0.2 sine {A4,A5} every 0.2 at 0.1"}});
    EXPECT_NEAR(run.size(), 0.5 * sampleRate, 20);
    EXPECT_EQ(peakOf({run.begin(), run.begin() + sampleRate / 10}), 0);
    EXPECT_NEAR(pitchOf(run, 0.1, 0.3), 440, 10);
    EXPECT_NEAR(pitchOf(run, 0.3, 0.49), 880, 10);

    const Samples fall = cookLayers({{"synth 1 square 800/200"}});
    // The pitch falls by equal ratios: near 0.05 s it is 800 * (1/4)^0.05, about 747 Hz, where a
    // straight fall would be at 770.
    EXPECT_NEAR(pitchOf(fall, 0, 0.1), 747, 20);
    EXPECT_NEAR(pitchOf(fall, 0.89, 0.99), 217, 20);
}

TEST(Sounds, ComeOutEquallyLoudUnlessGivenAGain) {
    const float plain = peakOf(cookLayers({{"synth 0.3 sine 1000"}}));
    EXPECT_NEAR(peakOf(cookLayers({{"synth 0.3 sine 1000 vol 0.01"}})), plain, 0.005);
    // A level inside a layer is evened out, but the recipe's gain stays: -6 dB is 10^(-6/20),
    // about half.
    EXPECT_NEAR(peakOf(cookLayers({.layers = {"synth 0.3 sine 1000"}, .gain = -6})), plain / 2, 0.005);
}

TEST(Sounds, ALoopRunsOnFromItsEndIntoItsStart) {
    const Samples loop = cookLayers({.layers = {"synth 0.5 sine 93"}, .loop = true});
    // Neighbouring samples of a 93 Hz sine differ by up to 1.3% of its peak, so 2% passes an
    // ordinary step but not a jump.
    EXPECT_NEAR(loop.back(), loop.front(), peakOf(loop) * 0.02);
}

TEST(Tunes, RiffsAndBeatsExpandLineForLine) {
    const Score score = readScore("%%number 7\n%%riff a C D |\n%%beat b kick=x. hat=x.\n\n$a-2*2 $b", "t.abc");
    EXPECT_EQ(score.number, 7);
    // The four lines before the music each leave a %, so the music keeps its line number for
    // faults. The closing transposition undoes the riff's -2.
    EXPECT_EQ(score.abc,
              "%\n%\n%\n%\n[I:MIDI=rtranspose -2]C D |  C D |  [I:MIDI=rtranspose 2] [L:1/16][=C,,^F,,]z| \n");
}

TEST(Tunes, ALoopIsExactlyItsBarsLongAndRingsOverItsStart) {
    const std::string body = "%%sound 11 100 64 127\nz4 |\nQ:1/4=240\nz3 c |";
    const Samples loop = perform(readScore(tune(body), "t.abc"), "t.abc");
    const Samples once = perform(readScore(tune("%%once\n" + body), "t.abc"), "t.abc");
    // The first bar takes 2 s and the second, twice as fast, 1 s: 3 s in two channels.
    EXPECT_EQ(loop.size(), 2u * 3 * sampleRate);
    EXPECT_GT(once.size(), loop.size());
    // The only note is on the last beat, so sound at the loop's start is its tail carried round.
    EXPECT_GT(peakOf({loop.begin(), loop.begin() + 1000}), 0.02);
    EXPECT_LT(peakOf({once.begin(), once.begin() + 1000}), 0.001);
    EXPECT_LE(peakOf(loop), 0.9);
}

TEST(Audio, BakesTheSameBytesEveryTimeWithAnIndexAndHeaders) {
    // Each project has its own cache, so neither can copy the other's files.
    const Project first, second;
    for (const Project* project : {&first, &second}) {
        project->write("content/sound/boss/hiss.toml", "snHiss = \"synth 0.25 noise\"");
        project->write("content/music/mBar.abc", tune("C E G c |"));
        ASSERT_EQ(project->bake(), "");
    }
    for (const char* file : {"assets/sounds/snHiss.wav", "assets/music/mBar.ogg"}) {
        EXPECT_TRUE(readFile(first.output / file) == readFile(second.output / file)) << file;
    }
    EXPECT_EQ(readFile(first.output / "assets/sounds.index"),
              "mBar music/mBar.ogg 2 1\nsnHiss sounds/snHiss.wav 0.25 0\n");
    EXPECT_THAT(readFile(first.output / "generated/sound/boss/hiss.h"), HasSubstr("Sound snHiss"));
    EXPECT_THAT(readFile(first.output / "generated/music/tunes.h"), HasSubstr("Sound mBar"));
}

TEST(Audio, FaultsNameFileLineAndReason) {
    const std::string table = "content/sound/b.toml", score = "content/music/mB.abc";
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {table, "\nsnB = 'synth 0.1 sine 440 vol 0'", "b.toml:2: the sound is silent"},
        {table, "snB = 'synth 0.1 sine 440 gain 30'", "b.toml:1: the sound clips"},
        {table, "snB = { layers = 'synth 0.1 sine 440', gain = 30 }", "b.toml:1: the sound clips"},
        {table, "snB = 'synth 0.1 sine 440 wobble'", "b.toml:1: sox failed"},
        {table, "snB = { layer = 'synth 0.1 noise' }", "b.toml:1: unknown option layer"},
        {table, "snA = 'synth 0.1 noise'", "b.toml:1: Sound name snA is taken"},
        {score, tune("%%number 5\nC4 |"), "Sound number 5 is taken"},
        {score, tune("C4 | $lost"), "mB.abc:6: unknown riff lost"},
        {score, tune("C4 |\nC3 | C4 |"), "mB.abc:7: Track 0 Bar"},
        {score, tune("V:1\nC4 | C4 |\nV:2\nC4 |"), "quarter notes long"},
        {score, tune("z4 |"), "mB.abc: the tune is silent"},
        {score, tune("%%pair mA\nC4 | C4 |"), "mB.abc: has 176400 samples, but its pair mA has 88200"},
    };
    const Project project;
    // Some cases clash with the name, number or length of these two sources, which stay
    // throughout.
    project.write("content/sound/a.toml", "snA = { layers = 'synth 0.1 noise', number = 5 }");
    project.write("content/music/mA.abc", tune("C4 |"));
    for (const auto& [file, text, fault] : cases) {
        project.write(file, text);
        EXPECT_THAT(project.bake(), HasSubstr(fault)) << text;
        remove(project.root / file);
    }
}

}  // namespace
}  // namespace qp::bake
