#pragma once

#include <cstdint>

#include "runtime/kind.h"

namespace qp {

// The untyped half of a Ref.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Instance* instance)
        : slot_(instance ? instance->slot_ : 0), generation_(instance ? instance->generation_ : 0) {}

    bool operator==(const Handle&) const = default;
    // Null once its memory is freed, at the end of the frame that destroyed it.
    Instance* find() const;
    // The same, for an onlooker that moves nothing: a sleeper stays filed where it lies.
    Instance* peek() const;

private:
    std::uint32_t slot_ = 0, generation_ = 0;
};

// Reports that code reached for an instance that is not there, and gives a blank one so that play can go on.
Instance& standIn(Kind wanted);

// The only way to keep an instance beyond the current function. T may be just declared where the Ref is stored.
template <class T = Instance>
class Ref {
public:
    Ref() = default;
    template <std::derived_from<T> U>
    Ref(U& instance) : handle_(&instance) {}
    template <std::derived_from<T> U>
    Ref(U* instance) : handle_(instance) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : handle_(other.handle()) {}

    // True while the instance exists: set, not destroyed and not deactivated.
    explicit operator bool() const {
        const Instance* instance = handle_.find();
        return instance && instance->exists();
    }
    // Never set, or reset with `= {}`. A Ref to something destroyed is not empty.
    bool empty() const { return handle_ == Handle{}; }
    // It exists or is deactivated.
    bool alive() const {
        const Instance* instance = handle_.find();
        return instance && !instance->isDestroyed();
    }

    // Null unless the instance exists.
    T* get() const { return *this ? static_cast<T*>(handle_.find()) : nullptr; }
    // Also reaches an instance that is deactivated or was destroyed in this frame.
    T& operator*() const {
        Instance* instance = handle_.find();
        return static_cast<T&>(instance ? *instance : standIn(kind<T>));
    }
    T* operator->() const { return &**this; }
    // Reads it, deactivated or destroyed this frame too, without letting a sleeper think it may be moved. Null once
    // its memory is freed.
    const T* peek() const { return static_cast<const T*>(handle_.peek()); }

    Handle handle() const { return handle_; }
    bool operator==(const Instance& instance) const { return handle_ == Handle(&instance); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.handle();
    }

private:
    Handle handle_;
};

// Either one instance or a kind, which then stands for its first instance.
class Target {
public:
    Target() = default;
    Target(Kind kind) : kind_(kind) {}
    Target(const Instance& instance) : handle_(&instance) {}
    Target(const Instance* instance) : handle_(instance) {}
    template <class T>
    Target(const Ref<T>& ref) : handle_(ref.handle()) {}

    bool operator==(const Target&) const = default;
    bool empty() const { return *this == Target{}; }
    // Whether it is this very instance, or a kind that includes it.
    bool covers(const Instance& instance) const { return kind_.includes(instance) || handle_ == Handle(&instance); }
    // None if it names an instance.
    Kind asKind() const { return kind_; }

    // Null unless such an instance exists.
    Instance* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Instance& operator*() const;
    Instance* operator->() const { return &**this; }

private:
    Kind kind_;
    Handle handle_;
};

}  // namespace qp
