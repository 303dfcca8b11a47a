// A bonus button that slides out of view takes no touches there: the baskets it sinks onto
// answer taps while it is away, and it takes presses again once it is home.
#include <cstdint>

#include "game/GameSceneFixture.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"

namespace twofold::testing {
namespace {

class HiddenBonusButtonTest : public GameSceneFixture {
protected:
    // Starts a game for a player who owns one of what the member counts.
    void StartOwningOne(int32_t PlayerData::*count) {
        PlayerData data;
        data.*count = 1;
        SetPlayer(data);
        StartGame();
    }
    engine::Vec2 TagPosition(const char* tag) {
        engine::GameObject* object = world().FindWithTag(tag);
        EXPECT_NE(object, nullptr) << tag;
        return object ? object->position().xy() : engine::Vec2{};
    }
    // Whether a finger on the middle of the button's rectangle would be over the button.
    bool TakesTouches(const BonusButtons& button) {
        const engine::UIRect& rect = *button.uiRect;
        const engine::UIRect* hit =
            world().ui().HitTest((rect.WorldMin() + rect.WorldMax()) * 0.5f);
        return hit == &rect;
    }
    // Runs frames until the hidden button has slid all the way down.
    void LetItSink(const BonusButtons& button) {
        ASSERT_GE(
            FramesUntil([&] { return button.gameObject().localPosition() == button.hidePos; }), 0);
    }
};

TEST_F(HiddenBonusButtonTest, AtAGameStartTheElectricBasketAnswersUnderTheHiddenUndoButton) {
    StartOwningOne(&PlayerData::BONUS_BUBBLE);
    const BonusButtons& undo = *gameControl().bonusButtonBackToLastShoot;
    ASSERT_TRUE(undo.IsHidden()) << "no shot to go back to yet";
    LetItSink(undo);
    EXPECT_FALSE(TakesTouches(undo));

    Tap(TagPosition("Bonus Basket"));
    EXPECT_TRUE(shooter().turn().IsBonusUsing()) << "the owned electric bubble is loaded";
    EXPECT_EQ(StoredPlayer().BONUS_BUBBLE, 0);
}

TEST_F(HiddenBonusButtonTest, AfterATimePauseTheBasketSwapsAndTheButtonTakesPressesOnceHome) {
    StartOwningOne(&PlayerData::TIME_PAUSE_COUNT);
    BonusButtons& timePause = *gameControl().bonusButtonTimeReload;
    ASSERT_TRUE(TakesTouches(timePause)) << "shown at the start";
    timePause.button->Press();
    Frames(1);
    ASSERT_TRUE(timePause.IsHidden());
    LetItSink(timePause);
    EXPECT_FALSE(TakesTouches(timePause));

    // A finger on the basket's bubble, just under where the button sank.
    const engine::Ref<Bubble> launched = shooter().loader->shooterBubble;
    Tap(basket().basketHandler->position().xy());
    EXPECT_TRUE(shooter().turn().IsSwapping()) << "the tap reached the basket";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(basket().bubbleInBasket.get(), launched.get());

    ASSERT_GE(FramesUntil([&] { return !timePause.IsHidden(); }, 60 * 10), 0);
    EXPECT_TRUE(TakesTouches(timePause)) << "home again, it takes presses";
}

}  // namespace
}  // namespace twofold::testing
