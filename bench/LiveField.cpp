// A full field kept live through a benchmark.
#include "LiveField.h"

#include <SDL.h>

#include <utility>

#include "app/StateDump.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace bench {

namespace {

// Each game is played this long, well before the first timed row (35 s at the first level).
constexpr double kSecondsPerGame = 20.0;
// Frames run (and drawn) untimed after a new game is laid out, so that what a fresh scene and
// a fresh surface do once (the first updates, the uploads, the backdrop) is not timed.
constexpr int kSettlingFrames = 60;
// Frames are drawn in the pixel format of a window.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;
// The aim sweeps from x 2.5 to 0.52 across row 0 in this many frames, and starts again.
constexpr int kSweepSteps = 100;

}  // namespace

LiveField::LiveField(benchmark::State& state, int width, int height, Finger finger, Drawing drawing,
                     std::string game)
    : state_(state),
      width_(width),
      height_(height),
      finger_(finger),
      drawing_(drawing),
      game_(std::move(game)) {
    NewGame();
}

void LiveField::NewGame() {
    // The old game goes whole, surface first, before the new one is made.
    target_.reset();
    app_.reset();
    app_ = std::make_unique<twofold::HeadlessApp>();
    app_->world().random().Seed(1);
    std::string script = ScreenLine(width_, height_) + game_;
    if (finger_ == Finger::Aiming) script += "touch 0 0\nmove 2.5 3\n";
    RunScript(*app_, script);
    laidOut_ = nlohmann::json::parse(twofold::DumpState(*app_))["rows"];
    // Worked out once, so that a frame's allocations are the game's alone.
    sweepPoints_.clear();
    for (int i = 0; i < kSweepSteps; ++i)
        sweepPoints_.push_back(app_->WorldToScreen({2.5f - 0.02f * static_cast<float>(i), 3.0f}));
    if (drawing_ == Drawing::Drawn) target_.emplace(width_, height_, true, kWindowFormat);
    for (int i = 0; i < kSettlingFrames; ++i) {
        Frame();
        Draw();
    }
}

void LiveField::KeepLive() {
    if (!Due()) return;
    state_.PauseTiming();
    Renew();
    state_.ResumeTiming();
}

bool LiveField::Due() const {
    return app_->world().clock().time() >= kSecondsPerGame;
}

void LiveField::Renew() {
    Check();
    NewGame();
}

void LiveField::Frame() {
    if (finger_ == Finger::Resting) {
        app_->RunFrames(1);
        return;
    }
    sweep_ = (sweep_ + 1) % kSweepSteps;
    const engine::Vec2 at = sweepPoints_[static_cast<std::size_t>(sweep_)];
    app_->RunFrame([&](engine::Input& in) { in.TouchMove(0, at); });
}

void LiveField::Draw() {
    if (target_) target_->Draw(app_->world());
}

void LiveField::Check() {
    const nlohmann::json dump = nlohmann::json::parse(twofold::DumpState(*app_));
    const nlohmann::json& shooter = dump["shooter"];
    const nlohmann::json& panels = dump["panels"];
    std::string fault;
    if (shooter.is_null() || shooter["gameOver"].get<bool>()) {
        fault = "the game is over";
    } else if (!panels.empty()) {
        fault = "a panel lies over the field: " + panels.dump();
    } else if (dump["rows"] != laidOut_) {
        fault = "the field is not the one laid out";
    } else if (finger_ == Finger::Aiming && shooter["target"].is_null()) {
        fault = "the aim finds no landing slot";
    }
    if (!fault.empty()) state_.SkipWithError(("not a live full field: " + fault).c_str());
}

}  // namespace bench
