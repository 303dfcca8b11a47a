// The binary killed at every file replacement of a reset, a level-up and the daily gift: the
// next start reads the record that was on disk at the kill, a reset's record is the one from
// before or the one after it, no gift is given twice, and no temporary file outlives the next
// start.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/DumpLines.h"
#include "app/RunBinary.h"
#include "persistence/KilledRun.h"
#include "persistence/NrbfClass.h"
#include "persistence/PlayerData.h"
#include "platform/TempDirectory.h"

namespace twofold::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each scenario is first run whole, and the renames counted there become the kill points: every
// save after the first printed line is replayed in a new directory and cut off once as its rename
// begins and once as it returns. While the binary is stopped, the record is read straight from
// pl.dat; after the kill, a real next start on the same directory dumps what it made of it. The
// scenario's two predicates judge those two records. The replay relies on a script making the same
// saves in the same order each time. A pl.dat that is absent or cannot be decoded counts as no
// record.
std::optional<PlayerData> RecordOnDisk(const std::string& dataDir) {
    std::ifstream in(dataDir + "/pl.dat", std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    return DecodeNrbf<PlayerData>(bytes, nullptr);
}

// A null in the dump becomes no record. Otherwise all seven keys must be present, because
// operator[] on a const Json does not check for a missing one. The values are placed by position,
// so their order must follow the fields of PlayerData.
std::optional<PlayerData> RecordOfDump(const Json& player) {
    if (player.is_null()) return std::nullopt;
    return PlayerData{player["CURRENT_LEVEL"].get<int32_t>(),
                      player["HIGH_SCORE"].get<int32_t>(),
                      player["BONUS_BUBBLE"].get<int32_t>(),
                      player["CHANGE_BUBBLE_COUNT"].get<int32_t>(),
                      player["BACK_TO_LAST_SHOOT_COUNT"].get<int32_t>(),
                      player["TIME_PAUSE_COUNT"].get<int32_t>(),
                      player["FIREBALL_COUNT"].get<int32_t>()};
}

std::string Describe(const std::optional<PlayerData>& record) {
    if (!record) return "no record";
    const PlayerData& p = *record;
    return "{" + std::to_string(p.CURRENT_LEVEL) + ", " + std::to_string(p.HIGH_SCORE) + ", " +
           std::to_string(p.BONUS_BUBBLE) + ", " + std::to_string(p.CHANGE_BUBBLE_COUNT) + ", " +
           std::to_string(p.BACK_TO_LAST_SHOOT_COUNT) + ", " + std::to_string(p.TIME_PAUSE_COUNT) +
           ", " + std::to_string(p.FIREBALL_COUNT) + "}";
}

// Bare file names rather than paths, so that the contents of two different run directories can be
// compared. The directory must exist, or the iterator throws.
std::set<std::string> Entries(const std::string& dataDir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataDir))
        names.insert(entry.path().filename().string());
    return names;
}

// One action to interrupt. The script must print a line before the saves of interest and make at
// least one save after it, or the test stops at its assertions on the reference run.
struct Scenario {
    const char* name;
    // Its first printed line marks where the kills begin.
    std::string script;
    // The next start, whose last printed line holds the record as that start left it.
    std::string nextStart;
    // Whether a record found on disk at a kill is one this scenario may leave.
    std::function<bool(const PlayerData&)> allowedOnDisk;
    // Whether the record after the next start is sound, given the one on disk at the kill.
    std::function<bool(const std::optional<PlayerData>& atKill, const PlayerData& next)> sound;
};

// Failure lines name the scenario rather than dump its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// BONUS_BUBBLE is 3 here, but a script that then waits in the menu receives the daily gift and
// goes on with 4.
const char* const kPlayed =
    "player CURRENT_LEVEL=12 HIGH_SCORE=48250 BONUS_BUBBLE=3 CHANGE_BUBBLE_COUNT=1 "
    "BACK_TO_LAST_SHOOT_COUNT=2 TIME_PAUSE_COUNT=2 FIREBALL_COUNT=5\n";

// An empty optional never equals a value, so a missing record at the kill fails here as well.
bool SameAsAtKill(const std::optional<PlayerData>& atKill, const PlayerData& next) {
    return atKill == next;
}

// The dump comes after the daily gift and before the confirming tap, so only the saves that follow
// the mark are interrupted. The next start stays on the splash, which leaves the record alone, as
// SameAsAtKill requires.
Scenario Reset() {
    // The 4 is the 3 of kPlayed plus the day's gift. A reset keeps the high score and the 4 and
    // clears the other five values; a mixture of the two records fails.
    const PlayerData before{12, 48250, 4, 1, 2, 2, 5};
    const PlayerData after{0, 48250, 4, 0, 0, 0, 0};
    return {"reset",
            std::string("date 2026-12-23T10:00:00\n") + kPlayed +
                "start menu\nwait 1\ntap reset\ndump\ntap reset-confirm\nframes 2\n",
            "date 2026-12-23T10:00:00\nstart splash\ndump\n",
            [before, after](const PlayerData& p) { return p == before || p == after; },
            SameAsAtKill};
}

// The first shot settles before the dump, so the kills begin with the saves that follow it, among
// them those of the second shot.
Scenario LevelUp() {
    std::string field = "field\n";
    for (int i = 0; i < 6; ++i)
        field += "2 2 2 2 4 4 4 4\n";
    field += "end\n";
    return {"level-up",
            "pref isHelpScreenShowed 1\nplayer CURRENT_LEVEL=15 HIGH_SCORE=100\nstart game\n" +
                field + "launcher 2\nbasket 4\nshoot-slot -1 1\nsettle\ndump\n" +
                "shoot-slot -1 6\nwait 4\n",
            "start splash\ndump\n",
            [](const PlayerData& p) {
                // The level must be the old or the new one. The score has only a lower bound, its
                // starting value of 100, since the shots may raise it.
                return (p.CURRENT_LEVEL == 15 || p.CURRENT_LEVEL == 16) && p.HIGH_SCORE >= 100;
            },
            SameAsAtKill};
}

// The dump stands before the wait, so the gift's own saves come after the mark. The next start is
// two hours later on the same day and may still hand out a gift that the kill prevented, so 3 on
// disk may become 4. That is why the record at the kill is not compared; 5 would mean a second
// gift.
Scenario DailyGift() {
    return {"daily gift",
            "date 2026-12-23T10:00:00\nplayer BONUS_BUBBLE=3\nstart menu\ndump\nwait 1\n",
            "date 2026-12-23T12:00:00\nstart menu\nwait 1\ndump\n",
            [](const PlayerData& p) { return p.BONUS_BUBBLE == 3 || p.BONUS_BUBBLE == 4; },
            [](const std::optional<PlayerData>&, const PlayerData& next) {
                // One gift that day at most, however the first visit ended.
                return next.BONUS_BUBBLE == 3 || next.BONUS_BUBBLE == 4;
            }};
}

class KilledSave : public ::testing::TestWithParam<Scenario> {
protected:
    testing_support::TempDirectory root;
    // Numbers the directories: run0 is the reference run, and each killed run takes the next
    // number, so no run sees another's files.
    int runs = 0;

    // Script and output lie beside the data directory, not in it, so Entries sees only what the
    // binary left there.
    struct Dir {
        std::string data, script, out;
    };
    // Only the base directory is created; the data directory is left for the binary to make, as on
    // a first start.
    Dir Fresh(const std::string& script) {
        const std::string base = root.File("run" + std::to_string(runs++));
        fs::create_directories(base);
        Dir d{base + "/data", base + "/script", base + "/out"};
        // The temporary stream closes at the end of this statement, so the script is completely on
        // disk before the binary opens it.
        std::ofstream(d.script) << script;
        return d;
    }
    // The record that the next start leaves, as its last dump says.
    std::optional<PlayerData> NextStart(const std::string& dataDir) {
        // This is a full start that may itself change the directory. It must come after the record
        // at the kill was read and before the leftover files are listed.
        const RunResult r =
            RunTwofold({"--headless", "--script", "-", "--seed", "5", "--data-dir", dataDir},
                       GetParam().nextStart);
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::vector<Json> dumps = DumpLines(r.out);
        if (dumps.empty()) return std::nullopt;
        return RecordOfDump(dumps.back()["player"]);
    }
    TracedRun Run(const Dir& d, std::optional<KillPoint> kill,
                  const std::function<void()>& atKill = {}) {
        return RunKilled(d.script, d.data, d.out, kill, atKill);
    }
};

TEST_P(KilledSave, EveryKillLeavesASoundRecordAndNoTemporaryFile) {
    const Scenario& s = GetParam();
    const Dir reference = Fresh(s.script);
    const TracedRun whole = Run(reference, std::nullopt);
    if (!whole.traced) GTEST_SKIP() << "this system does not let a test trace a child process";
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_GE(whole.renamesBeforeOutput, 0) << "the script printed nothing";
    // Kill points run from renamesBeforeOutput to the end of the list. With 5 renames, 3 of them
    // before the output, saves 3 and 4 are each killed twice, which makes four killed runs.
    ASSERT_GT(static_cast<int>(whole.renamed.size()), whole.renamesBeforeOutput)
        << "nothing was saved after the mark";
    // The reference directory gets its next start too, so that files such a start normally creates
    // count as known.
    ASSERT_TRUE(NextStart(reference.data));
    const std::set<std::string> known = Entries(reference.data);

    for (int i = whole.renamesBeforeOutput; i < static_cast<int>(whole.renamed.size()); ++i) {
        for (const bool replaced : {false, true}) {
            const std::string where = "killed as the rename of " + whole.renamed[i] +
                                      (replaced ? " returned" : " began") + " (save " +
                                      std::to_string(i) + ")";
            SCOPED_TRACE(where);
            const Dir d = Fresh(s.script);
            std::optional<PlayerData> atKill;
            // The record is read inside the callback, while the binary is still stopped at the
            // rename, so nothing can change the file during the read.
            const TracedRun run =
                Run(d, KillPoint{i, replaced}, [&atKill, &d] { atKill = RecordOnDisk(d.data); });
            ASSERT_TRUE(run.killed);
            // The kill points lie after the first dump, by which time each scenario has a record
            // on disk, so finding none means that the save lost it.
            ASSERT_TRUE(atKill) << "no readable record on disk";
            EXPECT_TRUE(s.allowedOnDisk(*atKill)) << "on disk: " << Describe(atKill);
            const std::optional<PlayerData> next = NextStart(d.data);
            ASSERT_TRUE(next) << "the next start found no record";
            EXPECT_TRUE(s.sound(atKill, *next)) << "on disk at the kill " << Describe(atKill)
                                                << ", after the next start " << Describe(next);
            // Only additional names fail. A file missing compared with the reference is accepted,
            // because an early kill may come before it was written.
            for (const std::string& name : Entries(d.data)) {
                EXPECT_TRUE(known.count(name) != 0)
                    << name << " is left in the data directory after the next start";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SavePoints, KilledSave, ::testing::Values(Reset(), LevelUp(), DailyGift()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "daily gift" becomes "daily_gift". The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace twofold::testing
