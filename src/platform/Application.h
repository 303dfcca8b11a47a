// Facts about the running app: platform, screen, network, data directory, date and time.
#pragma once

namespace engine {

class World;

class Application {
public:
    explicit Application(World& world);
    ~Application();

private:
    World& world_;
};

}  // namespace engine
