// Picking the background: a ground at random, then one of the skies it allows.
#include "menus/BackgroundControl.h"

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

// Draws a ground at random when the scene starts, then a sky among those its flags allow, and sets
// both sprites together. If the tables don't match or no sky fits, it logs an error and leaves
// both textures untouched.
void BackgroundControl::CheckWired() const {
    RequireWired("BackgroundControl", {{"sprGround", sprGround}, {"sprSky", sprSky}});
}

void BackgroundControl::OnStart() {
    if (grounds.empty() || grounds.size() != spriteGrounds.size()) {
        engine::Log::Error(
            "BackgroundControl: the grounds table does not match the ground pictures");
        return;
    }
    engine::Random& random = world().random();
    const auto g = static_cast<size_t>(random.Range(0, static_cast<int>(grounds.size())));
    std::vector<size_t> allowed;
    // Flags without a sky picture are ignored. With flags false, true, true and three skies,
    // allowed is {1, 2}, so drawing position 1 shows sky 2.
    for (size_t i = 0; i < grounds[g].skies.size() && i < spriteSkies.size(); ++i) {
        if (grounds[g].skies[i]) allowed.push_back(i);
    }
    if (allowed.empty()) {
        engine::Log::Error("BackgroundControl: a ground allows no sky");
        return;
    }
    const auto s = allowed[static_cast<size_t>(random.Range(0, static_cast<int>(allowed.size())))];
    sprGround->texture = spriteGrounds[g];
    sprSky->texture = spriteSkies[s];
}

}  // namespace twofold
