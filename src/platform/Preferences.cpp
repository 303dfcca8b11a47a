// The preference store.
#include "platform/Preferences.h"

namespace engine {

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

}  // namespace engine
