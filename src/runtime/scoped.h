#pragma once

#include <type_traits>
#include <utility>

namespace qp {

// Puts a field back as it was when the scope ends: `ScopedValue lent(player.mask, sSmallMask);`
template <class T>
class [[nodiscard]] ScopedValue {
public:
    explicit ScopedValue(T& field) : field_(field), saved_(field) {}
    ScopedValue(T& field, std::type_identity_t<T> meanwhile)
        : field_(field), saved_(std::exchange(field, std::move(meanwhile))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { field_ = std::move(saved_); }

private:
    T& field_;
    T saved_;
};

}  // namespace qp
