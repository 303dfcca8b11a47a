// The state dump. Keys that no part of the game backs yet are null.
#include "app/StateDump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/BubbleToken.h"
#include "app/HeadlessApp.h"
#include "app/MenuTaps.h"
#include "app/ServiceDump.h"
#include "flow/BonusButtons.h"
#include "flow/BonusWheel.h"
#include "flow/GameControl.h"
#include "flow/HelpPanel.h"
#include "flow/LevelUp.h"
#include "flow/PanelChangeBubbleSelect.h"
#include "flow/PanelPause.h"
#include "flow/Scores.h"
#include "flow/TimedMessage.h"
#include "grid/Rows.h"
#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "persistence/SaveLoad.h"
#include "platform/Preferences.h"
#include "rules/BubbleConstants.h"
#include "shooting/BubbleBasket.h"
#include "shooting/Shooter.h"

namespace twofold {

namespace {

using Json = nlohmann::ordered_json;

// The record as the player file holds it now; null when none can be read.
Json PlayerState(SaveLoad& store) {
    // A missing record returns null here, so it can't be mistaken for a record whose members are
    // all zero.
    const std::optional<PlayerData> data = store.PeekPlayerData();
    if (!data) return nullptr;
    Json j;
    // The member table gives both the key and the pointer to the field. Json keeps insertion
    // order, so the keys come out in table order, and a member added to the table appears here by
    // itself.
    for (const auto& member : NrbfClass<PlayerData>::kMembers)
        j[member.name] = (*data).*member.field;
    return j;
}

// Floats as the short decimals a reader expects (0.98, not 0.9800000190734863).
double Short(float v) {
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // which fit well within 32 characters.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, v);
    // to_chars writes no terminator, so the text is cut at result.ptr and copied into a string
    // before strtod reads it.
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

// An empty reference gives JSON null, unlike the row grid in DumpState, where an empty slot is
// ".".
Json TokenOf(const engine::Ref<Bubble>& b) {
    return b ? Json(BubbleTokenText(*b)) : Json(nullptr);
}

Json ShooterState(const Shooter& s) {
    Json j;
    // A full-screen advertisement holds the launcher as a pause does.
    const Turn& turn = s.turn();
    const bool heldByAd = s.IsHeldByAd();
    // While an advertisement holds the launcher, ready is false and paused is true whatever the
    // turn says; shooting and gameOver still come from the turn alone.
    j["ready"] = turn.TakesInput() && !heldByAd;
    j["shooting"] = turn.IsShooting();
    j["paused"] = turn.IsPaused() || heldByAd;
    j["gameOver"] = turn.IsGameOver();
    Json target = nullptr;
    const LauncherAim& aim = *s.aim;
    // The target is a [row, index] pair. It stays null while the aim has no target, and also when
    // a fireball is loaded but no bubble is targeted.
    if (aim.isTargetEnable) {
        const engine::Ref<Bubble>& loaded = s.loader->shooterBubble;
        const bool fireball = loaded && loaded->type == BubbleTypes::FIREBALL;
        // A fireball is aimed at a bubble, so its target is that bubble's own place; other shots,
        // and an empty launcher, report the neighbour slot.
        if (fireball && aim.targetBubble) {
            target = Json::array({aim.targetBubble->RowIndex, aim.targetBubble->BubbleIndex});
        } else if (!fireball) {
            target = Json::array({aim.targetNeighbor.rowIndex, aim.targetNeighbor.bubbleIndex});
        }
    }
    j["target"] = target;
    return j;
}

Json ScoreState(const Scores& s) {
    Json j;
    j["levelScore"] = s.levelScore;
    j["highScore"] = s.highScore;
    j["currentLevel"] = s.currentLevel;
    j["totalMergedBubble"] = s.totalMergedBubble;
    j["bubblePoints"] = s.bubblePoints;
    j["rowCount"] = static_cast<int>(s.rowCount);
    j["levelTime"] = s.levelTime;
    // Null means the counter is off, which keeps it apart from a running counter that stands at 0.
    j["counter"] = s.isCounterEnable ? Json(s.counterTime) : Json(nullptr);
    return j;
}

// Every preference in the store's key order. The entries go straight onto the ordered
// object's list: an insert through the object searches every key before it, which makes a
// large store quadratic.
Json PreferenceState(const engine::Preferences& preferences) {
    const nlohmann::json all = preferences.ToJson();
    Json out = Json::object();
    auto& entries = out.get_ref<Json::object_t&>();
    // The list is a vector of pairs with const keys, so growing it would copy the keys again; one
    // reservation avoids that.
    entries.reserve(all.size());
    // Appending skips the object's duplicate check. That holds because the keys come from another
    // JSON object, where each is unique already.
    for (const auto& [key, value] : all.items()) {
        if (value.is_number_integer()) {
            entries.emplace_back(key, value.get<int64_t>());
        } else if (value.is_number_float()) {
            entries.emplace_back(key, value.get<double>());
        } else {
            // Whatever is not a number is read as a string, and get throws on another kind such as
            // a bool or an array. A new kind of preference needs its own branch above.
            entries.emplace_back(key, value.get<std::string>());
        }
    }
    return out;
}

// The game scene's panels and overlays shown now, in the order the dump lists them.
Json GamePanels(engine::World& world) {
    Json panels = Json::array();
    GameControl* control = world.FindObjectOfType<GameControl>();
    // Without a GameControl the list is empty, not null, so DumpState can append the menu and
    // service panels to it either way.
    if (control == nullptr) return panels;
    auto shown = [](const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    };
    // These three are looked up with the flag set and then asked whether they are shown. LevelUp,
    // in the table below, is looked up without it and counts as shown as soon as one is found.
    auto* wheel = world.FindObjectOfType<BonusWheel>(true);
    auto* choice = world.FindObjectOfType<PanelChangeBubbleSelect>(true);
    auto* pause = world.FindObjectOfType<PanelPause>(true);
    // Several help panels may exist; one shown panel is enough for the single "help" entry.
    bool help = false;
    for (const HelpPanel* panel : world.FindObjectsOfType<HelpPanel>(true))
        help = help || panel->IsShown();
    const std::pair<const char*, bool> all[] = {
        {"help", help},
        {"rate", shown(control->panelRateUsScreen)},
        {"game-over", shown(control->panelGameOver)},
        {"best-score", shown(control->panelBestScore)},
        {"wheel", wheel != nullptr && wheel->IsShown()},
        {"choice", choice != nullptr && choice->IsShown()},
        {"pause", pause != nullptr && pause->gameObject().activeInHierarchy()},
        {"no-connection", control->IsNoConnectionMessageShown()},
        {"no-reward", control->noRewardMessage && control->noRewardMessage->IsShown()},
        {"level-up", world.FindObjectOfType<LevelUp>() != nullptr},
    };
    for (const auto& [name, on] : all) {
        if (on) panels.push_back(name);
    }
    return panels;
}

// Names the bonus buttons that exist and report themselves hidden. A button that is not assigned
// is left out just as a visible one is, so absence from the list does not prove that a button is
// on screen.
Json HiddenButtons(engine::World& world) {
    Json hidden = Json::array();
    GameControl* control = world.FindObjectOfType<GameControl>();
    if (control == nullptr) return hidden;
    const std::pair<const char*, const engine::Ref<BonusButtons>*> all[] = {
        {"change-bubble", &control->bonusButtonChangeBubble},
        {"time-pause", &control->bonusButtonTimeReload},
        {"back-to-last-shot", &control->bonusButtonBackToLastShoot},
        {"fireball", &control->bonusButtonFireball},
    };
    for (const auto& [name, button] : all) {
        if (*button && (*button)->IsHidden()) hidden.push_back(name);
    }
    return hidden;
}

}  // namespace

// A dump changes what the next one reports: analytics events and recorded sounds are handed over
// once, so two dumps in a row do not repeat them.
std::string DumpState(HeadlessApp& app) {
    engine::World& world = app.world();
    Json j;
    // Game time to the microsecond: sums of 1/60 s carry rounding dust in the last digits.
    j["t"] = std::round(world.clock().time() * 1e6) / 1e6;
    j["frame"] = world.clock().frameCount();
    j["scene"] = world.activeSceneIndex();

    Rows* rows = world.FindObjectOfType<Rows>();
    Shooter* shooter = world.FindObjectOfType<Shooter>();
    BubbleBasket* basket = world.FindObjectOfType<BubbleBasket>();
    Scores* scores = world.FindObjectOfType<Scores>();
    // Both objects must exist for the game keys to be filled. Basket and scores are checked on
    // their own below, so either can be null within a running game.
    const bool game = rows != nullptr && shooter != nullptr;

    j["D"] = game ? Json(Short(BubbleConstants::BUBBLE_DIAMETER)) : Json(nullptr);
    j["h"] = game ? Json(Short(Rows::RowPitch())) : Json(nullptr);
    if (game && shooter->shooterGun) {
        const engine::Vec3 g = shooter->shooterGun->position();
        j["gun"] = Json::array({Short(g.x), Short(g.y)});
    } else {
        j["gun"] = nullptr;
    }
    if (game) {
        // Three parallel arrays: entry i of rows, rowY and rowRight describes the same row, so
        // they must be filled in the same pass.
        Json grid = Json::array();
        Json ys = Json::array();
        Json right = Json::array();
        for (const auto& r : rows->rows) {
            Json slots = Json::array();
            for (const auto& b : r->bubbles)
                slots.push_back(b ? BubbleTokenText(*b) : ".");
            grid.push_back(slots);
            ys.push_back(Short(r->gameObject().position().y));
            right.push_back(r->rightLeaning);
        }
        j["rows"] = grid;
        j["rowY"] = ys;
        j["rowRight"] = right;
        j["launcher"] = TokenOf(shooter->loader->shooterBubble);
        j["basket"] = basket ? TokenOf(basket->bubbleInBasket) : Json(nullptr);
        j["shooter"] = ShooterState(*shooter);
        j["score"] = scores ? ScoreState(*scores) : Json(nullptr);
    } else {
        // The same keys in the same order as the branch above, so a reader finds every key whether
        // or not the game scene is up.
        for (const char* key :
             {"rows", "rowY", "rowRight", "launcher", "basket", "shooter", "score"}) {
            j[key] = nullptr;
        }
    }
    j["player"] = PlayerState(app.store());
    Json sounds = Json::array();
    // Without a SoundControl the list stays empty.
    if (SoundControl* sound = SoundControl::Instance()) {
        for (int index : sound->TakePlayed()) {
            sounds.push_back(std::string(SoundIndex::NAMES[static_cast<size_t>(index)]));
        }
    }
    j["sounds"] = sounds;
    // Runs even when there was no SoundControl, so sounds kept by the app's recorder do not pile
    // up from dump to dump.
    app.ForgetRecordedSounds();
    j["analytics"] = TakeAnalyticsSent(world);
    Json panels = GamePanels(world);
    // Menu panels follow the game's own, and the service screens come last.
    for (const std::string& panel : MenuPanelsShown(app))
        panels.push_back(panel);
    for (const std::string& panel : ServicePanels(world))
        panels.push_back(panel);
    j["panels"] = panels;
    j["hiddenButtons"] = HiddenButtons(world);
    j["prefs"] = PreferenceState(world.preferences());
    // An indent of -1 puts everything on one line, and false leaves UTF-8 text unescaped. The
    // replace handler writes U+FFFD for invalid UTF-8, where the default would throw and lose the
    // whole dump.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace twofold
