// The replay file: one JSON object a line, written as the game plays so that a game killed
// midway leaves a file that replays up to the last line written.
//
//     {"replay":"twofold","format":1,"version":"0.1.0","build":"3f0c...","seed":7,
//      "platform":"desktop","network":true,"fullscreen":false,"screen":[540,960],
//      "date":"2026-12-25T10:00:00","files":{"pl.dat":"AAEAAAD/////..."}}
//     {"step":1,"in":[["screen",540,960]]}
//     {"step":95,"in":[["down",0,270.0,480.0]]}
//     {"step":96,"in":[["move",0,280.0,500.0],["up",0,280.0,500.0]]}
//     {"step":155}
//     {"end":212,"in":[["focus",false]],"dump":"{\"t\":3.533333,\"frame\":212,...}"}
//
// The first line says how the app started: the version and build that recorded it, the seed,
// the platform, whether the network is reachable, fullscreen, the screen in pixels, the local date
// and time, and every file of the data directory (base64). Each step line holds what reached the
// app before that step, in order: "down", "move", "up" (finger id, pixels from the bottom
// left), "key" and "keyup" (the key's number in engine::Key), "cancel", "focus" and
// "background" (true or false), "quitting", "screen" (width, height), "fullscreen" (a switch),
// "date" (the local date and time from then on). A step line without "in" only says that the
// game got that far. Steps only increase. The last line, written when the window closes, holds
// the number of steps run, what reached the app after the last of them, and the dump the
// window then made.
#pragma once

#include <cstdio>
#include <istream>
#include <stdexcept>
#include <string>

#include "app/Replay.h"

namespace twofold {

// A file that cannot be replayed here; the text is one line for standard error.
class ReplayRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole replay. Throws ReplayRefused when it is not a replay, when a version or build
// other than the given ones recorded it, or when it is damaged or cut short within a line.
Replay ReadReplay(std::istream& in, const std::string& version, const std::string& build);
// Reads the file for this game's version and build; ReplayRefused's text names the file.
// Throws std::runtime_error when it cannot be read.
Replay ReadReplayFile(const std::string& path);

// Writes a replay line by line, each flushed as it is written.
class ReplayWriter {
public:
    // Opens (replacing) the file; throws std::runtime_error when it cannot be written.
    explicit ReplayWriter(const std::string& path);
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    void WriteStart(const ReplayStart& start);
    void WriteStep(const ReplayStep& step);
    // The end line: the steps run, what came after the last, and the dump.
    void WriteEnd(const ReplayStep& afterLast, const std::string& dump);
    // False once a write has failed (a full disk); later writes are not tried.
    bool ok() const { return ok_; }

private:
    void WriteLine(const std::string& line);

    std::FILE* file_ = nullptr;
    bool ok_ = true;
};

}  // namespace twofold
