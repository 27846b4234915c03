/*
 * Runs command line audio tools as child processes and trades samples with them through raw float
 * files in a scratch folder. The folder lives as long as its Workbench. Calls on one Workbench
 * must not overlap, because each run overwrites the same log, and sox and encode share their input
 * file.
 */
#include "bake/audio/workbench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace qp::bake {
namespace {

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Repeatable noise, no dither, and silence about anything less than a warning.
const Words soxCommand = {"sox", "-R", "-D", "-V2"};

// Raw files have no header, so sox must be told this ahead of each one.
Words rawFormat(int channels) { return {"-r", std::to_string(sampleRate), "-c", std::to_string(channels)}; }

}  // namespace

Words splitWords(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty words are dropped, so repeated separators count as one and "kick=" gives a single
        // word.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// For amplitudes, not power: -20 decibels is 0.1.
float fromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float peakOf(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Workbench::Workbench(Where where) : where_(std::move(where)) {
    std::string pattern = fs::temp_directory_path() / "qp-bake-XXXXXX";
    // mkdtemp writes the folder's real name over the X's.
    if (!mkdtemp(pattern.data())) fail("cannot make the scratch folder " + pattern);
    folder_ = pattern;
}

Workbench::~Workbench() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    remove_all(folder_, ignored);
}

std::string Workbench::run(const Words& command) const {
    std::vector<char*> arguments;
    // These point into command, and no shell is involved, so words need no quoting.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::string log = path("log");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // A tool that tries to ask something meets the end of input and doesn't hang.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, so that errors land in it too.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) fail("cannot run " + command[0] + ": " + std::strerror(error));

    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    std::string output = readFile(log);
    // The status is 0 only after a normal exit with code 0, so a crash counts as failure.
    if (!ended || status != 0) fail(command[0] + " failed: " + output.substr(0, 300));
    return output;
}

Samples Workbench::readSamples(const std::string& name) const {
    const std::string bytes = readFile(path(name));
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

Words Workbench::rawInput(const Samples& samples, int channels) const {
    if (samples.empty()) return rawFormat(channels) + Words{"-n"};
    writeFile(path("in.f32"), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return rawFormat(channels) + Words{path("in.f32")};
}

Samples Workbench::sox(const Samples& input, const Words& effects) const {
    const std::string output = run(soxCommand + rawInput(input, 1) + rawFormat(1) + Words{path("out.f32")} + effects);
    // Clipping is only a warning to sox, which still exits with 0, so the text has to be searched.
    if (output.find("clipped") != std::string::npos) fail("the sound clips: " + splitWords(output, '\n')[0]);
    return readSamples("out.f32");
}

std::string Workbench::encode(const Samples& samples, int channels, const Words& options,
                              const std::string& name) const {
    // The options stand just before the output file, so they apply to it and not to the input.
    run(soxCommand + rawInput(samples, channels) + options + Words{path(name)});
    return readFile(path(name));
}

}  // namespace qp::bake
