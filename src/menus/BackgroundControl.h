// Gives a scene a random ground picture and a sky picture that suits that ground.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"

namespace twofold {

// Which skies may be shown with one ground: one flag per sky picture, in the order of the
// skies; every ground allows at least one.
struct Grounds {
    std::vector<bool> skies;
};

class BackgroundControl : public engine::ComponentOf<BackgroundControl> {
public:
    engine::Ref<engine::SpriteRenderer> sprGround;
    engine::Ref<engine::SpriteRenderer> sprSky;
    std::vector<engine::TexturePtr> spriteGrounds;
    std::vector<engine::TexturePtr> spriteSkies;
    // One entry per ground picture, same order as spriteGrounds.
    std::vector<Grounds> grounds;

    // Throws MissingWire unless the scene handed in both sprites.
    void CheckWired() const;

protected:
    void OnStart() override;
};

}  // namespace twofold
