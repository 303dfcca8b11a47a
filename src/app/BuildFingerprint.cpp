// The build's fingerprint: FNV-1a over the level tables and the game's fixed numbers.
#include "app/BuildFingerprint.h"

#include <cstdint>
#include <cstdio>

#include "rules/GameConstants.h"
#include "rules/LevelConstants.h"

namespace twofold {

namespace {

// Reduces the level tables and a chosen set of game constants to one 64-bit FNV-1a hash, written
// as hexadecimal text. BuildFingerprint feeds a single hasher piece by piece, and the running hash
// carries over from one Add to the next. The order of the inputs is therefore part of the result:
// reordering them gives another fingerprint even when no number has changed.
class Fnv1a {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            // Xor first, then multiply: the other order is FNV-1, with different results. The
            // unsigned product wraps modulo 2^64, as the hash expects.
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ull;
        }
    }
    // Hashes the value's bytes as they lie in memory, so T must be a plain number: padding or
    // pointers would vary between runs.
    template <class T>
    void AddValue(T value) {
        Add(&value, sizeof value);
    }
    uint64_t hash() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string BuildFingerprint() {
    Fnv1a fnv;
    for (const LevelConstants::Table* table :
         {&LevelConstants::MERGED_BUBBLES_FOR_LEVEL_COMPLETE, &LevelConstants::TIMES,
          &LevelConstants::BUBBLES_IN_NEW_ROW, &LevelConstants::BUBBLE_EMPTY_IN_LEVEL,
          &LevelConstants::BUBBLE_ROCK_IN_LEVEL, &LevelConstants::BUBBLE_ELECTRIC_IN_LEVEL,
          &LevelConstants::BUBBLE_MAGNET_IN_LEVEL}) {
        // Add counts bytes and size() counts elements, so sizeof(int) must follow the tables'
        // element type.
        fnv.Add(table->data(), table->size() * sizeof(int));
    }
    fnv.AddValue(LevelConstants::LEVEL_POINT);
    fnv.Add(GameConstants::BUBBLE_CREATE_ORDER_RIGHT_LEANING.data(),
            GameConstants::BUBBLE_CREATE_ORDER_RIGHT_LEANING.size() * sizeof(int));
    fnv.Add(GameConstants::BUBBLE_CREATE_ORDER_LEFT_LEANING.data(),
            GameConstants::BUBBLE_CREATE_ORDER_LEFT_LEANING.size() * sizeof(int));
    fnv.Add(GameConstants::RATE_US_SHOW_POINTS.data(),
            GameConstants::RATE_US_SHOW_POINTS.size() * sizeof(int));
    for (int value :
         {GameConstants::START_ROW_COUNT_IN_AREA, GameConstants::MIN_ROW_COUNT_IN_AREA,
          GameConstants::MAX_ROW_COUNT_IN_AREA, GameConstants::BUBBLE_BIGGEST_NUMBER,
          GameConstants::BONUS_TIME_PUASE_DURATION, GameConstants::REWARDED_BONUS_BUBBLE,
          GameConstants::COMPLETE_LEVEL_FOR_BONUS_WHEEL}) {
        fnv.AddValue(value);
    }
    // Sixteen digits and the terminating null; the zero padding keeps the length fixed for small
    // hashes.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv.hash()));
    return text;
}

}  // namespace twofold
