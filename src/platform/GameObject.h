// A scene object: name, tag, layer, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    World& world() const { return *world_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // The object's own flag; it takes part in the frame only when it and all its parents are
    // active.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // A template is scene data to copy from: never updated, drawn, found or simulated.
    bool IsTemplate() const { return template_; }
    // Marked (through its root) to survive scene loads.
    bool SurvivesLoads() const;

    // Transform. Rotation is about the depth axis, in degrees, counter-clockwise.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    // The object's axes in world space.
    Vec2 up() const;
    Vec2 right() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept, otherwise the local one.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int i) const { return children_.at(static_cast<size_t>(i)); }
    // A direct child by name, active or not.
    GameObject* FindChild(const std::string& name) const;
    // The first object of that name in the subtree below, depth first, active or not.
    GameObject* FindDescendant(const std::string& name) const;
    GameObject* Root();

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its subtree depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    Component& Attach(std::unique_ptr<Component> component);

    World* world_;
    size_t slot_ = 0;  // index in the world's object list
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool template_ = false;
    bool survives_ = false;
    Vec3 localPosition_;
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::One();
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->IsAlive())
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (!c->IsAlive())
            continue;
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (GameObject* c : children_) {
        if (!includeInactive && !c->activeSelf())
            continue;
        if (T* t = c->GetComponentInChildren<T>(includeInactive))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !active_)
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (GameObject* c : children_) {
        for (T* t : c->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
