// The replay file: what is written reads back the same, a recording cut short by a kill still
// reads, and every kind of bad file is refused with a line that says why.
#include "app/ReplayFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Base64.h"
#include "app/RunBinary.h"
#include "platform/TempDirectory.h"

namespace twofold {
namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

// Takes a recording to text and back, and damages the text in between. SampleReplay builds the
// recording, Written passes it through ReplayWriter and returns the file's text, and Read hands
// text to ReadReplay with these two constants as the running game's version and build. The sample
// carries the same two, so its unedited text is accepted. Refusal turns a rejected text into its
// message, and Edited swaps one piece of a good text, so that a bad file can differ from a good
// one in a single place. The base64 coding of the recorded files is tested by itself at the end.
constexpr const char* kVersion = "1.2.3";
constexpr const char* kBuild = "00112233aabbccdd";

// A recording with every kind of entry, and files of any bytes.
Replay SampleReplay() {
    Replay r;
    r.start.version = kVersion;
    r.start.build = kBuild;
    // The largest 64-bit value, 2^64 - 1. It comes back equal only if the seed stays an unsigned
    // integer all the way; a double would round it to 2^64.
    r.start.seed = 18446744073709551615ull;
    r.start.android = true;
    r.start.network = false;
    r.start.fullscreen = true;
    r.start.screen = {1080, 1920};
    r.start.date = *engine::DateTime::ParseIso("2026-02-28T23:59:58");
    // The length 10 is given because the first byte is zero, where a plain literal would end. The
    // bytes are not valid UTF-8 either, so JSON could not hold them as they are.
    r.start.files = {{"pl.dat", std::string("\0\x01\xff\x80 bytes", 10)}, {"prefs.json", "{}"}};
    r.steps.push_back({1, {ScreenChange{540, 960}}});
    // 0.1f has no exact binary form, and other positions are negative or far off the screen; each
    // has to come back as the same float.
    r.steps.push_back(
        {40,
         {InputEvent{.kind = Kind::TouchDown, .fingerId = 0, .position = {270.25f, 0.1f}},
          InputEvent{.kind = Kind::TouchMove, .fingerId = 0, .position = {-3.0f, 1e6f}},
          InputEvent{.kind = Kind::TouchUp, .fingerId = 0, .position = {280.0f, 500.0f}}}});
    r.steps.push_back(
        {41,
         {InputEvent{.kind = Kind::KeyDown, .key = engine::Key::Escape},
          InputEvent{.kind = Kind::KeyUp, .key = engine::Key::Other},
          InputEvent{.kind = Kind::CancelAll}, InputEvent{.kind = Kind::Focus, .on = false},
          InputEvent{.kind = Kind::Background, .on = true}, InputEvent{.kind = Kind::Quitting}}});
    // A step without input is valid. Step numbers may leave gaps but have to rise: 1, 40, 41, 100,
    // 101.
    r.steps.push_back({100, {}});
    r.steps.push_back(
        {101,
         {FullscreenToggle{}, DateChange{*engine::DateTime::ParseIso("2026-03-01T00:00:03")}}});
    // Lies past the last step line, so that LastStep gives 130 for the whole recording and 101 for
    // one without its end.
    r.endStep = 130;
    r.afterLastStep = {InputEvent{.kind = Kind::Focus, .on = false}};
    r.finalDump = R"({"t":2.166667,"frame":130,"prefs":{"a":"\u00e9"}})";
    return r;
}

// With withEnd false the end line is left out, as in a game that was killed. Otherwise the
// recording needs both endStep and finalDump, which are dereferenced here.
std::string Written(const Replay& replay, bool withEnd = true) {
    const testing_support::TempDirectory dir;
    const std::string path = dir.File("r.replay");
    {
        // The inner scope destroys the writer before the file is read, so the text does not depend
        // on what it might still hold back.
        ReplayWriter writer(path);
        writer.WriteStart(replay.start);
        for (const ReplayStep& step : replay.steps)
            writer.WriteStep(step);
        if (withEnd) writer.WriteEnd({*replay.endStep, replay.afterLastStep}, *replay.finalDump);
        EXPECT_TRUE(writer.ok());
    }
    return testing::ReadAll(path);
}

Replay Read(const std::string& text) {
    std::istringstream in(text);
    return ReadReplay(in, kVersion, kBuild);
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const Replay replay = SampleReplay();
    const Replay read = Read(Written(replay));
    EXPECT_EQ(read, replay);
    EXPECT_EQ(read.LastStep(), 130u);
}

// A game killed midway leaves whole lines and no end: it replays to its last step line.
TEST(ReplayFile, ARecordingCutShortByAKillReadsToItsLastStep) {
    const Replay read = Read(Written(SampleReplay(), false));
    EXPECT_FALSE(read.endStep);
    EXPECT_FALSE(read.finalDump);
    EXPECT_EQ(read.LastStep(), 101u);
    EXPECT_EQ(read.steps, SampleReplay().steps);
}

// An accepted text returns a word of its own, so a row that should have been refused shows up as a
// plain mismatch of messages. Exceptions of another type pass through and fail the test.
std::string Refusal(const std::string& text) {
    try {
        Read(text);
    } catch (const ReplayRefused& refused) {
        return refused.what();
    }
    return "accepted";
}

// The sample's text with one piece replaced.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = Written(SampleReplay());
    // Only the first match is replaced. A piece that is not there fails the test, since the
    // unchanged text would otherwise be taken for a bad file.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ReplayFile, RefusesEveryKindOfBadFile) {
    const std::string good = Written(SampleReplay());
    const std::string header = good.substr(0, good.find('\n') + 1);
    struct Case {
        std::string text;
        std::string refusal;
    };
    const Case cases[] = {
        {"", "is empty"},
        {"dump\n", "is not a replay file (not a JSON object)"},
        {"{\"score\":3}\n", "is not a replay file"},
        {Edited("\"format\":1", "\"format\":2"), "is in a replay format this game does not read"},
        {Edited("\"version\":\"1.2.3\"", "\"version\":\"1.2.4\""),
         "was recorded by version 1.2.4, this is version 1.2.3"},
        {Edited(kBuild, "ffffffffffffffff"),
         "was recorded by a build that plays by other rules (its fingerprint is not "
         "00112233aabbccdd)"},
        // Cut within a line, as a disk that filled up leaves it.
        {good.substr(0, good.size() - 5), "is damaged at line 7: the line is cut short"},
        {good.substr(0, header.size() - 2), "is not a replay file (the line is cut short)"},
        {header + "{\"step\":3,\"in\":[[\"down\",0,1.0\n",
         "is damaged at line 2: not a JSON object"},
        {header + "{\"step\":3}\n{\"step\":3}\n",
         "is damaged at line 3: the step does not follow the one before"},
        {header + "{\"step\":0}\n",
         "is damaged at line 2: the step does not follow the one before"},
        {header + "{\"step\":3,\"in\":[[\"shake\"]]}\n",
         "is damaged at line 2: unknown entry \"shake\""},
        {header + "{\"step\":3,\"in\":[[\"down\",0,1.0]]}\n",
         "is damaged at line 2: the entry \"down\" has the wrong length"},
        {header + "{\"step\":3,\"in\":[[\"key\",99]]}\n",
         "is damaged at line 2: no key has the number 99"},
        {header + "{\"step\":3,\"in\":[[\"screen\",0,960]]}\n",
         "is damaged at line 2: a screen of no size"},
        {header + "{\"step\":3,\"in\":[[\"date\",\"2026-02-30T00:00:00\"]]}\n",
         "is damaged at line 2: '2026-02-30T00:00:00' is not a date"},
        {header + "{\"end\":5,\"dump\":\"{}\"}\n{\"step\":6}\n",
         "is damaged at line 3: a line follows the end"},
        {header + "{\"step\":9}\n{\"end\":5,\"dump\":\"{}\"}\n",
         "is damaged at line 3: the end comes before the last step"},
        {header + "{\"end\":9}\n", "is damaged at line 2: no \"dump\""},
        {Edited("\"prefs.json\":\"e30=\"", "\"prefs.json\":\"e30\""),
         "is not a replay file (the file 'prefs.json' is not base64)"},
        // A name that would write outside the data directory.
        {Edited("\"prefs.json\"", "\"../prefs.json\""),
         "is not a replay file (the file name '../prefs.json' is not plain)"},
        {Edited("\"seed\":18446744073709551615", "\"seed\":-1"),
         "is not a replay file (the seed is not a number)"},
    };
    for (const Case& c : cases) {
        // Some texts are whole recordings, so their first 120 characters have to do as a label.
        SCOPED_TRACE(c.text.substr(0, 120));
        EXPECT_EQ(Refusal(c.text), c.refusal);
    }
}

TEST(ReplayFile, NamesTheFileItRefusesAndTheOneItCannotRead) {
    const testing_support::TempDirectory dir;
    const std::string path = dir.File("r.replay");
    std::ofstream(path) << "dump\n";
    try {
        ReadReplayFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const ReplayRefused& refused) {
        // The refusals in the table above begin with a verb so that the path can be put in front
        // of them, as here.
        EXPECT_EQ(std::string(refused.what()),
                  "the replay '" + path + "' is not a replay file (not a JSON object)");
    }
    // A file that is not there throws as well, and does not pass for an empty recording.
    EXPECT_THROW(ReadReplayFile(dir.File("missing")), std::runtime_error);
}

TEST(Base64, EncodesAndDecodesEveryLength) {
    // The lengths cover each way the last group can end: no padding, one = when two bytes are left
    // over, two when one is. The single byte f, 01100110, splits into 011001 and 10 filled up with
    // zeros, 25 and 32, which gives Zg==. The bytes 00 ff fe reach both / and + in the alphabet.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // In turn: a length that is no multiple of four, too much padding, a letter after the padding,
    // a character outside the alphabet, and padding in front.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A==", "=Zg="})
        EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace twofold
