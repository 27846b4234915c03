// One frame of the world, phase by phase.
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/sprite.h"
#include "runtime/world.h"

namespace qp {
namespace {

// Unlike each(), this also reaches what is created on the way.
Each<Instance> everyoneAndNewcomers() {
    return Each<Instance>({world().instances.active(kind<Instance>), std::numeric_limits<std::uint64_t>::max()});
}

void ringAlarms(Instance& instance) {
    for (int i = 0; i < Instance::alarmCount; ++i) {
        // An alarm set to 3 rings on the third pass; one at 0 or below rests. It is already 0 when
        // its event runs, so the event may set it again. An earlier alarm may have destroyed the
        // instance, hence the test before each ring.
        if (instance.alarms[i] > 0 && --instance.alarms[i] == 0 && instance.exists()) instance.alarm(i);
    }
}

void move(Instance& instance) {
    if (instance.motionSpeed == 0) return;
    instance.x += alongX(instance.motionSpeed, instance.motionDir);
    instance.y += alongY(instance.motionSpeed, instance.motionDir);
}

void animate(Real& frame, Sprite sprite, Real speed) {
    if (!sprite) return;
    const SpriteInfo& clip = info(sprite);
    frame += speed * clip.speed;
    // With 4 frames, 4.5 becomes 0.5: whole rounds are taken off and the fraction stays, so slow
    // animations keep their pace. max() keeps the result from falling below 0.
    if (frame >= clip.frames || frame < 0) frame = max(0, frame - toInt(frame / clip.frames) * Real(clip.frames));
}

void scroll(Layer& layer) {
    layer.x += layer.speedX;
    layer.y += layer.speedY;
    animate(layer.animFrame, layer.background, 1);
}

}  // namespace

// The order of the phases matters. Input is latched before any event reads it; a speed set in
// step() moves the instance in the same frame; collide() sees the positions after that move, and
// draw() the outcome of it all. Only step() also reaches instances created during its own pass.
void World::runFrame() {
    global<Input>().latch();
    for (Instance& instance : each<Instance>()) ringAlarms(instance);
    for (Instance& instance : each<Instance>()) instance.keyEvents();
    for (Instance& instance : everyoneAndNewcomers()) instance.step();
    for (Instance& instance : each<Instance>()) move(instance);
    for (Instance& instance : each<Instance>()) instance.collide();
    for (Instance& instance : each<Instance>()) animate(instance.animFrame, instance.sprite, instance.animSpeed);
    for (Layer& layer : layout.layers) scroll(layer);
    draw();

    ++frame;
    // A whole-number division: 60 frames per second add 16,666,666 nanoseconds, without the
    // fraction.
    frameNanos_ += 1'000'000'000 / frameRate();
    // A change of room waits until here, so no event loop has the room replaced under it.
    if (pendingRoom) enterRoom(*pendingRoom);
    instances.sweep();
    global<Mixer>().advance(1.0 / frameRate());
}

// Back to front. An instance that has left its layer's depth no longer hides with that layer.
// They come in creation order, so placing them by depth alone keeps that order within each depth. A room uses few
// depths, which makes counting them out cheaper than sorting.
void World::sortForDrawing() {
    // The lists are members that are cleared and refilled, so their memory serves again in the
    // next frame.
    drawOrder_.clear();
    drawDepths_.clear();
    depthsInUse_.clear();
    const auto deeperFirst = std::greater<>();
    for (Instance& instance : each<Instance>()) {
        const Layer* layer = instance.layer_ >= 0 ? &layout.layers[instance.layer_] : nullptr;
        if (layer && !layer->visible && layer->depth == instance.depth) continue;
        drawOrder_.push_back(&instance);
        drawDepths_.push_back(instance.depth);
        // Neighbours in creation order often share a depth, and this spares them the search. The
        // depth before was already entered in depthsInUse_.
        if (drawDepths_.size() > 1 && drawDepths_.end()[-2] == instance.depth) continue;
        const auto known = std::lower_bound(depthsInUse_.begin(), depthsInUse_.end(), instance.depth, deeperFirst);
        if (known == depthsInUse_.end() || *known != instance.depth) depthsInUse_.insert(known, instance.depth);
    }
    const auto bucketOf = [&](int depth) {
        return std::lower_bound(depthsInUse_.begin(), depthsInUse_.end(), depth, deeperFirst) - depthsInUse_.begin();
    };
    // Counts go one slot late so that the sums become starting places. Depths 100, 0, 100 give the
    // counts 0, 2, 1 and the sums 0, 2, 3: depth 100 starts at 0 and depth 0 at 2. Each placing
    // moves its start on by one, so the three instances land at 0, 2 and 1.
    depthStarts_.assign(depthsInUse_.size() + 1, 0);
    for (int depth : drawDepths_) ++depthStarts_[bucketOf(depth) + 1];
    std::partial_sum(depthStarts_.begin(), depthStarts_.end(), depthStarts_.begin());
    sorted_.resize(drawOrder_.size());
    for (std::size_t i = 0; i < drawOrder_.size(); ++i)
        sorted_[depthStarts_[bucketOf(drawDepths_[i])]++] = drawOrder_[i];
    std::swap(drawOrder_, sorted_);

    layerOrder_.clear();
    for (const Layer& layer : layout.layers) {
        if (layer.visible) layerOrder_.push_back(&layer);
    }
    // std::sort may reorder equals, so layers of one depth are told apart by address, which keeps
    // their order the same from frame to frame.
    std::sort(layerOrder_.begin(), layerOrder_.end(),
              [](const Layer* a, const Layer* b) { return a->depth != b->depth ? a->depth > b->depth : a < b; });
}

void World::draw() {
    sortForDrawing();
    // Asked again before every event, since an earlier one may have hidden or destroyed the
    // instance while drawOrder_ still lists it.
    const auto shown = [](const Instance* instance) { return instance->visible && instance->exists(); };

    DrawList& list = global<DrawList>();
    list.beginWorld({float(view.x), float(view.y), float(view.x + view.width), float(view.y + view.height)},
                    layout.backdrop);
    auto layer = layerOrder_.begin();
    for (Instance* instance : drawOrder_) {
        // Equal depth counts as behind: with layers at 200 and 100 and an instance at 100, both
        // layers are drawn first.
        for (; layer != layerOrder_.end() && (*layer)->depth >= instance->depth; ++layer) drawLayer(**layer);
        if (shown(instance)) instance->draw();
    }
    // What is left lies in front of every instance, or there were no instances.
    for (; layer != layerOrder_.end(); ++layer) drawLayer(**layer);

    list.beginScreen();
    // Events are the outer loop, so every postDraw() comes before the first drawScreen(), and what
    // drawEnd() records lies over both.
    for (auto event : {&Instance::postDraw, &Instance::drawScreen, &Instance::drawEnd}) {
        for (Instance* instance : drawOrder_) {
            if (shown(instance)) (instance->*event)();
        }
    }
}

}  // namespace qp
