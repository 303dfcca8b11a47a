// Named bool and trigger parameters: tweens between poses, one-shot excursions, hiding.
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Renderer.h"
#include "platform/UIRect.h"
#include "platform/World.h"

namespace engine {

namespace {

float Eased(Ease ease, double t) {
    const float x = Clamp01(static_cast<float>(t));
    return ease == Ease::InOut ? x * x * (3.0f - 2.0f * x) : x;
}

// Fills the end that was left empty with the object's pose now, so the field animates between
// the given end and where the scene put the object.
void Complete(std::optional<Vec3>& a, std::optional<Vec3>& b, Vec3 now) {
    if (a && !b) b = now;
    if (b && !a) a = now;
}

// Adds the visual parts (renderers and UI rects) of the object and its subtree that are
// switched on, inactive objects included, components before children.
void CollectShownParts(const GameObject& object, std::vector<Component*>& out) {
    for (const auto& part : object.components()) {
        if (!part->IsAlive() || !part->enabled()) continue;
        if (dynamic_cast<Renderer*>(part.get()) != nullptr ||
            dynamic_cast<UIRect*>(part.get()) != nullptr) {
            out.push_back(part.get());
        }
    }
    for (const GameObject* child : object.children())
        CollectShownParts(*child, out);
}

}  // namespace

void Animator::AddBoolTween(const std::string& name, BoolTween tween) {
    RemoveTriggerOffsets();
    GameObject& go = gameObject();
    Complete(tween.whenTrue.localPosition, tween.whenFalse.localPosition, go.localPosition());
    Complete(tween.whenTrue.localScale, tween.whenFalse.localScale, go.localScale());
    BoolParam& param = Bool(name);
    param.hasTween = true;
    param.tween = std::move(tween);
    param.progress = param.value ? 1.0 : 0.0;
    WritePose(param);
    UpdateVisibility();
}

void Animator::AddTrigger(const std::string& name, TriggerTween tween) {
    for (TriggerParam& t : triggers_) {
        if (t.name == name) {
            t.tween = tween;
            return;
        }
    }
    triggers_.push_back({name, tween, false, 0.0});
}

void Animator::SetBool(const std::string& name, bool value) {
    BoolParam& param = Bool(name);
    if (param.value == value) return;
    param.value = value;
    if (param.hasTween && param.tween.duration <= 0.0) {
        param.progress = value ? 1.0 : 0.0;
        WritePose(param);
    }
    UpdateVisibility();
}

void Animator::SetBoolImmediate(const std::string& name, bool value) {
    BoolParam& param = Bool(name);
    param.value = value;
    if (param.hasTween) {
        param.progress = value ? 1.0 : 0.0;
        WritePose(param);
    }
    UpdateVisibility();
}

bool Animator::GetBool(const std::string& name) const {
    const BoolParam* param = FindBool(name);
    return param != nullptr && param->value;
}

void Animator::SetTrigger(const std::string& name) {
    for (TriggerParam& t : triggers_) {
        if (t.name == name) {
            t.playing = true;
            t.elapsed = 0.0;
        }
    }
}

bool Animator::IsSettled(const std::string& name) const {
    const BoolParam* param = FindBool(name);
    if (param == nullptr || !param->hasTween) return true;
    return param->progress == (param->value ? 1.0 : 0.0);
}

bool Animator::IsInteractive() const {
    return std::none_of(bools_.begin(), bools_.end(), [](const BoolParam& b) {
        return b.hasTween && b.tween.hideWhenFalse && !b.value;
    });
}

void Animator::OnCreate() {
    // Parts made after the tweens were configured are hidden too.
    UpdateVisibility();
}

void Animator::OnUpdate() {
    const double dt = world().clock().deltaTimeExact();
    RemoveTriggerOffsets();
    for (BoolParam& param : bools_) {
        if (!param.hasTween) continue;
        const double target = param.value ? 1.0 : 0.0;
        if (param.progress == target) continue;
        const double step = param.tween.duration > 0.0 ? dt / param.tween.duration : 1.0;
        param.progress = param.progress < target ? std::min(target, param.progress + step)
                                                 : std::max(target, param.progress - step);
        // Equal frames add up to the duration only within rounding.
        if (std::fabs(param.progress - target) <= Clock::kEpsilon) param.progress = target;
        WritePose(param);
    }
    ApplyTriggerOffsets(dt);
    UpdateVisibility();
}

void Animator::OnDisable() {
    // An excursion cut short leaves no offset behind.
    for (TriggerParam& t : triggers_)
        t.playing = false;
    RemoveTriggerOffsets();
}

Animator::BoolParam& Animator::Bool(const std::string& name) {
    for (BoolParam& b : bools_) {
        if (b.name == name) return b;
    }
    bools_.push_back({});
    bools_.back().name = name;
    return bools_.back();
}

const Animator::BoolParam* Animator::FindBool(const std::string& name) const {
    for (const BoolParam& b : bools_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

void Animator::WritePose(const BoolParam& param) {
    GameObject& go = gameObject();
    const float t = Eased(param.tween.ease, param.progress);
    const TweenPose& off = param.tween.whenFalse;
    const TweenPose& on = param.tween.whenTrue;
    if (off.localPosition && on.localPosition)
        go.SetLocalPosition(Lerp(*off.localPosition, *on.localPosition, t));
    if (off.localScale && on.localScale) go.SetLocalScale(Lerp(*off.localScale, *on.localScale, t));
}

void Animator::RemoveTriggerOffsets() {
    if (!offsetsApplied_) return;
    offsetsApplied_ = false;
    GameObject& go = gameObject();
    // Untouched since the offsets were written: back to the exact base. Moved by someone else:
    // keep their move.
    const Vec3 p = go.localPosition();
    go.SetLocalPosition(p == writtenPosition_ ? basePosition_
                                              : p - (writtenPosition_ - basePosition_));
    const Vec3 s = go.localScale();
    go.SetLocalScale(s == writtenScale_ ? baseScale_ : s - (writtenScale_ - baseScale_));
}

void Animator::ApplyTriggerOffsets(double dt) {
    Vec3 position;
    Vec3 scale;
    bool any = false;
    for (TriggerParam& t : triggers_) {
        if (!t.playing) continue;
        t.elapsed += dt;
        const double u = t.tween.duration > 0.0 ? t.elapsed / t.tween.duration : 1.0;
        if (u + Clock::kEpsilon >= 1.0) {
            t.playing = false;
            continue;
        }
        const double peak = std::clamp(t.tween.peak, 0.0, 1.0);
        const float amount = u < peak ? Eased(Ease::InOut, u / peak)
                                      : 1.0f - Eased(Ease::InOut, (u - peak) / (1.0 - peak));
        position += t.tween.positionOffset * amount;
        scale += t.tween.scaleOffset * amount;
        any = true;
    }
    if (!any) return;
    GameObject& go = gameObject();
    basePosition_ = go.localPosition();
    baseScale_ = go.localScale();
    writtenPosition_ = basePosition_ + position;
    writtenScale_ = baseScale_ + scale;
    go.SetLocalPosition(writtenPosition_);
    go.SetLocalScale(writtenScale_);
    offsetsApplied_ = true;
}

void Animator::UpdateVisibility() {
    const bool hide = std::any_of(bools_.begin(), bools_.end(), [](const BoolParam& b) {
        return b.hasTween && b.tween.hideWhenFalse && !b.value && b.progress == 0.0;
    });
    if (hide) {
        Hide();
    } else if (hidden_) {
        Show();
    }
}

void Animator::Hide() {
    hidden_ = true;
    // Anything switched on or made in the subtree while hidden is hidden too and comes back
    // with the rest. Inactive objects are included, so one switched on later does not flash.
    // This runs every frame while hidden: the walk gathers only what is still shown, into a
    // list that keeps its memory, so a hidden panel costs no allocation.
    shownParts_.clear();
    CollectShownParts(gameObject(), shownParts_);
    for (Component* part : shownParts_) {
        if (!part->enabled()) continue;
        hiddenParts_.emplace_back(part);
        part->SetEnabled(false);
    }
    shownParts_.clear();
}

void Animator::Show() {
    hidden_ = false;
    std::vector<Ref<Component>> parts = std::move(hiddenParts_);
    hiddenParts_.clear();
    for (const Ref<Component>& part : parts) {
        if (part) part->SetEnabled(true);
    }
}

}  // namespace engine
