// Writes the generated scripts of the regression corpus: games, bonuses, the wheel, panels,
// the app's life, keys, advertisements, the network, dates, menus, resets, game overs and bad
// lines, each with its own fixed seed and a pinned date, with dumps after their steps.
// Usage: twofold_corpus_scripts FOLDER   (writes FOLDER/<family>-<n>.script)
// The draws come from a generator of our own, so the same program writes the same scripts on
// every machine.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// splitmix64: small, and the same everywhere.
class Draw {
public:
    // The seed fixes the whole sequence. A draw added or removed in a script's function shifts the
    // ones after it, so the rest of that script changes as well.
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        // The state moves on by a constant and wraps at 64 bits; the lines below mix a copy of it,
        // so the state itself stays a plain counter.
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A whole number from lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(Next() % (hi - lo + 1)); }
    // Chance(25) holds for the draws 1 to 25 out of 100, so 0 fails for certain and 100 succeeds
    // for certain. It uses up a draw either way.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        // The list must not be empty. The item is taken by its position, so adding, removing or
        // moving an entry in one of the lists below changes the scripts that pick from it. The
        // reference points into the list and lasts as long as the list does.
        return items[Next() % items.size()];
    }

private:
    uint64_t state_;
};

const std::vector<std::string> kScreens = {"1080 1920", "1080 2280", "1080 2400", "1080 2160",
                                           "720 1280",  "1440 1080", "1920 1080", "1536 2048",
                                           "480 800",   "1242 2688"};
const std::vector<std::string> kKeys = {"escape", "back", "f11",   "left",  "right",
                                        "up",     "down", "space", "enter", "tab",
                                        "p",      "1",    "2",     "3",     "4"};
const std::vector<std::string> kBonusTaps = {"change-bubble", "time-pause", "back-to-last-shot",
                                             "fireball", "electric"};
const std::vector<std::string> kAdEnds = {"rewarded", "closed", "failed", "left"};
const std::vector<std::string> kMenuTaps = {
    "play",      "sound",         "daily-video",  "menu-rate", "leaderboard", "leaderboard-close",
    "reset",     "reset-confirm", "reset-cancel", "menu-help", "help-next",   "help-previous",
    "help-close"};
const std::vector<std::string> kPanelTaps = {
    "pause",           "resume",    "home",           "pause-help", "help-next", "help-previous",
    "help-close",      "rate",      "rate-no-thanks", "rate-later", "restart",   "menu",
    "choice-minimize", "wheel-spin"};
// The order matters to Bonuses, which takes the entries from index 2 on as the stored counts and
// leaves out the level and the high score before them.
const std::vector<std::string> kPlayerMembers = {"CURRENT_LEVEL",
                                                 "HIGH_SCORE",
                                                 "BONUS_BUBBLE",
                                                 "CHANGE_BUBBLE_COUNT",
                                                 "BACK_TO_LAST_SHOOT_COUNT",
                                                 "TIME_PAUSE_COUNT",
                                                 "FIREBALL_COUNT"};

std::string Pow2(int exponent) {
    // Shifts a 64-bit one, so exponents from 0 to 62 fit. The largest used here is 22, from
    // Chains, which gives 4194304.
    return std::to_string(1LL << exponent);
}

// A number of tenths written as a decimal: -35 as "-3.5".
std::string Tenths(int tenths) {
    // The sign is taken off first and put back as text. With plain division -5 would give a whole
    // part of 0 and lose its minus; this way it becomes "-0.5".
    const int whole = (tenths < 0 ? -tenths : tenths) / 10;
    const int rest = (tenths < 0 ? -tenths : tenths) % 10;
    return (tenths < 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(rest);
}

// A moment of the local calendar; some lie just before midnight so a run crosses a day.
std::string Date(Draw& d) {
    char text[32];
    // Drawn once and kept, so hour, minute and second agree. A late moment lies between 23:59:30
    // and 23:59:59, and the other moments stop at hour 22.
    const bool lateNight = d.Chance(25);
    // Days end at 28, which every month has. The fixed widths give 19 characters, and NextDay
    // relies on that to cut the parts out by position.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", d.Int(2024, 2031),
                  d.Int(1, 12), d.Int(1, 28), lateNight ? 23 : d.Int(0, 22),
                  lateNight ? 59 : d.Int(0, 59), lateNight ? d.Int(30, 59) : d.Int(0, 59));
    return text;
}

// The day after a date drawn by Date, at a moment of the morning.
std::string NextDay(const std::string& date) {
    // In "2025-03-07T23:59:41" the year starts at 0, the month at 5 and the day at 8, and the
    // result is "2025-03-08T08:30:00".
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    const int day = std::stoi(date.substr(8, 2)) + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT08:30:00", year, month, day);
    return text;
}

// A slot token of every kind the field holds.
std::string Token(Draw& d, int largest) {
    // One roll picks the kind, and each limit is the running total of the shares: 22 in 100 are
    // empty, 58 are numbers, 5 are plain R, and so on down to 2 for F. To change a share, move the
    // limits after it as well. largest is an exponent, so 11 allows numbers up to 2048.
    const int roll = d.Int(1, 100);
    if (roll <= 22) return ".";
    if (roll <= 80) return Pow2(d.Int(1, largest));
    if (roll <= 85) return "R";
    if (roll <= 89) return d.Chance(50) ? "E" : "E:" + Pow2(d.Int(1, 6));
    if (roll <= 93) return d.Chance(50) ? "M" : "M:0";
    if (roll <= 96) return d.Chance(50) ? "Z" : "Z:" + Pow2(d.Int(1, 4));
    if (roll <= 98) return "R:" + Pow2(d.Int(1, 3));
    return "F";
}

// A field of the given rows, top row first; the bottom row always holds something.
std::string Field(Draw& d, int rows, int largest) {
    std::string text = "field\n";
    // Rows are written from the highest index down, so r == 0 is the last line before "end".
    for (int r = rows - 1; r >= 0; --r) {
        std::string line;
        for (int s = 0; s < 8; ++s) {
            std::string t = Token(d, largest);
            // The guard looks at one slot, the fourth of the bottom row, and fills it when it came
            // out empty. That is enough to keep the bottom row from being empty, whatever the
            // other seven slots hold.
            if (r == 0 && s == 3 && t == ".") t = "2";
            line += (s ? " " : "") + t;
        }
        text += line + "\n";
    }
    return text + "end\n";
}

std::string Loaded(Draw& d) {
    // Draws what the launcher may be given: a number from 2 to 128 in 85 of 100 cases, otherwise Z
    // or F. E and R are left out because BadLines counts them among the lines that are refused for
    // the launcher.
    const int roll = d.Int(1, 100);
    if (roll <= 85) return Pow2(d.Int(1, 7));
    if (roll <= 93) return "Z";
    return "F";
}

// One aimed shot of the many ways a player aims, then the turn's end: settled, or where a
// panel may hold the game (settle would wait for it in vain), waited for.
std::string Shot(Draw& d, int rows, bool settle = true) {
    std::string s;
    // Cases 0 and 1 share a body, so two shots in five are aimed at a slot. The rest are split
    // evenly between a point, a drag and the keys.
    switch (d.Int(0, 4)) {
        case 0:
        case 1:
            // The row may be -1, one below the lowest row index that Field writes, as in the shots
            // of Wheel.
            s = "shoot-slot " + std::to_string(d.Int(-1, rows - 1)) + " " +
                std::to_string(d.Int(0, 7)) + "\n";
            break;
        case 2:
            s = "shoot " + Tenths(d.Int(-40, 40)) + " " + Tenths(d.Int(-20, 70)) + "\n";
            break;
        case 3:
            // The drag has two moves before the release, so the aim changes while the touch is
            // held and the shot follows the later one.
            s = "touch 0 0\nmove " + Tenths(d.Int(-30, 30)) + " 3\n" + "move " +
                Tenths(d.Int(-40, 40)) + " " + Tenths(d.Int(0, 60)) + "\nrelease\n";
            break;
        default: {
            std::string keys;
            const int n = d.Int(0, 8);
            // One side is drawn for the whole run of presses, so they add up instead of cancelling
            // out. With n at 0 the shot is fired without turning the aim.
            const std::string side = d.Chance(50) ? "left" : "right";
            for (int i = 0; i < n; ++i)
                keys += "key " + side + "\n";
            s = keys + "key " + (d.Chance(50) ? "space" : "up") + "\n";
        }
    }
    return s + (settle ? "settle\ndump\n" : "wait 2\ndump\n");
}

// What every game script begins with: the run's options, the date, the screen, the store.
std::string GameStart(Draw& d, bool android, const std::string& player) {
    // The options come before "start game", which is the last line, so callers add only what
    // happens inside the game. An empty player leaves the store's line out altogether.
    std::string s = "date " + Date(d) + "\n";
    if (d.Chance(60)) s += "screen " + d.Pick(kScreens) + "\n";
    if (android) s += "platform android\n";
    s += "pref isHelpScreenShowed 1\n";
    if (!player.empty()) s += "player " + player + "\n";
    return s + "start game\n";
}

std::string Header(uint64_t seed) {
    // Puts the seed at the top of the script as an option line, so the file itself tells which
    // seed drew it.
    return "#@ --seed " + std::to_string(seed) + "\n";
}

// Fields of every kind of token and shots aimed at many slots, with swaps between them.
std::string FieldShots(Draw& d) {
    // The same row count goes to Field and to Shot, so the slots aimed at lie within the rows just
    // written or one below them.
    const int rows = d.Int(1, 7);
    std::string s = GameStart(d, d.Chance(20),
                              d.Chance(40) ? "CURRENT_LEVEL=" + std::to_string(d.Int(0, 40)) : "");
    s += "dump\n" + Field(d, rows, d.Int(3, 11));
    s += "launcher " + Loaded(d) + "\n";
    if (d.Chance(70)) s += "basket " + Pow2(d.Int(1, 6)) + "\n";
    s += "dump\n";
    const int shots = d.Int(2, 5);
    for (int i = 0; i < shots; ++i) {
        // The swap is given half a second before the next shot, and the dump in between records
        // the result of the swap by itself.
        if (d.Chance(25)) s += "tap swap\nwait 0.5\ndump\n";
        s += Shot(d, rows);
    }
    return s;
}

// Large values and chains: runs of equal numbers that merge into each other.
std::string Chains(Draw& d) {
    // The field holds three neighbouring powers, so two equal numbers can merge into one that is
    // there already. With base 3 these are 8, 16 and 32, with 8 in the launcher and 16 in the
    // basket. About 15 slots in 100 stay empty.
    const int base = d.Int(1, 20);
    std::string s = GameStart(d, false, "");
    std::string field = "field\n";
    const int rows = d.Int(2, 5);
    for (int r = rows - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < 8; ++c)
            line += (c ? " " : "") + (d.Chance(15) ? std::string(".") : Pow2(base + d.Int(0, 2)));
        field += line + "\n";
    }
    s += field + "end\nlauncher " + Pow2(base) + "\nbasket " + Pow2(base + 1) + "\ndump\n";
    for (int i = 0; i < 3; ++i)
        s += Shot(d, rows);
    return s;
}

// Each bonus from a stored count, by a reward on a desktop, or by a video on Android.
std::string Bonuses(Draw& d) {
    const bool android = d.Chance(40);
    std::string player;
    // Starts at 2 to skip the level and the high score. Each count is set in half of the cases,
    // from 0 to 3, so a bonus may be unset, set to none or in stock.
    for (int i = 2; i < 7; ++i)
        if (d.Chance(50)) player += kPlayerMembers[i] + "=" + std::to_string(d.Int(0, 3)) + " ";
    // The loop leaves a space after each entry; the last one goes so that the line ends with the
    // value.
    if (!player.empty()) player.pop_back();
    std::string s = GameStart(d, android, player);
    if (d.Chance(70)) s += Field(d, d.Int(3, 6), 6);
    s += "wait 1\ndump\n";
    const int steps = d.Int(3, 5);
    for (int i = 0; i < steps; ++i) {
        const std::string& bonus = d.Pick(kBonusTaps);
        if (android) s += "ad " + d.Pick(kAdEnds) + "\n";
        if (d.Chance(15)) s += "network off\n";
        s += "tap " + bonus + "\ndump\n";
        if (android) s += "wait " + std::to_string(d.Int(2, 11)) + "\ndump\n";
        // change-bubble is followed by a choice: either a number from 2 to 64 or closing the
        // choice without one.
        if (bonus == "change-bubble") {
            s += d.Chance(75) ? "tap choose " + Pow2(d.Int(1, 6)) + "\n" : "tap choice-minimize\n";
            s += "wait 1\ndump\n";
        }
        // Written in each step, whether or not the network was switched off, so a lost connection
        // lasts no longer than the step that drew it.
        s += "network on\n";
        // The turn ends with a wait and not with settle, because the bonus before it may have left
        // a panel open.
        if (d.Chance(70)) s += Shot(d, 4, false);
        if (bonus == "back-to-last-shot" || d.Chance(30))
            s += "tap back-to-last-shot\nwait 1\ndump\n";
    }
    return s;
}

// The wheel after every sixteenth level: two shots of 25 merged bubbles each pass the level.
std::string Wheel(Draw& d) {
    // These levels lie one below a multiple of 16, so passing one brings up level 16, 32, 48 or
    // 64.
    const int level = d.Pick(std::vector<int>{15, 31, 47, 63});
    std::string s = GameStart(d, d.Chance(30), "CURRENT_LEVEL=" + std::to_string(level));
    s += "field\n";
    // Six rows with four 2s on the left and four 4s on the right make 24 of each. The 2 from the
    // launcher goes to slot 1 and the 4 from the basket to slot 6, so each joins its own half and
    // makes 25.
    for (int i = 0; i < 6; ++i)
        s += "2 2 2 2 4 4 4 4\n";
    s += "end\nlauncher 2\nbasket 4\nshoot-slot -1 1\nsettle\nshoot-slot -1 6\nwait 4\ndump\n";
    // Something may come between the wheel and its spin: a tap on pause, a trip to the background
    // or the escape key. The last case adds nothing, so the plain way is covered too.
    switch (d.Int(0, 3)) {
        case 0:
            s += "tap pause\ndump\ntap resume\ndump\n";
            break;
        case 1:
            s += "background\nwait 1\nforeground\ndump\n";
            break;
        case 2:
            s += "key escape\ndump\n";
            break;
        default:
            break;
    }
    // The first dump falls 1 to 3 seconds after the tap and the last one at least 10 seconds after
    // that, to record the spin both early and late.
    s += "tap wheel-spin\nwait " + std::to_string(d.Int(1, 3)) + "\ndump\n";
    if (d.Chance(40)) s += "focus lost\nwait 2\nfocus gained\ndump\n";
    s += "wait 10\ndump\n" + Shot(d, 6, false);
    return s;
}

// The panels: pause and its help, the first game's help, the rating prompt, game over.
std::string Panels(Draw& d) {
    // Written out instead of calling GameStart, because the help setting is left to a draw here;
    // without it the first game's help is among the panels.
    const bool android = d.Chance(50);
    std::string s = "date " + Date(d) + "\n";
    if (android) s += "platform android\n";
    if (d.Chance(60)) s += "pref isHelpScreenShowed 1\n";
    if (d.Chance(50)) s += "player HIGH_SCORE=" + std::to_string(d.Int(0, 5000)) + "\n";
    s += "start game\ndump\n";
    const int steps = d.Int(6, 12);
    for (int i = 0; i < steps; ++i) {
        // The tap is drawn without regard to what is on the screen, so many of them name a button
        // of a panel that is not open. The dump after it records what came of that.
        s += "tap " + d.Pick(kPanelTaps) + "\n";
        if (d.Chance(30)) s += "wait 0.5\n";
        s += "dump\n";
        if (d.Chance(15)) s += Shot(d, 4, false);
    }
    return s;
}

// The app's life: focus and background at rest, during a shot, in the menu and the splash.
std::string Life(Draw& d) {
    // "game" stands in the list twice, which gives it half of the scripts and the menu and the
    // splash a quarter each.
    const std::string where = d.Pick(std::vector<std::string>{"game", "game", "menu", "splash"});
    std::string s = "date " + Date(d) + "\n";
    if (d.Chance(40)) s += "platform android\n";
    s += "pref isHelpScreenShowed 1\nstart " + where + "\ndump\n";
    const int steps = d.Int(4, 8);
    for (int i = 0; i < steps; ++i) {
        switch (d.Int(0, 5)) {
            case 0:
                s += "focus lost\ndump\nwait 1\nfocus gained\n";
                break;
            case 1:
                s += "background\nwait 2\ndump\nforeground\n";
                break;
            case 2:
                // Focus goes while the finger is down, and the release arrives before focus is
                // back.
                s += "touch 0 0\nmove 1 3\nfocus lost\nrelease\nfocus gained\n";
                break;
            case 3:
                // The shot goes to the background three frames after it is fired and stays there
                // for 20 frames. Outside a game there is nothing to shoot, so this step is just a
                // dump.
                if (where == "game")
                    s += "shoot 0.5 3\nframes 3\nbackground\nframes 20\nforeground\n";
                break;
            case 4:
                s += "focus lost\nbackground\nwait 1\nforeground\nfocus gained\n";
                break;
            default:
                s += "wait 1\n";
                break;
        }
        s += "dump\n";
        // On the menu and the splash the first condition fails and Chance is not called, so no
        // draw is used up there.
        if (where == "game" && d.Chance(40)) s += "tap resume\ndump\n";
    }
    if (where == "game") s += "wait 2\ndump\n";
    return s;
}

// Keys on the splash, in the menu and in a game, over panels and at game over.
std::string Keys(Draw& d) {
    const std::string where = d.Pick(std::vector<std::string>{"game", "game", "menu", "splash"});
    std::string s = "date " + Date(d) + "\n";
    if (d.Chance(30)) s += "platform android\n";
    if (d.Chance(80)) s += "pref isHelpScreenShowed 1\n";
    s += "start " + where + "\ndump\n";
    if (where == "game" && d.Chance(40)) s += Field(d, d.Int(2, 8), 6) + "dump\n";
    const int steps = d.Int(6, 14);
    for (int i = 0; i < steps; ++i) {
        s += "key " + d.Pick(kKeys) + "\n";
        // Waits from 0.1 to 2.0 seconds. Without one, the next key comes straight after the dump.
        if (d.Chance(40)) s += "wait " + Tenths(d.Int(1, 20)) + "\n";
        s += "dump\n";
    }
    return s;
}

// Advertisements: interstitials at a game's start, videos for bonuses and the menu's gift,
// each way a video can end, with and without a connection.
std::string Ads(Draw& d) {
    std::string s = "date " + Date(d) + "\nplatform android\npref isHelpScreenShowed 1\n";
    if (d.Chance(30)) s += "network off\n";
    if (d.Chance(40)) s += "ad " + d.Pick(kAdEnds) + "\n";
    // Drawn once for the whole script, as the place decides which taps make sense below: the daily
    // video in the menu, the bonuses in a game.
    const bool menu = d.Chance(40);
    s += menu ? "start menu\n" : "start game\n";
    s += "wait 1\ndump\nnetwork on\n";
    const int steps = d.Int(2, 4);
    for (int i = 0; i < steps; ++i) {
        // The way a video ends is set before the tap that asks for it, and anew in each step.
        s += "ad " + d.Pick(kAdEnds) + "\n";
        if (d.Chance(20)) s += "network off\n";
        s += menu ? "tap daily-video\n" : "tap " + d.Pick(kBonusTaps) + "\n";
        s += "wait 0.5\ndump\n";
        if (d.Chance(30)) s += "background\nwait 1\nforeground\n";
        s += "wait " + std::to_string(d.Int(3, 11)) + "\ndump\nnetwork on\n";
        // The choice may follow any of the bonuses, not just change-bubble as in Bonuses, so it is
        // also tried with no choice open.
        if (!menu && d.Chance(50)) s += "tap choose 8\nwait 1\ndump\n";
    }
    if (menu) s += "tap play\nwait 2\ndump\n";
    return s;
}

// The menu: its buttons, the daily gift on a new day, the reset and its question, the quit
// question, and the way into a game and back.
std::string Menus(Draw& d) {
    // Kept for the whole script, because the new day below is counted from it.
    const std::string date = Date(d);
    std::string s = "date " + date + "\n";
    if (d.Chance(30)) s += "platform android\n";
    if (d.Chance(30)) s += "network off\n";
    if (d.Chance(60)) {
        s += "player HIGH_SCORE=" + std::to_string(d.Int(0, 9000)) +
             " CURRENT_LEVEL=" + std::to_string(d.Int(0, 60)) +
             " BONUS_BUBBLE=" + std::to_string(d.Int(0, 5)) + "\n";
    }
    if (d.Chance(50)) s += "pref isHelpScreenShowed 1\n";
    if (d.Chance(50)) {
        s += "start splash\ndump\n";
        s += d.Chance(50) ? "tap any-key\nwait 1\n" : "wait 4\n";
    } else {
        s += "start menu\n";
    }
    s += "dump\n";
    const int steps = d.Int(5, 10);
    for (int i = 0; i < steps; ++i) {
        const int roll = d.Int(0, 9);
        if (roll == 0) {
            // The date is that of the day after the start, not of the day after the last change. A
            // second roll of 0 therefore sets the same day again, and the menu is entered twice on
            // one day.
            s += "date " + NextDay(date) +
                 "\ntap play\nwait 1\ntap pause\nwait 1\ntap home\n"
                 "wait 1\n";
        } else if (roll == 1) {
            // Both answers are used, and the steps go on after "quit-confirm" just as after
            // "quit-cancel".
            s += "key back\ndump\ntap " +
                 std::string(d.Chance(50) ? "quit-cancel" : "quit-confirm") + "\n";
        } else {
            s += "tap " + d.Pick(kMenuTaps) + "\n";
            if (d.Chance(40)) s += "wait 1\n";
        }
        s += "dump\n";
    }
    return s;
}

// Game over by rows coming in on a nearly full field, then what the game-over panel offers.
std::string GameOver(Draw& d) {
    // Two of these levels, 30 and 47, differ from the start levels in their neighbourhood on
    // purpose of spread alone: the rows, the shot and the panel below are drawn the same way for
    // all five.
    const int level = d.Pick(std::vector<int>{5, 15, 30, 47, 63});
    std::string s = GameStart(
        d, d.Chance(30),
        "CURRENT_LEVEL=" + std::to_string(level) + " HIGH_SCORE=" + std::to_string(d.Int(0, 300)));
    s += Field(d, d.Int(6, 8), 5) + "dump\n";
    // Either the rows come in on an untouched field, or one shot is settled first. Both ways end
    // with ten seconds of waiting.
    s += d.Chance(50) ? "wait 10\ndump\n" : Shot(d, 6) + "wait 10\ndump\n";
    s += "tap " + std::string(d.Chance(50) ? "restart" : "menu") + "\nframes 2\ndump\n";
    if (d.Chance(50)) s += "wait 1\n" + Shot(d, 4);
    return s;
}

// Commands in random order during a game, each followed by a dump.
std::string Wander(Draw& d) {
    std::string s = GameStart(d, d.Chance(30),
                              d.Chance(50) ? "CURRENT_LEVEL=" + std::to_string(d.Int(0, 80)) +
                                                 " FIREBALL_COUNT=1 CHANGE_BUBBLE_COUNT=1"
                                           : "");
    const int steps = d.Int(10, 18);
    for (int i = 0; i < steps; ++i) {
        switch (d.Int(0, 11)) {
            case 0:
                // Field, launcher and basket are set after the same two seconds that Shot gives a
                // turn it does not settle, since the step before may have fired a bubble.
                s += "wait 2\n" + Field(d, d.Int(1, 6), 8);
                break;
            case 1:
                s += "wait 2\nlauncher " + Loaded(d) + "\n";
                break;
            case 2:
                s += "wait 2\nbasket " + Pow2(d.Int(1, 8)) + "\n";
                break;
            case 3:
                s += Shot(d, 4, false);
                break;
            case 4:
                s += "tap " + d.Pick(kBonusTaps) + "\n";
                break;
            case 5:
                s += "tap " + d.Pick(kPanelTaps) + "\n";
                break;
            case 6:
                s += "key " + d.Pick(kKeys) + "\n";
                break;
            case 7:
                s += "wait " + std::to_string(d.Int(1, 6)) + "\n";
                break;
            case 8:
                s += "tap swap\n";
                break;
            case 9:
                s += d.Chance(50) ? "focus lost\nfocus gained\n" : "background\nforeground\n";
                break;
            case 10:
                s += "network " + std::string(d.Chance(50) ? "off" : "on") + "\n";
                break;
            default:
                s += "frames " + std::to_string(d.Int(1, 30)) + "\n";
                break;
        }
        s += "dump\n";
    }
    return s;
}

// Lines the script mode refuses, each after a few that run.
std::string BadLines(Draw& d, int n) {
    // The script's number n picks the line, so the 35 scripts of this family use each of the 35
    // entries once. A new entry needs the count in main raised with it, or it goes unused; a
    // higher count starts again from the first.
    static const std::vector<std::string> bad = {"frobnicate\n",
                                                 "tap pause\nsettle\n",
                                                 "frames\n",
                                                 "frames -1\n",
                                                 "wait x\n",
                                                 "field\n2 2\nend\n",
                                                 "field\n2 2 2 2 2 2 2 3\nend\n",
                                                 "field\n2 2 2 2 2 2 2 2\n",
                                                 "launcher E\n",
                                                 "launcher R\n",
                                                 "basket F\n",
                                                 "basket M\n",
                                                 "launcher 33554432\n",
                                                 "basket M:-1\n",
                                                 "tap choose 3\n",
                                                 "tap nothing\n",
                                                 "tap pause now\n",
                                                 "key q\n",
                                                 "ad maybe\n",
                                                 "network maybe\n",
                                                 "date 2026-02-30T10:00:00\n",
                                                 "date yesterday\n",
                                                 "screen 10 10\n",
                                                 "start game\n",
                                                 "pref isSoundOn 1\n",
                                                 "player CURRENT_LEVEL=-1\n",
                                                 "player NOBODY=1\n",
                                                 "shoot-slot 0 8\n",
                                                 "shoot 1\n",
                                                 "touch a b\n",
                                                 "release now\n",
                                                 "focus maybe\n",
                                                 "rules 99999\n",
                                                 "field\nR:33554432 . . . . . . .\nend\n",
                                                 "field\nshoot 0 0\n2 2 2 2 2 2 2 2\nend\n"};
    std::string s = "date " + Date(d) + "\npref isHelpScreenShowed 1\n";
    // Every fifth script puts its line before the start of the game, so n = 20 tries the
    // impossible date there. The lines after it would run only if the line were accepted.
    if (n % 5 == 0) return s + bad[n % bad.size()] + "start game\ndump\n";
    s += "start game\ndump\n";
    if (d.Chance(50)) s += "shoot 0 3\ndump\n";
    return s + bad[n % bad.size()] + "dump\n";
}

// The level tables, before and after the start.
std::string Rules(Draw& d) {
    std::string s;
    for (int i = 0; i < 12; ++i)
        s += "rules " + std::to_string(d.Int(0, 1279)) + "\n";
    // The draws may miss the ends of the range, so 0 and 1279 are asked for by name.
    s += "rules 0\nrules 1279\ndate " + Date(d) + "\nstart splash\n";
    for (int i = 0; i < 6; ++i)
        s += "rules " + std::to_string(d.Int(0, 1279)) + "\n";
    return s + "quit\ndump\n";
}

// make gets the script's number beside the generator. BadLines is the one that uses it; the others
// are wrapped by plain in main.
struct Family {
    const char* name;
    int count;
    std::function<std::string(Draw&, int)> make;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: twofold_corpus_scripts FOLDER\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Turns a function that takes just the generator into one with the two parameters of
    // Family::make and drops the number.
    const auto plain = [](std::string (*f)(Draw&)) { return [f](Draw& d, int) { return f(d); }; };
    // The position in this list goes into the seed. A family put in the middle would change the
    // scripts of those after it, so new ones belong at the end.
    const std::vector<Family> families = {
        {"field-shots", 60, plain(FieldShots)},
        {"chains", 20, plain(Chains)},
        {"bonuses", 40, plain(Bonuses)},
        {"wheel", 12, plain(Wheel)},
        {"panels", 30, plain(Panels)},
        {"life", 24, plain(Life)},
        {"keys", 30, plain(Keys)},
        {"ads", 24, plain(Ads)},
        {"menus", 30, plain(Menus)},
        {"game-over", 16, plain(GameOver)},
        {"wander", 40, plain(Wander)},
        {"bad-lines", 35, BadLines},
        {"rules", 2, plain(Rules)},
    };
    uint64_t family = 0;
    for (const Family& f : families) {
        ++family;
        for (int n = 0; n < f.count; ++n) {
            // The first family has the seeds 1000 to 1059, the second 2000 to 2019. They stay
            // apart as long as no family has more than 1000 scripts.
            const uint64_t seed = family * 1000 + static_cast<uint64_t>(n);
            // A generator of its own for each script, so changing how one is drawn leaves the
            // others as they are.
            Draw d(seed);
            char name[64];
            std::snprintf(name, sizeof name, "%s-%03d.script", f.name, n);
            // Binary mode keeps the line ends as "\n" on Windows too, so the files have the same
            // bytes there.
            std::ofstream(folder / name, std::ios::binary) << Header(seed) << f.make(d, n);
        }
    }
    return 0;
}
