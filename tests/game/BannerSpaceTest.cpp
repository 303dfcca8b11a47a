// The game screen on the advertising path, at each of the four layouts: the banner along the
// bottom covers none of the controls (the baskets, the swap button, the electric count, the
// launcher, the bonus buttons), and the border's floor stands above it.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "platform/Application.h"
#include "platform/EdgeCollider2D.h"
#include "platform/ScreenOverlay.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/ads/TestAdsSdk.h"
#include "rules/SceneIndex.h"

namespace twofold::testing {
namespace {

struct Screen {
    const char* name;
    int width;
    int height;
    int scene;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class BannerSpace : public GameSceneFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // The world height of the banner's top edge, once it shows.
    float BannerTop() {
        for (engine::ScreenOverlay* o : world().FindObjectsOfType<engine::ScreenOverlay>()) {
            if (o->gameObject().name() != "Test Banner") continue;
            const float scale = o->gameObject().lossyScale().y;
            return o->gameObject().position().y + o->bandHeight * scale * 0.5f;
        }
        ADD_FAILURE() << "no banner shows";
        return 0.0f;
    }

    // The lowest world height the pictures and texts of an object and its children reach.
    float Lowest(const std::string& name) {
        const engine::GameObject* object = world().Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << "no object named " << name;
            return 0.0f;
        }
        float lowest = std::numeric_limits<float>::max();
        const auto reach = [&](const engine::GameObject& go, float halfHeight) {
            lowest = std::min(lowest, go.position().y - halfHeight * go.lossyScale().y);
        };
        for (auto* s : object->GetComponentsInChildren<engine::SpriteRenderer>())
            reach(s->gameObject(), s->size.y * 0.5f);
        for (auto* t : object->GetComponentsInChildren<engine::TextRenderer>())
            reach(t->gameObject(), t->fontSize * t->worldUnitsPerPoint * 0.5f);
        for (auto* i : object->GetComponentsInChildren<engine::UIImage>()) {
            if (auto* rect = i->GetComponent<engine::UIRect>())
                reach(i->gameObject(), rect->size.y * 0.5f);
        }
        return lowest;
    }
};

TEST_P(BannerSpace, TheBannerCoversNoControlAndTheFloorStandsAboveIt) {
    const Screen& screen = GetParam();
    app.world().application().SetPlatform(engine::RuntimePlatform::Android);
    StartGame(screen.width, screen.height);
    ASSERT_EQ(app.world().activeSceneIndex(), screen.scene);
    const auto& ads = dynamic_cast<engine::ads::TestAdsSdk&>(world().ads());
    ASSERT_GT(FramesUntil([&] { return ads.IsShowingBanner(); }), -1) << "the banner never showed";
    const float top = BannerTop();
    for (const char* name : {"Bubble Basket", "Swap Button", "Bonus Basket", "Bonus Count",
                             "Gun Body", "Bonus Change Bubble", "Bonus Fireball"}) {
        EXPECT_GE(Lowest(name), top) << name << " lies under the banner";
    }
    // Falling bubbles bounce on the border's floor: above the banner, where they are seen.
    const engine::GameObject* border = world().Find("Border Area");
    ASSERT_NE(border, nullptr);
    float floor = std::numeric_limits<float>::max();
    for (engine::Vec2 p : border->GetComponent<engine::EdgeCollider2D>()->points())
        floor = std::min(floor, p.y);
    EXPECT_GE(floor, top);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BannerSpace,
                         ::testing::Values(Screen{"Nine16", 1080, 1920, SceneIndex::GAME[0]},
                                           Screen{"One2", 1080, 2160, SceneIndex::GAME[1]},
                                           Screen{"Eighteen37", 1080, 2220, SceneIndex::GAME[2]},
                                           Screen{"Nine19", 1080, 2280, SceneIndex::GAME[3]}),
                         [](const auto& info) { return std::string(info.param.name); });

// Off the advertising path no banner comes, and nothing makes room for one.
TEST_F(GameSceneFixture, OnADesktopTheControlsKeepTheirPlaces) {
    StartGame(1080, 1920);
    const engine::GameObject* gun = world().Find("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_NEAR(gun->position().y, -7.5f + 1.4f, 1e-4f);
}

}  // namespace
}  // namespace twofold::testing
