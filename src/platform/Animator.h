// Named bool and trigger parameters that drive an object's show and hide tweens and one-shots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

namespace engine {

enum class Ease { Linear, InOut };

// One end of a bool tween; a field left empty on both ends is not animated, and a field given
// on one end only keeps the object's pose at configuration time on the other.
struct TweenPose {
    std::optional<Vec3> localPosition;
    std::optional<Vec3> localScale;
};

// How a named bool moves its object: the pose while true and while false, the time a full
// change takes, and whether the object is hidden once it has fully reached false.
struct BoolTween {
    TweenPose whenTrue;
    TweenPose whenFalse;
    double duration = 0.25;
    Ease ease = Ease::InOut;
    // Once false is reached every renderer and UI rectangle of the subtree is switched off (the
    // objects stay active, so their components run and can be found); from the moment the bool
    // turns false, no button in the subtree takes a press.
    bool hideWhenFalse = false;
};

// A short excursion away from the object's pose and back, played when its trigger is set.
struct TriggerTween {
    Vec3 positionOffset;
    Vec3 scaleOffset;
    double duration = 0.2;
    // The fraction of the duration at which the excursion is at its largest.
    double peak = 0.3;
};

class Animator : public ComponentOf<Animator> {
public:
    // Configuration by the scene. A new bool tween puts the object in its bool's pose at once.
    void AddBoolTween(const std::string& name, BoolTween tween);
    void AddTrigger(const std::string& name, TriggerTween tween);

    // A change animates from the current pose; a bool without a tween is a plain parameter.
    void SetBool(const std::string& name, bool value);
    // Sets the bool and puts the object in its pose at once, without a transition.
    void SetBoolImmediate(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Plays the trigger's excursion from its start; an unknown name does nothing.
    void SetTrigger(const std::string& name);

    // Whether the bool's tween has arrived at the pose of its current value (always true for a
    // bool without a tween or an unknown name).
    bool IsSettled(const std::string& name) const;
    // Whether the subtree's renderers and UI rectangles are switched off now.
    bool IsHidden() const { return hidden_; }
    // False while a hiding bool is false: buttons in this subtree then ignore presses.
    bool IsInteractive() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct BoolParam {
        std::string name;
        bool value = false;
        bool hasTween = false;
        BoolTween tween;
        double progress = 0.0;  // 0 is the false pose, 1 the true pose
    };
    struct TriggerParam {
        std::string name;
        TriggerTween tween;
        bool playing = false;
        double elapsed = 0.0;
    };

    BoolParam& Bool(const std::string& name);
    const BoolParam* FindBool(const std::string& name) const;
    void WritePose(const BoolParam& param);
    void RemoveTriggerOffsets();
    void ApplyTriggerOffsets(double dt);
    void UpdateVisibility();
    void Hide();
    void Show();

    std::vector<BoolParam> bools_;
    std::vector<TriggerParam> triggers_;

    // The pose without the excursions of the triggers, and the pose written with them, so that
    // moves made by others while a trigger plays are kept.
    bool offsetsApplied_ = false;
    Vec3 basePosition_;
    Vec3 baseScale_;
    Vec3 writtenPosition_;
    Vec3 writtenScale_;

    // What hiding switched off, so that showing switches back exactly that.
    bool hidden_ = false;
    std::vector<Ref<Component>> hiddenParts_;
    // The parts that Hide finds still shown, gathered before it switches them off; empty
    // between calls.
    std::vector<Component*> shownParts_;
};

}  // namespace engine
