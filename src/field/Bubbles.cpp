// The bubble factory.
#include "field/Bubbles.h"

#include "field/BubbleFall.h"
#include "field/BubbleMerge.h"
#include "grid/FieldRules.h"
#include "grid/Rows.h"
#include "merge/BubbleControl.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerDataControl.h"
#include "platform/Collider2D.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "rules/BubbleConstants.h"
#include "rules/LevelConstants.h"
#include "rules/RequireWired.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

// The constants are set here because the draw and the lookup by value index the templates through
// them.
void Bubbles::OnCreate() {
    RequireWired("Bubbles", {{"sound", sound},
                             {"rows", rows},
                             {"bubbleFall", bubbleFall},
                             {"bubbleMerge", bubbleMerge},
                             {"playerData", playerData},
                             {"links", links.IsComplete()}});
    SetBubbleContants();
}

void Bubbles::OnStart() {
    gameObject().SetPosition(Vec3{});
}

// Takes each kind's index from its position in templateBubbles. The number templates must stand
// first, in doubling order from 2, because CreateBubbleFromValue computes their index from the
// value instead of searching for it.
void Bubbles::SetBubbleContants() {
    BubbleConstants::POSSIBILITY_LIST.assign(templateBubbles.size(), 0.0f);
    for (size_t a = 0; a < templateBubbles.size(); ++a) {
        const Bubble& b = *templateBubbles[a]->GetComponent<Bubble>();
        const int index = static_cast<int>(a);
        BubbleConstants::POSSIBILITY_LIST[a] = b.possibility;
        // Numbers beyond this template have none of their own and borrow it in
        // CreateBubbleFromValue.
        if (b.value == GameConstants::BUBBLE_BIGGEST_NUMBER) {
            BubbleConstants::BUBBLE_BIGGEST_NUMBER_INDEX = index;
        }
        switch (b.type) {
            case BubbleTypes::EMPTY:
                BubbleConstants::BUBBLE_EMPTY_INDEX = index;
                break;
            case BubbleTypes::ROCK:
                BubbleConstants::BUBBLE_ROCK_INDEX = index;
                break;
            case BubbleTypes::ELECTRIC:
                BubbleConstants::BUBBLE_ELECTRIC_INDEX = index;
                break;
            case BubbleTypes::MAGNET:
                BubbleConstants::BUBBLE_MAGNET_INDEX = index;
                break;
            // Plain numbers are found by value and the fireball has its own template, so neither
            // needs an index.
            default:
                break;
        }
    }
    // The diameter is measured on a copy far from the field, so nothing else meets it.
    GameObject& probe = world().Instantiate(*templateBubbles.front(), Vec3{0.0f, 1000.0f, 0.0f});
    BubbleConstants::BUBBLE_DIAMETER = probe.GetComponent<engine::Collider2D>()->bounds().size.x;
    world().DestroyImmediate(&probe);
}

// One roll decides which templates are candidates: those whose possibility is at least the roll.
// One of them is then picked evenly. With possibilities 1, 0.5 and 0.2, a roll of 0.3 leaves the
// first two at one half each. The third needs a roll up to 0.2 and then shares with the other two,
// so it comes up about once in fifteen draws, not once in five.
int Bubbles::GetRandomBubbleIndex(BubblePosition bubblePostion) {
    bubbleNumberIndexList.clear();
    const float r = world().random().Value();
    random = r;
    const int level = LevelConstants::Clamp(links.currentLevel());
    const bool row = bubblePostion == BubblePosition::ROW;
    const bool basket = bubblePostion == BubblePosition::BASKET;
    for (size_t i = 0; i < BubbleConstants::POSSIBILITY_LIST.size(); ++i) {
        if (r > BubbleConstants::POSSIBILITY_LIST[i]) continue;
        const int index = static_cast<int>(i);
        // Specials also depend on where the bubble goes and on the level's flag: EMPTY, ROCK and
        // MAGNET come only in rows, ELECTRIC only in the basket. A draw for the shooter matches
        // neither place and so yields none of them.
        if (index == BubbleConstants::BUBBLE_EMPTY_INDEX) {
            if (row && LevelConstants::BUBBLE_EMPTY_IN_LEVEL[level] == 1) {
                bubbleNumberIndexList.push_back(index);
            }
        } else if (index == BubbleConstants::BUBBLE_ROCK_INDEX) {
            if (row && LevelConstants::BUBBLE_ROCK_IN_LEVEL[level] == 1) {
                bubbleNumberIndexList.push_back(index);
            }
        } else if (index == BubbleConstants::BUBBLE_ELECTRIC_INDEX) {
            if (basket && LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL[level] == 1) {
                bubbleNumberIndexList.push_back(index);
            }
        } else if (index == BubbleConstants::BUBBLE_MAGNET_INDEX) {
            if (row && LevelConstants::BUBBLE_MAGNET_IN_LEVEL[level] == 1) {
                bubbleNumberIndexList.push_back(index);
            }
        } else {
            bubbleNumberIndexList.push_back(index);
        }
    }
    // The scene's template 2 has possibility 1, so the list is never empty; should a scene
    // lack one, the smallest number is the safe choice.
    if (bubbleNumberIndexList.empty()) return 0;
    // The upper bound is exclusive: three candidates give 0, 1 or 2.
    const int k = world().random().Range(0, static_cast<int>(bubbleNumberIndexList.size()));
    return bubbleNumberIndexList[static_cast<size_t>(k)];
}

Bubble& Bubbles::Copy(const GameObject& bubbleTemplate) {
    GameObject& object = world().Instantiate(bubbleTemplate, gameObject().position(), 0.0f);
    return *object.GetComponent<Bubble>();
}

// The position only steers the draw. It is not written to the bubble, so callers that need it set
// it themselves.
Bubble& Bubbles::CreateBubble(BubblePosition bubblePosition) {
    const int index = GetRandomBubbleIndex(bubblePosition);
    return Copy(*templateBubbles[static_cast<size_t>(index)]);
}

// Labels the bubble with its row and slot but does not enter it in the field; PlaceInNewRow does
// that, possibly in another slot when AddTopRow has assigned one.
Bubble& Bubbles::CreateBubbleInRow(int rowIndex, int bubbleIndex) {
    const int index = GetRandomBubbleIndex(BubblePosition::ROW);
    Bubble& b = Copy(*templateBubbles[static_cast<size_t>(index)]);
    b.RowIndex = rowIndex;
    b.bubblePosition = BubblePosition::ROW;
    b.BubbleIndex = bubbleIndex;
    return b;
}

// Counts the halvings down to 1, less one, to get the template index: 2 gives 0, 4 gives 1, 8
// gives 2. Values below 2 are raised to index 0. A value between two powers takes the lower one's
// template, and its number too: 12 becomes an 8.
Bubble& Bubbles::CreateBubbleFromValue(int value) {
    int t = -1;
    for (int v = value; v > 1; v /= 2)
        ++t;
    t = std::max(t, 0);
    Bubble* b = nullptr;
    if (t > BubbleConstants::BUBBLE_BIGGEST_NUMBER_INDEX) {
        const auto& biggest =
            templateBubbles[static_cast<size_t>(BubbleConstants::BUBBLE_BIGGEST_NUMBER_INDEX)];
        b = &Copy(*biggest);
        // The borrowed template carries its own number, so the real one has to be set on the copy.
        b->GetComponent<BubbleControl>()->SetValue(value);
    } else {
        b = &Copy(*templateBubbles[static_cast<size_t>(t)]);
    }
    return *b;
}

// Null for a plain number, whose template depends on its value; CreateBubbleOfType deals with that
// type before it asks here.
const GameObject* Bubbles::SpecialTemplate(BubbleTypes type) const {
    int index = 0;
    switch (type) {
        case BubbleTypes::BUBBLE:
            return nullptr;
        case BubbleTypes::FIREBALL:
            return templateBubbleFireball.get();
        case BubbleTypes::EMPTY:
            index = BubbleConstants::BUBBLE_EMPTY_INDEX;
            break;
        case BubbleTypes::ROCK:
            index = BubbleConstants::BUBBLE_ROCK_INDEX;
            break;
        case BubbleTypes::ELECTRIC:
            index = BubbleConstants::BUBBLE_ELECTRIC_INDEX;
            break;
        case BubbleTypes::MAGNET:
            index = BubbleConstants::BUBBLE_MAGNET_INDEX;
            break;
    }
    const auto at = static_cast<size_t>(index);
    // A negative index becomes a huge size_t, so this one comparison covers both ends of the
    // range.
    return at < templateBubbles.size() ? templateBubbles[at].get() : nullptr;
}

// Makes a bubble again from a saved type and value, with no draw. A fireball keeps its template's
// value and the one passed in is ignored.
Bubble& Bubbles::CreateBubbleOfType(BubbleTypes type, int value) {
    if (type == BubbleTypes::BUBBLE) return CreateBubbleFromValue(value);
    Bubble& b = Copy(*SpecialTemplate(type));
    if (type == BubbleTypes::FIREBALL) return b;
    b.value = value;
    return b;
}

// The two leanings fill their slots in different orders. Callers use only the first entries, as
// many as the level puts in a new row, so the order also decides which slots stay free.
void Bubbles::SetBubbleIndexOrder(const Row& row, CreateOrder& bubbleIndexOrder) const {
    bubbleIndexOrder = row.rightLeaning ? GameConstants::BUBBLE_CREATE_ORDER_RIGHT_LEANING
                                        : GameConstants::BUBBLE_CREATE_ORDER_LEFT_LEANING;
}

void Bubbles::PlaceInNewRow(Row& row, Bubble& bubble, int slot) const {
    rows->Place(bubble, {row.rowIndex, slot});
    bubble.gameObject().SetPosition(Rows::SlotCenter(row, slot));
}

// Lays out the opening field directly, with no slide, falls or turn end. The level comes from the
// player data, and level 0 is used when there is none. The level's count must not exceed the
// length of the create order.
void Bubbles::CreateStartRows() {
    const PlayerData* data = playerData->PlayerData();
    const int level = LevelConstants::Clamp(data ? data->CURRENT_LEVEL : 0);
    const int count = LevelConstants::BUBBLES_IN_NEW_ROW[level];
    for (int i = 0; i < GameConstants::START_ROW_COUNT_IN_AREA; ++i) {
        Row& row = rows->CreateRow(i);
        CreateOrder order{};
        SetBubbleIndexOrder(row, order);
        for (int k = 0; k < count; ++k) {
            const int slot = order[static_cast<size_t>(k)];
            PlaceInNewRow(row, CreateBubbleInRow(i, slot), slot);
        }
    }
}

// Draws the bubbles first, lets AddTopRow assign their slots, then places them and slides the rows
// down. The turn ends only in the slide's callback, so whoever calls this must not count it as
// over on return.
void Bubbles::AddNewRow() {
    sound->PlaySound(SoundIndex::ADD_NEW_ROW);
    links.backToLastShotUsed();
    const int level = LevelConstants::Clamp(links.currentLevel());
    const int count = LevelConstants::BUBBLES_IN_NEW_ROW[level];
    // Copied before CreateRow, because AddTopRow adds the row itself and must start from a field
    // without it.
    const Field before = rows->field();
    // Rows count from 0 at the bottom, so with five rows the new one gets index 5, above the old
    // top.
    Row& row = rows->CreateRow(rows->Count());
    CreateOrder order{};
    SetBubbleIndexOrder(row, order);
    std::vector<engine::Ref<Bubble>> made;
    std::vector<Cell> drawn;
    for (int k = 0; k < count; ++k) {
        Bubble& b = CreateBubbleInRow(row.rowIndex, order[static_cast<size_t>(k)]);
        made.emplace_back(&b);
        drawn.push_back({b.type, b.value});
    }
    const FieldOutcome added =
        AddTopRow(before, drawn, Rows::RowPitch(), row.gameObject().position().y);
    // The rule lists the slots in the order of the drawn cells, so the bubble made k-th belongs in
    // the k-th slot.
    const std::vector<Slot>& slots = added.events.front().cells;
    for (size_t k = 0; k < made.size(); ++k)
        PlaceInNewRow(row, *made[k], slots[k].slot);
    for (const auto& b : made) {
        StartRoutine(b->GetComponent<BubbleControl>()->Born(5.0f, true));
    }
    StartRoutine(rows->SlideRowsDown([this](bool) {
        // The falls are played first, as they can empty rows that the check then removes.
        bubbleFall->BubbleFallControl();
        bubbleMerge->EmptyRowsControl(false);
        links.rowCountChanged();
        turnEnded();
    }));
}

void Bubbles::CreateBasketBubble() {
    Bubble& b = CreateBubble(BubblePosition::BASKET);
    b.bubblePosition = BubblePosition::BASKET;
    links.fillBasket(b);
}

void Bubbles::CreateShooterFirstBubble() {
    Bubble& b = CreateBubble(BubblePosition::SHOOTER);
    b.bubblePosition = BubblePosition::SHOOTER;
    links.loadFirst(b);
    links.basketSeesLoaded(b);
}

void Bubbles::CreateBubbleFireball() {
    GameObject& object = world().Instantiate(*templateBubbleFireball, Vec3{}, 0.0f);
    Bubble& b = *object.GetComponent<Bubble>();
    b.bubblePosition = BubblePosition::SHOOTER;
    links.loadFireball(b);
}

// Copies the electric template directly, so neither the draw nor the level's flag for electric
// bubbles applies.
void Bubbles::CreateBonusBubble() {
    const auto& electric =
        templateBubbles[static_cast<size_t>(BubbleConstants::BUBBLE_ELECTRIC_INDEX)];
    GameObject& object = world().Instantiate(*electric, Vec3{}, 0.0f);
    Bubble& b = *object.GetComponent<Bubble>();
    b.bubblePosition = BubblePosition::SHOOTER;
    links.loadBonus(b);
}

// The rule decides where the bubble lands, and its slot is used rather than the target: when a row
// is opened below, the numbering can change. BubbleMerge passes false for bubbles it adds in the
// middle of a turn.
void Bubbles::AddBubble(Bubble& bubble, int targetRowIndex, int targetBubbleIndex,
                        bool isMergeControl) {
    const FieldEvent placed = PlaceShot(rows->field(), {targetRowIndex, targetBubbleIndex},
                                        {bubble.type, bubble.value}, Rows::RowPitch())
                                  .events.front();
    // The new bottom row has to exist before the bubble can be placed in it.
    if (placed.opened) rows->CreateRow(-1);
    rows->Place(bubble, placed.slot);
    if (isMergeControl) bubbleMerge->MergeControl(bubble);
}

// The whole blast, its falls included, is worked out once on the field before anything is removed.
// The explosions are played from it first, then the falls from the same events, so no second check
// is needed. The row check follows in the same call and does not wait for the effects.
void Bubbles::DestroyFireballBubbles(Bubble& targetBubble) {
    links.shakeCamera(0.2f, 0.35f);
    const FieldOutcome blast = FireballBlast(rows->field(), Rows::SlotOf(targetBubble));
    for (const FieldEvent& e : blast.events) {
        if (e.kind != FieldEventKind::Exploded) continue;
        Bubble& b = *rows->BubbleAt(e.slot);
        // The rule marks which burnt bubbles earn points; the others explode without any.
        if (e.scored) links.points.single(e.cell.value);
        b.GetComponent<BubbleControl>()->Explode(true);
    }
    bubbleFall->Play(blast.events);
    bubbleMerge->EmptyRowsControl(true);
    links.fireballSpent();
}

void Bubbles::DestroyElectricBubbles(Bubble& bubble) {
    links.shakeCamera(0.1f, 0.2f);
    // Read before the loop, while the bubble is still in its slot; the loop uses it to tell the
    // electric bubble from its victims.
    const Slot at = Rows::SlotOf(bubble);
    const FieldOutcome blast = ElectricBlast(rows->field(), at);
    for (const FieldEvent& e : blast.events) {
        if (e.kind != FieldEventKind::Exploded) continue;
        BubbleControl& control = *rows->BubbleAt(e.slot)->GetComponent<BubbleControl>();
        // The electric bubble plays its own explosion and skips the scoring below.
        if (e.slot == at) {
            control.ElectricExplode(true);
            continue;
        }
        if (e.scored) links.points.single(e.cell.value);
        control.Remove(true, true);
    }
    bubbleFall->Play(blast.events);
    bubbleMerge->EmptyRowsControl(true);
}

// Puts back the field, the loaded bubble, the basket and the scores as they were before the last
// shot. The undone shot's falls are dropped first, so that none of them can still score after the
// scores have been restored.
void Bubbles::LoadBackupBubbles() {
    bubbleFall->DropShotFalls();
    LoadBackupField();
    links.rebuildTargets();
    const bool fireball = ShooterBubbleType == BubbleTypes::FIREBALL;
    // A fireball comes back over the bubble it hid, which is the one the basket names.
    Bubble& loaded = fireball && HasHiddenBubble
                         ? CreateBubbleOfType(HiddenBubbleType, HiddenBubbleValue)
                         : CreateBubbleOfType(ShooterBubbleType, ShooterBubbleValue);
    loaded.bubblePosition = BubblePosition::SHOOTER;
    links.replaceLoaded(loaded);
    // With a fireball that hid a 16, the 16 is loaded first and the ball then goes over it. The
    // basket is still told of the 16, not of the ball.
    if (fireball && HasHiddenBubble) {
        Bubble& ball = CreateBubbleOfType(BubbleTypes::FIREBALL, ShooterBubbleValue);
        ball.bubblePosition = BubblePosition::SHOOTER;
        links.loadFireball(ball);
    }
    // When no basket bubble was saved, a fresh one is drawn.
    Bubble& basket = HasBasketBubble ? CreateBubbleOfType(BasketBubbleType, BasketBubbleValue)
                                     : CreateBubble(BubblePosition::BASKET);
    links.replaceBasket(basket);
    links.basketSeesLoaded(loaded);
    links.restoreScores();
    if (ShooterBubbleHeldRowTimer) {
        links.holdRowTimer();
        // An electric bubble can also come from the basket's draw; only one that held the row
        // timer is reported as a bonus.
        if (ShooterBubbleType == BubbleTypes::ELECTRIC) bonusReloaded();
    }
}

// Without a backup the field stays as it is, while the caller still restores the rest.
void Bubbles::LoadBackupField() {
    if (!rows->backupField) return;
    for (int r = 0; r < rows->Count(); ++r) {
        for (Bubble* b : rows->GetRowBubbles(r)) {
            // Detached first, so the bubble no longer hangs on a row object while it is being
            // removed.
            b->gameObject().SetParent(nullptr);
            b->GetComponent<BubbleControl>()->Remove(false, true);
        }
    }
    // Rows decides where each saved cell goes and calls back here for a bubble of its type and
    // value, so the old field returns without any new draw.
    rows->LoadBackupRows(
        [this](const Cell& cell) -> Bubble& { return CreateBubbleOfType(cell.type, cell.value); });
}

void Bubbles::ChangeBubble(int bubbleValue) {
    sound->PlaySound(SoundIndex::BONUS_BUBBLE_CHANGE_USE);
    links.replaceLoaded(CreateBubbleFromValue(bubbleValue));
    links.bubbleChangeSpent();
}

}  // namespace twofold
