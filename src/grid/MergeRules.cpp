// The merge search, its result and the chain.
#include <algorithm>

#include "grid/FieldGeometry.h"
#include "grid/FieldNeighbors.h"
#include "grid/FieldRules.h"
#include "rules/SaturatingMath.h"

namespace twofold {

namespace {

void Search(const Field& field, Slot from, std::vector<Slot>& group) {
    const int value = field.At(from).value;
    for (const Slot n : FilledNeighbors(field, from)) {
        if (field.At(n).value != value) continue;
        // The group doubles as the record of visited slots. A slot is added before the search goes
        // on from it, which is what ends the recursion on rings of equal bubbles.
        if (std::find(group.begin(), group.end(), n) != group.end()) continue;
        group.push_back(n);
        Search(field, n, group);
    }
}

}  // namespace

std::vector<Slot> MergeGroupOf(const Field& field, Slot start) {
    std::vector<Slot> group{start};
    Search(field, start, group);
    return group;
}

Slot MergeResultSlot(const Field& field, const std::vector<Slot>& group) {
    // The group must not be empty. This first choice stands only when no member lies away from the
    // start, as in a group of one; the strict comparison below then keeps the earliest of equally
    // distant members.
    Slot candidate = group.back();
    int best = 0;
    for (const Slot s : group) {
        const int d = LatticeDistanceSquared(field, s, group.front());
        if (d > best) {
            candidate = s;
            best = d;
        }
    }
    return candidate;
}

std::optional<FieldOutcome> MergeStep(const Field& before, Slot start) {
    const std::vector<Slot> group = MergeGroupOf(before, start);
    if (group.size() < 2) return std::nullopt;
    Field field = before;
    const Slot result = MergeResultSlot(field, group);
    int value = field.At(start).value;
    // Three bubbles of 8 double twice, 8 to 16 to 32, so the result depends on the group's size
    // and not on its shape.
    for (size_t i = 1; i < group.size(); ++i)
        value = SaturatingMul(value, 2);
    const Cell made{BubbleTypes::BUBBLE, value};
    // The result slot is itself a member of the group, so all slots are cleared before the result
    // is set; the other way round would wipe the new bubble.
    for (const Slot s : group)
        field.Clear(s);
    field.Set(result, made);
    FieldOutcome out;
    out.events.push_back(MakeEvent(FieldEventKind::Merged, result, made));
    out.events.back().cells = group;
    out.events.push_back(
        MakeEvent(FieldEventKind::Points, result, made, static_cast<int>(group.size())));
    out.field = std::move(field);
    return out;
}

}  // namespace twofold
