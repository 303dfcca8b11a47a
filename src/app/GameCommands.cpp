// Script commands that act on the game scene: the field, the loaded bubbles, touches, shots,
// settling, taps, preferences and the dump.
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/BubbleToken.h"
#include "app/FieldEditor.h"
#include "app/HeadlessApp.h"
#include "app/MenuTaps.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "flow/HelpPanel.h"
#include "grid/FieldText.h"
#include "platform/Preferences.h"
#include "platform/UIButton.h"
#include "platform/UIRect.h"
#include "platform/UISystem.h"
#include "platform/World.h"
#include "platform/games/LocalGameServices.h"
#include "rules/GameConstants.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

using Args = ScriptRunner::Args;
using When = ScriptRunner::When;

// settle gives up after this much game time.
constexpr double kSettleLimit = 120.0;

// The field, launcher and basket commands all parse their tokens through here. A text that does
// not parse ends the command with an exception, so callers always hold a parsed token.
BubbleToken Token(const std::string& text) {
    auto token = ParseBubbleToken(text);
    if (!token) {
        throw ScriptError("'" + text + "' is not a bubble token (., a power of two from 2 to " +
                          std::to_string(kMaxTokenValue) +
                          ", or E R M Z F with an optional :V up to " +
                          std::to_string(kMaxTokenValue) + ")");
    }
    return *token;
}

// The bubble a launcher or basket command loads: the kinds the game itself loads there.
BubbleToken LoadedToken(const std::string& where, const std::string& text, bool fireball) {
    // An empty slot parses as a valid token, so it is refused here, before the kind is looked at,
    // and gets a message of its own.
    const BubbleToken token = Token(text);
    if (token.empty) throw ScriptError("the " + where + " cannot hold an empty slot");
    // The fireball flag is true for the launcher and false for the basket, so F loads into the
    // launcher only. E, R and M are refused for both, although a field row may hold them.
    const bool loadable = token.type == BubbleTypes::BUBBLE ||
                          token.type == BubbleTypes::ELECTRIC ||
                          (fireball && token.type == BubbleTypes::FIREBALL);
    if (!loadable) {
        throw ScriptError("the " + where + " takes a number" + (fireball ? ", Z or F" : " or Z") +
                          ", not '" + text + "'");
    }
    return token;
}

// Reads arguments 1 and 2, so each caller runs ExpectArgs(a, 2) first.
engine::Vec2 Point(const Args& a) {
    return {static_cast<float>(ArgNumber(a, 1, -1e4, 1e4)),
            static_cast<float>(ArgNumber(a, 2, -1e4, 1e4))};
}

// Plays a whole aimed shot in three frames, one for each touch call. The GameShooter call is there
// for its exception: without the game scene no touch is sent. The function returns after the
// release and does not wait for the turn to end; a script uses settle for that.
void Shoot(HeadlessApp& app, engine::Vec2 at) {
    app.GameShooter();
    app.TouchDown(at);
    app.TouchMove(at);
    app.TouchUp();
}

// The scene object of each on-screen control of the game scene that a tap name presses.
const std::map<std::string, std::string>& GameControlObjects() {
    // The right-hand names must match the scene objects letter for letter, since FindButton
    // compares them exactly. The names choose, leaderboard-close, swap and electric are absent
    // because Tap handles them before it looks here.
    static const std::map<std::string, std::string> names = {
        {"change-bubble", "Bonus Change Bubble"},
        {"time-pause", "Bonus Time Pause"},
        {"back-to-last-shot", "Bonus Back To Last Shoot"},
        {"fireball", "Bonus Fireball"},
        {"choice-minimize", "Choice Minimize"},
        {"pause", "Pause Button"},
        {"resume", "Resume"},
        {"home", "Home"},
        {"restart", "Restart"},
        {"menu", "Menu"},
        {"help-close", "Help Close"},
        {"help-next", "Help Next"},
        {"help-previous", "Help Previous"},
        {"pause-help", "Pause Help"},
        {"rate", "Rate"},
        {"rate-no-thanks", "Rate No Thanks"},
        {"rate-later", "Rate Later"},
        {"wheel-spin", "Spin"},
    };
    return names;
}

// The button of that name in the loaded scene: the one that takes presses when several share
// the name (the help's buttons on each of its panels), else one shown or not.
engine::UIButton* FindButton(engine::World& world, const std::string& objectName) {
    // Remembers the first match that takes no presses, and is returned only if the loop finds no
    // pressable one. With three buttons of the name of which only the second is pressable, the
    // second is returned. A result that is not null is therefore no promise that the button can be
    // pressed.
    engine::UIButton* found = nullptr;
    for (engine::UIButton* b : world.FindObjectsOfType<engine::UIButton>(true)) {
        if (b->gameObject().name() != objectName) continue;
        if (b->IsPressable()) return b;
        if (found == nullptr) found = b;
    }
    return found;
}

// The help's own buttons, which the menu's help has too.
bool IsHelpPageTap(const std::string& name) {
    return name == "help-close" || name == "help-next" || name == "help-previous";
}

// Presses a button as a finger on its middle would: only when it takes presses and nothing
// drawn over it (a panel, its veil) takes the touch first. One frame runs either way.
void PressButton(HeadlessApp& app, engine::UIButton& button) {
    // Stays false when the button has no rectangle or the hit test finds nothing. The press is
    // then skipped without an error, and a script sees that only in the state that follows.
    bool onTop = false;
    if (const engine::UIRect* rect = button.rect()) {
        // The mean of two opposite corners: (100, 200) and (300, 260) give the middle (200, 230).
        const engine::Vec2 middle = (rect->WorldMin() + rect->WorldMax()) * 0.5f;
        const engine::UIRect* hit = app.world().ui().HitTest(middle);
        // The touch may land on a child of the button, such as a label, so the search climbs from
        // the object hit through its parents until it meets the button.
        for (const engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o != nullptr;
             o = o->parent()) {
            // Compared before the break below, because the wanted button carries a UIButton too
            // and the climb would otherwise end without noticing it.
            if (o == &button.gameObject()) onTop = true;
            // The nearest button above the hit object owns the touch. Stopping there keeps a
            // button nested in another from counting as a press on the outer one.
            if (o->GetComponent<engine::UIButton>() != nullptr) break;
        }
    }
    if (onTop) button.Press();
    app.RunFrames(1);
}

// The baskets are touched as objects in the world, at their position, and not pressed as UI
// buttons. Both the tagged object and a launcher must be present, or the tap is refused before a
// frame runs.
void TapBasket(HeadlessApp& app, const std::string& tag) {
    engine::GameObject* basket = app.world().FindWithTag(tag);
    if (basket == nullptr || app.world().FindObjectOfType<Shooter>() == nullptr) {
        throw ScriptError("the game scene is not loaded");
    }
    app.Tap(basket->position().xy());
}

// Reads a[1] at once, so the tap command makes sure that it exists. The order of cases matters:
// choose takes a second argument and comes before the check for exactly one, and the names outside
// the control table come before the lookup that would refuse them.
void Tap(HeadlessApp& app, const ScriptRunner::Args& a) {
    const std::string& name = a[1];
    if (name == "choose") {
        ExpectArgs(a, 2);
        const int value =
            ArgInt(a, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // Called before the button is looked for, so that a script in the wrong scene is told so,
        // and not that the number is not offered.
        app.GameShooter();
        // The number is part of the object's name: tap choose 16 looks for "Choose 16".
        engine::UIButton* button = FindButton(app.world(), "Choose " + std::to_string(value));
        if (button == nullptr) {
            throw ScriptError("tap choose: the bubble choice offers no " + std::to_string(value));
        }
        PressButton(app, *button);
        return;
    }
    ExpectArgs(a, 1);
    if (name == "leaderboard-close") {
        // Pressed like the screen's close control: ignored while the screen is not open.
        auto* games = dynamic_cast<engine::games::LocalGameServices*>(&app.world().gameServices());
        // With any other kind of game services the cast gives null; the tap then does nothing but
        // run its frame.
        if (games != nullptr) games->CloseLeaderboard();
        app.RunFrames(1);
        return;
    }
    if (name == "swap") return TapBasket(app, "Bubble Basket");
    if (name == "electric") return TapBasket(app, "Bonus Basket");
    const auto& controls = GameControlObjects();
    const auto it = controls.find(name);
    if (it == controls.end()) throw ScriptError("tap " + name + ": no such control");
    // Most controls need the launcher's scene. The three help page taps skip that check when a
    // HelpPanel exists, so help-next also works in the menu, while pause there is refused.
    if (!IsHelpPageTap(name) || app.world().FindObjectOfType<HelpPanel>(true) == nullptr) {
        app.GameShooter();
    }
    engine::UIButton* button = FindButton(app.world(), it->second);
    if (button == nullptr) throw ScriptError("tap " + name + ": no such control in this scene");
    PressButton(app, *button);
}

}  // namespace

// Each handler keeps a reference to the runner and asks it for the app only when the command runs.
// The runner must therefore stay in place for as long as its commands can be called.
void AddGameCommands(ScriptRunner& runner) {
    runner.Add("field", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        // Refused before the rows are read, so the message names the field line itself.
        runner.app().RefuseDuringTurn("field");
        // Rows are collected in script order, top row first, as SetField expects. The field is
        // touched only after the end line, so a bad token or a short row leaves the old field
        // standing.
        std::vector<std::vector<BubbleToken>> rows;
        for (;;) {
            const auto line = runner.ReadLine();
            if (!line) throw ScriptError("field has no end");
            // Only a line holding the single word end closes the block. A line such as "end 2 4"
            // goes on to the length check and is refused there.
            if ((*line)[0] == "end" && line->size() == 1) break;
            if (line->size() != GameConstants::BUBBLE_COUNT_IN_A_ROW) {
                throw ScriptError("a field row has 8 tokens, this one " +
                                  std::to_string(line->size()));
            }
            std::vector<BubbleToken> row;
            for (const std::string& t : *line)
                row.push_back(Token(t));
            rows.push_back(std::move(row));
        }
        FieldEditor(runner.app().world()).SetField(rows);
    });
    runner.Add("launcher", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // The token is checked before the turn, so a wrong token is reported even while a shot is
        // running.
        const BubbleToken token = LoadedToken("launcher", a[1], true);
        runner.app().RefuseDuringTurn("launcher");
        FieldEditor(runner.app().world()).SetLauncher(token);
    });
    runner.Add("basket", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 1);
        // The false refuses a fireball, which the launcher command accepts.
        const BubbleToken token = LoadedToken("basket", a[1], false);
        runner.app().RefuseDuringTurn("basket");
        FieldEditor(runner.app().world()).SetBasket(token);
    });
    runner.Add("touch", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        // This and move need only a scene with a camera, not the game scene. The finger stays down
        // over later commands until a release, or until a lost focus or the background cancels it.
        runner.app().TouchDown(Point(a));
    });
    runner.Add("move", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        runner.app().TouchMove(Point(a));
    });
    runner.Add("release", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        runner.app().TouchUp();
    });
    runner.Add("shoot", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        Shoot(runner.app(), Point(a));
    });
    runner.Add("shoot-slot", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        // Row -1 aims at the free row below row 0. The 1000 is only a limit for reading the
        // number; SlotCenter checks the row against the field, so with 5 rows, row 7 passes here
        // and is refused there.
        const int row = ArgInt(a, 1, -1, 1000);
        const int slot = ArgInt(a, 2, 0, GameConstants::BUBBLE_COUNT_IN_A_ROW - 1);
        Shoot(runner.app(), FieldEditor(runner.app().world()).SlotCenter(row, slot));
    });
    runner.Add("settle", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        HeadlessApp& app = runner.app();
        // The limit is a point on the game clock, fixed once before the loop. Real time plays no
        // part, so a slow machine gets the same allowance.
        const double until = app.world().clock().time() + kSettleLimit;
        // Asked before each frame, so a launcher that is already settled costs no frame and the
        // command ends on the first settled one.
        while (!app.IsSettled()) {
            if (app.world().clock().time() >= until) {
                // Has its own exception type, which lets a caller tell a timeout from a faulty
                // command.
                throw SettleTimeout("settle: the launcher did not take input within 120 s");
            }
            app.RunFrames(1);
        }
    });
    runner.Add("tap", When::AfterStart, [&runner](const Args& a) {
        // Menu names are tried first, and what is not one of them goes to Tap. The size test
        // guards a[1] when tap is written without a name.
        if (a.size() >= 2 && IsMenuTap(a[1])) {
            ExpectArgs(a, 1);
            TapMenuControl(runner.app(), a[1]);
            return;
        }
        // Reached with too few words only to raise the usual argument error, since Tap reads a[1]
        // without a test.
        if (a.size() < 2) ExpectArgs(a, 1);
        Tap(runner.app(), a);
    });
    // Runs before the start, so that the start and the first scene already find the value. The
    // whole int range is accepted, and the key is not checked against the known settings.
    runner.Add("pref", When::BeforeStart, [&runner](const Args& a) {
        ExpectArgs(a, 2);
        const std::string& key = ArgText(a, 1);
        const int value =
            ArgInt(a, 2, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        runner.app().world().preferences().SetInt(key, value);
    });
    runner.Add("dump", When::AfterStart, [&runner](const Args& a) {
        ExpectArgs(a, 0);
        runner.Print(DumpState(runner.app()));
    });
}

}  // namespace twofold
