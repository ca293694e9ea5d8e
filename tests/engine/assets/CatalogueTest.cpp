/*
 * Checks the life of a Catalogue load from request to release: a request gives a handle at once,
 * frames or a blocking wait complete it, subscribers and tasks hear of the end, and a release
 * gives the reference back. The tests move time on with Frames and steer single assets with
 * SetDelayFrames and SetFailure. Loads due in one frame complete in request order, so the order of
 * calls in a test is part of what it checks. Later tests cover cancelled loads, failed label
 * loads, clones and joins.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Cloning.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitUntil.h"

using namespace engine;

class CatalogueTest : public ContentTest {};

// Both requests for cfg-a end with the same TestConfig, and each counts as a reference: 2 after
// loading, 1 once first is released, 0 once second is. A repeated release through first must not
// take away the reference that second still holds.
TEST_F(CatalogueTest, ALoadCompletesOnALaterFrameAndSharesTheAssetUntilReleased) {
    auto first = Catalogue::LoadAssetAsync<TestConfig>("cfg-a");
    auto second = Catalogue::LoadAssetAsync<TestConfig>("cfg-a");
    EXPECT_FALSE(first.IsDone());
    Frames(1);
    ASSERT_EQ(first.Status(), AsyncStatus::Succeeded);
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->speed, 3);
    EXPECT_EQ(first.Result()->title, "first");
    EXPECT_EQ(second.Result(), first.Result());
    EXPECT_EQ(Catalogue::ReferenceCount("cfg-a"), 2);
    EXPECT_EQ(first.As<TextAsset>().Result(), nullptr) << "a result of another type reads as none";

    Catalogue::Release(first);
    Catalogue::Release(first);
    EXPECT_EQ(Catalogue::ReferenceCount("cfg-a"), 1) << "releasing twice gives back once";
    Catalogue::Release(second);
    EXPECT_EQ(Catalogue::ReferenceCount("cfg-a"), 0);
}

TEST_F(CatalogueTest, CompletionsComeInRequestOrderAndSubscribersInAttachmentOrder) {
    // cfg-b is requested first but due in the third frame, and it must not hold up the two loads
    // behind it.
    Catalogue::SetDelayFrames("cfg-b", 3);
    std::vector<std::string> order;
    auto slow = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
    auto a = Catalogue::LoadAssetAsync<TestConfig>("cfg-a");
    auto text = Catalogue::LoadAssetAsync<TextAsset>("txt");
    slow.OnCompleted([&](const auto&) { order.push_back("slow"); });
    a.OnCompleted([&](const auto&) { order.push_back("a 1"); });
    text.OnCompleted([&](const auto& h) { order.push_back("text " + h.Result()->Text()); });
    a.OnCompleted([&](const auto&) { order.push_back("a 2"); });
    Frames(1);
    // Subscribers run load by load: both of cfg-a come before the one of txt, although that was
    // attached between them.
    EXPECT_EQ(order, (std::vector<std::string>{"a 1", "a 2", "text hello\nworld\n"}));
    // The delay counts from the request: one frame has run above, and these two make up the 3.
    Frames(2);
    EXPECT_EQ(order.back(), "slow");
    bool late = false;
    a.OnCompleted([&](const auto&) { late = true; });
    EXPECT_TRUE(late) << "a subscriber to a finished load runs at once";
}

TEST_F(CatalogueTest, ABlockingWaitCompletesAtOnce) {
    auto handle = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
    int calls = 0;
    handle.OnCompleted([&](const auto&) { ++calls; });
    // The wait runs the subscribers itself before it returns. The frames that follow must find
    // nothing left to complete, or calls would reach 2.
    handle.WaitForCompletion();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CatalogueTest, FailuresAreReportedWithTheirCause) {
    struct Case {
        std::string guid;
        // A piece of text the error has to contain, such as the file, the field or the guid that
        // made the load fail.
        std::string cause;
    };
    Catalogue::SetFailure("cfg-a", true);
    const std::vector<Case> cases = {
        {"cfg-a", "made to fail"},
        {"broken", "colour"},
        {"missing", "Missing.json"},
        {"no-such-guid", "no-such-guid"},
    };
    for (const Case& c : cases) {
        auto handle = Catalogue::LoadAssetAsync<TestConfig>(c.guid);
        handle.WaitForCompletion();
        EXPECT_EQ(handle.Status(), AsyncStatus::Failed) << c.guid;
        EXPECT_EQ(handle.Result(), nullptr);
        EXPECT_NE(handle.Error().find(c.cause), std::string::npos) << handle.Error();
        EXPECT_EQ(Catalogue::ReferenceCount(c.guid), 0);
    }
    // One error in the log for each failed load: four cases, four entries. A failure logged twice
    // on its way up would break the count.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(cases.size()));
}

TEST_F(CatalogueTest, LabelLoadsAndLocations) {
    std::vector<int> arrived;
    // The callback gets the assets one by one in the label's order, cfg-a with speed 3 before
    // cfg-b with speed 5.
    auto configs = Catalogue::LoadAssetsAsync<TestConfig>("configs", [&](TestConfig* c) { arrived.push_back(c->speed); });
    auto locations = Catalogue::LoadResourceLocationsAsync("extra");
    // A label that nothing carries gives a failed load and not an empty success, so a misspelt
    // label shows in the status.
    auto none = Catalogue::LoadAssetsAsync<TestConfig>("no-such-label");
    auto broken = Catalogue::LoadAssetsAsync<TestConfig>("broken");
    Frames(1);
    EXPECT_EQ(arrived, (std::vector<int>{3, 5}));
    EXPECT_EQ(configs.Results().size(), 2u);
    ASSERT_EQ(locations.Locations().size(), 1u);
    EXPECT_EQ(locations.Locations()[0].guid, "cfg-b");
    EXPECT_EQ(none.Status(), AsyncStatus::Failed);
    EXPECT_EQ(broken.Status(), AsyncStatus::Failed);
    // CanLocate takes labels as well as guids: configs is a label, tpl a guid.
    EXPECT_TRUE(Catalogue::CanLocate("configs"));
    EXPECT_TRUE(Catalogue::CanLocate("tpl"));
    EXPECT_FALSE(Catalogue::CanLocate("nothing"));
}

TEST_F(CatalogueTest, TemplatesAreAssetObjectsThatNeverRunAndAreFreedOnRelease) {
    auto handle = Catalogue::LoadAssetAsync<GameObject>("tpl");
    handle.WaitForCompletion();
    GameObject* crate = handle.Result();
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(crate->IsAsset());
    EXPECT_FALSE(crate->ActiveInHierarchy());
    auto* link = crate->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    // A reference between two objects of the template leads to the template's own child. That
    // child is also switched off by itself, apart from the template being inactive as a whole.
    EXPECT_EQ(link->other.Get(), &crate->GetTransform().GetChild(0)->GetGameObject());
    EXPECT_FALSE(link->other->ActiveSelf());
    // Made before the release, because a Ref can still tell afterwards that its object is gone.
    // The plain pointer crate must not be followed from then on.
    Ref<GameObject> ref(crate);
    Catalogue::Release(handle);
    EXPECT_FALSE(ref);
}

TEST_F(CatalogueTest, ScenesLoadFromTheManifestWithReferencesAndAssets) {
    EXPECT_EQ(SceneManager::BuildScenes(), (std::vector<std::string>{"First", "Second"}));
    auto op = SceneManager::LoadSceneAsync("First");
    // One frame is enough for the scene and for the config it refers to, so the link can be used
    // as soon as the operation is done.
    Frames(1);
    ASSERT_TRUE(op->IsDone());
    GameObject* holder = GameObject::Find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* link = holder->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->other->Name(), "Target");
    EXPECT_EQ(link->other->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(link->other->CompareTag("Base"));
    ASSERT_TRUE(link->config.asset);
    EXPECT_EQ(link->config.asset->speed, 3);
}

TEST_F(CatalogueTest, TasksCompleteWithTheLoadOnTheFrameLoop) {
    // Only the tasks are kept; the handles are temporaries that end with the statement, and the
    // loads go on without them.
    auto ok = Catalogue::LoadAssetAsync<TestConfig>("cfg-a").GetTask();
    auto failed = Catalogue::LoadAssetAsync<TestConfig>("no-such-guid").GetTask();
    std::vector<std::string> seen;
    ok.Then([&](const Task<TestConfig*>& t) { seen.push_back("ok " + t.Result()->title); });
    // A failed load runs its continuation too, so a continuation has to ask for the failure before
    // it uses the result.
    failed.Then([&](const Task<TestConfig*>& t) { seen.push_back(t.IsFailed() ? "failed" : "?"); });
    EXPECT_FALSE(ok.IsDone());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"ok first", "failed"}));
}

namespace {

// Awaits a task in a routine, as game code does, and notes how it ended.
struct Awaiter : Behaviour {
    std::string outcome = "waiting";
    // The task is taken by value, so the coroutine keeps its own copy while it is suspended.
    Routine Await(Task<TestConfig*> task) {
        // co_await gives back the finished task and not its result, so the routine can read a
        // failure and its error text.
        Task<TestConfig*> done = co_await task;
        outcome = done.IsFailed() ? "failed: " + done.Error() : "loaded";
    }
};

}  // namespace

// Each case releases the load of cfg-b at another moment, and the loop expects the same end from
// all of them: status Failed, an error that says cancelled, one call per subscriber, an awaiter
// that goes on, and no reference left. Without such an end, a routine awaiting a released load
// would wait for good.
TEST_F(CatalogueTest, AReleasedLoadFailsAsCancelledSoItsSubscribersAndAwaitersEndAndItHoldsNothing) {
    using Handle = AssetHandle<TestConfig>;
    struct Case {
        const char* how;
        // Starts the load of cfg-b and arranges its release; the frames run afterwards.
        std::function<Handle(std::vector<Handle>& others)> start;
    };
    const std::vector<Case> cases = {
        {"by the completion of a load requested earlier, in the same frame",
         [](std::vector<Handle>& others) {
             others.push_back(Catalogue::LoadAssetAsync<TestConfig>("cfg-a"));
             auto victim = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
             // Both loads are due in the first frame and cfg-a was requested first, so its
             // subscriber releases the victim just before the victim's turn. The lambda holds a
             // copy of the handle, and releasing the copy cancels the same load.
             others.back().OnCompleted([victim](const Handle&) { Catalogue::Release(victim); });
             return victim;
         }},
        {"in a later frame, while it is still loading",
         [](std::vector<Handle>& others) {
             Catalogue::SetDelayFrames("cfg-a", 2);
             // cfg-a completes in frame 2 and releases cfg-b one frame before that would be due.
             Catalogue::SetDelayFrames("cfg-b", 3);
             others.push_back(Catalogue::LoadAssetAsync<TestConfig>("cfg-a"));
             auto victim = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
             others.back().OnCompleted([victim](const Handle&) { Catalogue::Release(victim); });
             return victim;
         }},
        {"before a blocking wait",
         [](std::vector<Handle>&) {
             auto victim = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
             // The release comes first, so the wait meets a cancelled load and must not bring it
             // back. The subscriber in the loop below is then attached to a load that is already
             // over and still has to run.
             Catalogue::Release(victim);
             victim.WaitForCompletion();
             return victim;
         }},
        {"by its own asset callback",
         [](std::vector<Handle>&) {
             // The callback needs the operation it is handed to, which does not exist yet, so it
             // finds it later through this shared slot. The slot holds a weak pointer, since with
             // a strong one the operation and its callback would keep each other alive.
             auto self = std::make_shared<std::weak_ptr<CatalogueOperation>>();
             auto victim = Catalogue::LoadAssetsAsync<TestConfig>("extra", [self](TestConfig*) {
                 if (auto op = self->lock()) Catalogue::ReleaseOperation(op);
             });
             *self = victim.Operation();
             return victim;
         }},
    };
    for (const Case& c : cases) {
        World::Reset();
        std::vector<Handle> others;
        Handle victim = c.start(others);
        std::vector<AsyncStatus> seen;
        victim.OnCompleted([&](const Handle& h) { seen.push_back(h.Status()); });
        auto* awaiter = GameObject::Create("awaiter")->AddComponent<Awaiter>();
        awaiter->StartRoutine(awaiter->Await(victim.GetTask()), "await");
        // Four frames are one more than the longest delay of 3, so a cancelled load that went
        // through after all would show by now.
        Frames(4);
        // Waiting for a load that is already over has to change nothing; a second call of the
        // subscriber would show in seen.
        victim.WaitForCompletion();
        EXPECT_EQ(victim.Status(), AsyncStatus::Failed) << c.how;
        EXPECT_NE(victim.Error().find("cancelled"), std::string::npos) << c.how << ": " << victim.Error();
        EXPECT_EQ(seen, std::vector<AsyncStatus>{AsyncStatus::Failed}) << c.how << ": subscribers run once";
        // With position 0, rfind matches only at the start, so this checks how the outcome begins.
        EXPECT_EQ(awaiter->outcome.rfind("failed: ", 0), 0u) << c.how << ": " << awaiter->outcome;
        EXPECT_NE(awaiter->outcome.find("cancelled"), std::string::npos) << c.how << ": " << awaiter->outcome;
        EXPECT_TRUE(victim.Results().empty()) << c.how;
        EXPECT_EQ(Catalogue::ReferenceCount("cfg-b"), 0) << c.how;
        EXPECT_FALSE(log.Contains(LogLevel::Error, "cfg-b")) << c.how << ": a cancel is the caller's choice";
        for (const Handle& h : others) Catalogue::Release(h);
        Catalogue::ClearTestSettings();
    }
}

TEST_F(CatalogueTest, ALoadStillRunningWhenTheWorldEndsIsFreedWithItsSubscribers) {
    // Serves two ends: its value counts the subscribers that ran, and its use count shows how many
    // still exist, as each lambda holds a copy.
    auto probe = std::make_shared<int>(0);
    std::weak_ptr<CatalogueOperation> operation;
    {
        // The handle and the task end with this block, so that only the world can keep the
        // operation alive. One of the five frames has run by then.
        Catalogue::SetDelayFrames("cfg-b", 5);
        auto handle = Catalogue::LoadAssetAsync<TestConfig>("cfg-b");
        operation = handle.Operation();
        handle.OnCompleted([probe](const AssetHandle<TestConfig>&) { ++*probe; });
        handle.GetTask().Then([probe](const Task<TestConfig*>&) { ++*probe; });
        Frames(1);
    }
    ASSERT_FALSE(operation.expired()) << "the world still waits for it";
    // The world drops the load without completing it. Both lambdas are destroyed, which leaves
    // probe as the only owner, and neither of them has run.
    World::Reset();
    EXPECT_TRUE(operation.expired()) << "a subscriber that holds its own load keeps it alive";
    EXPECT_EQ(probe.use_count(), 1) << "the subscribers are freed with it";
    EXPECT_EQ(*probe, 0);
}

// The first asset of the label loads and the second fails, so the label load has to give back what
// it already got. cfg-a then falls to 0 in the first case; in the second it stays at 1, the
// reference of other, and must not be freed under it.
TEST_F(CatalogueTest, ALabelLoadThatFailsHalfwayHandsOutNothingAndHoldsNothing) {
    struct Case {
        const char* what;
        bool firstHeldElsewhere;
    };
    Catalogue::SetFailure("cfg-b", true);  // the second asset of "configs"
    for (const Case& c : {Case{"cfg-a loaded by this label only", false}, Case{"cfg-a also held elsewhere", true}}) {
        // Stays empty in the first case and is still passed to Release at the end of the loop.
        AssetHandle<TestConfig> other;
        if (c.firstHeldElsewhere) {
            other = Catalogue::LoadAssetAsync<TestConfig>("cfg-a");
            other.WaitForCompletion();
        }
        // Must stay empty even though cfg-a itself loads well: the callback may run only once the
        // whole label has loaded.
        std::vector<TestConfig*> handedOut;
        auto configs = Catalogue::LoadAssetsAsync<TestConfig>("configs", [&](TestConfig* c) { handedOut.push_back(c); });
        Frames(1);
        EXPECT_EQ(configs.Status(), AsyncStatus::Failed) << c.what;
        EXPECT_TRUE(handedOut.empty()) << c.what << ": an asset handed out would be freed with the failed load";
        EXPECT_TRUE(configs.Results().empty()) << c.what;
        EXPECT_EQ(Catalogue::ReferenceCount("cfg-a"), c.firstHeldElsewhere ? 1 : 0) << c.what;
        Catalogue::Release(other);
    }
}

TEST_F(CatalogueTest, SceneAndCatalogueLoadsDueInOneFrameCompleteInRequestOrder) {
    struct Case {
        const char* what;
        bool sceneFirst;
    };
    for (const Case& c : {Case{"scene requested first", true}, Case{"asset requested first", false}}) {
        World::Reset();
        std::vector<std::string> order;
        // Both lambdas write to order by reference, so their loads have to complete within this
        // pass of the loop. The frame run after the requests sees to that.
        auto requestScene = [&] {
            SceneManager::LoadSceneAsync("First")->Completed.Subscribe([&] { order.push_back("scene"); });
        };
        auto requestAsset = [&] {
            Catalogue::LoadAssetAsync<TestConfig>("cfg-a").OnCompleted([&](const auto&) { order.push_back("asset"); });
        };
        // The kind requested second has been used before, so neither kind comes first by being set up first.
        c.sceneFirst ? requestAsset() : requestScene();
        Frames(1);
        // Drops the entry of the warm-up load, which completed in the frame above.
        order.clear();

        if (c.sceneFirst) {
            requestScene();
            requestAsset();
        } else {
            requestAsset();
            requestScene();
        }
        // One frame completes both loads, so only the order of the requests can decide which entry
        // comes first.
        Frames(1);
        EXPECT_EQ(order, c.sceneFirst ? (std::vector<std::string>{"scene", "asset"})
                                      : (std::vector<std::string>{"asset", "scene"}))
            << c.what;
    }
}

TEST_F(CatalogueTest, ATemplateClonedIntoASceneRunsItsCallbacksWhileTheTemplateStaysAsleep) {
    auto handle = Catalogue::LoadAssetAsync<GameObject>("probe");
    handle.WaitForCompletion();
    GameObject* templ = handle.Result();
    ASSERT_NE(templ, nullptr) << handle.Error();

    // Cloning leads from the asset to a live object in the active scene. References inside the
    // template are turned to the matching objects of the copy, while the reference to the config
    // asset stays as it is.
    GameObject* copy = Instantiate(*templ);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsAsset());
    EXPECT_EQ(copy->GetScene(), &World::Get().ActiveScene());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    auto* link = copy->GetComponent<TestLink>();
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(link->other.Get(), &copy->GetTransform().GetChild(0)->GetGameObject()) << "points into the copy";
    EXPECT_EQ(link->config.Get(), templ->GetComponent<TestLink>()->config.Get()) << "the same config asset";

    // Two frames give each probe one Awake, OnEnable and Start but two updates, so the copy is
    // already updated in its first frame.
    Frames(2);
    auto live = copy->GetComponentsInChildren<TestProbe>();
    ASSERT_EQ(live.size(), 2u);
    for (const TestProbe* p : live) {
        EXPECT_EQ(p->awakes, 1);
        EXPECT_EQ(p->enables, 1);
        EXPECT_EQ(p->starts, 1);
        EXPECT_EQ(p->updates, 2);
        EXPECT_TRUE(p->IsActiveAndEnabled());
    }
    // The template is inactive, so the search has to take in inactive objects to find its two
    // probes.
    auto asleep = templ->GetComponentsInChildren<TestProbe>(true);
    ASSERT_EQ(asleep.size(), 2u);
    for (const TestProbe* p : asleep) {
        // The counters only go up, so a sum of 0 shows that none of the four callbacks ran.
        EXPECT_EQ(p->awakes + p->enables + p->starts + p->updates, 0) << "the template never runs";
        EXPECT_FALSE(p->IsActiveAndEnabled());
    }
    EXPECT_FALSE(templ->ActiveInHierarchy());

    Ref<GameObject> copyRef(copy);
    Catalogue::Release(handle);
    // The copy's third frame and the first without the template: updates goes from 2 to 3.
    Frames(1);
    ASSERT_TRUE(copyRef) << "the copy outlives its template";
    EXPECT_EQ(copy->GetComponent<TestProbe>()->updates, 3);
}

TEST_F(CatalogueTest, AReferenceToAGuidOutsideTheManifestFailsTheLoadNamingDocumentObjectAndField) {
    // Taken before the load, so that objects built before the bad reference was found would count
    // as leftovers.
    const std::size_t before = World::Get().ObjectCount();
    auto handle = Catalogue::LoadAssetAsync<GameObject>("dangling");
    handle.WaitForCompletion();
    EXPECT_EQ(handle.Status(), AsyncStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    // The error leads from the document over the object's path to the field and the guid it holds.
    for (const char* named : {"templates/Dangling.json", "Holder/Dangler", "config", "no-such-guid"}) {
        EXPECT_NE(handle.Error().find(named), std::string::npos) << named << " in: " << handle.Error();
    }
    EXPECT_EQ(World::Get().ObjectCount(), before) << "nothing of the template is left";
    EXPECT_EQ(Catalogue::ReferenceCount("dangling"), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-guid"));
}

namespace {

// What a join saw: the frame it ended in and each load's outcome, in request order.
struct Joined {
    // Stays 0 until the join has ended, which lets the test see that nothing was joined too early.
    std::uint64_t frame = 0;
    std::vector<std::string> outcomes;
};

// The failure is checked first, because a failed load has no asset to take a guid from.
std::string Outcome(const Task<Object*>& t) { return t.IsFailed() ? "failed" : Catalogue::GuidOf(t.Result()); }

struct Joiner : Behaviour {
    Routine Join(std::vector<Task<Object*>> tasks, std::shared_ptr<Joined> joined) {
        // The condition owns a copy of the tasks and is asked again until it holds. A failed task
        // counts as done, so a failure does not keep the join waiting.
        auto allDone = [tasks] {
            return std::all_of(tasks.begin(), tasks.end(), [](const Task<Object*>& t) { return t.IsDone(); });
        };
        co_await WaitUntil{allDone};
        joined->frame = Time::FrameCount();
        // Read in request order, whatever the order in which the loads ended.
        for (const auto& t : tasks) joined->outcomes.push_back(Outcome(t));
    }
};

}  // namespace

TEST_F(CatalogueTest, SeveralLoadsAreJoinedThroughTheirTasksInARoutineOrByContinuations) {
    using Join = std::function<void(const std::vector<Task<Object*>>&, std::shared_ptr<Joined>)>;
    struct Case {
        const char* how;
        Join join;
    };
    const std::vector<Case> cases = {
        {"a routine waiting until all are done",
         [](const std::vector<Task<Object*>>& tasks, std::shared_ptr<Joined> joined) {
             auto* joiner = GameObject::Create("joiner")->AddComponent<Joiner>();
             joiner->StartRoutine(joiner->Join(tasks, joined), "join");
         }},
        {"continuations counting down",
         [](const std::vector<Task<Object*>>& tasks, std::shared_ptr<Joined> joined) {
             // One counter shared by the continuations. It starts at 4 here and each finished task
             // takes one off, so the call that brings it to 0 is the last and notes the outcomes.
             // With an empty list no continuation would run and the join would not end.
             auto left = std::make_shared<std::size_t>(tasks.size());
             for (const auto& task : tasks) {
                 task.Then([tasks, joined, left](const Task<Object*>&) {
                     if (--*left > 0) return;
                     joined->frame = Time::FrameCount();
                     for (const auto& t : tasks) joined->outcomes.push_back(Outcome(t));
                 });
             }
         }},
    };
    for (const Case& c : cases) {
        World::Reset();
        // cfg-b takes 3 frames, txt 2 and cfg-a 1, so the loads end in another order than they
        // were requested in.
        Catalogue::SetDelayFrames("cfg-b", 3);
        Catalogue::SetDelayFrames("txt", 2);
        std::vector<Task<Object*>> tasks;
        for (const char* guid : {"cfg-b", "cfg-a", "no-such-guid", "txt"}) {
            tasks.push_back(Catalogue::LoadAssetAsync<Object>(guid).GetTask());
        }
        auto joined = std::make_shared<Joined>();
        c.join(tasks, joined);
        Frames(2);
        EXPECT_EQ(joined->frame, 0u) << c.how << ": cfg-b is still loading";
        // Four frames have run by now, yet the join must have noted 3, the frame of cfg-b. The
        // count starts again with World::Reset, so the same number holds for both cases.
        Frames(2);
        EXPECT_EQ(joined->frame, 3u) << c.how << ": joined in the frame the slowest load completed";
        EXPECT_EQ(joined->outcomes, (std::vector<std::string>{"cfg-b", "cfg-a", "failed", "txt"})) << c.how;
    }
}
