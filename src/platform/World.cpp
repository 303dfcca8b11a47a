// The world: object lifecycles, scene loads, the frame's phases, routines and delayed calls.
#include "platform/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/PlatformSdks.h"
#include "platform/Preferences.h"
#include "platform/Renderer.h"
#include "platform/UISystem.h"

namespace engine {

namespace {
// Carries game objects and their components from creation through the frame's phases to
// destruction. While building_ is raised, new objects collect in a batch; Activate then runs their
// creation and enabling hooks, and RefreshComponent brings a component's live_ flag in line with
// its active state. Step fixes the order of the phases within a frame. Destroyed objects and
// components leave null slots and rest in graveyards, so raw pointers held by running loops stay
// valid until Compact frees them and closes the gaps. Hooks may call back into the world, so state
// flags change before the hooks run.
World* g_current = nullptr;

// Turns the use of an SDK that was not handed over into a logic_error naming it, instead of a null
// dereference.
template <class Sdk>
Sdk& Given(const std::unique_ptr<Sdk>& sdk, const char* what) {
    if (!sdk) throw std::logic_error(std::string("the world was given no ") + what);
    return *sdk;
}
}  // namespace

// One started coroutine. running is true while its body is on the call stack, stopped asks Resume
// to destroy it once it yields, and done means the handle has been destroyed and must not be
// touched again; Compact then drops the entry.
struct World::RoutineEntry {
    unsigned long long id = 0;
    Component* runner = nullptr;
    std::weak_ptr<char> runnerToken;
    Routine::Handle handle;
    uint64_t suspendFrame = 0;
    double suspendTime = 0.0;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// One delayed call. Cancelling or running it sets finished instead of erasing the entry, because
// RunInvokes may be holding a raw pointer to it at that moment.
struct World::InvokeEntry {
    Component* runner = nullptr;
    std::weak_ptr<char> runnerToken;
    std::string name;
    double due = 0.0;
    unsigned long long seq = 0;
    std::function<void()> fn;
    bool finished = false;
};

World::World()
    : input_(std::make_unique<Input>()),
      physics_(std::make_unique<Physics>(*this)),
      preferences_(std::make_unique<Preferences>()),
      application_(std::make_unique<Application>(*this)),
      ui_(std::make_unique<UISystem>(*this)),
      audio_(AudioDevice::Silent()) {
    // The newest world becomes the current one. The destructor resets the pointer to null only if
    // it still names that world, and does not bring back an older one.
    g_current = this;
}

World::~World() {
    // Destroys the coroutine frames that are still suspended; done entries are skipped because
    // their handles are already gone.
    auto endRoutines = [this] {
        for (auto& r : routines_) {
            if (!r->done && r->handle) r->handle.destroy();
        }
        routines_.clear();
    };
    endRoutines();
    invokes_.clear();
    // Walks by index and reads the size afresh each time, since a destruction hook may add
    // objects. Only roots are destroyed here, as DestroyNow takes their children along.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o != nullptr && o->IsAlive() && o->parent_ == nullptr) DestroyNow(*o);
    }
    // The objects' last hooks may have started routines of their own.
    endRoutines();
    graveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

World& World::Current() {
    // Needs a current world: the pointer is dereferenced without a check.
    return *g_current;
}

void World::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
    audio_ = device ? std::move(device) : AudioDevice::Silent();
}

void World::SetPlatformSdks(PlatformSdks sdks) {
    // Both checks come before the first move, so a throw leaves the world's own SDK pointers as
    // they were.
    if (ads_ || analytics_ || gameServices_)
        throw std::logic_error("the world's platform SDKs are handed over only once");
    if (!sdks.ads || !sdks.analytics || !sdks.gameServices)
        throw std::logic_error("the world needs all three platform SDKs");
    ads_ = std::move(sdks.ads);
    analytics_ = std::move(sdks.analytics);
    gameServices_ = std::move(sdks.gameServices);
}

ads::AdsSdk& World::ads() {
    return Given(ads_, "ads SDK");
}

analytics::AnalyticsClient& World::analytics() {
    return Given(analytics_, "analytics client");
}

games::GameServicesClient& World::gameServices() {
    return Given(gameServices_, "game-services client");
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, SceneBuilder builder) {
    scenes_[index] = std::move(builder);
}

void World::LoadScene(int index) {
    // Just notes the request; RunEndOfFrame builds the scene. A second call in the same frame
    // replaces the first, and a negative index means that nothing is pending.
    pendingScene_ = index;
}

void World::LoadSceneNow(int index) {
    // Drops any queued request, so the end of the frame does not replace the scene built here.
    pendingScene_ = -1;
    BuildScene(index);
}

void World::BuildScene(int index) {
    auto it = scenes_.find(index);
    // An unknown index returns before anything is destroyed, so the present scene stays up.
    if (it == scenes_.end()) {
        Log::Error("no scene with index " + std::to_string(index));
        return;
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o != nullptr && o->IsAlive() && o->parent_ == nullptr && !o->survives_) {
            DestroyNow(*o);
        }
    }
    activeScene_ = index;
    // A counter rather than a flag, because the builder may call Instantiate, which raises and
    // lowers it again. While it is above zero, attaching, enabling and activating run no hooks.
    ++building_;
    builtDuringLoad_.clear();
    it->second(*this);
    --building_;
    // The batch is moved to a local before activation, because a hook that loads another scene
    // clears builtDuringLoad_ while Activate is still walking its list.
    std::vector<GameObject*> made = std::move(builtDuringLoad_);
    builtDuringLoad_.clear();
    Activate(made);
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& go = *object;
    // The slot is the index the object is about to take in objects_. EndLifetimes uses it to find
    // the owning pointer without a search, and Compact rewrites it when entries move.
    go.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        go.parent_ = parent;
        parent->children_.push_back(&go);
        go.template_ = parent->template_;
    }
    if (building_ > 0) builtDuringLoad_.push_back(&go);
    return go;
}

GameObject& World::CreateTemplate(std::string name) {
    GameObject& go = CreateObject(std::move(name));
    go.template_ = true;
    return go;
}

GameObject& World::CopyTree(const GameObject& original, GameObject* parent, CloneContext& ctx,
                            std::vector<GameObject*>& made) {
    auto object = std::make_unique<GameObject>(*this, original.name_);
    GameObject& go = *object;
    go.slot_ = objects_.size();
    objects_.push_back(std::move(object));
    go.tag_ = original.tag_;
    go.layer_ = original.layer_;
    go.active_ = original.active_;
    go.localPosition_ = original.localPosition_;
    go.localRotation_ = original.localRotation_;
    go.localScale_ = original.localScale_;
    if (parent != nullptr) {
        go.parent_ = parent;
        parent->children_.push_back(&go);
        // The template flag comes from the new parent, not from the original, which is how a
        // template's copy can be an ordinary object.
        go.template_ = parent->template_;
    }
    // Objects and components are both recorded as pairs of original and copy, so that Remap can
    // later point references inside the copied tree at the copies.
    ctx.Map(&original, &go);
    made.push_back(&go);
    for (const auto& c : original.components_) {
        if (!c->IsAlive()) continue;
        std::unique_ptr<Component> copy = c->Clone();
        ctx.Map(c.get(), copy.get());
        go.Attach(std::move(copy));
    }
    const std::vector<GameObject*> children = original.children_;
    for (GameObject* child : children) {
        if (child->IsAlive()) CopyTree(*child, &go, ctx, made);
    }
    return go;
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, float rotation,
                               GameObject* parent) {
    return Copy(original, parent, Placement{position, rotation});
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    return Copy(original, parent, std::nullopt);
}

GameObject& World::Copy(const GameObject& original, GameObject* parent,
                        std::optional<Placement> placement) {
    std::vector<GameObject*> made;
    GameObject* copy = nullptr;
    // Raised so that attaching the cloned components runs no hooks on a half-built tree.
    ++building_;
    {
        CloneContext ctx;
        copy = &CopyTree(original, parent, ctx, made);
        // Runs after the whole tree is copied, since a reference may point to an object that is
        // copied later than its holder.
        ctx.Remap();
    }
    --building_;
    // Placed before any hook runs, so a copy is created where it belongs.
    if (placement) {
        copy->SetPosition(placement->position);
        copy->SetRotation(placement->rotation);
    }
    // Inside a scene build or an outer copy the new objects join that batch and get their hooks
    // with it; otherwise they are activated at once, before the caller receives the copy.
    if (building_ > 0) {
        builtDuringLoad_.insert(builtDuringLoad_.end(), made.begin(), made.end());
    } else {
        Activate(made);
    }
    return *copy;
}

void World::Activate(const std::vector<GameObject*>& made) {
    // Every object of the batch exists before any of them is told, so collaborators can be
    // found at creation.
    for (GameObject* o : made) {
        if (!o->IsAlive() || o->template_ || !o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->IsAlive() || c->created_) continue;
            c->created_ = true;
            c->OnCreate();
            if (!o->IsAlive()) break;
        }
    }
    // Second pass: enabling. Inactive objects are not skipped here, so one that was switched on by
    // an OnCreate in the first pass gets its own OnCreate now, through RefreshComponent.
    for (GameObject* o : made) {
        if (!o->IsAlive() || o->template_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->IsAlive()) RefreshComponent(*c);
            if (!o->IsAlive()) break;
        }
    }
}

void World::OnAttached(Component& component) {
    // components_ and updated_ are parallel arrays sharing slot_ as index, so they must grow
    // together. The update mark starts at 0 and is raised by TrackUpdates once the component has
    // started.
    component.slot_ = components_.size();
    components_.push_back(&component);
    updated_.push_back(0);
    ComponentsChanged();
    if (building_ > 0 || component.owner_->template_) return;
    RefreshComponent(component);
}

void World::OnActiveChanged(GameObject& object) {
    // Bumped ahead of the early return, so the cached list in DrawnRenderers goes stale even when
    // the hooks are held back.
    ++shownVersion_;
    if (building_ > 0 || object.template_) return;
    Refresh(object);
}

void World::OnEnabledChanged(Component& component) {
    ++shownVersion_;
    if (building_ > 0 || component.owner_->template_) return;
    RefreshComponent(component);
}

void World::Refresh(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->IsAlive()) RefreshComponent(*c);
        if (!object.IsAlive()) return;
    }
    // Iterates over a copy of the list, because a child's hooks may add or remove siblings.
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) {
        if (child->IsAlive()) Refresh(*child);
    }
}

void World::RefreshComponent(Component& c) {
    GameObject& o = *c.owner_;
    const bool objectActive = !o.template_ && o.activeInHierarchy();
    // Routines end when the object goes inactive, but disabling just the component leaves them
    // running.
    if (!objectActive) KillRoutinesOf(c);
    if (objectActive && !c.created_) {
        c.created_ = true;
        c.OnCreate();
        if (!c.IsAlive()) return;
    }
    const bool live = c.created_ && c.IsActiveAndEnabled();
    // Acts only when the wanted state differs from live_, so repeated calls are harmless. live_ is
    // set before the hook, so a nested call from within it does not fire the same hook twice.
    if (live && !c.live_) {
        c.live_ = true;
        TrackUpdates(c);
        // A component switched off and on again before its start is queued twice; RunStarts skips
        // the second entry because started_ is set by then.
        if (!c.started_) pendingStart_.push_back(&c);
        c.OnEnable();
    } else if (!live && c.live_) {
        c.live_ = false;
        TrackUpdates(c);
        c.OnDisable();
    }
}

void World::Destroy(GameObject* object, double delay) {
    if (object == nullptr || !object->IsAlive()) return;
    // The object stays alive and findable until the end of a frame. With time 5.0 and delay 2.0 it
    // goes at the end of the first frame whose clock reaches 7.0; with delay 0 it goes at the next
    // end of frame.
    pendingDestroys_.push_back({Ref<GameObject>(object), clock_.time() + delay});
}

void World::Destroy(Component* component) {
    if (component == nullptr || !component->IsAlive()) return;
    pendingComponentDestroys_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object != nullptr && object->IsAlive()) DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    // Marks the root, since BuildScene looks at the flag on roots alone; the whole tree is
    // therefore kept.
    if (object != nullptr) object->Root()->survives_ = true;
}

void World::DestroyNow(GameObject& object) {
    // Hooks first, while the hierarchy is intact: every OnDisable, then every OnDestroy.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        tree.push_back(o);
        // Children are pushed in reverse so that they pop in their own order: a root with children
        // A and B is visited as root, A, A's descendants, B.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(*it);
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->IsAlive() && c->live_) {
                c->live_ = false;
                TrackUpdates(*c);
                c->OnDisable();
            }
        }
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            KillRoutinesOf(*c);
            if (c->IsAlive() && c->created_) {
                c->created_ = false;
                c->OnDestroy();
            }
        }
    }
    // A hook may have destroyed this same object already, in which case the nested call has done
    // the rest.
    if (!object.IsAlive()) return;
    // Unlinked before its lifetime ends, so the parent's child list never holds a dead root of
    // this tree.
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
    }
    EndLifetimes(object);
}

void World::EndLifetimes(GameObject& object) {
    for (GameObject* child : object.children_)
        EndLifetimes(*child);
    for (auto& c : object.components_) {
        if (c->IsAlive()) {
            c->EndLifetime();
            // The slot is emptied rather than erased: a loop such as RunUpdates may be walking the
            // arrays by index, and shifting entries would make it skip some.
            components_[c->slot_] = nullptr;
            updated_[c->slot_] = 0;
            holes_ = true;
            ComponentsChanged();
        }
    }
    if (!object.IsAlive()) return;
    object.EndLifetime();
    if (object.slot_ < objects_.size() && objects_[object.slot_].get() == &object) {
        // Ownership moves to the graveyard, which keeps the memory valid for callers further up
        // the stack that still hold the pointer.
        graveyard_.push_back(std::move(objects_[object.slot_]));
        holes_ = true;
    }
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    if (c.live_) {
        c.live_ = false;
        TrackUpdates(c);
        c.OnDisable();
    }
    KillRoutinesOf(c);
    if (c.created_) {
        c.created_ = false;
        c.OnDestroy();
    }
    // OnDisable or OnDestroy may have ended the component through its object, so its slot must not
    // be cleared a second time.
    if (!c.IsAlive()) return;
    c.EndLifetime();
    components_[c.slot_] = nullptr;
    updated_[c.slot_] = 0;
    holes_ = true;
    ComponentsChanged();
    auto& list = c.owner_->components_;
    for (auto& p : list) {
        if (p.get() == &c) {
            // Moving the pointer out leaves a null in the owner's list, which the erase below
            // removes; the component's memory lives on until Compact.
            componentGraveyard_.push_back(std::move(p));
            break;
        }
    }
    std::erase(list, nullptr);
}

// ---------------------------------------------------------------- finding

GameObject* World::Find(const std::string& name) const {
    // Returns the first match in creation order, an order that Compact preserves. Inactive objects
    // and templates are passed over.
    for (const auto& o : objects_) {
        if (o && o->IsAlive() && !o->template_ && o->name_ == name && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects_) {
        if (o && o->IsAlive() && !o->template_ && o->tag_ == tag && o->activeInHierarchy()) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && o->IsAlive() && !o->template_ && o->tag_ == tag && o->activeInHierarchy()) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        // Unlike the searches by name and tag, this includes inactive objects.
        if (o && o->IsAlive() && !o->template_) out.push_back(o.get());
    }
    return out;
}

const std::vector<const Renderer*>& World::DrawnRenderers() const {
    // The components' list is in creation order, and so are their slots.
    const auto before = [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->slot_ < b->slot_;
    };
    // The list is rebuilt only after something was attached, destroyed, enabled or activated. A
    // changed sortingLayer or sortingOrder need not bump the version, so the sorted check below
    // catches it and re-sorts the cached list in place.
    if (drawnVersion_ != shownVersion_) {
        drawn_.clear();
        for (Component* c : ComponentsOf<Renderer>()) {
            if (c->IsActiveAndEnabled()) drawn_.push_back(static_cast<const Renderer*>(c));
        }
        drawnVersion_ = shownVersion_;
        std::sort(drawn_.begin(), drawn_.end(), before);
    } else if (!std::is_sorted(drawn_.begin(), drawn_.end(), before)) {
        std::sort(drawn_.begin(), drawn_.end(), before);
    }
    return drawn_;
}

// ---------------------------------------------------------------- the frame

void World::Step(double dt) {
    // The clock moves first so that every phase sees the same time. Updates run before routines
    // and delayed calls, so a zero-delay Invoke made in OnUpdate fires in the same frame. Compact
    // comes last, when no phase is still walking the lists it shrinks.
    clock_.Advance(dt);
    ui_->ProcessInput();
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunInvokes();
    physics_->Step(clock_.deltaTimeExact());
    RunEndOfFrame();
    Compact();
}

void World::SendToComponents(const std::function<void(Component&)>& hook) {
    // The count is fixed up front, so components attached by a hook are not visited; those that
    // have not started yet are skipped too.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->started_ && c->live_ && c->IsAlive()) hook(*c);
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    SendToComponents([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool isPaused) {
    SendToComponents([isPaused](Component& c) { c.OnApplicationPause(isPaused); });
}

void World::SendApplicationQuit() {
    SendToComponents([](Component& c) { c.OnApplicationQuit(); });
}

void World::RunStarts() {
    // Takes the queue away first, so components enabled by an OnStart land in a fresh queue and
    // start next frame. One that is disabled when its turn comes is dropped here, and
    // RefreshComponent queues it again when it is enabled.
    std::vector<Component*> pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : pending) {
        // A queued component may have been destroyed since; its memory is still held.
        if (!c->IsAlive() || c->started_ || !c->live_) continue;
        // Must precede TrackUpdates, which reads it; the component then gets its first OnUpdate in
        // this same frame.
        c->started_ = true;
        TrackUpdates(*c);
        c->OnStart();
    }
}

void World::TrackUpdates(const Component& c) {
    // Checks that the slot still belongs to this component, so that a dead one cannot mark a slot
    // it no longer holds.
    if (c.slot_ < components_.size() && components_[c.slot_] == &c)
        updated_[c.slot_] = c.started_ && c.live_ && c.updates_;
}

void World::ComponentsChanged() {
    ++componentsVersion_;
    ++shownVersion_;
}

void World::RunUpdates() {
    // Components attached during the pass wait for the next frame.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        // The byte table lets the loop pass over idle slots without touching the components
        // themselves.
        if (!updated_[i]) continue;
        Component* c = components_[i];
        if (c == nullptr || !c->started_ || !c->live_ || !c->IsAlive()) continue;
        c->OnUpdate();
        // updates_ can be cleared during the call; the slot is then unmarked and costs nothing in
        // later frames.
        if (!c->updates_) TrackUpdates(*c);
    }
}

RoutineHandle World::StartRoutine(Component& runner, Routine routine) {
    if (!routine) return {};
    if (!runner.IsAlive() || runner.owner_->template_ || !runner.owner_->activeInHierarchy()) {
        Log::Debug("a routine was not started: its object '" + runner.owner_->name_ +
                   "' is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->runner = &runner;
    entry->runnerToken = runner.Token();
    entry->handle = routine.Release();
    // The entry lives on the heap, so this reference survives routines_ growing when the coroutine
    // starts others.
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    // Runs the body at once, up to its first wait, before the caller gets the handle. A routine
    // without waits is already finished by then.
    Resume(e);
    return {e.id};
}

void World::Resume(RoutineEntry& e) {
    auto& promise = e.handle.promise();
    // When the promise names an owner that has expired, the frame is destroyed without running any
    // more of its body.
    if (promise.hasOwner && promise.owner.expired()) {
        e.handle.destroy();
        e.done = true;
        return;
    }
    // While this is set, stop requests only mark the entry: destroying a coroutine that is not
    // suspended is undefined behaviour. The stopped check after the resume carries them out.
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopped) {
        e.handle.destroy();
        e.done = true;
        return;
    }
    e.suspendFrame = clock_.frameCount();
    e.suspendTime = clock_.time();
}

bool World::IsDue(const RoutineEntry& e) const {
    // Keeps a routine from advancing twice in one frame, so even a wait of zero seconds lasts
    // until the next.
    if (clock_.frameCount() <= e.suspendFrame) return false;
    const RoutineWait& wait = e.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            // Suspended at time 2.0 for 0.5 seconds, it is due once the clock reaches 2.5;
            // kEpsilon lets a time that falls just short through rounding count as reached.
            return clock_.time() + Clock::kEpsilon >= e.suspendTime + wait.seconds;
        case RoutineWait::Kind::Until:
            return !wait.until || wait.until();
    }
    return true;
}

void World::RunRoutines() {
    // Routines started during the pass are left out; they have already run up to their first wait.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.done || e.running) continue;
        if (e.runnerToken.expired()) {
            e.handle.destroy();
            e.done = true;
            continue;
        }
        if (IsDue(e)) Resume(e);
    }
}

void World::KillRoutinesOf(const Component& runner) {
    for (auto& r : routines_) {
        if (r->done || r->runner != &runner) continue;
        if (r->running) {
            r->stopped = true;
        } else {
            r->handle.destroy();
            r->done = true;
        }
    }
}

void World::StopRoutine(Component& runner, RoutineHandle handle) {
    for (auto& r : routines_) {
        // The runner must match as well, so a component cannot stop another's routine through its
        // handle.
        if (r->id != handle.id || r->runner != &runner || r->done) continue;
        if (r->running) {
            r->stopped = true;
        } else {
            r->handle.destroy();
            r->done = true;
        }
    }
}

void World::StopAllRoutines(Component& runner) {
    KillRoutinesOf(runner);
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    for (const auto& r : routines_) {
        if (r->id == handle.id) return !r->done && !r->stopped;
    }
    // Finished entries are removed by Compact, so an id that is no longer listed counts as not
    // running.
    return false;
}

bool World::HasRoutines(const Component& runner) const {
    for (const auto& r : routines_) {
        if (r->runner == &runner && !r->done && !r->stopped) return true;
    }
    return false;
}

void World::Invoke(Component& runner, const std::string& name, double delay,
                   std::function<void()> fn) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->runner = &runner;
    entry->runnerToken = runner.Token();
    entry->name = name;
    entry->due = clock_.time() + delay;
    // The sequence number settles the order of calls that fall due at the same time.
    entry->seq = nextInvokeSeq_++;
    entry->fn = std::move(fn);
    invokes_.push_back(std::move(entry));
}

void World::CancelInvoke(Component& runner, const std::string& name) {
    for (auto& i : invokes_) {
        if (i->runner == &runner && i->name == name) i->finished = true;
    }
}

bool World::IsInvoking(const Component& runner, const std::string& name) const {
    for (const auto& i : invokes_) {
        if (!i->finished && i->runner == &runner && i->name == name && !i->runnerToken.expired()) {
            return true;
        }
    }
    return false;
}

void World::RunInvokes() {
    // Due calls are gathered before any runs, so one scheduled by a running call waits for a later
    // frame even with no delay.
    std::vector<InvokeEntry*> due;
    for (auto& i : invokes_) {
        if (!i->finished && clock_.time() + Clock::kEpsilon >= i->due) due.push_back(i.get());
    }
    // Earliest due first, then first scheduled: (3.2, seq 7), (3.1, seq 9) and (3.2, seq 4) run as
    // 9, 4, 7.
    std::sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (InvokeEntry* i : due) {
        // An earlier call may have cancelled this one or destroyed its component.
        if (i->finished || i->runnerToken.expired()) continue;
        // Marked before the call, so inside it IsInvoking no longer counts this entry and the
        // function can schedule itself again under the same name.
        i->finished = true;
        std::function<void()> fn = std::move(i->fn);
        fn();
    }
}

void World::RunEndOfFrame() {
    // Swapping leaves pendingDestroys_ empty, so requests made by destruction hooks, and those not
    // yet due, collect there for a later frame.
    dueDestroys_.swap(pendingDestroys_);
    for (PendingDestroy& p : dueDestroys_) {
        GameObject* o = p.object.get();
        if (o == nullptr) continue;
        if (clock_.time() + Clock::kEpsilon >= p.due) {
            DestroyNow(*o);
        } else {
            pendingDestroys_.push_back(std::move(p));
        }
    }
    dueDestroys_.clear();
    std::vector<Ref<Component>> components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (const Ref<Component>& c : components) {
        if (c) DestroyComponentNow(*c);
    }
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the build, so a LoadScene called by the builder or a hook is kept for the
        // next end of frame.
        pendingScene_ = -1;
        BuildScene(index);
    }
}

void World::Compact() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->done; });
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeEntry>& i) {
        return i->finished || i->runnerToken.expired();
    });
    std::erase(pendingStart_, nullptr);
    // Must come before the graveyards are emptied, as these raw pointers would dangle afterwards.
    std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
    // Most frames end nothing, and walking every object and component costs more than the
    // rest of a quiet frame's work.
    if (holes_) {
        holes_ = false;
        size_t out = 0;
        // Slides survivors down over the gaps: with [A, null, B], B moves from slot 2 to 1 and
        // takes its update mark along. Order is kept, which the drawing order and the searches
        // rely on.
        for (size_t i = 0; i < components_.size(); ++i) {
            if (components_[i] == nullptr) continue;
            components_[i]->slot_ = out;
            updated_[out] = updated_[i];
            components_[out++] = components_[i];
        }
        components_.resize(out);
        updated_.resize(out);
        out = 0;
        for (size_t i = 0; i < objects_.size(); ++i) {
            if (!objects_[i]) continue;
            objects_[i]->slot_ = out;
            // Before the first gap an entry is moved onto itself, which leaves a unique_ptr
            // unchanged.
            objects_[out++] = std::move(objects_[i]);
        }
        objects_.resize(out);
    }
    componentGraveyard_.clear();
    graveyard_.clear();
}

}  // namespace engine
