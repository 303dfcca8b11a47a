// The rows of the playfield.
#include "grid/Rows.h"

#include <algorithm>
#include <string>

#include "grid/Neighbors.h"
#include "merge/BubbleControl.h"
#include "platform/MathUtil.h"
#include "platform/World.h"
#include "rules/BubbleConstants.h"
#include "rules/GameConstants.h"

namespace twofold {

using engine::GameObject;
using engine::Vec3;

float Rows::RowPitch() {
    return BubbleConstants::BUBBLE_DIAMETER * GameConstants::SQRT_3_DIVIDE_4;
}

Vec3 Rows::SlotCenter(const Row& row, int slot) {
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const float x = -(8.0f - 2.0f * static_cast<float>(slot) - 1.0f) * d / 2.0f;
    return row.gameObject().position() + Vec3{x, 0.0f, 0.0f};
}

void Rows::OnStart() {
    GameObject& parent = world().CreateObject("Backup Rows");
    parent.SetPosition({0.0f, -20.0f, 0.0f});
    backupRowsParent = &parent;
}

Row& Rows::CreateRow(int rowIndex) {
    const float d = BubbleConstants::BUBBLE_DIAMETER;
    const float h = RowPitch();
    GameObject& object = world().Instantiate(*templateRow, Vec3{}, 0.0f);
    object.SetPosition(Vec3{});
    object.SetParent(&gameObject());
    Row& row = *object.GetComponent<Row>();

    Vec3 p;
    const Row* reference = nullptr;
    if (rowIndex == -1) {
        reference = rows.front().get();
        p = {0.0f, reference->gameObject().position().y - h, 0.0f};
    } else if (rowIndex == 0) {
        if (!isGameStart) {
            isGameStart = true;
            p = {0.0f, FIRST_ROW_UP_POSITION * h, 0.0f};
        } else {
            p = {0.0f, TOP_ROW_UP_POSITION * h, 0.0f};
        }
    } else {
        reference = rows.back().get();
        p = {0.0f, reference->gameObject().position().y + h, 0.0f};
    }
    row.rightLeaning = reference == nullptr ? true : !reference->rightLeaning;
    object.SetPosition(p + Vec3{row.rightLeaning ? d / 4.0f : -d / 4.0f, 0.0f, 0.0f});
    row.bubbles = {};
    Add(row, rowIndex);
    return row;
}

void Rows::Add(Row& row, int rowIndex) {
    row.gameObject().SetName("Row_" + std::to_string(rowIndex));
    row.rowIndex = rowIndex;
    if (rowIndex == -1) {
        rows.insert(rows.begin(), engine::Ref<Row>(&row));
        ReOrderRows();
    } else {
        rows.emplace_back(&row);
    }
}

void Rows::ReOrderRows() {
    for (int i = 0; i < Count(); ++i) {
        Row& row = *rows[static_cast<size_t>(i)];
        row.rowIndex = i;
        row.gameObject().SetName("Row_" + std::to_string(i));
        for (auto& slot : row.bubbles) {
            Bubble* b = slot.get();
            if (b == nullptr) continue;
            b->RowIndex = i;
            b->neighbors[0].rowIndex = i;
            b->neighbors[5].rowIndex = i;
            b->neighbors[1].rowIndex = i + 1;
            b->neighbors[2].rowIndex = i + 1;
            b->neighbors[3].rowIndex = i - 1;
            b->neighbors[4].rowIndex = i - 1;
        }
    }
}

engine::Routine Rows::SlideRowsDown(std::function<void(bool)> callback) {
    const float target = RowPitch();
    float travelled = 0.0f;
    std::vector<engine::Ref<Row>> sliding = rows;
    std::vector<Vec3> starts;
    starts.reserve(sliding.size());
    for (const auto& r : sliding)
        starts.push_back(r->gameObject().position());
    while (travelled < target) {
        travelled = engine::MoveTowards(travelled, target, 2.5f * world().clock().deltaTime());
        for (size_t i = 0; i < sliding.size(); ++i) {
            if (Row* r = sliding[i].get()) {
                r->gameObject().SetPosition(starts[i] - Vec3{0.0f, travelled, 0.0f});
            }
        }
        co_await engine::NextFrame();
    }
    Neighbors::Instance().SetAllBubbleNeighbors();
    callback(true);
}

void Rows::RemoveEmptyRows() {
    int lowest = Count();
    for (int i = 0; i < Count() && lowest == Count(); ++i) {
        for (const auto& slot : rows[static_cast<size_t>(i)]->bubbles) {
            if (slot) {
                lowest = i;
                break;
            }
        }
    }
    for (int i = lowest - 1; i >= 0; --i) {
        world().Destroy(&rows[static_cast<size_t>(i)]->gameObject());
        rows.erase(rows.begin() + i);
    }
    ReOrderRows();
}

Row& Rows::GetRow(int rowIndex) const {
    return *rows.at(static_cast<size_t>(rowIndex));
}

std::vector<Bubble*> Rows::GetRowBubbles(int rowIndex) const {
    std::vector<Bubble*> out;
    for (const auto& slot : GetRow(rowIndex).bubbles) {
        if (Bubble* b = slot.get()) out.push_back(b);
    }
    return out;
}

std::vector<Bubble*> Rows::GetEmptyNeighborBubbles(int rowIndex, int bubbleIndex) const {
    std::vector<Bubble*> out;
    for (int r = 0; r < Count(); ++r) {
        for (Bubble* b : GetRowBubbles(r)) {
            for (const Neighbor& n : b->neighbors) {
                if (n.isAvailable && !n.outOfArea && n.rowIndex == rowIndex &&
                    n.bubbleIndex == bubbleIndex) {
                    out.push_back(b);
                }
            }
        }
    }
    return out;
}

void Rows::ActivateBubble(bool isActivate, int value) {
    // The previous highlights go off first: after a swap, a change or a restore a new number
    // is loaded without a landing in between.
    if (activatedBubbles) {
        for (const auto& b : *activatedBubbles) {
            if (b) b->GetComponent<BubbleControl>()->SetActivate(false);
        }
    }
    if (!isActivate) return;
    activatedBubbles.emplace();
    for (int r = 0; r < Count(); ++r) {
        for (Bubble* b : GetRowBubbles(r)) {
            if (b->type == BubbleTypes::BUBBLE && b->value == value) {
                b->GetComponent<BubbleControl>()->SetActivate(true);
                activatedBubbles->emplace_back(b);
            }
        }
    }
}

std::vector<Neighbor> Rows::GetAvailableNeighbors() const {
    std::vector<Neighbor> out;
    for (int r = 0; r < Count(); ++r) {
        for (Bubble* b : GetRowBubbles(r)) {
            for (const Neighbor& n : b->neighbors) {
                if (!n.isAvailable || n.outOfArea) continue;
                bool seen = false;
                for (const Neighbor& o : out) {
                    if (o.rowIndex == n.rowIndex && o.bubbleIndex == n.bubbleIndex) {
                        seen = true;
                        break;
                    }
                }
                if (!seen) out.push_back(n);
            }
        }
    }
    return out;
}

void Rows::CreateBackupRows() {
    GameObject& parent = *backupRowsParent;
    for (int i = parent.childCount() - 1; i >= 0; --i)
        world().Destroy(parent.child(i));
    backupRows.clear();
    for (const auto& r : rows) {
        GameObject& original = r->gameObject();
        GameObject& copy = world().Instantiate(original, parent.position(), 0.0f);
        Row& row = *copy.GetComponent<Row>();
        row.backupPositions = original.position();
        copy.SetParent(&parent);
        copy.SetName(original.name());
        copy.SetActive(false);
        backupRows.emplace_back(&row);
    }
}

void Rows::LoadBackupRows() {
    // A backup restored once is the field itself now; restoring it again would destroy the
    // rows it is about to put back.
    const bool alreadyRestored =
        !backupRows.empty() &&
        std::all_of(backupRows.begin(), backupRows.end(), [this](const auto& b) {
            return !b || std::find(rows.begin(), rows.end(), b) != rows.end();
        });
    if (alreadyRestored) return;
    for (int r = 0; r < Count(); ++r) {
        for (Bubble* b : GetRowBubbles(r)) {
            b->gameObject().SetParent(nullptr);
            b->GetComponent<BubbleControl>()->Remove(false, true);
        }
    }
    GameObject& self = gameObject();
    for (int i = self.childCount() - 1; i >= 0; --i)
        world().Destroy(self.child(i));
    rows.clear();
    for (const auto& r : backupRows) {
        Row* row = r.get();
        if (row == nullptr) continue;
        GameObject& object = row->gameObject();
        object.SetPosition(row->backupPositions);
        object.SetActive(true);
        object.SetParent(&self);
        rows.emplace_back(row);
    }
    Neighbors::Instance().SetAllBubbleNeighbors();
}

bool Rows::Holds(const Bubble& bubble) const {
    if (bubble.RowIndex < 0 || bubble.RowIndex >= Count()) return false;
    if (bubble.BubbleIndex < 0 || bubble.BubbleIndex >= GameConstants::BUBBLE_COUNT_IN_A_ROW) {
        return false;
    }
    return GetRow(bubble.RowIndex).bubbles[static_cast<size_t>(bubble.BubbleIndex)].get() ==
           &bubble;
}

Bubble* Rows::GetBlockerBubble(bool isRightBubble) const {
    const size_t slot = isRightBubble ? 7 : 0;
    for (const auto& r : rows) {
        if (Bubble* b = r->bubbles[slot].get()) return b;
    }
    return nullptr;
}

}  // namespace twofold
