// The level-up banner: "LEVEL N" over the level's bonus points; it removes itself after a
// few seconds.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"

namespace twofold {

class LevelUp : public engine::ComponentOf<LevelUp> {
public:
    // The banner's text, set by the scene on the template.
    engine::Ref<engine::TextLabel> textLevelText;

    // Throws MissingWire unless the scene handed in the text.
    void CheckWired() const;

    // The banner of the level numbered levelNumber (1-based), whose bonus is the level
    // before it times the level points.
    void SetLevelUpText(int levelNumber);
    // The text the banner shows for that level.
    static std::string LevelUpText(int levelNumber);

protected:
    void OnStart() override;
};

}  // namespace twofold
