// qp-drive: the real game on a virtual clock, with no window unless it takes pictures.
#include <fmt/format.h>

#include <cstdio>

#include "drive/run.h"

int main(int argc, char** argv) try {
    using namespace qp::drive;

    const auto parsed = parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const Options& options = std::get<Options>(parsed);

    if (options.listRooms) {
        for (const std::string& name : qp::layoutNames()) fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    }

    Run run(options);
    run.play();
    fmt::print("{}\n", run.report().json());
    // Out before the exit, where a sanitizer that finds a leak ends the program without emptying its buffers.
    std::fflush(stdout);
    return run.succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "qp-drive: %s\n", error.what());
    return EXIT_FAILURE;
}
