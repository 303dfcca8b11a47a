// A number shot's turn put together from the rules phase by phase, in the order the merge
// player runs them. Free of the test framework, so the benchmarks time the same turn.
#pragma once

#include "grid/FieldEvent.h"
#include "grid/FieldRules.h"

namespace twofold::test {

// Merge steps from `start`, each followed by its falls, while the result stays in the field;
// then the chain banked with its number of steps.
FieldOutcome ChainOf(Field field, Slot start);
// A number shot's turn: placed, then magnets and falls or empties and the chain, then the
// empty rows gone.
FieldOutcome TurnOf(const Field& before, Slot target, Cell shot);

}  // namespace twofold::test
