// Screens the platform itself draws over the game (test advertisements, the leaderboard): an
// object kept over the main camera's view and scaled so that a kDesignWidth by kDesignHeight
// box fits the view, with widgets laid out in those units around its middle.
#pragma once

#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace engine {

class Camera;
class GameObject;
class UIButton;
class UIImage;
class UIRect;
class UIText;
class World;

class ScreenOverlay : public ComponentOf<ScreenOverlay> {
public:
    static constexpr float kDesignWidth = 9.0f;
    static constexpr float kDesignHeight = 16.0f;
    // Above every picture of the game; full screens lie over bands.
    static constexpr int kSortingLayer = 1000;

    enum class Anchor { Fill, Bottom };
    Anchor anchor = Anchor::Fill;
    // Band at kSortingLayer, full screen one above, so a full screen covers a band.
    int sortingLayer = kSortingLayer + 1;
    // For Bottom: the band's height in design units.
    float bandHeight = 1.0f;
    // Stretched over the view's width (and its height when filling); it takes the touches
    // that would otherwise reach the game below.
    Ref<UIRect> backdrop;

    // A new overlay object under parent with its backdrop, placed over the view at once.
    static ScreenOverlay& Create(World& world, GameObject* parent, const std::string& name,
                                 Anchor anchor, Color backdropColor, float bandHeight = 1.0f);
    // Whether a full screen of the platform's lies over the game now: the game's own keys
    // wait while it does, as its touches do.
    static bool CoversView(const World& world);
    // The view's width in design units (at least kDesignWidth on a view wider than 9:16).
    float designWidth() const;
    // Puts the object over the main camera's view; without a camera it stays where it is.
    void Follow();

    // Widgets, placed at a design-unit centre relative to the overlay's middle.
    UIImage& AddPanel(const std::string& name, Vec2 centre, Vec2 size, Color color);
    UIText& AddText(const std::string& name, Vec2 centre, float width, const std::string& text,
                    float points, Color color);
    UIButton& AddButton(const std::string& name, Vec2 centre, Vec2 size, Color color,
                        const std::string& label, std::function<void()> onClick);

protected:
    void OnUpdate() override { Follow(); }

private:
    // World units per design unit, and the size of the camera's view in world units.
    static float Scale(const Camera* camera, float& viewWidth, float& viewHeight);
    GameObject& Child(const std::string& name, Vec2 centre);
    int nextOrder_ = 1;
};

}  // namespace engine
