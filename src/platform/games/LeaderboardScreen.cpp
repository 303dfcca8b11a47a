// The stand-in leaderboard screen.
#include "platform/games/LeaderboardScreen.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ScreenOverlay.h"
#include "platform/SdkHost.h"
#include "platform/UIText.h"
#include "platform/World.h"

namespace engine::games {

// Builds the leaderboard overlay in one pass from the entries it is given: card and header, then
// one row per entry, then the close button. Nothing is refreshed later, so new scores need a new
// screen. The screen does not remove itself; a press runs the close function, and whoever supplied
// that must destroy it.
LeaderboardScreen& LeaderboardScreen::Show(World& world,
                                           const std::vector<LeaderboardEntry>& entries,
                                           std::function<void()> close) {
    ScreenOverlay& overlay =
        ScreenOverlay::Create(world, &SdkHost::Of(world).gameObject(), "Leaderboard Screen",
                              ScreenOverlay::Anchor::Fill, Color::Rgb(0x0b0f1c, 0.9f));
    auto& screen = overlay.gameObject().AddComponent<LeaderboardScreen>();
    screen.close_ = std::move(close);

    overlay.AddPanel("Card", {0.0f, 0.2f}, {8.2f, 12.8f}, Color::Rgb(0x24304f));
    overlay.AddPanel("Header", {0.0f, 5.75f}, {8.2f, 1.7f}, Color::Rgb(0x3a4c7d));
    overlay.AddText("Title", {0.0f, 5.95f}, 7.8f, "Leaderboard", 66.0f, Color::White());
    overlay.AddText("Subtitle", {0.0f, 5.25f}, 7.8f, "Best scores on this device", 30.0f,
                    Color::Rgb(0xc9d4ff));
    if (entries.empty()) {
        overlay.AddText("Empty", {0.0f, 1.0f}, 7.6f, "No scores yet: play a game!", 40.0f,
                        Color::Rgb(0xdfe5ff));
    }
    const Color gold = Color::Rgb(0xffd257);
    float y = 4.2f;
    int rank = 1;
    // The rank is the position in the list, so entries must arrive best first, and equal scores
    // still get different ranks.
    for (const LeaderboardEntry& e : entries) {
        const Color tint = rank == 1 ? gold : Color::White();
        if (rank % 2 == 1) {
            overlay.AddPanel("Row Band", {0.0f, y}, {7.8f, 0.8f}, Color::Rgb(0x2d3b60));
        }
        UIText& place =
            overlay.AddText("Rank", {-3.3f, y}, 1.0f, std::to_string(rank) + ".", 40.0f, tint);
        place.alignment = TextAlignment::Right;
        UIText& score =
            overlay.AddText("Score", {-1.1f, y}, 3.0f, std::to_string(e.score), 44.0f, tint);
        score.alignment = TextAlignment::Right;
        // The day only: the time of a score says little.
        UIText& date = overlay.AddText("Date", {2.2f, y}, 3.2f, e.date.substr(0, 10), 32.0f,
                                       Color::Rgb(0xb9c6ff));
        date.alignment = TextAlignment::Right;
        // Rows are 0.85 apart and bands 0.8 high, leaving a gap of 0.05. The tenth row is centred
        // at -3.45 and clears the close button, whose top is at -4.65; an eleventh would reach it.
        y -= 0.85f;
        ++rank;
    }
    Ref<LeaderboardScreen> self = &screen;
    overlay.AddButton("Close", {0.0f, -5.2f}, {5.0f, 1.1f}, Color::Rgb(0x8d3c4a), "Close", [self] {
        if (self) self->PressClose();
    });
    return screen;
}

void LeaderboardScreen::PressClose() {
    // The handler may destroy this screen, so nothing that uses its members should follow the
    // call.
    if (close_) close_();
}

}  // namespace engine::games
