/*
 * Checks component callbacks, searches, reparenting, signals, routines and tweens against a scene
 * that the tests advance by hand. Components and listeners append words to a story, and comparing
 * the whole string catches a call that is missing, repeated or out of place. Step moves on by
 * frames and RunFor by seconds, so what happens at once can be told from what waits for a later
 * frame.
 */
#include "engine/core/tween.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using SceneTest = EngineTest;

// Has no tie to Component, so finding a Probe through it shows that searches also work by
// interface.
struct INamed {
    virtual ~INamed() = default;
    std::string name;
};

/// Writes what happens to it into a story.
struct Probe : Component, INamed {
    // The story is held by reference and has to outlive the probe, whose last callbacks still
    // write to it.
    Probe(Node& node, std::string& story, std::string probeName = {}, int order = 0)
        : Component(node), story(story), order(order) {
        name = std::move(probeName);
    }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void LateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    int UpdateOrder() const override { return order; }
    void Tell(const std::string& event) { story += name + event + " "; }

    std::string& story;
    int order;
};

TEST_F(SceneTest, LifecycleRunsInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    std::string story;
    Node& node = Scene::Root().AddChild("probe", false);
    const Weak<Probe> probe = &node.Add<Probe>(story);
    // Adding to an inactive node calls nothing; create and enable come with activation, and start
    // waits for the first frame.
    EXPECT_EQ(story, "");

    node.SetActive(true);
    EXPECT_EQ(story, "create enable ");
    Step();
    probe->SetEnabled(false);
    Step();
    // A disabled component on an active node is still found, without Inactive::Include.
    EXPECT_EQ(Scene::Find<Probe>(), probe);
    probe->SetEnabled(true);
    Step();
    node.Destroy();
    // After Destroy the object lives on until the frame ends, but searches no longer return it,
    // not even with Inactive::Include.
    EXPECT_TRUE(probe);
    EXPECT_EQ(Scene::Find<Probe>(Inactive::Include), nullptr);
    Step();
    EXPECT_FALSE(probe);
    // Enabling again does not repeat start, and the frame that ends the node brings no further
    // update.
    EXPECT_EQ(story, "create enable start update late disable enable update late disable destroy ");
}

TEST_F(SceneTest, FindsByInterfaceInHierarchyOrderAndUpdatesByOrder) {
    std::string story;
    Node& first = Scene::Root().AddChild();
    Spawn<Probe>(story, "c.", -1);
    first.AddChild("hidden", false).Add<Probe>(story, "a.");
    first.AddChild().Add<Probe>(story, "b.");

    // The search goes down through the children of first before its next sibling: a. (hidden), b.,
    // then c. Moving first to index 1 puts c. in front.
    EXPECT_EQ(Scene::Find<INamed>(Inactive::Include)->name, "a.");
    EXPECT_EQ(Scene::Find<INamed>()->name, "b.");
    first.SetSiblingIndex(1);
    EXPECT_EQ(Scene::Find<INamed>()->name, "c.");

    // Uses up the start calls, so that the next frame holds updates alone.
    Step();
    story.clear();
    Step();
    EXPECT_EQ(story, "c.update b.update c.late b.late ");
    // The probes refer to the local story, so the scene is restarted while that string still
    // exists.
    Restart();
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlace) {
    Node& carrier = Scene::Root().AddChild();
    carrier.localPosition = {2, 0};
    carrier.SetUp({-1, 0});
    Node& ball = Scene::Root().AddChild();
    ball.SetParent(carrier);
    // Up along (-1, 0) is a quarter turn to the left. The ball at the world's origin lies 2 to the
    // left of the carrier, which is 2 along its up axis, hence (0, 2).
    EXPECT_LT(Distance(ball.localPosition, {0, 2}), 1e-5);
    EXPECT_LT(Length(ball.GetPosition()), 1e-5);
}

TEST(SignalTest, ListenersMayChangeTheSignalDuringARaise) {
    Signal<int> signal;
    std::string story;
    Subscription first, second, third, added;
    first = signal.Subscribe([&](int depth) {
        story += "a";
        // Without this the nested Raise would call this listener again without end.
        first.Reset();
        second.Reset();
        added = signal.Subscribe([&] { story += "d"; });
        signal.Raise(depth + 1);
    });
    second = signal.Subscribe([&] { story += "b"; });
    third = signal.Subscribe([&](int depth) { story += std::to_string(depth); });

    signal.Raise(0);
    // The nested raise reaches third ("1") and the new listener ("d"). The outer one then skips
    // second, calls third ("0") and leaves out the listener added while it was running.
    EXPECT_EQ(story, "a1d0");
    EXPECT_EQ(signal.ListenerCount(), 2);
}

struct Teller : Component {
    using Component::Component;

    Routine Inner() {
        story += "inner ";
        co_await RealSeconds(0.5f);
    }
    Routine Outer() {
        co_await Inner();
        story += "real ";
        co_await Seconds(1);
        story += "scaled ";
    }
    Routine HideOwnScreen() {
        // A shared_ptr runs its deleter even for a null pointer, so this writes "unwound" when the
        // routine's locals are destroyed.
        const std::shared_ptr<void> local(nullptr, [this](void*) { story += "unwound "; });
        co_await NextFrame();
        GetNode().SetActive(false);
        story += "hidden ";
        co_await NextFrame();
        story += "never ";
    }

    std::string story;
};

TEST_F(SceneTest, RoutinesAwaitEachOtherAndBothClocks) {
    auto& teller = Spawn<Teller>();
    Time::SetScale(0);
    const RoutineHandle routine = teller.StartRoutine(teller.Outer());
    // StartRoutine runs up to the first wait at once. With the scale at 0 the real half second
    // still passes, but the scaled second does not begin to count.
    EXPECT_EQ(teller.story, "inner ");
    RunFor(5);
    EXPECT_EQ(teller.story, "inner real ");

    Time::SetScale(1);
    // Stops one frame short of the scaled second to pin down the frame in which it ends.
    Step(Time::kStepsPerSecond - 1);
    EXPECT_TRUE(routine.IsRunning());
    Step();
    EXPECT_EQ(teller.story, "inner real scaled ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ARoutineThatHidesItsOwnScreenEndsAtItsNextWait) {
    auto& teller = Spawn<Teller>();
    teller.StartRoutine(teller.HideOwnScreen());
    Step();
    // Showing the node again must not revive the routine: it got as far as "hidden" and ended at
    // the wait after it.
    teller.GetNode().SetActive(true);
    Step(3);
    EXPECT_EQ(teller.story, "hidden unwound ");
}

TEST_F(SceneTest, TweensGoOnWhileHiddenAndEndWithTheirTarget) {
    Node& node = Scene::Root().AddChild("hidden", false);
    int completed = 0;
    Tween::MoveX(node, 10, 1).SetDelay(1).SetPingPong(1).OnComplete([&] { ++completed; });
    RunFor(0.5f);
    // Falls within the delay, so the tween has to take its start from 2, not 0: it waits until 1
    // s, reaches 10 at 2 s and is back at 2 at 3 s.
    node.localPosition.x = 2;
    RunFor(1.5f);
    EXPECT_NEAR(node.localPosition.x, 10, 0.01);
    RunFor(1);
    EXPECT_EQ(node.localPosition.x, 2);
    EXPECT_EQ(completed, 1);

    // The child goes with its parent, and a tween whose target is gone ends without calling
    // OnComplete.
    Tween::Delay(node.AddChild(), 1).OnComplete([&] { ++completed; });
    node.Destroy();
    RunFor(2);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace pitchmoor
