// 2D physics on real scene objects: casts, point probes, bounds, layers, bodies under gravity,
// contacts and their callbacks, and colliders coming and going with their objects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/CircleCollider2D.h"
#include "platform/EdgeCollider2D.h"
#include "platform/GameObject.h"
#include "platform/MathUtil.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/World.h"

namespace {

using engine::BodyType;
using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::ComponentOf;
using engine::Contact;
using engine::EdgeCollider2D;
using engine::ForceMode;
using engine::GameObject;
using engine::InvertMask;
using engine::kAllLayers;
using engine::LayerBit;
using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using engine::World;

// Builds small scenes in a World and checks what its Physics reports about them. Queries read
// positions, layers and active states when they are called, so many tests change an object and ask
// again without a step; inside a QueryBatch the earlier view holds instead. Falling, contacts and
// deferred destruction need world.Step, which Frames repeats. The fixture's helpers return
// references to the components they add, and ContactLog keeps the contacts delivered to its object
// and can run a reaction during the callback.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kTol = 1e-4f;

// An object may carry several of these; each gets its own callback, which the destruction test
// relies on.
class ContactLog : public ComponentOf<ContactLog> {
public:
    std::vector<Contact> contacts;
    std::function<void(const Contact&)> react;

protected:
    void OnContact(const Contact& contact) override {
        // Stored before the reaction runs, because a reaction may destroy this very object.
        // Nothing after the call uses the component.
        contacts.push_back(contact);
        if (react) react(contact);
    }
};

void ExpectNear(Vec2 actual, Vec2 expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty world and
// default layer collisions.
struct PhysicsFixture : ::testing::Test {
    World world;
    Physics& physics() { return world.physics(); }

    CircleCollider2D& Circle(Vec2 at, float radius = 0.5f, int layer = 0) {
        GameObject& go = world.CreateObject("circle");
        go.SetPosition(Vec3(at));
        go.SetLayer(layer);
        auto& c = go.AddComponent<CircleCollider2D>();
        c.radius = radius;
        return c;
    }
    // An open-topped box: left wall, floor at y = 0, right wall.
    EdgeCollider2D& Cup(float halfWidth = 5.0f) {
        GameObject& go = world.CreateObject("cup");
        go.SetTag("Border");
        auto& e = go.AddComponent<EdgeCollider2D>();
        // Four points make an open chain of three segments. It encloses no area, so a point probe
        // between the walls finds nothing.
        e.SetPoints({{-halfWidth, 5.0f}, {-halfWidth, 0.0f}, {halfWidth, 0.0f}, {halfWidth, 5.0f}});
        return e;
    }
    // A circle of radius 0.5 with a body on the same object; callers reach the collider through
    // that object.
    Rigidbody2D& Ball(Vec2 at, BodyType type = BodyType::Dynamic) {
        auto& rb = Circle(at).gameObject().AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        return rb;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
};

// ---------------------------------------------------------------- casts

TEST_F(PhysicsFixture, RaycastMeetsTheNearestCollider) {
    Circle({9.0f, 0.0f});
    CircleCollider2D& nearest = Circle({3.0f, 0.0f});
    Circle({6.0f, 0.0f});
    Circle({1.0f, 3.0f});

    // The direction has length 2 on purpose: distances are still in world units. The circle at 3
    // with radius 0.5 is met at 2.5, a fraction of 2.5 / 20 = 0.125.
    const std::optional<RaycastHit> hit = physics().Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &nearest);
    ExpectNear(hit->point, {2.5f, 0.0f});
    ExpectNear(hit->normal, {-1.0f, 0.0f});
    EXPECT_NEAR(hit->distance, 2.5f, kTol);
    EXPECT_NEAR(hit->fraction, 2.5f / 20.0f, kTol);

    // 2.4 ends just short of the surface at 2.5.
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.4f));
    EXPECT_FALSE(physics().Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}, 20.0f));
}

TEST_F(PhysicsFixture, LayerMasksChooseWhatQueriesSee) {
    CircleCollider2D& near = Circle({3.0f, 0.0f}, 0.5f, 4);
    CircleCollider2D& far = Circle({6.0f, 0.0f}, 0.5f, 0);
    struct Case {
        uint32_t mask;
        Collider2D* expected;
    };
    // The near circle is on layer 4 and the far one on layer 0, so leaving out only layer 4 lets
    // the ray pass the near one.
    const Case cases[] = {
        {kAllLayers, &near},
        {LayerBit(4), &near},
        {InvertMask(LayerBit(4)), &far},
        {LayerBit(1) | LayerBit(2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        const auto hit = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, c.mask);
        EXPECT_EQ(hit ? hit->collider.get() : nullptr, c.expected);
        // The point is the near circle's centre, so the probe must find it exactly when the mask
        // includes layer 4.
        EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}, c.mask) == &near,
                  (c.mask & LayerBit(4)) != 0);
    }
    // A layer change after registration is seen at the next query.
    near.gameObject().SetLayer(7);
    // The mask that hid the near circle on layer 4 shows it on layer 7, with no step in between.
    const auto hit = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, InvertMask(LayerBit(4)));
    EXPECT_EQ(hit ? hit->collider.get() : nullptr, &near);
}

TEST_F(PhysicsFixture, RayStartingInsideAColliderMeetsItAtTheOrigin) {
    CircleCollider2D& around = Circle({0.0f, 0.0f}, 1.0f);
    CircleCollider2D& ahead = Circle({5.0f, 0.0f});
    const Vec2 origin{0.2f, 0.1f};

    const auto hit = physics().Raycast(origin, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &around);
    EXPECT_EQ(hit->distance, 0.0f);
    ExpectNear(hit->point, origin);
    // No surface was crossed, so the normal is simply the reverse of the ray's direction.
    ExpectNear(hit->normal, {-1.0f, 0.0f});

    const auto all = physics().RaycastAll(origin, {1.0f, 0.0f}, 20.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.get(), &around);
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[1].collider.get(), &ahead);
    // The ray passes 0.1 above the centre, so it enters the circle of radius 0.5 at 5 - sqrt(0.25
    // - 0.01), about 4.51.
    ExpectNear(all[1].point, {5.0f - std::sqrt(0.25f - 0.01f), 0.1f});
}

TEST_F(PhysicsFixture, RaycastAllListsEachColliderOnceByEntry) {
    // Created out of order along the ray, so the sorted result cannot come from the order of
    // creation.
    CircleCollider2D& c7 = Circle({7.0f, 0.0f});
    CircleCollider2D& c2 = Circle({2.0f, 0.0f});
    CircleCollider2D& c45 = Circle({4.5f, 0.0f});
    Circle({30.0f, 0.0f});  // beyond the segment's end
    Circle({4.5f, 2.0f});   // beside the segment
    GameObject& boxObject = world.CreateObject("box");
    boxObject.SetPosition({9.0f, 0.0f, 0.0f});
    // Turned by 45 degrees, the unit box points a corner at the ray, half a diagonal (0.707)
    // before its centre: entry at about 8.29.
    boxObject.SetRotation(45.0f);
    auto& box = boxObject.AddComponent<BoxCollider2D>();
    // An upturned cup that the segment crosses twice: listed once, at its first crossing.
    GameObject& cupObject = world.CreateObject("cup");
    auto& cup = cupObject.AddComponent<EdgeCollider2D>();
    // The far wall at x = 13 comes first in the chain, so the hit at 11 must be chosen by distance
    // and not by segment order.
    cup.SetPoints({{13.0f, -2.0f}, {13.0f, 2.0f}, {11.0f, 2.0f}, {11.0f, -2.0f}});

    const auto all = physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    const float boxEntry = 9.0f - std::sqrt(0.5f);
    struct Expected {
        Collider2D* collider;
        float x;
    };
    const Expected expected[] = {
        {&c2, 1.5f}, {&c45, 4.0f}, {&c7, 6.5f}, {&box, boxEntry}, {&cup, 11.0f}};
    ASSERT_EQ(all.size(), std::size(expected));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].collider.get(), expected[i].collider);
        ExpectNear(all[i].point, {expected[i].x, 0.0f});
        EXPECT_NEAR(all[i].distance, expected[i].x, kTol);
    }
    // Backwards the cup is entered at its other wall.
    const auto back = physics().RaycastAll({20.0f, 0.0f}, {-1.0f, 0.0f}, 20.0f);
    ASSERT_EQ(back.size(), std::size(expected));
    EXPECT_EQ(back[0].collider.get(), &cup);
    // From x = 20 the wall at 13 is the first one met, 7 units away.
    EXPECT_NEAR(back[0].distance, 7.0f, kTol);

    // Into a list kept by the caller: what it held goes, and it gets the same hits.
    std::vector<RaycastHit> kept = back;
    // The list still holds the five hits of the backward cast, so leftovers would show in the size
    // or the order.
    physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, kept);
    ASSERT_EQ(kept.size(), all.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kept[i].collider.get(), all[i].collider.get());
        EXPECT_EQ(kept[i].distance, all[i].distance);
    }
    // Nothing lies at y = 50; a cast without hits must empty the list too.
    physics().RaycastAll({0.0f, 50.0f}, {1.0f, 0.0f}, 20.0f, kept);
    EXPECT_TRUE(kept.empty());
}

TEST_F(PhysicsFixture, EdgesAreSeenFromBothSides) {
    EdgeCollider2D& cup = Cup();
    struct Case {
        Vec2 origin;
        Vec2 direction;
        Vec2 point;
        Vec2 normal;
    };
    // In each case the normal faces the side the ray came from, so the floor gives up from above
    // and down from below.
    const Case cases[] = {
        {{0.0f, 3.0f}, {0.0f, -1.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}},   // floor from inside
        {{0.0f, -3.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -1.0f}},  // floor from outside
        {{0.0f, 3.0f}, {-1.0f, 0.0f}, {-5.0f, 3.0f}, {1.0f, 0.0f}},  // left wall from inside
        {{9.0f, 3.0f}, {-1.0f, 0.0f}, {5.0f, 3.0f}, {1.0f, 0.0f}},   // right wall from outside
    };
    for (const Case& c : cases) {
        const auto hit = physics().Raycast(c.origin, c.direction, 100.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider.get(), &cup);
        ExpectNear(hit->point, c.point);
        ExpectNear(hit->normal, c.normal);
    }
    EXPECT_FALSE(physics().Raycast({0.0f, 3.0f}, {0.0f, 1.0f}, 100.0f));  // the open top
}

TEST_F(PhysicsFixture, CastsOfNoLengthOrNonFiniteArgumentsMeetNothing) {
    // The circle surrounds the origin, so a cast from there that was wrongly accepted would report
    // a hit at once.
    Circle({0.0f, 0.0f}, 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 origin;
        Vec2 direction;
        float distance;
    };
    // In turn: no direction, then distances of zero, below zero, too small to matter and infinite,
    // then a NaN in the origin and in the direction.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 10.0f}, {{0.0f, 0.0f}, {1.0f, 0.0f}, 0.0f},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, -1.0f}, {{0.0f, 0.0f}, {1.0f, 0.0f}, 1e-30f},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, inf},   {{nan, 0.0f}, {1.0f, 0.0f}, 10.0f},
        {{0.0f, 0.0f}, {nan, 1.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(physics().Raycast(c.origin, c.direction, c.distance));
        EXPECT_TRUE(physics().RaycastAll(c.origin, c.direction, c.distance).empty());
    }
    EXPECT_EQ(physics().OverlapPoint({nan, 0.0f}), nullptr);
}

// ---------------------------------------------------------------- probes and bounds

TEST_F(PhysicsFixture, PointProbeFindsTheEarliestContainingCollider) {
    // The point (0.6, 0) lies in both circles and nearer to the second one's centre; the one
    // created first still wins.
    CircleCollider2D& first = Circle({0.0f, 0.0f}, 1.0f);
    Circle({0.5f, 0.0f}, 1.0f);
    CircleCollider2D& trigger = Circle({5.0f, 0.0f});
    trigger.isTrigger = true;
    GameObject& boxObject = world.CreateObject("box");
    boxObject.SetPosition({0.0f, 5.0f, 0.0f});
    auto& box = boxObject.AddComponent<BoxCollider2D>();
    // Centred on (0, 5), the box covers x from -2 to 2 and y from 4.5 to 5.5, so 1.9 is inside and
    // 2.1 is not.
    box.size = {4.0f, 1.0f};
    Cup(20.0f);

    EXPECT_EQ(physics().OverlapPoint({0.6f, 0.0f}), &first);
    EXPECT_EQ(physics().OverlapPoint({5.1f, 0.1f}), &trigger);
    EXPECT_EQ(physics().OverlapPoint({1.9f, 5.4f}), &box);
    EXPECT_EQ(physics().OverlapPoint({2.1f, 5.0f}), nullptr);
    // Between the cup's walls, yet inside no collider.
    EXPECT_EQ(physics().OverlapPoint({3.0f, 3.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}), nullptr);  // on the cup's floor line
}

TEST_F(PhysicsFixture, BoundsAndQueriesFollowScaleRotationAndOffset) {
    GameObject& parent = world.CreateObject("parent");
    parent.SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& child = world.CreateObject("child", &parent);
    child.SetLocalScale({1.0f, 1.5f, 1.0f});
    // Sets the world position after both scales are in place, so the child stands at (1, 1)
    // whatever its parent's scale.
    child.SetPosition({1.0f, 1.0f, 0.0f});
    child.SetRotation(90.0f);
    auto& circle = child.AddComponent<CircleCollider2D>();
    circle.offset = {1.0f, 0.0f};

    // Scale (2, 3): the offset becomes (2, 0), turned to (0, 2); the radius 0.5 × 3.
    engine::Bounds b = circle.bounds();
    ExpectNear(b.center, {1.0f, 3.0f});
    ExpectNear(b.size, {3.0f, 3.0f});
    ExpectNear(b.min(), {-0.5f, 1.5f});
    ExpectNear(b.max(), {2.5f, 4.5f});
    auto hit = physics().Raycast({-10.0f, 3.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {-0.5f, 3.0f});

    // The child's scale is now (1, 1.5), so the radius is 0.5 × 1.5 = 0.75 and the width 1.5. The
    // ray below is aimed by the fresh bounds, as the child may shift with its parent's scale.
    parent.SetLocalScale({1.0f, 1.0f, 1.0f});
    b = circle.bounds();
    EXPECT_NEAR(b.size.x, 1.5f, kTol);
    hit = physics().Raycast({-10.0f, b.center.y}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, b.min().x, kTol);

    GameObject& boxObject = world.CreateObject("box");
    boxObject.SetPosition({10.0f, 0.0f, 0.0f});
    boxObject.SetRotation(90.0f);
    auto& box = boxObject.AddComponent<BoxCollider2D>();
    box.size = {1.0f, 2.0f};
    // A quarter turn swaps width and height: the box now spans x from 9 to 11 and y from -0.5 to
    // 0.5, which the two probes confirm.
    ExpectNear(box.bounds().size, {2.0f, 1.0f});
    EXPECT_EQ(physics().OverlapPoint({10.9f, 0.0f}), &box);
    EXPECT_EQ(physics().OverlapPoint({10.0f, 0.9f}), nullptr);
}

// ---------------------------------------------------------------- bodies and contacts

TEST_F(PhysicsFixture, DynamicBodyFallsOntoAnEdgeAndBothSidesGetTheContact) {
    EdgeCollider2D& cup = Cup();
    auto& cupLog = cup.gameObject().AddComponent<ContactLog>();
    Rigidbody2D& ball = Ball({0.0f, 3.0f});
    auto& ballLog = ball.gameObject().AddComponent<ContactLog>();

    float lastY = 3.0f;
    int frames = 0;
    // Stops at the first contact so that its values can be checked before more arrive. The 2.5
    // unit fall takes about 0.71 s, or 43 frames; the limit of 120 ends the loop if no contact
    // comes.
    while (ballLog.contacts.empty() && frames < 120) {
        world.Step(kFrame);
        ++frames;
        const float y = ball.gameObject().position().y;
        // The ball must sink in every frame before the contact; the landing frame is left out,
        // since the floor acts on it there.
        if (ballLog.contacts.empty()) {
            EXPECT_LT(y, lastY);
        }
        lastY = y;
    }
    ASSERT_EQ(ballLog.contacts.size(), 1u);
    const Contact& c = ballLog.contacts[0];
    // Each side gets the contact from its own view: collider is the receiver's, otherCollider the
    // one it met, and the normal points towards the receiver, up for the ball and down for the
    // cup.
    EXPECT_EQ(c.collider.get(), ball.GetComponent<CircleCollider2D>());
    EXPECT_EQ(c.otherCollider.get(), &cup);
    EXPECT_EQ(c.otherObject.get(), &cup.gameObject());
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    ExpectNear(c.normal, {0.0f, 1.0f}, 1e-3f);
    // Met at about sqrt(2 g h) from a 2.5 unit drop; the floor then stopped it.
    EXPECT_LT(c.relativeVelocity.y, -6.0f);
    EXPECT_LT(c.velocity.Length(), 1.0f);

    ASSERT_EQ(cupLog.contacts.size(), 1u);
    EXPECT_EQ(cupLog.contacts[0].otherObject.get(), &ball.gameObject());
    ExpectNear(cupLog.contacts[0].normal, {0.0f, -1.0f}, 1e-3f);

    Frames(60);
    // At rest the centre is one radius above the floor.
    EXPECT_NEAR(ball.gameObject().position().y, 0.5f, 0.02f);
    EXPECT_EQ(ballLog.contacts.size(), 1u);  // resting is no new contact
    // Nor is shrinking while resting: the shape changes in place.
    for (int i = 0; i < 30; ++i) {
        // Thirty shrinkings by 0.995 leave about 0.86 of the size, which the last check sees as a
        // width below 0.9. Replacing the shape would end the touch and start a new contact.
        ball.gameObject().SetLocalScale(ball.gameObject().localScale() * 0.995f);
        world.Step(kFrame);
    }
    EXPECT_EQ(ballLog.contacts.size(), 1u);
    EXPECT_LT(ball.GetComponent<CircleCollider2D>()->bounds().size.x, 0.9f);
}

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformUntilMadeDynamic) {
    Cup();
    Rigidbody2D& body = Ball({0.0f, 0.4f}, BodyType::Kinematic);  // overlapping the floor
    body.SetDensity(2.0f);
    auto& log = body.gameObject().AddComponent<ContactLog>();
    GameObject& go = body.gameObject();

    // The query must find the body at its new place at once, without a step.
    go.SetPosition({2.0f, 3.0f, 0.0f});
    EXPECT_EQ(physics().OverlapPoint({2.0f, 3.0f}), go.GetComponent<CircleCollider2D>());
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.4f}), nullptr);
    go.SetPosition({0.0f, 0.4f, 0.0f});
    Frames(10);
    EXPECT_TRUE(body.isKinematic());
    // Ten frames neither pull the body down nor push it out of the floor, although it reaches 0.1
    // below it.
    ExpectNear(go.position().xy(), {0.0f, 0.4f});
    EXPECT_TRUE(log.contacts.empty());  // kinematic against static: no contact

    go.SetPosition({0.0f, 3.0f, 0.0f});
    body.SetBodyType(BodyType::Dynamic);
    // The density set while the body was kinematic counts once it is dynamic: 2 × pi × 0.5² is
    // about 1.57.
    EXPECT_NEAR(body.mass(), 2.0f * engine::kPi * 0.25f, 1e-3f);
    // Ten steps of gravity lower it by about 0.15, to 2.85.
    Frames(10);
    EXPECT_LT(go.position().y, 2.9f);
}

TEST_F(PhysicsFixture, ImpulsesAndForcesMoveByMass) {
    Rigidbody2D& body = Ball({0.0f, 0.0f});
    body.SetGravityScale(0.0f);
    body.SetMass(2.0f);
    EXPECT_FLOAT_EQ(body.mass(), 2.0f);

    // An impulse changes the velocity at once, by 4 / 2 = 2, with no step needed.
    body.AddForce({4.0f, 0.0f}, ForceMode::Impulse);
    ExpectNear(body.velocity(), {2.0f, 0.0f});

    // A force acts over the whole frame, however many steps the frame takes.
    body.SetVelocity({0.0f, 0.0f});
    // The default mode is a force: 20 / 2 over 0.1 s adds 1 to the velocity.
    body.AddForce({0.0f, 20.0f});
    world.Step(0.1);
    ExpectNear(body.velocity(), {0.0f, 1.0f}, 1e-3f);
    // The force was used up by the frame before, and gravity is off, so the velocity must not
    // change.
    world.Step(0.1);
    ExpectNear(body.velocity(), {0.0f, 1.0f}, 1e-3f);
}

TEST_F(PhysicsFixture, LongFramesAreSteppedInSixtiethsOfASecond) {
    float afterLongFrame = 0.0f;
    {
        // A world of its own, so that its single long step does not touch the fixture's world.
        // This body has no collider, and falls all the same.
        World other;
        auto& rb = other.CreateObject("ball").AddComponent<Rigidbody2D>();
        other.Step(0.1);
        afterLongFrame = rb.gameObject().position().y;
    }
    Rigidbody2D& rb = Ball({0.0f, 0.0f});
    Frames(6);
    EXPECT_NEAR(rb.gameObject().position().y, afterLongFrame, 1e-5f);
    // Each step adds to the velocity before it moves the body, so six steps cover 1 + 2 + ... + 6
    // = 21 times g × dt², about 0.057. One undivided step of 0.1 s would give 0.098.
    EXPECT_NEAR(afterLongFrame, -9.81f * kFrame * kFrame * 21.0f, 1e-4f);
}

TEST_F(PhysicsFixture, LayersThatDoNotCollidePassThrough) {
    EdgeCollider2D& cup = Cup();
    Rigidbody2D& ball = Ball({0.0f, 1.0f});
    ball.gameObject().SetLayer(3);
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    // Set as (3, 0) and asked as (0, 3): the setting holds for the pair in either order.
    physics().SetLayerCollision(3, 0, false);
    EXPECT_FALSE(physics().LayersCollide(0, 3));

    Frames(60);
    // A free fall of one second covers about 5 units, so the ball ends near y = -4, well through
    // the floor.
    EXPECT_LT(ball.gameObject().position().y, -1.0f);
    EXPECT_TRUE(log.contacts.empty());
    // Queries still see both.
    const auto hit = physics().Raycast({0.0f, 3.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &cup);
}

TEST_F(PhysicsFixture, TriggersAreSeenByQueriesButNeitherPushNorReport) {
    GameObject& zone = world.CreateObject("zone");
    auto& trigger = zone.AddComponent<BoxCollider2D>();
    // The zone lies across the ball's path, from y = 0.5 down to -0.5, so a solid box would have
    // stopped it.
    trigger.size = {4.0f, 1.0f};
    trigger.isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Rigidbody2D& ball = Ball({0.0f, 2.0f});
    auto& ballLog = ball.gameObject().AddComponent<ContactLog>();

    Frames(60);
    EXPECT_LT(ball.gameObject().position().y, -2.0f);
    EXPECT_TRUE(ballLog.contacts.empty());
    EXPECT_TRUE(zoneLog.contacts.empty());
    // The ball has already left the zone below, so the trigger is the first thing under the ray.
    const auto hit = physics().Raycast({0.0f, 3.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &trigger);
}

TEST_F(PhysicsFixture, ContactCallbacksMayChangeAndDestroyBodies) {
    Cup();
    // The doomed ball destroys itself in its first callback: its later component hears nothing.
    Rigidbody2D& doomed = Ball({-2.0f, 2.0f});
    int doomedHeard = 0;
    int laterHeard = 0;
    // Tells afterwards whether the object still exists; the plain reference may not be used once
    // the object is destroyed.
    const engine::Ref<GameObject> doomedObject(&doomed.gameObject());
    doomed.gameObject().AddComponent<ContactLog>().react = [&](const Contact&) {
        ++doomedHeard;
        world.DestroyImmediate(doomedObject.get());
    };
    // A second log on the same object, added after the one that destroys it, so its turn would
    // come when the object is already gone.
    doomed.gameObject().AddComponent<ContactLog>().react = [&](const Contact&) { ++laterHeard; };

    Rigidbody2D& stopper = Ball({2.0f, 2.0f});
    auto& stopperLog = stopper.gameObject().AddComponent<ContactLog>();
    stopperLog.react = [&](const Contact&) {
        // Changes the body from inside its own contact callback; from then on neither gravity nor
        // the floor may move it.
        stopper.SetBodyType(BodyType::Kinematic);
        stopper.SetVelocity({0.0f, 0.0f});
        // Registers a new collider during the callback. It stands at the origin, where the last
        // probe of this test looks for it.
        world.CreateObject("made").AddComponent<CircleCollider2D>();
    };

    // The 1.5 units down to the floor take about 0.55 s, so both balls land well within these 60
    // frames.
    Frames(60);
    EXPECT_EQ(doomedHeard, 1);
    EXPECT_EQ(laterHeard, 0);
    EXPECT_FALSE(doomedObject);
    EXPECT_EQ(physics().OverlapPoint({-2.0f, 0.5f}), nullptr);
    EXPECT_EQ(stopperLog.contacts.size(), 1u);
    EXPECT_TRUE(stopper.isKinematic());
    const float y = stopper.gameObject().position().y;
    Frames(10);
    // Compared exactly, since a kinematic body without velocity should not be moved at all.
    EXPECT_EQ(stopper.gameObject().position().y, y);
    EXPECT_NE(physics().OverlapPoint({0.0f, 0.0f}), nullptr);
}

// ---------------------------------------------------------------- registration

TEST_F(PhysicsFixture, TemplatesAndInactiveObjectsAreInvisible) {
    GameObject& templ = world.CreateTemplate("template");
    templ.AddComponent<CircleCollider2D>();
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);

    // The copy is found where it was placed, while the template at the origin stays unseen.
    GameObject& copy = world.Instantiate(templ, Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}), copy.GetComponent<CircleCollider2D>());
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);

    GameObject& parent = world.CreateObject("parent");
    CircleCollider2D& child = Circle({6.0f, 0.0f});
    child.gameObject().SetParent(&parent);
    struct Step {
        std::function<void()> act;
        bool visible;
    };
    // Run in order, each step building on the one before: the parent's active state, the
    // collider's own switch, then its object's active state. None of them is followed by a world
    // step.
    const Step steps[] = {
        {[&] { parent.SetActive(false); }, false},
        {[&] { parent.SetActive(true); }, true},
        {[&] { child.SetEnabled(false); }, false},
        {[&] { child.SetEnabled(true); }, true},
        {[&] { child.gameObject().SetActive(false); }, false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(physics().OverlapPoint({6.0f, 0.0f}) != nullptr, s.visible);
        EXPECT_EQ(physics().Raycast({6.0f, -3.0f}, {0.0f, 1.0f}, 10.0f).has_value(), s.visible);
    }
}

TEST_F(PhysicsFixture, DestroyedObjectsLeaveTheQueries) {
    CircleCollider2D& now = Circle({0.0f, 0.0f});
    CircleCollider2D& later = Circle({3.0f, 0.0f});
    Rigidbody2D& falling = Ball({6.0f, 0.0f});

    world.DestroyImmediate(&now.gameObject());
    EXPECT_EQ(physics().OverlapPoint({0.0f, 0.0f}), nullptr);

    // Destroy waits for the end of the frame, unlike DestroyImmediate above.
    world.Destroy(&later.gameObject());
    world.Destroy(&falling.gameObject());
    EXPECT_NE(physics().OverlapPoint({3.0f, 0.0f}), nullptr);  // until the frame ends
    world.Step(kFrame);
    // The segment runs from x = -10 to 20 along y = 0 and so crosses the places of all three
    // circles.
    const auto all = physics().RaycastAll({-10.0f, 0.0f}, {1.0f, 0.0f}, 30.0f);
    EXPECT_TRUE(all.empty());
    // One more step after the removal shows that the simulation goes on without the destroyed
    // body.
    world.Step(kFrame);
}

TEST_F(PhysicsFixture, QueriesInABatchSeeTheBodiesAsTheBatchFoundThem) {
    CircleCollider2D& moved = Circle({3.0f, 0.0f});
    // Gives -1 when nothing is met, a value no hit distance can have.
    const auto distanceAlong = [&] {
        const std::optional<RaycastHit> hit = physics().Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
        return hit ? hit->distance : -1.0f;
    };
    {
        // The batch lasts as long as this object, so the block's end is what lets queries see the
        // move below.
        const Physics::QueryBatch batch(physics());
        moved.gameObject().SetPosition(Vec3(6.0f, 0.0f, 0.0f));
        // The circle now stands at 6, but the batch still sees it at 3, with its surface at 2.5.
        EXPECT_NEAR(distanceAlong(), 2.5f, kTol);
        EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}), &moved);
        EXPECT_EQ(physics().OverlapPoint({6.0f, 0.0f}), nullptr);
        {
            // Batches nest: the inner one neither refreshes the view when it begins nor, as
            // checked after it, when it ends.
            const Physics::QueryBatch inner(physics());
            EXPECT_EQ(physics().RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f).size(), 1u);
            EXPECT_NEAR(distanceAlong(), 2.5f, kTol);
        }
        // Ending the inner batch leaves the outer one's view.
        EXPECT_NEAR(distanceAlong(), 2.5f, kTol);
        // A collider registered inside is placed as it registers.
        CircleCollider2D& added = Circle({0.0f, 4.0f});
        EXPECT_EQ(physics().OverlapPoint({0.0f, 4.0f}), &added);
    }
    // With the outer batch over, the circle is met at its real place, 6 - 0.5 = 5.5.
    EXPECT_NEAR(distanceAlong(), 5.5f, kTol);
    EXPECT_EQ(physics().OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({6.0f, 0.0f}), &moved);
}

}  // namespace
