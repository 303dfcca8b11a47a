// Binds a particle effect's collision plane to the scene object with a given tag.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ParticleSystem.h"
#include "platform/Ref.h"

namespace twofold {

class ParticleCollissionControl : public engine::ComponentOf<ParticleCollissionControl> {
public:
    std::string planeTag;
    engine::Ref<engine::ParticleSystem> particles;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace twofold
