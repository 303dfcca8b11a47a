// The record store and the player record's holder, as a scene builder hands them to the
// components that read and write stored state: the ones made once, which survive every scene
// load.
#pragma once

#include "persistence/PlayerDataControl.h"
#include "persistence/SaveLoad.h"
#include "platform/Ref.h"

namespace twofold {

struct Records {
    engine::Ref<SaveLoad> store;
    engine::Ref<PlayerDataControl> player;
};

}  // namespace twofold
