// The preference store: integers, floats and texts by key, kept in one JSON file.
#pragma once

namespace engine {

class Preferences {
public:
    Preferences();
    ~Preferences();
};

}  // namespace engine
