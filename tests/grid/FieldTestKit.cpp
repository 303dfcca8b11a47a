// Events written as text.
#include "FieldTestKit.h"

namespace twofold::test {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// kind added later.
const char* KindName(FieldEventKind kind) {
    switch (kind) {
        case FieldEventKind::Placed:
            return "Placed";
        case FieldEventKind::Absorbed:
            return "Absorbed";
        case FieldEventKind::Filled:
            return "Filled";
        case FieldEventKind::Merged:
            return "Merged";
        case FieldEventKind::Exploded:
            return "Exploded";
        case FieldEventKind::Fell:
            return "Fell";
        case FieldEventKind::RowsRemoved:
            return "RowsRemoved";
        case FieldEventKind::RowAdded:
            return "RowAdded";
        case FieldEventKind::Points:
            return "Points";
        case FieldEventKind::Banked:
            return "Banked";
    }
    // Reached only by a value outside the listed kinds; the text then shows "?" instead of the
    // function ending without a return.
    return "?";
}

std::string SlotText(Slot s) {
    return std::to_string(s.row) + "," + std::to_string(s.slot);
}

}  // namespace

// Kinds that carry no single cell return early with a form of their own; the rest share slot,
// cell, members, count and flags in that order. A points event for an 8 at 0,1 with count 2 reads
// "Points 0,1 8 x2". The tests compare these strings exactly, so a change of spacing or order
// breaks their expected lists.
std::string EventText(const FieldEvent& e) {
    std::string out = KindName(e.kind);
    switch (e.kind) {
        case FieldEventKind::RowsRemoved:
        case FieldEventKind::Banked:
            return out + " " + std::to_string(e.count);
        // Only the row of the event's slot is printed; the brackets list the filled slots in the
        // order they were added.
        case FieldEventKind::RowAdded:
            out += " " + std::to_string(e.slot.row) + " [";
            for (size_t i = 0; i < e.cells.size(); ++i)
                out += (i ? " " : "") + SlotText(e.cells[i]);
            return out + "]";
        default:
            break;
    }
    out += " " + SlotText(e.slot) + " " + CellToken(e.cell);
    // Without members the brackets are left out altogether, as in "Fell 0,3 16".
    if (!e.cells.empty()) {
        out += " [";
        for (size_t i = 0; i < e.cells.size(); ++i)
            out += (i ? " " : "") + SlotText(e.cells[i]);
        out += "]";
    }
    if (e.kind == FieldEventKind::Points) out += " x" + std::to_string(e.count);
    if (e.scored) out += " scored";
    if (e.opened) out += " opened";
    return out;
}

std::vector<std::string> EventTexts(const std::vector<FieldEvent>& events) {
    std::vector<std::string> out;
    for (const FieldEvent& e : events)
        out.push_back(EventText(e));
    return out;
}

}  // namespace twofold::test
