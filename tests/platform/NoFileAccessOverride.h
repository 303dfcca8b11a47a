// Takes from the calling thread, while it lives, the power to open files whatever their mode,
// so that a test run as root meets a file of mode 000 as an ordinary user does.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace testing_support {

class NoFileAccessOverride {
public:
    NoFileAccessOverride() {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        constexpr uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        lowered[0].effective &= ~kOverrides;
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoFileAccessOverride() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    NoFileAccessOverride(const NoFileAccessOverride&) = delete;
    NoFileAccessOverride& operator=(const NoFileAccessOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace testing_support
