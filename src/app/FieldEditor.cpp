// QA set-up of fields and loaded bubbles.
#include "app/FieldEditor.h"

#include "app/ScriptError.h"
#include "flow/Scores.h"
#include "grid/Bubble.h"
#include "field/Bubbles.h"
#include "grid/Rows.h"
#include "rules/BubbleConstants.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

template <class T>
T& Need(engine::World& world, const char* what) {
    T* t = world.FindObjectOfType<T>();
    if (t == nullptr)
        throw ScriptError(std::string("the game scene is not loaded (no ") + what + ")");
    return *t;
}

}  // namespace

Bubble& FieldEditor::Make(const BubbleToken& token) const {
    Bubbles& bubbles = Need<Bubbles>(world_, "bubble factory");
    if (token.type == BubbleTypes::BUBBLE) return bubbles.CreateBubbleFromValue(*token.value);
    const engine::GameObject* source = bubbles.SpecialTemplate(token.type);
    if (source == nullptr) throw ScriptError("the scene has no template for that bubble");
    Bubble& b =
        *world_.Instantiate(*source, bubbles.gameObject().position()).GetComponent<Bubble>();
    if (token.value) b.value = *token.value;
    return b;
}

void FieldEditor::SetField(const std::vector<std::vector<BubbleToken>>& rowsTopDown) {
    Rows& rows = Need<Rows>(world_, "rows");
    Shooter& shooter = Need<Shooter>(world_, "launcher");
    Scores& scores = Need<Scores>(world_, "score keeper");
    // An aim held now names a slot of the old field: the release must not fire at it.
    shooter.DisableLine();
    rows.RemoveAllRows();
    rows.isGameStart = false;
    const int count = static_cast<int>(rowsTopDown.size());
    for (int i = 0; i < count; ++i) {
        Row& row = rows.CreateRow(i);
        const auto& tokens = rowsTopDown[static_cast<size_t>(count - 1 - i)];
        for (int s = 0; s < static_cast<int>(tokens.size()); ++s) {
            if (tokens[static_cast<size_t>(s)].empty) continue;
            Bubble& b = Make(tokens[static_cast<size_t>(s)]);
            b.bubblePosition = BubblePosition::ROW;
            rows.Place(b, {i, s});
            b.gameObject().SetPosition(Rows::SlotCenter(row, s));
        }
    }
    shooter.CreateHelpers();
    scores.SetRowCount();
}

void FieldEditor::SetLauncher(const BubbleToken& token) {
    Shooter& shooter = Need<Shooter>(world_, "launcher");
    // Like the change-bubble bonus, never while a shot or a row addition runs: the loaded
    // bubble may be the one in flight.
    if (shooter.turn().IsShooting()) throw ScriptError("the launcher is busy with a turn");
    // An aim held now was chosen for the bubble loaded before (a slot for a number, a target
    // bubble for a fireball): the release must not fire at it.
    shooter.DisableLine();
    Bubble& b = Make(token);
    b.bubblePosition = BubblePosition::SHOOTER;
    if (token.type == BubbleTypes::FIREBALL) {
        // Loaded as the fireball bonus loads it, so the bubble it replaces comes back after.
        shooter.SetBubbleFireball(b);
        return;
    }
    // As the change-bubble bonus loads it: a bonus bubble it replaces no longer holds the
    // row timer, and a fireball takes the number hidden under it along.
    shooter.ReplaceLoaded(b, true);
}

void FieldEditor::SetBasket(const BubbleToken& token) {
    BubbleBasket& basket = Need<BubbleBasket>(world_, "basket");
    Bubble& b = Make(token);
    b.bubblePosition = BubblePosition::BASKET;
    if (Bubble* old = basket.bubbleInBasket.get()) world_.DestroyImmediate(&old->gameObject());
    basket.SetBubble(b);
}

engine::Vec2 FieldEditor::SlotCenter(int row, int slot) const {
    Rows& rows = Need<Rows>(world_, "rows");
    if (rows.Count() == 0) throw ScriptError("the field has no rows");
    if (row < -1 || row >= rows.Count()) throw ScriptError("no row " + std::to_string(row));
    if (row >= 0) return Rows::SlotCenter(rows.GetRow(row), slot).xy();
    // Below row 0: one pitch lower, with the other leaning.
    const Row& zero = rows.GetRow(0);
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const engine::Vec2 c = Rows::SlotCenter(zero, slot).xy();
    return {c.x + (zero.rightLeaning ? -d / 2.0f : d / 2.0f), c.y - Rows::RowPitch()};
}

}  // namespace twofold
