// The small notice that tells the player their progress cannot be saved, shown while the
// saves fail and gone as soon as one works again.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UIText.h"
#include "platform/Vec2.h"
#include "platform/World.h"

namespace twofold {

class SaveLoad;

class SaveNotice : public engine::ComponentOf<SaveNotice> {
public:
    static constexpr const char* kObjectName = "Save Notice";
    static constexpr const char* kText = "Progress can't be saved: ";

    // The store whose save failures it shows.
    engine::Ref<SaveLoad> store;
    // The text, on a child object shown only while saves fail.
    engine::Ref<engine::UIText> textNotice;

    // Throws MissingWire when the builder left the store or the text out.
    void CheckWired() const;

protected:
    void OnUpdate() override;

private:
    // The reason the text shows, so it is set again only when the reason changes.
    std::string shownReason_;
};

// Builds the notice of store's failures centred at a world point, as wide as width, over the
// scene's UI; under parent, when given, it moves with it.
void AddSaveNotice(engine::World& world, SaveLoad& store, engine::Vec2 at, float width,
                   engine::GameObject* parent = nullptr);

}  // namespace twofold
