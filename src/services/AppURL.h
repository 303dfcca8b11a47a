// The app's store-page address, which the rate buttons open.
#pragma once

#include <string>

#include "services/ServicesConfig.h"

namespace twofold {

struct AppURL {
    AppURL() = delete;
    // A store link carrying the app's package id; the configured value.
    static inline const std::string& ANDROID = ServicesConfig::Current().storeUrl;
};

}  // namespace twofold
