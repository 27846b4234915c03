#include "bake/room/room_jobs.h"

#include "bake/room/room.h"
#include "runtime/layout_file.h"

namespace qp::bake {
namespace {

void bakeRoom(const fs::path& root, const std::string& file, Product& product) {
    const std::string name = fs::path(file).stem();
    const RoomPlan plan = planRoom(readTiledMap(readFile(root / file), file));
    product.needs = plan.sprites;
    product.claims.push_back({"Room", name, {file}});
    product.files["assets/rooms/" + name + ".room"] = packLayout(plan.layout);
}

}  // namespace

void addRoomJobs(const fs::path& root, std::vector<Job>& jobs) {
    const Key baker = Key().addPath(root, "tools/bake/room").addPath(root, "src/runtime/layout_file.cpp");
    for (const std::string& file : listFiles(root, "content/rooms", ".tmx")) {
        jobs.push_back(
            {file, Key(baker).addPath(root, file), [=](Product& product) { bakeRoom(root, file, product); }});
    }
}

}  // namespace qp::bake
