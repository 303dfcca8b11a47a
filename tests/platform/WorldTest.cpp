// The world's objects: hooks and their order, weak handles, deferred destroys, copies with
// remapped handles, templates, scene loads with surviving objects, finding.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlainRenderer.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"

namespace {

using engine::ComponentOf;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using engine::World;

// Builds small worlds, runs them with Step in frames of this length, and checks which hooks ran,
// which handles still hold and what can be found. Hooks writes a line to the fixture's log for
// each call it gets, so a test compares the whole sequence. Linked carries handles for the copy
// test. Much depends on timing: creating, switching off and DestroyImmediate act at once, while
// Destroy and LoadScene wait for the end of the frame that Step runs.
constexpr double kFrame = 1.0 / 60.0;

// Global so that Hooks made by the world itself, as in a copy, reach the log too; null while no
// fixture is alive.
std::vector<std::string>* g_log = nullptr;

class Hooks : public ComponentOf<Hooks> {
public:
    std::string id;
    void OnCreate() override { Say("create"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override { Say("update"); }
    void OnEnable() override { Say("enable"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Say(hasFocus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool isPaused) override { Say(isPaused ? "pause" : "unpause"); }
    void OnApplicationQuit() override { Say("quit"); }

private:
    // Reads id when the hook runs, so a hook that runs before id is set logs an empty one, as in
    // ":create".
    void Say(const std::string& what) {
        if (g_log) g_log->push_back(id + ":" + what);
    }
};

// Holds a handle to an object, one to a component and a list of them, the three forms the copy
// test follows. It has no hooks of its own, so elsewhere it serves as a component with nothing to
// update.
class Linked : public ComponentOf<Linked> {
public:
    Ref<GameObject> target;
    Ref<Linked> peer;
    std::vector<Ref<GameObject>> list;
};

struct WorldFixture : ::testing::Test {
    World world;
    std::vector<std::string> log;
    WorldFixture() { g_log = &log; }
    // The body runs before the members are destroyed, and log goes before world, being declared
    // after it. Hooks the world still holds may speak as it ends, so the pointer must be null by
    // then.
    ~WorldFixture() override { g_log = nullptr; }
    Hooks& MakeHooks(const std::string& id, GameObject* parent = nullptr) {
        auto& h = world.CreateObject(id, parent).AddComponent<Hooks>();
        h.id = id;
        return h;
    }
};

TEST_F(WorldFixture, HooksRunInLifecycleOrder) {
    Hooks& h = MakeHooks("a");
    world.Step(kFrame);
    world.Step(kFrame);
    // Switching off logs a:disable at once; the destroy at the end of the frame then adds just
    // a:destroy, with no second disable and no further update.
    h.gameObject().SetActive(false);
    world.Destroy(&h.gameObject());
    world.Step(kFrame);
    // The id is set after AddComponent, so the first two hooks speak with an empty id.
    EXPECT_EQ(log, (std::vector<std::string>{":create", ":enable", "a:start", "a:update",
                                             "a:update", "a:disable", "a:destroy"}));
}

TEST_F(WorldFixture, HandlesReadAbsentOnlyOnceTheDestroyHasHappened) {
    GameObject& go = world.CreateObject("x");
    Ref<GameObject> ref = &go;
    world.Destroy(&go);
    EXPECT_TRUE(ref);  // deferred to the end of the frame
    world.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);

    GameObject& now = world.CreateObject("y");
    Ref<GameObject> nowRef = &now;
    world.DestroyImmediate(&now);
    EXPECT_FALSE(nowRef);
    EXPECT_EQ(world.Find("y"), nullptr);
}

TEST_F(WorldFixture, DelayedDestroyWaitsItsGameTime) {
    GameObject& go = world.CreateObject("x");
    Ref<GameObject> ref = &go;
    world.Destroy(&go, 0.1);
    // Five frames make about 0.083 s, short of the 0.1 s asked for; the sixth reaches it.
    for (int i = 0; i < 5; ++i)
        world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.Step(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(WorldFixture, DestroyingAParentDestroysItsSubtree) {
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent);
    Ref<GameObject> childRef = &child;
    world.DestroyImmediate(&parent);
    EXPECT_FALSE(childRef);
}

TEST_F(WorldFixture, CopyRemapsHandlesInsideTheSubtreeAndKeepsOthers) {
    GameObject& outside = world.CreateObject("outside");
    GameObject& row = world.CreateObject("row");
    GameObject& bubble = world.CreateObject("bubble", &row);
    auto& rowLink = row.AddComponent<Linked>();
    auto& bubbleLink = bubble.AddComponent<Linked>();
    rowLink.target = &bubble;
    rowLink.peer = &bubbleLink;
    // One entry lies inside the copied subtree and one outside it, so the copy's list must be
    // remapped entry by entry.
    rowLink.list = {Ref<GameObject>(&bubble), Ref<GameObject>(&outside)};
    bubbleLink.target = &outside;

    GameObject& copy = world.Instantiate(row, Vec3{1, 2, 0});
    auto* copyLink = copy.GetComponent<Linked>();
    ASSERT_NE(copyLink, nullptr);
    GameObject* copyBubble = copy.child(0);
    EXPECT_NE(copyBubble, &bubble);
    EXPECT_EQ(copyLink->target.get(), copyBubble);
    EXPECT_EQ(copyLink->peer.get(), copyBubble->GetComponent<Linked>());
    EXPECT_EQ(copyLink->list[0].get(), copyBubble);
    EXPECT_EQ(copyLink->list[1].get(), &outside);
    EXPECT_EQ(copyBubble->GetComponent<Linked>()->target.get(), &outside);
    // The original is untouched.
    EXPECT_EQ(rowLink.target.get(), &bubble);
    EXPECT_EQ(copy.position(), (Vec3{1, 2, 0}));
}

TEST_F(WorldFixture, TemplatesAreNeverUpdatedOrFoundButTheirCopiesAre) {
    GameObject& tmpl = world.CreateTemplate("bubble");
    auto& h = tmpl.AddComponent<Hooks>();
    // Set before copying, and the template's own component runs no hooks, so the copy's first
    // hooks already carry the id: t:create rather than :create.
    h.id = "t";
    world.Step(kFrame);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(world.Find("bubble"), nullptr);

    GameObject& copy = world.Instantiate(tmpl);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), copy.GetComponent<Hooks>());
    EXPECT_EQ(log, (std::vector<std::string>{"t:create", "t:enable"}));
}

TEST_F(WorldFixture, ACopyIsCreatedWhole) {
    // Collaborators are searched at creation: every component of the copy exists by then.
    struct Seeker : ComponentOf<Seeker> {
        bool sawSibling = false;
        void OnCreate() override {
            // Runs for a, the first child. With b not yet made, the count would be 1 and the flag
            // would stay false.
            sawSibling =
                gameObject().parent() != nullptr && gameObject().parent()->childCount() == 2;
        }
    };
    GameObject& tmpl = world.CreateTemplate("t");
    world.CreateObject("a", &tmpl).AddComponent<Seeker>();
    world.CreateObject("b", &tmpl);
    GameObject& copy = world.Instantiate(tmpl);
    EXPECT_TRUE(copy.child(0)->GetComponent<Seeker>()->sawSibling);
}

TEST_F(WorldFixture, SceneLoadsReplaceEverythingButSurvivors) {
    world.RegisterScene(0, [](World& w) { w.CreateObject("zero"); });
    world.RegisterScene(1, [](World& w) { w.CreateObject("one"); });
    world.LoadSceneNow(0);
    GameObject& keep = world.CreateObject("keep");
    world.DontDestroyOnLoad(&keep);
    // Made after keep was marked, yet it survives as well, because it is under keep when the scene
    // changes.
    GameObject& keptChild = world.CreateObject("keptChild", &keep);
    Ref<GameObject> zero = world.Find("zero");
    ASSERT_TRUE(zero);

    // Asks for the change and leaves it to the Step below, whereas LoadSceneNow above built its
    // scene at once.
    world.LoadScene(1);
    EXPECT_TRUE(zero);  // takes effect at the end of the frame
    world.Step(kFrame);
    EXPECT_FALSE(zero);
    EXPECT_NE(world.Find("one"), nullptr);
    EXPECT_EQ(world.Find("keep"), &keep);
    EXPECT_EQ(world.Find("keptChild"), &keptChild);
    EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(WorldFixture, ObjectsOfABuiltSceneFindEachOtherAtCreation) {
    struct Finder : ComponentOf<Finder> {
        Ref<GameObject> found;
        void OnCreate() override { found = world().Find("late"); }
    };
    world.RegisterScene(0, [](World& w) {
        // Outside a scene builder AddComponent runs OnCreate at once, as the empty ids in the log
        // show. Here the hook must wait until the builder has finished, or late would not exist
        // yet.
        w.CreateObject("early").AddComponent<Finder>();
        w.CreateObject("late");
    });
    world.LoadSceneNow(0);
    auto* f = world.FindObjectOfType<Finder>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->found.get(), world.Find("late"));
}

TEST_F(WorldFixture, DeactivationReachesTheSubtreeAndFindSkipsInactive) {
    Hooks& parent = MakeHooks("p");
    Hooks& child = MakeHooks("c", &parent.gameObject());
    log.clear();
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"p:disable", "c:disable"}));
    EXPECT_EQ(world.Find("c"), nullptr);
    // Passing true lets inactive components count; of the two, the one made first is returned.
    EXPECT_EQ(world.FindObjectOfType<Hooks>(true), &parent);
}

TEST_F(WorldFixture, FindingByTypeSeesComponentsThatCameAndNotThoseThatWent) {
    Hooks& first = MakeHooks("first");
    Linked& linked = world.CreateObject("linked").AddComponent<Linked>();
    EXPECT_EQ(world.FindObjectsOfType<Hooks>(), (std::vector<Hooks*>{&first}));
    EXPECT_EQ(world.FindObjectsOfType<Linked>(), (std::vector<Linked*>{&linked}));

    Hooks& second = MakeHooks("second");
    Hooks& onLinked = linked.gameObject().AddComponent<Hooks>();
    // The order follows the components, not their objects: the linked object is older than
    // second's, but its Hooks was added last.
    EXPECT_EQ(world.FindObjectsOfType<Hooks>(), (std::vector<Hooks*>{&first, &second, &onLinked}));

    // Gone at once, and after the frames that end and free them.
    world.DestroyImmediate(&first.gameObject());
    EXPECT_EQ(world.FindObjectsOfType<Hooks>(), (std::vector<Hooks*>{&second, &onLinked}));
    // Ends the component alone; its object and the Linked on it stay, as the last check shows.
    world.Destroy(&onLinked);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(world.FindObjectsOfType<Hooks>(), (std::vector<Hooks*>{&second}));
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Hooks>(), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Hooks>(true), (std::vector<Hooks*>{&second}));
    EXPECT_EQ(world.FindObjectsOfType<Linked>(), (std::vector<Linked*>{&linked}));
}

TEST_F(WorldFixture, UpdatesFollowSwitchesAndOutliveOtherComponentsEnding) {
    // Components with nothing to do each frame sit between those that update.
    for (const char* id : {"gone", "a", "b", "c"}) {
        world.CreateObject(std::string("quiet ") + id).AddComponent<Linked>();
        MakeHooks(id);
    }
    // Runs one frame and returns the ids that updated, in order. Lines of other hooks, such as
    // a:start in the first frame, are left out, and "a:update" is cut at the colon to "a".
    auto updates = [this] {
        log.clear();
        world.Step(kFrame);
        std::vector<std::string> updated;
        for (const std::string& line : log) {
            if (line.ends_with(":update")) updated.push_back(line.substr(0, line.find(':')));
        }
        return updated;
    };
    EXPECT_EQ(updates(), (std::vector<std::string>{"gone", "a", "b", "c"}));
    world.DestroyImmediate(world.Find("gone"));
    world.DestroyImmediate(world.Find("quiet a"));
    // The frame that frees them moves every later component down the world's list.
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c"}));
    GameObject& b = *world.Find("b");
    b.GetComponent<Hooks>()->SetEnabled(false);
    world.Find("c")->SetActive(false);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a"}));
    b.GetComponent<Hooks>()->SetEnabled(true);
    // The new component sits on an object older than b's, but updates go by when components were
    // added, so late comes last. It already updates in the very next frame.
    world.Find("quiet b")->AddComponent<Hooks>().id = "late";
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "late"}));
    // Going off and on again between frames costs b neither its update nor its place before late.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(WorldFixture, DrawnRenderersFollowComingGoingSwitchesAndSorting) {
    using testing_support::PlainRenderer;
    // The return type is spelled out because a lambda's deduced type would drop the reference, and
    // the changes to sorting below must reach the real renderer.
    auto renderer = [this](const std::string& name,
                           GameObject* parent = nullptr) -> PlainRenderer& {
        return world.CreateObject(name, parent).AddComponent<PlainRenderer>();
    };
    auto drawn = [this] {
        std::vector<std::string> names;
        for (const engine::Renderer* r : world.DrawnRenderers())
            names.push_back(r->gameObject().name());
        return names;
    };
    using Names = std::vector<std::string>;
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    PlainRenderer& a = renderer("a");
    PlainRenderer& b = renderer("b");
    renderer("c");
    renderer("under hidden", &hidden);
    world.CreateTemplate("template").AddComponent<PlainRenderer>();
    // "under hidden" and "template" carry renderers too, but an inactive parent keeps the one out
    // of the list and being a template the other.
    EXPECT_EQ(drawn(), (Names{"a", "b", "c"}));
    a.sortingOrder = 1;
    EXPECT_EQ(drawn(), (Names{"b", "c", "a"}));
    // Back among equals, creation decides again.
    a.sortingOrder = 0;
    EXPECT_EQ(drawn(), (Names{"a", "b", "c"}));
    // A lower layer is drawn earlier, so b goes before a although a is older and their orders are
    // equal.
    b.sortingLayer = -1;
    EXPECT_EQ(drawn(), (Names{"b", "a", "c"}));
    b.sortingLayer = 0;
    hidden.SetActive(true);
    EXPECT_EQ(drawn(), (Names{"a", "b", "c", "under hidden"}));
    hidden.SetActive(false);
    b.SetEnabled(false);
    // c drops out through its new parent, which is inactive, and b through its own switch.
    world.Find("c")->SetParent(&hidden);
    EXPECT_EQ(drawn(), (Names{"a"}));
    b.SetEnabled(true);
    world.DestroyImmediate(&a.gameObject());
    renderer("d").sortingOrder = -1;
    EXPECT_EQ(drawn(), (Names{"d", "b"}));
    world.Step(kFrame);
    EXPECT_EQ(drawn(), (Names{"d", "b"}));
}

TEST_F(WorldFixture, ReparentingKeepsTheWorldPlacement) {
    GameObject& a = world.CreateObject("a");
    a.SetPosition({2, 3, 0});
    a.SetLocalRotation(90.0f);
    a.SetLocalScale({2, 2, 1});
    GameObject& b = world.CreateObject("b");
    b.SetPosition({3, 3, 0});
    // Seen from a, b is 1 to the right. Undoing the 90 degree turn makes (1, 0) into (0, -1), and
    // undoing the scale of 2 makes that (0, -0.5).
    b.SetParent(&a);
    EXPECT_NEAR(b.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(b.position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(b.localPosition().y, -0.5f, 1e-5f);  // rotated and halved
    b.SetParent(nullptr);
    EXPECT_NEAR(b.localPosition().x, 3.0f, 1e-5f);
}

TEST_F(WorldFixture, ADestroyedComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
    Hooks& h = MakeHooks("a");
    world.Step(kFrame);
    Ref<Hooks> ref = &h;
    log.clear();
    // The component is marked to end but still gets the coming frame's update; disable and destroy
    // follow at the end of that frame.
    world.Destroy(&h);
    EXPECT_TRUE(ref);
    world.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:disable", "a:destroy"}));
    GameObject* object = world.Find("a");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<Hooks>(), nullptr);
}

TEST_F(WorldFixture, TheAppsLifeReachesStartedActiveComponentsOnceForEachChange) {
    MakeHooks("a");
    Hooks& hidden = MakeHooks("b");
    world.Step(kFrame);
    // b was started by the Step above, so being inactive is what keeps it from hearing anything;
    // "new" is active but has had no Step to start it.
    hidden.gameObject().SetActive(false);
    MakeHooks("new");  // not started yet
    log.clear();
    engine::Application& app = world.application();
    app.SetFocus(false);
    // Repeating a state that already holds must send nothing, and the same goes for the second
    // NotifyQuitting.
    app.SetFocus(false);
    app.SetInBackground(true);
    app.SetInBackground(false);
    app.SetFocus(true);
    app.NotifyQuitting();
    app.NotifyQuitting();
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:unfocus", "a:pause", "a:unpause", "a:focus", "a:quit"}));
}

TEST_F(WorldFixture, AHeldClockRunsFramesOfNoTime) {
    MakeHooks("a").Invoke("late", 0.05, [this] { log.push_back("invoked"); });
    world.clock().SetHeld(true);
    // Ten running frames would make about 0.167 s, well past the 0.05 s of the Invoke; with the
    // clock held they are counted as frames but add no time.
    for (int i = 0; i < 10; ++i)
        world.Step(kFrame);
    EXPECT_EQ(world.clock().time(), 0.0);
    EXPECT_EQ(world.clock().deltaTime(), 0.0f);
    EXPECT_EQ(world.clock().frameCount(), 10u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "invoked"), 0);
    world.clock().SetHeld(false);
    // Four frames make about 0.067 s. Three would come to 0.05 s, where rounding could decide
    // whether the call is due.
    for (int i = 0; i < 4; ++i)
        world.Step(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "invoked"), 1);
}

}  // namespace
