/*
 * Checks when a job is made again and which output files are touched. A counter in the job's make
 * function tells a real making from a copy out of the cache, and file times tell a rewritten
 * header from one left alone.
 */
#include <gtest/gtest.h>

#include "project.h"

namespace qp::bake {
namespace {

TEST(BakeJobs, AreMadeOnceForEachKeyAndSurviveLostFiles) {
    const Project project;
    const fs::path asset = project.output / "assets/a";
    int made = 0;
    const auto bake = [&](const std::string& source) {
        const auto make = [&](Product& product) {
            ++made;
            product.files["assets/a"] = source;
        };
        EXPECT_EQ(project.bake({{"a", Key().add(source), make}}), "");
        EXPECT_EQ(readFile(asset), source);
    };

    // The last "one" is found in the cache although "two" came between, so four bakes make two
    // products.
    for (const char* source : {"one", "one", "two", "one"}) bake(source);
    remove(asset);
    bake("one");
    EXPECT_EQ(made, 2);

    // Cut to 30 bytes, the entries are damaged, and a damaged entry has to be made anew instead of
    // used.
    for (const std::string& entry : listFiles(project.root, "cache")) fs::resize_file(project.root / entry, 30);
    bake("two");
    EXPECT_EQ(made, 3);
}

// The build writes sources of its own beside the baker's headers, and they stay.
TEST(BakeJobs, LeaveUnchangedHeadersAloneAndRemoveOnlyWhatTheyMadeAndIsGone) {
    const Project project;
    project.write("content/art/a.toml", "sA = { size = [2, 2] }");
    project.write("content/art/b.toml", "sB = { size = [2, 2] }");
    ASSERT_EQ(project.bake(), "");
    const fs::path header = project.output / "generated/art/a.h";
    const auto longAgo = last_write_time(header) - std::chrono::hours(1);
    // With the time set back an hour, even a quick rewrite shows.
    last_write_time(header, longAgo);
    const fs::path foreign = project.output / "generated/listed.cpp";
    writeFile(foreign, "// written by the build");

    project.write("content/art/a.toml", "sA = { size = [4, 4] }");
    remove(project.root / "content/art/b.toml");
    // The second round bakes with nothing changed, and must leave the same files.
    for (int bake = 0; bake < 2; ++bake) {
        ASSERT_EQ(project.bake(), "");
        EXPECT_EQ(last_write_time(header), longAgo);
        EXPECT_FALSE(exists(project.output / "generated/art/b.h"));
        EXPECT_FALSE(exists(project.output / "assets/art/b.pages"));
        EXPECT_EQ(readFile(foreign), "// written by the build");
    }
}

}  // namespace
}  // namespace qp::bake
