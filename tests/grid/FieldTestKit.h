// Fields and events written as text for the rules' tests, with the turns of FieldTurns.h.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldTurns.h"
#include "grid/FieldEvent.h"
#include "grid/FieldRules.h"
#include "grid/FieldText.h"

namespace twofold::test {

// A field from its text form (top row first); fails the test when the text is malformed.
inline Field FieldOf(const std::string& text) {
    const auto field = ParseField(text);
    EXPECT_TRUE(field.has_value()) << text;
    return field.value_or(Field{});
}

// One event as "Kind r,s cell [members] count": short enough to compare lists at a glance.
std::string EventText(const FieldEvent& e);
std::vector<std::string> EventTexts(const std::vector<FieldEvent>& events);

}  // namespace twofold::test
