#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance.h"

namespace qp {

struct KindInfo {
    std::string_view name;
    Instance* (*make)();  // null for a tag or an abstract kind
    bool (*includes)(const Instance&);
};

namespace detail {

template <class T>
constexpr std::string_view typeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "... [T = qp::oName]"
    constexpr std::size_t end = signature.rfind(']'), start = signature.find_last_of(": ", end) + 1;
    return signature.substr(start, end - start);
}

template <class T>
constexpr auto maker() -> Instance* (*)() {
    if constexpr (std::derived_from<T, Instance> && !std::is_abstract_v<T>) {
        return []() -> Instance* { return new T; };
    }
    return nullptr;
}

template <class T>
inline constexpr KindInfo kindInfo{
    typeName<T>(), maker<T>(), [](const Instance& instance) { return dynamic_cast<const T*>(&instance) != nullptr; }};

}  // namespace detail

// A kind as a value, for spawn lists and the like: `kind<oEnemy>`. A default-constructed one is "none".
// A group that cuts across the tree is a tag: any plain struct that its members also derive from.
class Kind {
public:
    constexpr Kind() = default;
    constexpr explicit Kind(const KindInfo* info) : info_(info) {}

    // Its exact kind.
    static Kind of(const Instance& instance) { return Kind(instance.kind_); }

    constexpr explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const Kind&) const = default;

    std::string_view name() const { return info_ ? info_->name : "none"; }
    // Whether the instance is of this kind or of one derived from it.
    bool includes(const Instance& instance) const { return info_ && info_->includes(instance); }
    const KindInfo* info() const { return info_; }

private:
    const KindInfo* info_ = nullptr;
};

template <class T>
inline constexpr Kind kind{&detail::kindInfo<T>};

// The instance as a T, or null if it is none.
template <class T>
T* as(Instance& instance) {
    return dynamic_cast<T*>(&instance);
}
template <class T>
const T* as(const Instance& instance) {
    return dynamic_cast<const T*>(&instance);
}
template <class T>
T* as(Instance* instance) {
    return dynamic_cast<T*>(instance);
}
template <class T>
bool is(const Instance& instance) {
    return as<T>(instance) != nullptr;
}

enum class Room : int;

// What the game says about a kind where it registers it. The runtime keeps it, and never reads it.
struct KindFacts {
    std::string_view shownAs;      // what the game calls it, as "Pawnzero"
    std::optional<Room> district;  // the hub of the district it comes from
    // Its place, from 1, on one of the training menu's lists: the enemies of its district (of every district if it has
    // none), or the items. 0 where the menu does not offer it.
    int trainingEnemy = 0, trainingItem = 0;
};

// A kind that REGISTER_KIND has made known by name. None if there is no such kind.
Kind findKind(std::string_view name);
// The same, for settings that name a kind as text: an empty name is none, and a name that no kind has is reported as an
// error, which fails every test and driven run that enters the room.
Kind kindNamed(std::string_view name);
// Why a room cannot place a kind of that name, as "places the unknown kind \"oNode\\x85\""; empty if it can. The name
// may come of a damaged file, so it is quoted and escaped.
std::string cannotPlace(std::string_view name);
bool registerKind(Kind kind, const KindFacts& facts = {});
// What it was registered with; nothing for a kind that was not.
const KindFacts& factsOf(Kind kind);
// In no order that may be relied on.
std::vector<Kind> registeredKinds();

}  // namespace qp

// Lets rooms place a kind, and gives its facts: REGISTER_KIND(oEnemy, {.shownAs = "Pawnzero"}). Write it once, in the
// kind's own .cpp file.
#define REGISTER_KIND(T, ...)                          \
    [[maybe_unused]] static const bool T##Registered = \
        ::qp::registerKind(::qp::kind<T> __VA_OPT__(, ::qp::KindFacts __VA_ARGS__))
