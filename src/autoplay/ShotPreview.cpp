// A shot's turn put together from the field's rules, in the order the merge player runs them.
#include "autoplay/ShotPreview.h"

#include "grid/FieldRules.h"

namespace twofold {

namespace {

// Adds a rule's events to the turn so far, and scores them as the score keeper would.
class TurnSoFar {
public:
    explicit TurnSoFar(Field field) { preview_.field = std::move(field); }

    void Then(FieldOutcome next) {
        for (const FieldEvent& e : next.events)
            Score(e);
        preview_.field = std::move(next.field);
    }
    const Field& field() const { return preview_.field; }
    ShotPreview Done() { return std::move(preview_); }

private:
    void Score(const FieldEvent& e) {
        switch (e.kind) {
            case FieldEventKind::Points:
                pending_ += e.cell.value;
                break;
            case FieldEventKind::Banked:
                if (e.count > 0) {
                    preview_.points += pending_ * e.count;
                    pending_ = 0;
                }
                break;
            case FieldEventKind::Fell:
                preview_.points += e.cell.value;
                break;
            case FieldEventKind::Exploded:
                if (e.scored) preview_.points += e.cell.value;
                break;
            default:
                break;
        }
    }

    ShotPreview preview_;
    long long pending_ = 0;
};

// Merge steps from `start`, each followed by its falls, while the result stays in the field;
// then the chain banked with its number of steps.
void Chain(TurnSoFar& turn, Slot start) {
    int steps = 0;
    Slot at = start;
    while (std::optional<FieldOutcome> step = MergeStep(turn.field(), at)) {
        ++steps;
        at = step->events.front().slot;
        turn.Then(std::move(*step));
        turn.Then(Falls(turn.field()));
        if (!turn.field().Holds(at)) break;
    }
    turn.Then(FieldOutcome{turn.field(), {MakeEvent(FieldEventKind::Banked, at, {}, steps)}});
}

}  // namespace

ShotPreview PreviewShot(const Field& field, Slot target, Cell shot, float rowPitch) {
    FieldOutcome placed = PlaceShot(field, target, shot, rowPitch);
    const Slot at = placed.events.front().slot;
    TurnSoFar turn(Field{});
    turn.Then(std::move(placed));
    if (shot.type == BubbleTypes::ELECTRIC) {
        turn.Then(ElectricBlast(turn.field(), at));
    } else if (FieldOutcome magnets = AbsorbByMagnets(turn.field(), at); !magnets.events.empty()) {
        turn.Then(std::move(magnets));
        turn.Then(Falls(turn.field()));
    } else {
        turn.Then(FillEmpties(turn.field(), at));
        Chain(turn, at);
    }
    turn.Then(RemoveEmptyRows(turn.field()));
    return turn.Done();
}

ShotPreview PreviewFireball(const Field& field, Slot target) {
    TurnSoFar turn(Field{});
    turn.Then(FireballBlast(field, target));
    turn.Then(RemoveEmptyRows(turn.field()));
    return turn.Done();
}

}  // namespace twofold
