// The UI's share of input.
#include "platform/UISystem.h"

namespace engine {

UISystem::UISystem(World& world) : world_(world) {}
UISystem::~UISystem() = default;
void UISystem::ProcessInput() {}

}  // namespace engine
