// Fields and events written as text for the rules' tests, and a number shot's turn put
// together from the rules phase by phase, in the order the merge player runs them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Merge steps from `start`, each followed by its falls, while the result stays in the field;
// then the chain banked with its number of steps.
FieldOutcome ChainOf(Field field, Slot start);
// A number shot's turn: placed, then magnets and falls or empties and the chain, then the
// empty rows gone.
FieldOutcome TurnOf(const Field& before, Slot target, Cell shot);

}  // namespace twofold::test
