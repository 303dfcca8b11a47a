// Gives the game a web page of its own for the length of a test, as a desktop build set up
// with one, and puts the configured value back afterwards.
#pragma once

#include <string>

#include "services/ServicesConfig.h"

namespace twofold::testing {

class TestPageAddress {
public:
    static constexpr const char* kAddress = "https://example.org/twofold";

    explicit TestPageAddress(std::string address = kAddress)
        : saved_(ServicesConfig::Current().pageUrl) {
        ServicesConfig::Current().pageUrl = std::move(address);
    }
    ~TestPageAddress() { ServicesConfig::Current().pageUrl = saved_; }
    TestPageAddress(const TestPageAddress&) = delete;
    TestPageAddress& operator=(const TestPageAddress&) = delete;

private:
    std::string saved_;
};

}  // namespace twofold::testing
