// The addresses the rate buttons open: the app's store page, and the game's web page.
#pragma once

#include <string>

#include "platform/Application.h"
#include "services/ServicesConfig.h"

namespace twofold {

struct AppURL {
    AppURL() = delete;
    // A store link carrying the app's package id; the configured value.
    static inline const std::string& ANDROID = ServicesConfig::Current().storeUrl;
    // The game's web page, which a desktop's rate buttons open; empty when there is none.
    static inline const std::string& PAGE = ServicesConfig::Current().pageUrl;

    // What rating opens on this platform: the store on Android, the game's page elsewhere.
    // Empty when there is nothing to open; the rate buttons are then not offered.
    static const std::string& ForPlatform(engine::RuntimePlatform platform) {
        return platform == engine::RuntimePlatform::Android ? ANDROID : PAGE;
    }
};

}  // namespace twofold
