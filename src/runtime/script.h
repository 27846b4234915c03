#pragma once

#include <type_traits>

#include "runtime/kind.h"

namespace qp {

void reportWrongSelf(const Instance& self, std::string_view wantedKind);

namespace detail {
using AnyFunction = void (*)();
bool nameFunction(AnyFunction function, std::string_view name);
std::string_view nameOfFunction(AnyFunction function);
}  // namespace detail

// A behaviour slot: a plain function that its owner runs as `slot(self)`, and that can be compared
// (`attackScript == EATK_baseEnemySlash`). It takes a function of any kind, checking at each call that `self` is
// one; a function without arguments; or a lambda without captures. An empty slot does nothing.
template <class Self = Instance>
class Script {
public:
    Script() = default;

    template <class T>
    Script(void (*function)(T&)) : function_(reinterpret_cast<Function>(function)), call_(&callAs<T>) {}
    Script(void (*function)()) : function_(function), call_([](Function plain, Instance&) { plain(); }) {}
    template <class Lambda>
    requires std::is_class_v<Lambda> && requires(Lambda lambda) { +lambda; }
    Script(Lambda lambda) : Script(+lambda) {}
    template <class Other>
    Script(const Script<Other>& other) : function_(other.function_), call_(other.call_) {}

    explicit operator bool() const { return function_ != nullptr; }
    friend bool operator==(const Script& a, const Script& b) { return a.function_ == b.function_; }

    void operator()(Self& self) const {
        if (function_) call_(function_, self);
    }

    // The name that NAME_SCRIPT gave its function; empty for an empty slot, or a function that was given none.
    std::string_view name() const { return detail::nameOfFunction(function_); }
    // For NAME_SCRIPT: the name in the code, and the one to show if it is another.
    bool giveName(std::string_view own, std::string_view shown = {}) const {
        return detail::nameFunction(function_, shown.empty() ? own : shown);
    }

private:
    template <class>
    friend class Script;
    using Function = void (*)();

    template <class T>
    static void callAs(Function function, Instance& self) {
        if (T* narrowed = dynamic_cast<T*>(&self)) return reinterpret_cast<void (*)(T&)>(function)(*narrowed);
        reportWrongSelf(self, detail::typeName<T>());
    }

    Function function_ = nullptr;
    void (*call_)(Function, Instance&) = nullptr;
};

}  // namespace qp

// Gives a function that slots hold the name under which it is shown: its own, or the one given. Write it once, beside
// the function: NAME_SCRIPT(ATK_jab_1); NAME_SCRIPT(PlayerGimmick_Board, "BOARD").
#define NAME_SCRIPT(function, ...)                       \
    [[maybe_unused]] static const bool function##Named = \
        ::qp::Script<>(function).giveName(#function __VA_OPT__(, __VA_ARGS__))
