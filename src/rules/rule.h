// The shape of a move as data: a rule is a list of conditions on a Movement, all of which must hold.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Sanqo::Core {

// X is the column and Y the row.
struct Movement {
    bool WithCapture = false;
    int StartX = 0;
    int StartY = 0;
    int EndX = 0;
    int EndY = 0;
};

class Rule {
public:
    using Predicate = std::function<bool(const Movement&)>;

    explicit Rule(std::vector<Predicate> predicates) : Rule(0, std::move(predicates)) {}
    Rule(int id, std::vector<Predicate> predicates) : Id(id), predicates(std::move(predicates)) {}

    bool Validate(const Movement& move) const {
        return std::ranges::all_of(predicates, [&](const Predicate& holds) { return holds(move); });
    }

    int Id;

private:
    std::vector<Predicate> predicates;
};

// Rules never change, so all pieces that move alike share one list.
using SharedRules = std::shared_ptr<const std::vector<Rule>>;

}  // namespace Sanqo::Core
