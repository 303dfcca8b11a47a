// The game window started as a player starts it, on SDL's dummy video driver, and closed as the
// desktop closes it: what it prints, whether it opens a sound device, what it keeps.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "app/RunBinary.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

struct WindowRun {
    int exitCode = -1;
    std::string err;
    bool soundDeviceOpened = false;
    std::string prefs;
};

// Runs the window for two seconds, then sends it the signal a desktop's logout sends; SDL
// turns it into a quit. Sound goes to SDL's disk driver, so an opened device leaves a file;
// audio names the driver to try instead (with AUDIODEV for its device).
WindowRun RunWindowFor2Seconds(const std::string& args, const std::string& audio = "disk") {
    const testing_support::TempDirectory dir;
    const std::string soundFile = dir.File("sound.raw");
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=" + audio +
        " AUDIODEV=no_such_sound_device SDL_DISKAUDIOFILE='" + soundFile +
        "' timeout --preserve-status -s TERM 2 '" TWOFOLD_BINARY "' --data-dir '" +
        dir.File("data") + "' " + args + " 2> '" + dir.File("err") + "' > /dev/null";
    const int status = std::system(command.c_str());
    WindowRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(dir.File("err"));
    run.soundDeviceOpened = engine::Files::FileExists(soundFile);
    run.prefs = engine::Files::ReadTextFile(dir.File("data/prefs.json")).value_or("");
    return run;
}

TEST(WindowStart, NoSoundOpensNoDeviceAndKeepsTheSoundSetting) {
    const WindowRun withSound = RunWindowFor2Seconds("");
    EXPECT_EQ(withSound.exitCode, 0) << withSound.err;
    EXPECT_TRUE(withSound.soundDeviceOpened);
    const WindowRun silent = RunWindowFor2Seconds("--no-sound");
    EXPECT_EQ(silent.exitCode, 0) << silent.err;
    EXPECT_FALSE(silent.soundDeviceOpened);
    EXPECT_NE(silent.prefs.find("\"isSoundOn\": 1"), std::string::npos) << silent.prefs;
}

// A machine without the sound card ALSA looks for: nothing on the terminal, unless verbose.
TEST(WindowStart, AMissingSoundCardLeavesTheTerminalQuiet) {
    const WindowRun quiet = RunWindowFor2Seconds("", "alsa");
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
    const WindowRun verbose = RunWindowFor2Seconds("--verbose", "alsa");
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.err.find("ALSA: "), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find("no sound, playing silently"), std::string::npos) << verbose.err;
}

// The command line asks for this start only; what the next start does is the player's
// choice, made with F11 or Alt+Enter.
TEST(WindowStart, FullscreenFromTheCommandLineIsNotKept) {
    const WindowRun run = RunWindowFor2Seconds("--fullscreen --no-sound");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(run.prefs.empty());
    EXPECT_EQ(run.prefs.find("isFullscreen"), std::string::npos) << run.prefs;
}

struct BareRun {
    int exitCode = -1;
    std::string err;
};

// Runs the window under the environment given (`env` arguments), for at most `seconds` before
// the logout signal, without sound. The OpenGL driver's library keeps memory to the end of the
// process, so leaks are not looked for.
BareRun RunWindowUnder(const std::string& environment, const std::string& args, int seconds) {
    const testing_support::TempDirectory dir;
    const std::string command =
        "env " + environment + " ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM " +
        std::to_string(seconds) + " '" TWOFOLD_BINARY "' --data-dir '" + dir.File("data") +
        "' --no-sound " + args + " 2> '" + dir.File("err") + "' > /dev/null";
    const int status = std::system(command.c_str());
    BareRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(dir.File("err"));
    return run;
}

// Where no display can be opened the window would run invisibly for ever on one of SDL's
// drivers that draw nowhere: it says so in one line and ends at once.
TEST(WindowStart, WithoutADisplayOneLineNamesTheHeadlessMode) {
    const std::string noDisplay =
        "-u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER";
    struct Case {
        const char* name;
        std::string environment;
    };
    const Case cases[] = {
        {"no driver chosen", noDisplay},
        {"a driver chosen that finds no display", noDisplay + " SDL_VIDEODRIVER=x11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BareRun run = RunWindowUnder(c.environment, "", 20);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    }
}

// A software renderer the user asked for draws on the window's surface, which SDL would put
// through an OpenGL texture (SDL logs every renderer it makes, the texture's included).
TEST(WindowStart, TheSoftwareRendererAskedForMakesNoOpenGlRenderer) {
    const BareRun probe =
        RunWindowUnder("-u SDL_RENDER_DRIVER SDL_VIDEODRIVER=offscreen", "--verbose", 2);
    if (probe.err.find("Created renderer: opengl") == std::string::npos)
        GTEST_SKIP() << "no OpenGL on SDL's offscreen driver here";
    const BareRun run =
        RunWindowUnder("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software", "--verbose", 2);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Created renderer: software"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("Created renderer: opengl"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace twofold::testing
