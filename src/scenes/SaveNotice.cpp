// The can't-save notice: follows the store's save failures every frame.
#include "scenes/SaveNotice.h"

#include "persistence/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/Texture.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "rules/RequireWired.h"
#include "scenes/SceneCommon.h"

namespace twofold {

namespace {
constexpr float kPoints = 26.0f;
constexpr float kBoxHeight = 0.42f;
// Over every panel, so the player sees it whatever is open.
constexpr int kOrder = 300;
}  // namespace

// AddSaveNotice calls this once both references are set, because OnUpdate uses them without
// checking.
void SaveNotice::CheckWired() const {
    RequireWired("SaveNotice", {{"store", store}, {"textNotice", textNotice}});
}

void SaveNotice::OnUpdate() {
    // An empty reason means there is no failure to show.
    const std::string& reason = store->SaveFailureReason();
    // The text's parent is the panel, so switching it hides the backing and the text together.
    // This component sits one level higher, on the root, which is never switched off here.
    engine::GameObject& shown = *textNotice->gameObject().parent();
    if (shown.activeSelf() != !reason.empty()) shown.SetActive(!reason.empty());
    // The text is rebuilt only for a new reason, not on every frame of a lasting failure.
    if (!reason.empty() && reason != shownReason_) textNotice->text = kText + reason;
    // Stored even when empty, so the same failure coming back after a good save counts as new and
    // sets the text again.
    shownReason_ = reason;
}

void AddSaveNotice(engine::World& world, SaveLoad& store, engine::Vec2 at, float width,
                   engine::GameObject* parent) {
    engine::GameObject& root = world.CreateObject(SaveNotice::kObjectName, parent);
    auto& notice = root.AddComponent<SaveNotice>();
    notice.store = &store;

    engine::GameObject& panel = world.CreateObject("Save Notice Panel", &root);
    panel.SetPosition({at, 0.0f});
    auto& rect = panel.AddComponent<engine::UIRect>();
    rect.size = {width, kBoxHeight};
    rect.raycastTarget = false;
    auto& back = panel.AddComponent<engine::UIImage>();
    back.texture = engine::Texture::White();
    back.color = engine::Color::Rgb(0x3a0d14, 0.85f);
    back.sortingLayer = sorting::kUi;
    back.sortingOrder = kOrder;

    engine::GameObject& line = world.CreateObject("Text Save Notice", &panel);
    // The same point as the panel, not an offset from it, although the panel is its parent.
    line.SetPosition({at, 0.0f});
    auto& textRect = line.AddComponent<engine::UIRect>();
    // Leaves 0.1 free at each side: a notice 8 wide has a text box of 7.8.
    textRect.size = {width - 0.2f, kBoxHeight};
    textRect.raycastTarget = false;
    auto& text = line.AddComponent<engine::UIText>();
    text.fontSize = kPoints;
    text.color = engine::Color::Rgb(0xffd7d0);
    text.outlineColor = engine::Color::Rgb(0x141826);
    text.outlineWidth = 2.0f;
    text.sortingLayer = sorting::kUi;
    // One above the backing, 301 over 300, so the text is drawn on top of it.
    text.sortingOrder = kOrder + 1;
    notice.textNotice = &text;
    notice.CheckWired();
    // Starts hidden; OnUpdate shows the panel once the store reports a reason.
    panel.SetActive(false);
}

}  // namespace twofold
