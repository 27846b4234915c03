/*
 * A hash table with linear probing: indexOf gives a key's slot, or the empty one where it belongs,
 * so find returns null for an unknown key.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace qp {

// Finds per-type data by the address of a per-type constant, in a few instructions. Owns nothing.
template <class T>
class AddressMap {
public:
    T* find(const void* key) const { return entries_[indexOf(key)].value; }

    void insert(const void* key, T* value) {
        // Staying at most a quarter full leaves empty slots to end indexOf's search. The 17th
        // insert doubles 64 to 128.
        if (++count_ * 4 > entries_.size()) {
            for (const Entry& entry : std::exchange(entries_, std::vector<Entry>(entries_.size() * 2))) {
                if (entry.key) entries_[indexOf(entry.key)] = entry;
            }
        }
        entries_[indexOf(key)] = {key, value};
    }

private:
    struct Entry {
        const void* key = nullptr;
        T* value = nullptr;
    };

    std::size_t indexOf(const void* key) const {
        // Works as a mask only while the size is a power of two.
        const std::size_t wrap = entries_.size() - 1;
        std::size_t index = (reinterpret_cast<std::uintptr_t>(key) * 0x9e3779b97f4a7c15 >> 40) & wrap;
        while (entries_[index].key && entries_[index].key != key) index = (index + 1) & wrap;
        return index;
    }

    std::vector<Entry> entries_{64};
    std::size_t count_ = 0;
};

}  // namespace qp
