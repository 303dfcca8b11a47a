// The bubble factory: makes every bubble from the templates, draws new bubbles' numbers under
// the level's rules, places bubbles into slots, and carries out explosions, the backup restore
// and the change-bubble bonus.
#pragma once

#include <functional>
#include <vector>

#include "field/FieldLinks.h"
#include "grid/Bubble.h"
#include "grid/Row.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "rules/BubblePosition.h"
#include "rules/GameConstants.h"
#include "rules/Singleton.h"

namespace twofold {

class SoundControl;
class BubbleFall;
class BubbleMerge;
class PlayerDataControl;
class Rows;

class Bubbles : public Singleton<Bubbles> {
public:
    // Number templates 2, 4, ... 4096 in order, then the special templates.
    std::vector<engine::Ref<engine::GameObject>> templateBubbles;
    engine::Ref<engine::GameObject> templateBubbleFireball;

    // Handed in by the scene builder.
    engine::Ref<Rows> rows;
    engine::Ref<SoundControl> sound;
    engine::Ref<BubbleFall> bubbleFall;
    engine::Ref<BubbleMerge> bubbleMerge;
    // The player record: its level sets how full the start rows are.
    engine::Ref<PlayerDataControl> playerData;
    FieldLinks links;
    // Handed in by the scene: the row added has slid in, which ends the turn; a restored
    // bonus electric bubble is loaded again.
    std::function<void()> turnEnded;
    std::function<void()> bonusReloaded;

    // The launcher's and the basket's values when the last backup was made.
    int ShooterBubbleValue = 0;
    int BasketBubbleValue = 0;
    // Their kinds, and the bubble a loaded fireball hid then: special bubbles carry the value
    // 0, so the value alone cannot make them again.
    BubbleTypes ShooterBubbleType = BubbleTypes::BUBBLE;
    BubbleTypes BasketBubbleType = BubbleTypes::BUBBLE;
    // The basket held a bubble then. A basket always holds one, so when it held none the
    // restore draws a new one rather than make one of an older backup's kind.
    bool HasBasketBubble = true;
    bool HasHiddenBubble = false;
    BubbleTypes HiddenBubbleType = BubbleTypes::BUBBLE;
    int HiddenBubbleValue = 0;
    // The loaded bonus bubble held the row timer then, as a bonus electric bubble or fireball
    // does until it lands; restored, it holds the timer again.
    bool ShooterBubbleHeldRowTimer = false;

    std::vector<int> bubbleNumberIndexList;
    float random = 0.0f;

    void CreateStartRows();
    void AddNewRow();
    void CreateBasketBubble();
    void CreateShooterFirstBubble();
    void CreateBubbleFireball();
    void CreateBonusBubble();
    void AddBubble(Bubble& bubble, int targetRowIndex, int targetBubbleIndex, bool isMergeControl);
    void DestroyFireballBubbles(Bubble& targetBubble);
    void DestroyElectricBubbles(Bubble& bubble);
    void LoadBackupBubbles();
    // The field of the undone shot goes at once and the backup's is made anew.
    void LoadBackupField();
    void ChangeBubble(int bubbleValue);
    Bubble& CreateBubbleFromValue(int value);
    // A number bubble of that value, or a special bubble of that kind carrying that value.
    Bubble& CreateBubbleOfType(BubbleTypes type, int value);
    // The template a special bubble of that kind is copied from; nullptr for a number bubble
    // or a kind the scene has no template for.
    const engine::GameObject* SpecialTemplate(BubbleTypes type) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using CreateOrder = std::array<int, GameConstants::BUBBLE_COUNT_IN_A_ROW>;

    void SetBubbleContants();
    void SetBubbleIndexOrder(const Row& row, CreateOrder& bubbleIndexOrder) const;
    Bubble& CreateBubble(BubblePosition bubblePosition);
    Bubble& CreateBubbleInRow(int rowIndex, int bubbleIndex);
    int GetRandomBubbleIndex(BubblePosition bubblePostion);
    Bubble& Copy(const engine::GameObject& bubbleTemplate);
    void PlaceInNewRow(Row& row, Bubble& bubble, int slot) const;
};

}  // namespace twofold
