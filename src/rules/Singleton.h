// Scene singletons: the one reachable component of a type, found in the loaded scenes or
// created on first use on an object that survives scene loads.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "rules/TypeName.h"

namespace twofold {

template <class T>
class Singleton : public engine::ComponentOf<T> {
public:
    // The one instance of T, never absent. A cached instance whose object has been destroyed
    // (by a scene load, say) counts as absent and the scenes are searched again.
    // Called on the frame thread only, the game's one thread, so the lookup takes no lock.
    static T& Instance() {
        engine::World& world = engine::World::Current();
        if (!m_Instance) m_Instance = world.FindObjectOfType<T>();
        if (!m_Instance) {
            engine::GameObject& object = world.CreateObject("");
            m_Instance = &object.AddComponent<T>();
            object.SetName(TypeName<T>() + " (Singleton)");
            world.DontDestroyOnLoad(&object);
        }
        return *m_Instance.get();
    }

private:
    static inline engine::Ref<T> m_Instance;
};

}  // namespace twofold
