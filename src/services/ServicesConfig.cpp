// The identifiers in use.
#include "services/ServicesConfig.h"

namespace twofold {

ServicesConfig& ServicesConfig::Current() {
    static ServicesConfig config;
    return config;
}

}  // namespace twofold
