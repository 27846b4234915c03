/*
 * Looks instances up in the world's table at each use, so that no pointer is kept between uses,
 * and gives a blank one where a dereference finds nothing.
 */
#include "runtime/ref.h"

#include "runtime/console.h"
#include "runtime/world.h"

namespace qp {

Instance* Handle::find() const {
    Instance* instance = world().instances.inSlot(slot_, generation_);
    if (instance && instance->isDeactivated()) world().instances.disturb(*instance);
    return instance;
}

Instance* Handle::peek() const { return world().instances.inSlot(slot_, generation_); }

Instance& standIn(Kind wanted) {
    reportError(fmt::format("reached for a {} that is not there", wanted.name()));
    return world().instances.blank(wanted);
}

Instance* Target::get() const {
    if (kind_) return first(kind_);
    Instance* instance = handle_.find();
    return instance && instance->exists() ? instance : nullptr;
}

Instance& Target::operator*() const {
    Instance* instance = kind_ ? first(kind_) : handle_.find();
    return instance ? *instance : standIn(kind_ ? kind_ : kind<Instance>);
}

}  // namespace qp
