// Bakes content/ and data/ into assets and headers. See docs/content.md.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "bake/art/sheet.h"
#include "bake/jobs.h"
#include "bake/room/overview.h"
#include "bake/web/web_pack.h"

namespace qp::bake {
namespace {

// Prints the faults to stderr, one a line, and returns 1 if there are any, so that a calling build
// can tell.
int bakeAll(Folders folders) {
    // folders is a copy, so the default can be filled in here.
    if (folders.cache.empty()) folders.cache = folders.source / "build/bake-cache";
    const std::vector<std::string> faults = runJobs(allJobs(folders.source), folders);
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}

int drawSheets(const fs::path& root, const std::vector<std::string>& families, const SheetOptions& options) {
    for (const std::string& family : families) {
        for (const fs::path& sheet : drawContactSheets(root, family, options)) std::puts(sheet.c_str());
    }
    return 0;
}

int drawOverviews(const fs::path& root, const std::string& room, double zoom) {
    for (const fs::path& page : drawOverview(root, room, zoom)) std::puts(page.c_str());
    return 0;
}

// The stamp is written again whenever the packed assets change, for what packs them further to wait on.
int packForTheBrowser(const Folders& folders, const fs::path& into, const fs::path& stamp) {
    const fs::path cache = folders.cache.empty() ? folders.output / "web-cache" : folders.cache / "web";
    // The packing comes first in the condition, so it runs whether or not the stamp exists. A
    // missing stamp is written even when nothing has changed.
    if (packForBrowser(folders.output / "assets", into, cache) || !exists(stamp)) {
        // writeFile leaves a file with the same bytes untouched, so the text has to differ for the
        // date to move; the clock's count sees to that.
        writeFile(stamp, std::to_string(fs::file_time_type::clock::now().time_since_epoch().count()));
    }
    return 0;
}

int run(int argc, char** argv) {
    // Options are bound to the locals below, which are filled when CLI11_PARSE runs and so must be
    // declared before it.
    CLI::App app("Bakes the game's content");
    Folders folders{.source = "."};
    app.add_option("--source", folders.source, "The project's root")->check(CLI::ExistingDirectory);
    app.add_option("--output", folders.output, "Where assets/ and generated/ go");
    app.add_option("--cache", folders.cache, "Where products are kept")->envname("QP_BAKE_CACHE");

    std::vector<std::string> families;
    SheetOptions sheetOptions;
    CLI::App* sheet = app.add_subcommand("sheet", "Draws contact sheets into build/sheets");
    sheet->add_option("families", families, "Such as fx/kit")->required();
    sheet->add_option("--only", sheetOptions.only, "Only the clips whose names contain this");
    sheet->add_option("--zoom", sheetOptions.zoom)->check(CLI::Range(0.1, 16.0));

    std::string room;
    // At 0.25, four room pixels make one of the picture.
    double overviewZoom = 0.25;
    CLI::App* overview = app.add_subcommand("overview", "Draws a room's map into build/overviews");
    overview->add_option("room", room, "Such as bgTestRoom")->required();
    overview->add_option("--zoom", overviewZoom)->check(CLI::Range(0.01, 2.0));

    fs::path webFolder, webStamp;
    CLI::App* web = app.add_subcommand("web", "Packs the baked assets of --output for the browser edition");
    web->add_option("folder", webFolder, "Where they go")->required();
    web->add_option("--stamp", webStamp, "A file written again whenever they change")->required();
    // Returns from run with CLI11's exit code if the arguments are wrong or ask for help.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true if it was given. With none of them, the whole project is
    // baked.
    if (*sheet) return drawSheets(folders.source, families, sheetOptions);
    if (*overview) return drawOverviews(folders.source, room, overviewZoom);
    // Checked here and not with required(), since sheets and overviews do without an output
    // folder.
    if (folders.output.empty()) return app.exit(CLI::RequiredError("--output"));
    if (*web) return packForTheBrowser(folders, webFolder, webStamp);
    return bakeAll(folders);
}

}  // namespace
}  // namespace qp::bake

int main(int argc, char** argv) {
    try {
        // Faults within jobs come back from runJobs as text; this catches what is thrown outside
        // them, such as by the drawing commands.
        return qp::bake::run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
