// The UI's share of input: which element the pointer is over, presses and clicks of buttons.
#pragma once

namespace engine {

class World;

class UISystem {
public:
    explicit UISystem(World& world);
    ~UISystem();
    // Runs at the start of each frame's update phase, before any component's update.
    void ProcessInput();

private:
    World& world_;
};

}  // namespace engine
