// Tries each candidate shot on a copy of the field and keeps the best.
#include "autoplay/ShotChoice.h"

#include <tuple>

#include "autoplay/ShotPreview.h"
#include "grid/FieldRules.h"

namespace twofold {

namespace {

// How good a field left by a shot is, best first when compared as a tuple: most points, not
// ending the game, fewest rows, fewest bubbles.
auto Rank(const ShotPreview& p) {
    return std::make_tuple(p.points, !IsOverfull(p.field), -p.field.Count(),
                           -static_cast<long long>(p.field.FilledSlots().size()));
}

}  // namespace

std::optional<ShotChoice> ChooseShot(const Field& field, Cell loaded, std::optional<Cell> basket,
                                     const std::vector<Slot>& targets, float rowPitch) {
    std::optional<ShotChoice> best;
    std::optional<decltype(Rank(ShotPreview{}))> bestRank;
    auto consider = [&](Slot target, Cell shot, bool swap) {
        const ShotPreview p = shot.type == BubbleTypes::FIREBALL
                                  ? PreviewFireball(field, target)
                                  : PreviewShot(field, target, shot, rowPitch);
        const auto rank = Rank(p);
        if (bestRank && rank <= *bestRank) return;
        bestRank = rank;
        best = ShotChoice{target, swap, p.points};
    };
    for (const Slot target : targets)
        consider(target, loaded, false);
    if (basket && loaded.type != BubbleTypes::FIREBALL) {
        for (const Slot target : targets)
            consider(target, *basket, true);
    }
    return best;
}

}  // namespace twofold
