// Remembers what the search has found out about positions, by their hash keys.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/board/types.h"

namespace Sanqo::Classic {

// What a stored score says about the true one. Exact is both of the others.
enum class Bound : std::uint8_t { None, Upper, Lower, Exact };

struct TableEntry {
    Key key = 0;
    Move move{};
    // A mate is counted from this position, not from the root.
    std::int16_t score = 0;
    std::int16_t evaluation = 0;
    std::uint8_t depth = 0;
    Bound bound : 2 = Bound::None;
    // The position has been on a principal variation.
    bool principal : 1 = false;

    bool IsAtLeast() const { return bound == Bound::Lower || bound == Bound::Exact; }
    bool IsAtMost() const { return bound == Bound::Upper || bound == Bound::Exact; }
    // Whether the score proves on which side of `value` the true one lies.
    bool Decides(int value) const { return score >= value ? IsAtLeast() : IsAtMost(); }
};
static_assert(sizeof(TableEntry) == 16);

class TranspositionTable {
public:
    // Takes the largest power of two that is not above `bytes`.
    explicit TranspositionTable(std::size_t bytes);

    std::size_t Bytes() const { return buckets.size() * sizeof(Bucket); }
    void Clear();

    void Prefetch(Key key) const { __builtin_prefetch(&buckets[key & mask]); }
    const TableEntry* Find(Key key) const {
        for (const TableEntry& entry : buckets[key & mask].entries)
            if (entry.key == key) return &entry;
        return nullptr;
    }
    // Replaces the position's own entry unless that is much deeper, or else the shallowest of its bucket.
    void Store(TableEntry entry);

private:
    // One cache line.
    struct alignas(64) Bucket {
        std::array<TableEntry, 4> entries;
    };

    std::vector<Bucket> buckets;
    std::size_t mask;
};

}  // namespace Sanqo::Classic
