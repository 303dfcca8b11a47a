// The world: scenes loaded by index, the objects and components in them, the frame loop's
// phases, routines, delayed calls and destroys, and the services every component reaches.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {

class Application;
class AudioDevice;
class Input;
class Physics;
class Preferences;
class Renderer;
class UISystem;
struct PlatformSdks;
namespace ads {
class AdsSdk;
}
namespace analytics {
class AnalyticsClient;
}
namespace games {
class GameServicesClient;
}

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process, for plain classes that are not components.
    static World& Current();

    // --- Services ---
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Preferences& preferences() { return *preferences_; }
    Application& application() { return *application_; }
    UISystem& ui() { return *ui_; }
    AudioDevice& audio() { return *audio_; }
    // The backend's audio device; the world starts with a silent one.
    void SetAudioDevice(std::unique_ptr<AudioDevice> device);
    // The platform SDKs, which the app's start-up chooses and hands over once, all three,
    // before a scene needs them. Components subscribe to their events and keep what they
    // made, so they are never replaced; asking a world that was given none is a fault.
    void SetPlatformSdks(PlatformSdks sdks);
    ads::AdsSdk& ads();
    analytics::AnalyticsClient& analytics();
    games::GameServicesClient& gameServices();

    // --- Scenes ---
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int index, SceneBuilder builder);
    // Loads at the end of the current frame: every object not marked to survive is destroyed,
    // then the scene's builder makes the new objects.
    void LoadScene(int index);
    // Loads at once; for start-up and tests, never from inside a frame.
    void LoadSceneNow(int index);
    int activeSceneIndex() const { return activeScene_; }

    // --- Objects ---
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A template: scene data to copy from; it is destroyed with its scene.
    GameObject& CreateTemplate(std::string name);
    // Copies the whole subtree with its components; handles that pointed inside the subtree
    // point into the copy. The copy is placed at the given world position and rotation.
    GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation = 0.0f,
                            GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Destroys at the end of this frame, or delay seconds of game time from now.
    void Destroy(GameObject* object, double delay = 0.0);
    void Destroy(Component* component);
    // Destroys now: handles read absent at once; memory goes at the end of the frame.
    void DestroyImmediate(GameObject* object);
    // Marks an object (its root) to survive scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Live, active objects by name or tag, in creation order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Calls visit(T&) for each of those, gathering nothing: for questions asked every frame.
    // The visit must not attach or end components.
    template <class T, class Visit>
    void VisitObjectsOfType(Visit&& visit, bool includeInactive = false) const;
    // Every live object that is not a template, in creation order.
    std::vector<GameObject*> Objects() const;
    // The enabled renderers of live, active objects (templates never) in drawing order: by
    // sorting layer, then sorting order, then creation. Kept from frame to frame, gathered
    // again only after components came or went, an object's active flag or a component's
    // switch changed, and sorted again when a sorting layer or order changed. Valid until the
    // world changes.
    const std::vector<const Renderer*>& DrawnRenderers() const;

    // --- The frame ---
    // Runs one frame of dt seconds: updates, routines, delayed calls, physics, destroys and
    // scene loads. Drawing is the backend's, after this returns.
    void Step(double dt);

    // --- Used by components ---
    RoutineHandle StartRoutine(Component& runner, Routine routine);
    void StopRoutine(Component& runner, RoutineHandle handle);
    void StopAllRoutines(Component& runner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    // Whether any routine runs on this component's schedule.
    bool HasRoutines(const Component& runner) const;
    void Invoke(Component& runner, const std::string& name, double delay, std::function<void()> fn);
    void CancelInvoke(Component& runner, const std::string& name);
    bool IsInvoking(const Component& runner, const std::string& name) const;

    // --- Used by Application: the app's life passed on to every started, active component ---
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool isPaused);
    void SendApplicationQuit();

    // --- Used by scene objects ---
    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);

private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct PendingDestroy {
        Ref<GameObject> object;
        double due;
    };

    // Calls hook on every component that has started and takes part in the frame; components
    // made by a hook wait for the next notice.
    void SendToComponents(const std::function<void(Component&)>& hook);
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void RunInvokes();
    void RunEndOfFrame();
    void Compact();
    // A component came or went: the lists by type and the drawn renderers are gathered again.
    void ComponentsChanged();
    // Brings the component's flag in updated_ in line with its state.
    void TrackUpdates(const Component& component);

    void Resume(RoutineEntry& entry);
    bool IsDue(const RoutineEntry& entry) const;
    void KillRoutinesOf(const Component& runner);

    // Brings every component of the subtree in line with its object's active state.
    void Refresh(GameObject& object);
    void RefreshComponent(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void EndLifetimes(GameObject& object);
    struct Placement {
        Vec3 position;
        float rotation;
    };
    GameObject& Copy(const GameObject& original, GameObject* parent,
                     std::optional<Placement> placement);
    GameObject& CopyTree(const GameObject& original, GameObject* parent, CloneContext& ctx,
                         std::vector<GameObject*>& made);
    void Activate(const std::vector<GameObject*>& made);
    void BuildScene(int index);

    Clock clock_;
    Random random_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<ads::AdsSdk> ads_;
    std::unique_ptr<analytics::AnalyticsClient> analytics_;
    std::unique_ptr<games::GameServicesClient> gameServices_;

    std::map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    int building_ = 0;
    std::vector<GameObject*> builtDuringLoad_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // For each entry of components_: whether it is updated each frame (started, enabled, on
    // an active object, and of a class with an OnUpdate of its own). The frame's update pass
    // reads these bytes and touches only the components marked, not the hundreds that sit in
    // templates or inactive objects or have nothing to do each frame.
    std::vector<char> updated_;
    // Slots of components_ or objects_ were emptied since the last compaction.
    bool holes_ = false;
    // The components of each type asked for, in creation order, found again only after
    // components came or went (searching every component for a type, several times a frame,
    // cost more than the game's own work while a finger is down).
    struct OfType {
        uint64_t version = 0;
        std::vector<Component*> components;
    };
    template <class T>
    const std::vector<Component*>& ComponentsOf() const;
    uint64_t componentsVersion_ = 1;
    mutable std::unordered_map<std::type_index, OfType> ofType_;
    // Counts the changes that can add a renderer to the drawing or take one out.
    uint64_t shownVersion_ = 1;
    mutable uint64_t drawnVersion_ = 0;
    mutable std::vector<const Renderer*> drawn_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<PendingDestroy> pendingDestroys_;
    // The destroys being looked at by the end of a frame; empty between frames. Kept, with
    // its memory, so that destroys waiting out their delay cost no allocation each frame.
    std::vector<PendingDestroy> dueDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    unsigned long long nextRoutineId_ = 1;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    unsigned long long nextInvokeSeq_ = 1;
};

template <class T>
const std::vector<Component*>& World::ComponentsOf() const {
    OfType& found = ofType_[std::type_index(typeid(T))];
    if (found.version != componentsVersion_) {
        found.components.clear();
        for (Component* c : components_) {
            if (c != nullptr && dynamic_cast<T*>(c) != nullptr) found.components.push_back(c);
        }
        found.version = componentsVersion_;
    }
    return found.components;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* c : ComponentsOf<T>()) {
        if (!c->IsAlive()) continue;
        GameObject& go = c->gameObject();
        if (go.IsTemplate() || (!includeInactive && !go.activeInHierarchy())) continue;
        return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    VisitObjectsOfType<T>([&out](T& found) { out.push_back(&found); }, includeInactive);
    return out;
}

template <class T, class Visit>
void World::VisitObjectsOfType(Visit&& visit, bool includeInactive) const {
    for (Component* c : ComponentsOf<T>()) {
        if (!c->IsAlive()) continue;
        GameObject& go = c->gameObject();
        if (go.IsTemplate() || (!includeInactive && !go.activeInHierarchy())) continue;
        visit(*static_cast<T*>(c));
    }
}

}  // namespace engine
