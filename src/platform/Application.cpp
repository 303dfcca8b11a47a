// Facts about the running app.
#include "platform/Application.h"

namespace engine {

Application::Application(World& world) : world_(world) {}
Application::~Application() = default;

}  // namespace engine
