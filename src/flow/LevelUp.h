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
    // The first text among the banner's children, taken at creation.
    engine::Ref<engine::TextLabel> textLevelText;

    // The banner of the level numbered levelNumber (1-based), whose bonus is the level
    // before it times the level points.
    void SetLevelUpText(int levelNumber);
    // The text the banner shows for that level.
    static std::string LevelUpText(int levelNumber);

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace twofold
