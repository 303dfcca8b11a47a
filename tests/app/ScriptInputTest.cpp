// Bad script lines: extra and missing words, tokens the game cannot hold, texts that are not
// UTF-8, and commands at moments they cannot be carried out. Each is refused with exit 2 and a
// message that names its line, and nothing after it runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/HeadlessApp.h"
#include "app/ScriptRunner.h"
#include "corpus/ScriptRecorder.h"
#include "platform/Preferences.h"
#include "platform/World.h"

namespace twofold::testing {
namespace {

// Runs command scripts against an app inside the test process and checks the exit code, the error
// text and the dumped state. RunScript gives each script its own HeadlessApp and ScriptRunner and
// hands back both streams. ExpectRefusals puts tables of bad scripts through it, while the tests
// of accepted scripts call it directly and read the printed dumps as JSON. Line numbers in the
// expected messages count from the first line of the text given to RunScript, so adding a line to
// a shared prefix moves them.
struct ScriptResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a script for a player who has seen the help screen, so no panel holds the launcher.
ScriptResult RunScript(const std::string& script) {
    RecordScript({"--headless", "--script", "-", "--seed", "7"},
                 "pref isHelpScreenShowed 1\n" + script);
    HeadlessApp app;
    app.world().random().Seed(7);
    // Set on the store and not through a script line, so the numbering in the error messages still
    // starts at the caller's first line.
    app.world().preferences().SetInt("isHelpScreenShowed", 1);
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(app, out, err);
    std::istringstream in(script);
    const int code = runner.Run(in);
    return {code, out.str(), err.str()};
}

// The dumps a script printed, one JSON object per line.
struct Refusal {
    // Must end with a newline, because ExpectRefusals appends another command directly to it.
    std::string script;
    std::string message;  // the whole first line of standard error
};

// Compares the whole first error line, not a part of it, so a change of wording or of line number
// fails the case.
void ExpectRefusals(const std::vector<Refusal>& cases) {
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.script);
        // The added dump is there to catch a runner that reports a bad line and carries on: in a
        // script that has started a game, its JSON would then show up in r.out.
        const ScriptResult r = RunScript(c.script + "dump\n");
        EXPECT_EQ(r.exitCode, 2);
        // If the error text has no newline, find gives npos and substr takes the whole text, so
        // the comparison still works.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
        EXPECT_EQ(r.out, "") << "nothing after the refused line runs";
    }
}

// Lines 2 to 5 of every game script below.
const std::string kGame =
    "start game\n"
    "field\n"
    "R R R R R R R R\n"
    "R . . 4 4 . . R\n"
    "end\n";

TEST(ScriptInput, EveryCommandRefusesAnExtraWord) {
    ExpectRefusals({
        {"frames 1 2\n", "script line 1: 'frames' takes 1 argument, got 2"},
        {"wait 1 2\n", "script line 1: 'wait' takes 1 argument, got 2"},
        {"start game now\n", "script line 1: 'start' takes 1 argument, got 2"},
        {"screen 100 100 100\n", "script line 1: 'screen' takes 2 arguments, got 3"},
        {"pref a 1 2\n", "script line 1: 'pref' takes 2 arguments, got 3"},
        {"rules 1 2\n", "script line 1: 'rules' takes 1 argument, got 2"},
        {"quit now\n", "script line 1: 'quit' takes 0 arguments, got 1"},
        {"date 2026-01-01T00:00:00 now\n", "script line 1: 'date' takes 1 argument, got 2"},
        {"player CURRENT_LEVEL=1 now\n", "script line 1: player takes NAME=V, not 'now'"},
        {"platform android now\n", "script line 1: 'platform' takes 1 argument, got 2"},
        {"network off now\n", "script line 1: 'network' takes 1 argument, got 2"},
        {"ad closed now\n", "script line 1: 'ad' takes 1 argument, got 2"},
        {kGame + "dump all\n", "script line 6: 'dump' takes 0 arguments, got 1"},
        {kGame + "settle now\n", "script line 6: 'settle' takes 0 arguments, got 1"},
        {kGame + "release 1\n", "script line 6: 'release' takes 0 arguments, got 1"},
        {kGame + "field 8\n", "script line 6: 'field' takes 0 arguments, got 1"},
        {kGame + "launcher 2 4\n", "script line 6: 'launcher' takes 1 argument, got 2"},
        {kGame + "basket 2 4\n", "script line 6: 'basket' takes 1 argument, got 2"},
        {kGame + "touch 0 0 0\n", "script line 6: 'touch' takes 2 arguments, got 3"},
        {kGame + "move 0 0 0\n", "script line 6: 'move' takes 2 arguments, got 3"},
        {kGame + "shoot 0 0 0\n", "script line 6: 'shoot' takes 2 arguments, got 3"},
        {kGame + "shoot-slot 0 0 0\n", "script line 6: 'shoot-slot' takes 2 arguments, got 3"},
        {kGame + "tap swap extra words\n", "script line 6: 'tap' takes 1 argument, got 3"},
        {kGame + "screenshot a.png 10 10 10\n", "script line 6: screenshot takes FILE [W H]"},
    });
}

// Commands that take no arguments have nothing to leave out and so have no case here. For
// screenshot the gap is a width without a height, two words where one or three are taken.
TEST(ScriptInput, EveryCommandRefusesMissingWords) {
    ExpectRefusals({
        {"frames\n", "script line 1: 'frames' takes 1 argument, got 0"},
        {"wait\n", "script line 1: 'wait' takes 1 argument, got 0"},
        {"start\n", "script line 1: 'start' takes 1 argument, got 0"},
        {"screen 100\n", "script line 1: 'screen' takes 2 arguments, got 1"},
        {"pref a\n", "script line 1: 'pref' takes 2 arguments, got 1"},
        {"rules\n", "script line 1: 'rules' takes 1 argument, got 0"},
        {"date\n", "script line 1: 'date' takes 1 argument, got 0"},
        {"platform\n", "script line 1: 'platform' takes 1 argument, got 0"},
        {"network\n", "script line 1: 'network' takes 1 argument, got 0"},
        {"ad\n", "script line 1: 'ad' takes 1 argument, got 0"},
        {kGame + "launcher\n", "script line 6: 'launcher' takes 1 argument, got 0"},
        {kGame + "basket\n", "script line 6: 'basket' takes 1 argument, got 0"},
        {kGame + "touch 0\n", "script line 6: 'touch' takes 2 arguments, got 1"},
        {kGame + "move 0\n", "script line 6: 'move' takes 2 arguments, got 1"},
        {kGame + "shoot\n", "script line 6: 'shoot' takes 2 arguments, got 0"},
        {kGame + "shoot-slot 0\n", "script line 6: 'shoot-slot' takes 2 arguments, got 1"},
        {kGame + "tap\n", "script line 6: 'tap' takes 1 argument, got 0"},
        {kGame + "screenshot a.png 10\n", "script line 6: screenshot takes FILE [W H]"},
    });
}

// The game loads only numbers, electric bubbles and fireballs into the launcher, and only
// numbers and electric bubbles into the basket; values stop at 2^24.
TEST(ScriptInput, TokensTheGameCannotHoldAreRefused) {
    // Ending shared by the messages for text that is no token at all. A well-formed token in the
    // wrong place, such as E for the launcher, gets the message naming that place instead.
    const std::string tokenHelp =
        " is not a bubble token (., a power of two from 2 to 16777216, or E R M Z F with an "
        "optional :V up to 16777216)";
    ExpectRefusals({
        {kGame + "launcher E\n", "script line 6: the launcher takes a number, Z or F, not 'E'"},
        {kGame + "launcher R\n", "script line 6: the launcher takes a number, Z or F, not 'R'"},
        {kGame + "launcher M:0\n", "script line 6: the launcher takes a number, Z or F, not 'M:0'"},
        {kGame + "basket E\n", "script line 6: the basket takes a number or Z, not 'E'"},
        {kGame + "basket M\n", "script line 6: the basket takes a number or Z, not 'M'"},
        {kGame + "basket R:2\n", "script line 6: the basket takes a number or Z, not 'R:2'"},
        {kGame + "basket F\n", "script line 6: the basket takes a number or Z, not 'F'"},
        {kGame + "launcher 33554432\n", "script line 6: '33554432'" + tokenHelp},
        {kGame + "launcher 1073741824\n", "script line 6: '1073741824'" + tokenHelp},
        {kGame + "basket Z:16777217\n", "script line 6: 'Z:16777217'" + tokenHelp},
        {kGame + "field\nM:2147483647 . . . . . . .\nend\n",
         "script line 7: 'M:2147483647'" + tokenHelp},
    });
    // The largest values are taken.
    const ScriptResult r = RunScript(kGame +
                                     "field\nM:16777216 16777216 . . . . . .\nend\n"
                                     "launcher 16777216\nbasket Z:16777216\ndump\n");
    // Stops the test here on failure, since parsing output that holds no dump would throw and hide
    // the error text. The script prints one dump, so r.out can be parsed whole.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dump = nlohmann::json::parse(r.out);
    // The second field block replaced the rows of kGame, so the first cell is the new token,
    // dumped in the same form as the script wrote it.
    EXPECT_EQ(dump["rows"][0][0], "M:16777216");
    EXPECT_EQ(dump["launcher"], "16777216");
    EXPECT_EQ(dump["basket"], "Z:16777216");
}

// Preference keys become JSON keys in the dump, and JSON text has to be UTF-8. The cases are a
// byte UTF-8 does not use, a lead byte with nothing after it, an overlong form, a surrogate, and a
// value above U+10FFFF.
TEST(ScriptInput, APreferenceKeyThatIsNotUtf8IsRefusedAtItsLine) {
    ExpectRefusals({
        {"pref \xff 1\n", "script line 1: argument 1 is not UTF-8 text"},
        {"pref ok 1\npref a\xc3 1\n", "script line 2: argument 1 is not UTF-8 text"},
        {"pref \xc0\xaf 1\n", "script line 1: argument 1 is not UTF-8 text"},
        {"pref \xed\xa0\x80 1\n", "script line 1: argument 1 is not UTF-8 text"},
        {"pref \xf4\x90\x80\x80 1\n", "script line 1: argument 1 is not UTF-8 text"},
    });
    // Well-formed sequences of two and four bytes are accepted and come back unchanged as a key in
    // the dump.
    const ScriptResult r = RunScript("pref h\xc3\xa9llo\xf0\x9f\x8e\x88 3\nstart splash\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["prefs"]["h\xc3\xa9llo\xf0\x9f\x8e\x88"], 3);
}

// What a flying shot, a resolving turn or a swap holds on to is not replaced under it.
TEST(ScriptInput, FieldLauncherAndBasketAreRefusedDuringAShotATurnOrASwap) {
    const std::string during = "cannot run during a shot, a turn or a swap";
    const std::string shot = kGame + "launcher 2\nshoot 0 0\n";                  // lines 6 and 7
    const std::string turn = kGame + "launcher 4\nshoot-slot 0 2\nframes 20\n";  // 6 to 8
    const std::string swap = kGame + "launcher 2\nbasket 8\ntap swap\n";         // 6 to 8
    // A refused field block is reported at its opening line, not at its row or its end.
    ExpectRefusals({
        {shot + "field\n2 . . . . . . .\nend\n", "script line 8: 'field' " + during},
        {shot + "launcher 8\n", "script line 8: 'launcher' " + during},
        {shot + "basket 8\n", "script line 8: 'basket' " + during},
        {turn + "field\n2 . . . . . . .\nend\n", "script line 9: 'field' " + during},
        {turn + "launcher 8\n", "script line 9: 'launcher' " + during},
        {turn + "basket 8\n", "script line 9: 'basket' " + during},
        {swap + "field\n2 . . . . . . .\nend\n", "script line 9: 'field' " + during},
        {swap + "launcher 8\n", "script line 9: 'launcher' " + during},
        {swap + "basket 8\n", "script line 9: 'basket' " + during},
    });
    // Once the turn has settled, each is taken again.
    const ScriptResult r =
        RunScript(shot + "settle\nlauncher 8\nbasket 16\nfield\n2 . . . . . . .\nend\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["launcher"], "8");
    EXPECT_EQ(dump["basket"], "16");
    // kGame laid out two rows, so a count of one shows that the later block replaced the field and
    // did not add to it.
    EXPECT_EQ(dump["rows"].size(), 1u);
}

// An aim held while the field or the loaded bubble changes was chosen for what was there
// before: it is dropped, the release fires nothing, and a new aim fires as usual.
TEST(ScriptInput, AFieldOrALoadUnderAHeldAimDropsTheAim) {
    // Each entry is spliced in between the aim and the release, so it has to be a complete field
    // block or launcher line.
    const std::vector<std::string> changes = {
        "field\nend\n",
        "field\n2 . . . . . . .\nend\n",
        "launcher F\n",
        "launcher Z\n",
    };
    for (const std::string& change : changes) {
        SCOPED_TRACE(change);
        // The first dump is taken with the aim still held, the second after the release and 30
        // frames, the third after a second aim. The full row of 4s laid before that aim gives the
        // four cases the same field to shoot at, including the one that had emptied it.
        const ScriptResult r = RunScript(kGame + "launcher 2\ntouch 0 0\nmove 0 3\n" + change +
                                         "dump\nrelease\nframes 30\ndump\n"
                                         "field\n4 4 4 4 4 4 4 4\nend\n"
                                         "touch 0 0\nmove 0 3\nrelease\nsettle\ndump\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<nlohmann::json> dumps = DumpLines(r.out);
        // Guards the indexing below, which would be out of range if a dump were absent.
        ASSERT_EQ(dumps.size(), 3u);
        EXPECT_TRUE(dumps[0]["shooter"]["target"].is_null());
        // A dump lists the sounds since the one before it, so this list covers just the release
        // and the 30 frames after it.
        EXPECT_EQ(dumps[1]["sounds"], nlohmann::json::array()) << "nothing fired";
        EXPECT_EQ(dumps[1]["shooter"]["ready"], true);
        EXPECT_FALSE(dumps[2]["sounds"].empty()) << "the new aim fired";
    }
}

// A fireball loaded over a fireball replaces it: the number under the first one comes back
// after the shot, and the launcher goes on loading numbers.
TEST(ScriptInput, ASecondFireballKeepsTheHiddenNumberBubble) {
    // Loads 32, then two fireballs in a row. If the second load took the first fireball for the
    // hidden bubble, the 32 would be lost and could not come back after the shot.
    const ScriptResult r = RunScript(
        "start game\n"
        "field\n"
        "R R R R R R R R\nR R R R R R R R\nR R R R R R R R\nR R R R R R R R\n"
        "R . . 4 . . . R\n"
        "end\n"
        "launcher 32\nbasket 2\nlauncher F\nlauncher F\ndump\n"
        "touch 0 0\nmove 0.245 3.395\nrelease\nsettle\ndump\n"
        "shoot 0 0\nsettle\nshoot 0 0\nsettle\ndump\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<nlohmann::json> dumps = DumpLines(r.out);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["launcher"], "F:0");
    // The fireball's shot gives back the 32 and leaves the 2 in the basket, so it used up neither
    // number.
    EXPECT_EQ(dumps[1]["launcher"], "32");
    EXPECT_EQ(dumps[1]["basket"], "2");
    // After two more shots the test asks that something is loaded, not which bubble it is.
    EXPECT_FALSE(dumps[2]["launcher"].is_null());
    EXPECT_EQ(dumps[2]["shooter"]["ready"], true);
}

}  // namespace
}  // namespace twofold::testing
