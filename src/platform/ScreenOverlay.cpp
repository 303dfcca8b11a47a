// Platform-drawn screens over the game.
#include "platform/ScreenOverlay.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "platform/World.h"

namespace engine {

// Builds and places platform-drawn screens as scene objects. Create makes the object and its
// backdrop, and the Add functions hang widgets under it in design units. Follow fits those units
// to the main camera's view on each update by scaling the one parent object, so the widgets need
// no layout of their own. Widgets copy sortingLayer once when added and take their order from the
// shared nextOrder_, so the layer has to be settled before the first widget.
bool ScreenOverlay::CoversView(const World& world) {
    const std::vector<ScreenOverlay*> shown = world.FindObjectsOfType<ScreenOverlay>();
    // Bands at the bottom do not count, and with no overlay at all the answer is false.
    return std::any_of(shown.begin(), shown.end(),
                       [](const ScreenOverlay* o) { return o->anchor == Anchor::Fill; });
}

ScreenOverlay& ScreenOverlay::Create(World& world, GameObject* parent, const std::string& name,
                                     Anchor anchor, Color backdropColor, float bandHeight) {
    GameObject& object = world.CreateObject(name, parent);
    auto& overlay = object.AddComponent<ScreenOverlay>();
    overlay.anchor = anchor;
    overlay.bandHeight = bandHeight;
    // Set before the backdrop image below copies it; a later change would not reach images already
    // made.
    overlay.sortingLayer = anchor == Anchor::Fill ? kSortingLayer + 1 : kSortingLayer;
    GameObject& back = world.CreateObject("Backdrop", &object);
    auto& rect = back.AddComponent<UIRect>();
    auto& image = back.AddComponent<UIImage>();
    image.color = backdropColor;
    image.sortingLayer = overlay.sortingLayer;
    image.sortingOrder = 0;
    // Set before Follow runs, since Follow sizes the backdrop only when there is one.
    overlay.backdrop = &rect;
    overlay.Follow();
    return overlay;
}

// The smaller of the two ratios wins, so the whole design box fits. A view 10 high and 5 wide
// gives min(10 / 16, 5 / 9), about 0.56. Without a camera the view is taken as the design box
// itself, at scale 1.
float ScreenOverlay::Scale(const Camera* camera, float& viewWidth, float& viewHeight) {
    viewHeight =
        camera != nullptr ? std::max(camera->orthographicSize, 0.01f) * 2.0f : kDesignHeight;
    viewWidth = viewHeight * (camera != nullptr ? camera->aspect() : kDesignWidth / kDesignHeight);
    return std::min(viewHeight / kDesignHeight, viewWidth / kDesignWidth);
}

// With a view 16 high and 12 wide the scale is 1 and the result 12. On a view narrower than 9:16
// the width sets the scale, so the result is 9.
float ScreenOverlay::designWidth() const {
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    const float scale = Scale(Camera::Main(gameObject().world()), viewWidth, viewHeight);
    return viewWidth / scale;
}

void ScreenOverlay::Follow() {
    // Looked up once: the main camera is found by its tag, a search of the scene.
    Camera* camera = Camera::Main(gameObject().world());
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    const float scale = Scale(camera, viewWidth, viewHeight);
    if (backdrop) {
        // Divided by the scale because the parent's scale multiplies it back to the view's size.
        backdrop->size = {viewWidth / scale,
                          anchor == Anchor::Fill ? viewHeight / scale : bandHeight};
    }
    if (camera == nullptr) return;
    const Vec3 eye = camera->gameObject().position();
    float y = eye.y;
    // The band's middle sits half its scaled height above the view's lower edge: eye at 0, view 16
    // high, scale 1 and a band of 2 give -7.
    if (anchor == Anchor::Bottom) y = eye.y - viewHeight * 0.5f + bandHeight * 0.5f * scale;
    gameObject().SetLocalScale({scale, scale, 1.0f});
    gameObject().SetPosition({eye.x, y, 0.0f});
}

GameObject& ScreenOverlay::Child(const std::string& name, Vec2 centre) {
    GameObject& child = gameObject().world().CreateObject(name, &gameObject());
    child.SetLocalPosition({centre.x, centre.y, 0.0f});
    return child;
}

UIImage& ScreenOverlay::AddPanel(const std::string& name, Vec2 centre, Vec2 size, Color color) {
    GameObject& child = Child(name, centre);
    child.AddComponent<UIRect>().size = size;
    auto& image = child.AddComponent<UIImage>();
    image.color = color;
    image.sortingLayer = sortingLayer;
    // Counts up from 1, so widgets lie over the backdrop's 0 and later ones over earlier ones.
    image.sortingOrder = nextOrder_++;
    return image;
}

UIText& ScreenOverlay::AddText(const std::string& name, Vec2 centre, float width,
                               const std::string& text, float points, Color color) {
    GameObject& child = Child(name, centre);
    auto& rect = child.AddComponent<UIRect>();
    rect.size = {width, points * 0.012f};
    rect.raycastTarget = false;
    auto& label = child.AddComponent<UIText>();
    label.text = text;
    label.fontSize = points;
    label.color = color;
    label.sortingLayer = sortingLayer;
    label.sortingOrder = nextOrder_++;
    return label;
}

UIButton& ScreenOverlay::AddButton(const std::string& name, Vec2 centre, Vec2 size, Color color,
                                   const std::string& label, std::function<void()> onClick) {
    UIImage& face = AddPanel(name, centre, size, color);
    auto& button = face.gameObject().AddComponent<UIButton>();
    button.AddOnClick(std::move(onClick));
    GameObject& text = gameObject().world().CreateObject("Label", &face.gameObject());
    auto& rect = text.AddComponent<UIRect>();
    rect.size = size;
    // The caption's box is as large as the face, so it must leave touches to the button under it.
    rect.raycastTarget = false;
    auto& caption = text.AddComponent<UIText>();
    caption.text = label;
    caption.fontSize = 42.0f;
    caption.color = Color::White();
    caption.sortingLayer = sortingLayer;
    caption.sortingOrder = nextOrder_++;
    return button;
}

}  // namespace engine
