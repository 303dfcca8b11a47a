// State of the rating prompt, kept as an integer in the preference store.
#pragma once

#include <cstdint>

namespace twofold {

enum class RateUsStatus : std::int32_t {
    COMPLETE = 0,
    NO_THANKS = 1,
    REMIND_ME_LATER = 2,
};

}  // namespace twofold
