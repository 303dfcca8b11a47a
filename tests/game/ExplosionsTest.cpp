// The fireball and electric explosions on the game scene: what goes, what scores, which effects
// show, and the camera shake each one asks for.
#include <algorithm>
#include <string>
#include <vector>

#include "game/GameSceneFixture.h"
#include "platform/Camera.h"
#include "shooting/CameraControl.h"

namespace twofold::testing {
namespace {

using engine::Vec3;

struct ExplosionCase {
    const char* name;
    const char* centre;  // the bubble at row 2, slot 3
    bool fireball;
    int score;
    const char* effect;
    int effects;
    float power;
    float duration;
};

void PrintTo(const ExplosionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExplosionsTest : public GameSceneFixture,
                       public ::testing::WithParamInterface<ExplosionCase> {
protected:
    int Count(const std::string& name) {
        int n = 0;
        for (const engine::GameObject* o : world().Objects()) {
            n += !o->IsTemplate() && o->name() == name;
        }
        return n;
    }
};

TEST_P(ExplosionsTest, TheCentreAndItsSixNeighboursGoAndOnlyNumbersScore) {
    const ExplosionCase& c = GetParam();
    StartGame();
    // The six neighbours of the centre: 4 right, E:2 upper right, M:8 upper left, R:32 lower
    // right, 16 lower left, 2 left. The 8s hold on to the full top row.
    SetField({{"2", "2", "2", "2", "2", "2", "2", "2"},
              {"8", ".", ".", "M:8", "E:2", ".", ".", "8"},
              {"8", ".", "2", c.centre, "4", ".", ".", "."},
              {"8", ".", ".", "16", "R:32", ".", ".", "."},
              {"8", ".", ".", ".", ".", ".", ".", "."}});
    engine::Camera& camera = *engine::Camera::Main(world());
    const Vec3 rest = camera.gameObject().position();
    auto& shake = *camera.gameObject().GetComponent<CameraControl>();
    TakeSounds();

    Bubble& centre = *At(2, 3);
    if (c.fireball) {
        bubbles().DestroyFireballBubbles(centre);
    } else {
        bubbles().DestroyElectricBubbles(centre);
    }
    EXPECT_EQ(scores().levelScore, c.score);
    EXPECT_EQ(Field(),
              (std::vector<std::vector<std::string>>{{"8", ".", ".", ".", ".", ".", ".", "."},
                                                     {"8", ".", ".", ".", ".", ".", ".", "."},
                                                     {"8", ".", ".", ".", ".", ".", ".", "."},
                                                     {"8", ".", ".", ".", ".", ".", ".", "8"},
                                                     {"2", "2", "2", "2", "2", "2", "2", "2"}}));
    Frames(1);
    EXPECT_EQ(Count(c.effect), c.effects);
    // Neither explosion plays the destroy sound of a shrinking bubble.
    for (const std::string& s : TakeSounds())
        EXPECT_NE(s, "BUBBLE_DESTROY");

    // Only the live field's bubbles are left: nothing else went, nothing falls.
    EXPECT_EQ(world().FindObjectsOfType<Bubble>().size(), 13u + 2u);  // + launcher and basket
    EXPECT_FALSE(AnyFalling());

    // The shake: every offset within the power, over for good after the duration.
    float largest = (camera.gameObject().position() - rest).Length();
    const int frames = FramesUntil(
        [&] {
            largest = std::max(largest, (camera.gameObject().position() - rest).Length());
            return !world().HasRoutines(shake);
        },
        120);
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, c.power + 1e-5f);
    EXPECT_NEAR(frames / 60.0f, c.duration, 2.5f / 60.0f);
    EXPECT_EQ(camera.gameObject().position(), rest);
    EXPECT_EQ(scores().levelScore, c.score);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExplosionsTest,
                         ::testing::Values(
                             // The rock's own 16, then the 4, 16 and 2 around it.
                             ExplosionCase{"FireballOnARock", "R:16", true, 16 + 4 + 16 + 2,
                                           "Bubble Explode Effect", 7, 0.2f, 0.35f},
                             // The electric bubble's 64 is not scored.
                             ExplosionCase{"Electric", "Z:64", false, 4 + 16 + 2,
                                           "Bubble Death Effect", 6, 0.1f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace twofold::testing
