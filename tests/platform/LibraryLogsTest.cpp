// SDL's log and ALSA's messages go through the game's log: errors always, the rest only when
// verbose, and nothing straight onto standard error.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/EnvironmentVariables.h"
#include "platform/Log.h"
#include "platform/sdl/LibraryLogs.h"
#include "platform/sdl/MixerAudioDevice.h"

namespace {

using engine::Log;

// Every line the log is given, at its level, as standard error would print it.
class PrintedLines {
public:
    PrintedLines() {
        previous_ = Log::SetSink([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error || verbose_) lines_.push_back(line);
        });
    }
    ~PrintedLines() {
        Log::SetSink(previous_);
        engine::sdl::RouteLibraryLogs(false);
    }
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

    void Route(bool verbose) {
        verbose_ = verbose;
        engine::sdl::RouteLibraryLogs(verbose);
    }
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    Log::Sink previous_;
    bool verbose_ = false;
    std::vector<std::string> lines_;
};

TEST(LibraryLogs, SdlLinesPassAtTheirLevel) {
    PrintedLines printed;
    printed.Route(false);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "driver %d chose a mode", 3);
    SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "no device");
    SDL_LogError(SDL_LOG_CATEGORY_VIDEO, "window lost %s", "its surface");
    EXPECT_EQ(printed.Take(), std::vector<std::string>{"SDL: window lost its surface"});
    printed.Route(true);
    SDL_LogDebug(SDL_LOG_CATEGORY_RENDER, "renderer ready");
    SDL_LogCritical(SDL_LOG_CATEGORY_SYSTEM, "out of memory");
    EXPECT_EQ(printed.Take(),
              (std::vector<std::string>{"SDL: renderer ready", "SDL: out of memory"}));
}

// ALSA writes its errors on standard error itself, unless the game takes them: a sound
// device that is not there must not print its chatter, only the verbose log shows it.
TEST(LibraryLogs, AMissingSoundDevicePrintsNothing) {
    testing_support::EnvironmentVariables env;
    env.Set("SDL_AUDIODRIVER", "alsa");
    env.Set("AUDIODEV", "no_such_sound_device");
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        PrintedLines printed;
        printed.Route(verbose);
        testing::internal::CaptureStderr();
        auto device = engine::OpenMixerAudioDevice();
        const std::string stderrText = testing::internal::GetCapturedStderr();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(stderrText, "");
        const std::vector<std::string> lines = printed.Take();
        if (verbose) {
            EXPECT_FALSE(lines.empty()) << "the verbose log tells why there is no sound";
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{});
        }
    }
}

}  // namespace
