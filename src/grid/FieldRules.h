// The rules of a turn as functions of the field: each takes a field and returns the field
// after it with the events that led there. No scene object, timer, sound or random draw is
// touched; the scene plays the events with their timing, and draws new rows' bubbles itself.
//
// A number shot's turn: PlaceShot; then AbsorbByMagnets and Falls when a magnet touches the
// shot; otherwise FillEmpties, then MergeStep from the shot and, after each step, Falls and
// the next MergeStep from its result while the result is still in the field; the chain is
// banked with its number of steps as the multiplier; then RemoveEmptyRows, and a new row
// (AddTopRow) when NeedsNewRow.
#pragma once

#include <optional>
#include <vector>

#include "grid/Field.h"
#include "grid/FieldEvent.h"

namespace twofold {

// A shot of `cell` lands in `target`, a free slot next to the field; row -1 opens a new row 0
// one row pitch below the old one with the other leaning, and the slot is then in row 0.
FieldOutcome PlaceShot(Field field, Slot target, Cell cell, float rowPitch);

// The magnets next to the shot at `shot` take their filled neighbours (a bubble beside two
// goes to the one met first, magnets beside the shot never take each other), grow by their
// values, score and go. No events when no magnet touches the shot.
FieldOutcome AbsorbByMagnets(Field field, Slot shot);

// The EMPTY bubbles joined to the shot at `shot` through EMPTY bubbles take its number, in
// search order. No events when none touches it.
FieldOutcome FillEmpties(Field field, Slot shot);

// The bubbles of the value of `start` joined to it, in depth-first search order from it.
std::vector<Slot> MergeGroupOf(const Field& field, Slot start);
// Where a group's result goes: its member farthest from the first, the first found of equal
// ones.
Slot MergeResultSlot(const Field& field, const std::vector<Slot>& group);
// One merge step from `start`: the group goes and its result, the start's value doubled once
// per further member, takes the result slot. Nullopt when the start has no equal neighbour.
std::optional<FieldOutcome> MergeStep(const Field& field, Slot start);

// The bubbles below the top row that no path of bubbles joins to it fall, rows from 0 up,
// slots in order.
FieldOutcome Falls(Field field);

// A fireball burns the bubble at `target` (scoring it, whatever its kind) and its filled
// neighbours (scoring the number bubbles); then the falls.
FieldOutcome FireballBlast(Field field, Slot target);
// An electric bubble placed at `at` bursts (scoring nothing) with its filled neighbours
// (scoring the number bubbles); then the falls.
FieldOutcome ElectricBlast(Field field, Slot at);

// The empty rows below the lowest filled row go; rows above it stay, even empty.
FieldOutcome RemoveEmptyRows(Field field);
// Fewer rows than a turn should leave: a new row comes in.
bool NeedsNewRow(const Field& field);
// More rows than the area holds: the game is over.
bool IsOverfull(const Field& field);
// A new top row a row pitch above the top (at `emptyFieldY` when there are no rows), leaning
// the other way (right when it is the only row), its `drawn` cells filling the slots in the
// row's creation order (from the middle outwards).
FieldOutcome AddTopRow(Field field, const std::vector<Cell>& drawn, float rowPitch,
                       float emptyFieldY);

}  // namespace twofold
