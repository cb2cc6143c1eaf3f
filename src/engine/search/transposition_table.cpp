/*
 * Keeps positions in buckets of four entries, chosen by the low bits of the key.
 */
#include "engine/search/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Sanqo::Classic {

// The power of two lets a mask replace division: 1000 bytes hold 15 buckets, rounded down to 8,
// with mask 7.
TranspositionTable::TranspositionTable(std::size_t bytes)
    : buckets(std::bit_floor(std::max<std::size_t>(bytes / sizeof(Bucket), 1))), mask(buckets.size() - 1) {}

void TranspositionTable::Clear() {
    // An empty entry is all zeros.
    std::memset(static_cast<void*>(buckets.data()), 0, Bytes());
}

void TranspositionTable::Store(TableEntry entry) {
    constexpr int DEPTH_TO_GIVE_UP = 3;
    auto& entries = buckets[entry.key & mask].entries;
    TableEntry* shallowest = entries.data();
    for (TableEntry& old : entries) {
        if (old.key == entry.key) {
            if (!entry.move) entry.move = old.move;
            // Against an old depth of 10, a bound from depth 7 replaces the entry; one from depth
            // 6 only updates its move.
            if (entry.bound == Bound::Exact || entry.depth + DEPTH_TO_GIVE_UP >= old.depth) old = entry;
            old.move = entry.move;
            return;
        }
        if (old.key == 0) {
            old = entry;
            return;
        }
        if (old.depth < shallowest->depth) shallowest = &old;
    }
    *shallowest = entry;
}

}  // namespace Sanqo::Classic
