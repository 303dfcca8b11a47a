// The stand-in game-services client.
#include "platform/games/LocalGameServices.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/SdkHost.h"
#include "platform/World.h"
#include "platform/games/LeaderboardScreen.h"

namespace engine::games {

// Stands in for an online game service using a leaderboard stored on the device. Initialize and
// activation must come before Authenticate completes, and reporting a score or showing the
// leaderboard needs a successful sign-in. Board opens the storage when first needed, and a
// LeaderboardScreen displays its top entries. The life_ token lets delayed callbacks notice that
// this object is gone.
LocalGameServices::LocalGameServices(World& world)
    : world_(world), life_(std::make_shared<char>()) {}

LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::Initialize(const ClientConfiguration&) {
    initialized_ = true;
}

void LocalGameServices::Debug(const std::string& line) const {
    if (debugLog_) Log::Debug("game services: " + line);
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    SdkHost& host = SdkHost::Of(world_);
    std::weak_ptr<char> life = life_;
    host.Invoke(host.UniqueName("games.sign-in"), signInSeconds,
                [this, life, done = std::move(done), online = world_.application().IsOnline()] {
                    // Tested before any member is used; in this case done is not called at all.
                    if (life.expired()) return;
                    // The sign-in goes to the server: without a network it fails.
                    const bool reached = online && world_.application().IsOnline();
                    // Only an initialised, active client can sign anyone in.
                    authenticated_ = initialized_ && active_ && !refuseSignIn && reached;
                    // The result overwrites the earlier one, so a failed repeat sign-in signs the
                    // player out.
                    Debug(authenticated_ ? "local player signed in"
                          : reached      ? "sign-in refused"
                                         : "sign-in failed: no network");
                    if (done) done(authenticated_);
                });
}

LocalLeaderboard& LocalGameServices::Board() {
    // Opened on first use, so the data directory chosen at start-up is the one used.
    const std::string path = world_.application().DataPath(LocalLeaderboard::kFileName);
    // A changed path opens a new board and destroys the old one, so don't keep the returned
    // reference across calls.
    if (!board_ || path != boardPath_) {
        board_ = std::make_unique<LocalLeaderboard>(path);
        boardPath_ = path;
    }
    return *board_;
}

// Unlike Authenticate, this runs done before returning, and does so on failure too.
void LocalGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done) {
    bool ok = false;
    if (!authenticated_) {
        Debug("score not reported: nobody is signed in");
    } else if (leaderboardId.empty()) {
        Debug("score not reported: no leaderboard id");
    } else {
        ok = Board().Report(leaderboardId, score, world_.application().Now().ToText());
        if (ok) ++reportCount_;
        Debug("score " + std::to_string(score) + (ok ? " reported" : " not saved"));
    }
    if (done) done(ok);
}

void LocalGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (!authenticated_) return;
    // Showing again replaces the open screen, with entries read afresh.
    CloseLeaderboard();
    std::weak_ptr<char> life = life_;
    screen_ = &LeaderboardScreen::Show(world_, Board().Top(leaderboardId), [this, life] {
        if (!life.expired()) CloseLeaderboard();
    });
}

bool LocalGameServices::IsShowingLeaderboard() const {
    return static_cast<bool>(screen_);
}

void LocalGameServices::CloseLeaderboard() {
    // Also reached from the screen's own close button, while its PressClose is still running.
    if (screen_) world_.DestroyImmediate(&screen_->gameObject());
    screen_ = nullptr;
}

// Works without a sign-in, unlike ShowLeaderboardUI.
std::vector<LeaderboardEntry> LocalGameServices::Top(const std::string& leaderboardId) {
    return Board().Top(leaderboardId);
}

}  // namespace engine::games
