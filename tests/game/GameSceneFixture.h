// A real game scene on the headless backend, with the QA tools to set fields and act on it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/BubbleToken.h"
#include "app/FieldEditor.h"
#include "app/HeadlessApp.h"
#include "field/BubbleMerge.h"
#include "field/Bubbles.h"
#include "flow/GameControl.h"
#include "flow/Scores.h"
#include "grid/Bubble.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/PlayerData.h"
#include "persistence/PlayerDataControl.h"
#include "persistence/SaveLoad.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold::testing {

class GameSceneFixture : public ::testing::Test {
protected:
    // Starts the game scene for a screen of this size (1080 x 1920 gives the 9:16 layout), as
    // for a player who has seen the help screen.
    void StartGame(int width = 1080, int height = 1920, unsigned long long seed = 1) {
        app.world().preferences().SetInt("isHelpScreenShowed", 1);
        app.SetScreen(width, height);
        app.world().random().Seed(seed);
        app.Start("game");
        TakeSounds();
    }

    // Stores the player's level in the record the game scene reads; call before StartGame.
    void SetPlayerLevel(int level) {
        PlayerData data;
        data.CURRENT_LEVEL = level;
        app.SetStartPlayerData(data);
    }

    // Stores the whole record the game scene reads; call before StartGame.
    void SetPlayer(const PlayerData& data) { app.SetStartPlayerData(data); }
    // The record the player file holds now.
    PlayerData StoredPlayer() {
        const std::optional<PlayerData> stored = app.store().PeekPlayerData();
        EXPECT_TRUE(stored.has_value()) << "no readable player file";
        return stored.value_or(PlayerData{});
    }

    engine::World& world() { return app.world(); }
    Rows& rows() { return *world().FindObjectOfType<Rows>(); }
    Bubbles& bubbles() { return *world().FindObjectOfType<Bubbles>(); }
    Shooter& shooter() { return *world().FindObjectOfType<Shooter>(); }
    BubbleBasket& basket() { return *world().FindObjectOfType<BubbleBasket>(); }
    BubbleMerge& merge() { return *world().FindObjectOfType<BubbleMerge>(); }
    Scores& scores() { return *world().FindObjectOfType<Scores>(); }
    GameControl& gameControl() { return *world().FindObjectOfType<GameControl>(); }

    // Rows from the top row down to row 0, tokens as the script mode writes them.
    void SetField(const std::vector<std::vector<std::string>>& rowsTopDown) {
        std::vector<std::vector<BubbleToken>> parsed;
        for (const auto& row : rowsTopDown) {
            std::vector<BubbleToken> tokens;
            for (const auto& t : row)
                tokens.push_back(*ParseBubbleToken(t));
            parsed.push_back(tokens);
        }
        FieldEditor(world()).SetField(parsed);
    }
    void SetLauncher(const std::string& token) {
        FieldEditor(world()).SetLauncher(*ParseBubbleToken(token));
    }
    void SetBasket(const std::string& token) {
        FieldEditor(world()).SetBasket(*ParseBubbleToken(token));
    }

    // The token of every slot, row 0 first.
    std::vector<std::vector<std::string>> Field() {
        std::vector<std::vector<std::string>> out;
        for (const auto& r : rows().rows) {
            std::vector<std::string> slots;
            for (const auto& b : r->bubbles)
                slots.push_back(b ? BubbleTokenText(*b) : ".");
            out.push_back(slots);
        }
        return out;
    }
    Bubble* At(int row, int slot) {
        return rows().GetRow(row).bubbles[static_cast<size_t>(slot)].get();
    }

    void Frames(int n) { app.RunFrames(n); }
    // Runs frames until done() holds; the number of frames run, or -1 after limit frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return n;
            Frames(1);
        }
        return done() ? limit : -1;
    }
    void Touch(engine::Vec2 world) { app.TouchDown(world); }
    void Move(engine::Vec2 world) { app.TouchMove(world); }
    void Release() { app.TouchUp(); }
    void Shoot(engine::Vec2 at) {
        Touch(at);
        Move(at);
        Release();
    }
    void ShootSlot(int row, int slot) { Shoot(FieldEditor(world()).SlotCenter(row, slot)); }
    // A tap: the finger comes down and lifts within one frame.
    void Tap(engine::Vec2 worldPoint) {
        const engine::Vec2 s = app.WorldToScreen(worldPoint);
        app.RunFrame([s](engine::Input& in) {
            in.TouchDown(0, s);
            in.TouchUp(0, s);
        });
    }
    // A tap on the basket.
    void TapSwap() { Tap(basket().gameObject().position().xy()); }
    // Runs frames until the launcher takes input again; false if that takes over 120 s.
    bool Settle() {
        return FramesUntil([this] { return app.IsSettled(); }, 120 * 60) >= 0;
    }
    bool AnyFalling() {
        for (Bubble* b : world().FindObjectsOfType<Bubble>()) {
            if (b->bubblePosition == BubblePosition::FALL) return true;
        }
        return false;
    }
    // The clips played since the last call, by name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        if (SoundControl* s = SoundControl::Instance()) {
            for (int i : s->TakePlayed())
                out.emplace_back(SoundIndex::NAMES[static_cast<size_t>(i)]);
        }
        return out;
    }

    HeadlessApp app;
};

}  // namespace twofold::testing
