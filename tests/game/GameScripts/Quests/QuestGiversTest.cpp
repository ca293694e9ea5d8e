// The givers' views and bodies: marks and info box by the view's data, animated only while the giver is seen,
// switched by the spy's detection, and driven by the quests' states and the regions'.
#include "GameScripts/Quests/QuestsFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationScale.h"
#include "game/GameScripts/Characters/Core/Diplomat.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Quests/QuestMark.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

#include <functional>
#include <tuple>
#include <vector>

// Builds diplomats with a full quest view on them and checks how marks and info box swap under
// three kinds of driver. The first test calls the view directly, the second puts a camera in the
// world so that swaps are animated, and the third runs the whole quests service with a spy and a
// region. MakeGiver builds one giver and returns pointers to its parts, and CityWith puts the
// views into a region on the factory's map. The third test calls CityWith before the quests are
// initialized, because a quest picks up its giver from that map.
class QuestGiversTest : public QuestsTest {
protected:
    using View = QuestGiverView;

    // Plain pointers into one giver's object tree, so that a test can look at a part without
    // searching for it. The struct owns nothing, and a copy refers to the same objects.
    struct Giver {
        Diplomat* body = nullptr;
        QuestGiverViewQuest* view = nullptr;
        QuestMark* exclamation = nullptr;
        QuestMark* question = nullptr;
        QuestGiverInfoBox* box = nullptr;
        HyperCasualButton* open = nullptr;
        HyperCasualButton* lock = nullptr;
        engine::RectTransform* lockGroup = nullptr;
        engine::TextLabel* title = nullptr;
        engine::TextLabel* lockText = nullptr;

        // Reads the part's own active flag and not that of its parents. A mark therefore still
        // counts as shown when the diplomat above it is switched off, which the locked region
        // check at the end of the last test relies on.
        bool Shown(const engine::Component* part) const { return part->GetGameObject().ActiveSelf(); }
        // Which of the three parts stand: exclamation, question, box.
        std::vector<bool> Parts() const { return {Shown(exclamation), Shown(question), Shown(box)}; }
    };

    // Builds a mark as two objects: the QuestMark on the outer one, the renderer and the pulsing
    // animation on a child named Mesh. Animated and MaterialOf search the children for that
    // reason.
    QuestMark* Mark(const std::string& name, engine::Transform& parent) {
        auto* object = engine::GameObject::Create(name, &parent);
        auto* mark = object->AddComponent<QuestMark>();
        auto* mesh = engine::GameObject::Create("Mesh", &object->GetTransform());
        auto* renderer = mesh->AddComponent<engine::Renderer>();
        (void)mesh->AddComponent<AttractAnimationScale>();
        // The mark receives the addresses of the fixture's two materials, so a test can tell which
        // one it wears by comparing pointers.
        mark->SetParts(renderer, &active, &inactive);
        return mark;
    }
    // Creates a child object with one component of the wanted type. It is for parts that need no
    // further setup, such as buttons and labels.
    template <class T>
    static T* Part(const std::string& name, engine::Transform& parent) {
        return engine::GameObject::Create(name, &parent)->AddComponent<T>();
    }

    // A diplomat of the quest with its view: two marks, and the info box with its buttons, lock group and texts.
    Giver MakeGiver(QuestId id, engine::Vector3 at) {
        // The callback below fills this struct by reference, while the body pointer is set only
        // from what Make returns. Inside the callback the diplomat has to be reached through d,
        // since g.body is still null there.
        Giver g;
        g.body = Make<Diplomat>("QuestGiver" + ToString(id), at, CharacterId::Diplomat, [&](Diplomat* d) {
            auto* viewObject = engine::GameObject::Create("QuestGiverView", &d->GetTransform());
            viewObject->GetTransform().SetLocalPosition({0, 2.4f, 0});
            g.view = viewObject->AddComponent<QuestGiverViewQuest>();
            // The view gets its quest id before the injection at the end of the callback. The
            // first test finds the quest's title on the box straight after this function, without
            // initializing any quests.
            g.view->SetQuestId(id);
            g.exclamation = Mark("ExclamationMark", viewObject->GetTransform());
            g.question = Mark("QuestionMark", viewObject->GetTransform());
            auto* boxObject = engine::GameObject::Create("InfoBox", &viewObject->GetTransform());
            g.box = boxObject->AddComponent<QuestGiverInfoBox>();
            g.open = Part<HyperCasualButton>("Open", boxObject->GetTransform());
            // The lock reason button and its text are children of the Lock object, so switching
            // that one group hides or shows both. The open button and the title sit beside it,
            // directly under the box.
            auto* lockObject = engine::GameObject::Create("Lock", &boxObject->GetTransform());
            g.lockGroup = lockObject->AddComponent<engine::RectTransform>();
            g.lock = Part<HyperCasualButton>("LockReason", lockObject->GetTransform());
            g.title = Part<engine::TextLabel>("Title", boxObject->GetTransform());
            g.lockText = Part<engine::TextLabel>("LockDescription", lockObject->GetTransform());
            g.box->SetParts(g.open, g.lock, g.lockGroup, g.title, g.lockText);
            // The view is handed the diplomat's own object as well as its parts. The view itself
            // sits on a child, so its own object is not the one that makes the person appear or
            // vanish.
            g.view->SetParts(&d->GetGameObject(), g.exclamation, g.question, g.box);
            d->SetQuestGiverView(g.view);
            // Injection comes last because it walks the object hierarchy: the marks, box and
            // buttons must already hang under the diplomat to be reached.
            ServicesInjector::Inject(&d->GetGameObject(), InjectionMethod::ObjectHierarchy);
        });
        return g;
    }

    // Arizona, unlocked, holding the givers, in the map the quests find them in.
    Area* CityWith(const std::vector<QuestGiverViewQuest*>& views) {
        // Builds the region first and the map around it, then hands the map to the test factory. A
        // quest whose id has no view in the list ends up without a giver, which the last test uses
        // on purpose for BoxersRecruits.
        auto* area = engine::GameObject::Create("Arizona")->AddComponent<Area>();
        area->SetId(AreaId::Arizona);
        ServicesInjector::Inject(static_cast<engine::Component*>(area), InjectionMethod::ClassHierarchy);
        area->SetQuestGiverViews(views);
        auto* map = engine::GameObject::Create("map")->AddComponent<Map>();
        map->SetStates({area});
        // This assignment makes the region reachable through the game factory. It has to happen
        // before quests->Initialize(), or the quests would look for their givers with no map in
        // place.
        factory->map = map;
        return area;
    }

    // The true argument lets the search reach parts that are switched off. The material and pulse
    // checks need this, because they look at both marks while just one of them is shown.
    bool Animated(const QuestMark* mark) const {
        return mark->GetComponentInChildren<AttractAnimationScale>(true)->Enabled();
    }
    const engine::Material* MaterialOf(const QuestMark* mark) const {
        return mark->GetComponentInChildren<engine::Renderer>(true)->SharedMaterial();
    }

    // The two materials are told apart by address alone, so they need no properties. They are
    // fixture members because the marks keep pointing at them for the length of a test.
    engine::Material active;
    engine::Material inactive;
};

TEST_F(QuestGiversTest, TheViewShowsNewDataInTheViewShownAndTheOtherViewTakesItUpWhenSwitchedTo) {
    Giver g = MakeGiver(QuestId::FirstRecruits, {10, 0, 10});
    EXPECT_EQ(g.Parts(), (std::vector<bool>{false, false, false})) << "created hidden";
    EXPECT_EQ(g.title->Text(), "First Recruits");

    // One row is an action on the view, the three part flags in the order of Parts(), and the view
    // type expected afterwards.
    struct Step {
        const char* what;
        std::function<void(View&)> act;
        std::vector<bool> parts;
        View::ViewType viewType;
    };
    // The rows run in order on the same view, so each starts from what the one before left. For
    // example, the third row sets an active exclamation while the box is up and the parts stay
    // {false, false, true}; the fourth then calls ShowMark with no new data and gets {true, false,
    // false}. Moving or removing a row changes what the later ones test.
    const std::vector<Step> steps = {
        {"an inactive question mark", [](View& v) { v.SetData(View::MarkType::Question, View::MarkVisibility::Inactive, View::CanvasType::Button); },
         {false, true, false}, View::ViewType::Mark},
        {"the spy near: the box alone", [](View& v) { v.ShowCanvas(); }, {false, false, true}, View::ViewType::Canvas},
        {"new data under the box: it locks, no mark shows",
         [](View& v) { v.SetData(View::MarkType::Exclamation, View::MarkVisibility::Active, View::CanvasType::Locked); },
         {false, false, true}, View::ViewType::Canvas},
        {"the spy away: the new mark", [](View& v) { v.ShowMark(); }, {true, false, false}, View::ViewType::Mark},
        {"a hidden mark hides all and keeps the view type",
         [](View& v) { v.SetData(View::MarkType::Exclamation, View::MarkVisibility::Hidden, View::CanvasType::Button); },
         {false, false, false}, View::ViewType::Mark},
        {"the box shown again", [](View& v) { v.ShowCanvas(); }, {false, false, true}, View::ViewType::Canvas},
        {"a hidden box hides all and keeps the view type",
         [](View& v) { v.SetData(View::MarkType::Question, View::MarkVisibility::Active, View::CanvasType::Hidden); },
         {false, false, false}, View::ViewType::Canvas},
        {"data for the kept view shows it again",
         [](View& v) { v.SetData(View::MarkType::Question, View::MarkVisibility::Active, View::CanvasType::Button); },
         {false, false, true}, View::ViewType::Canvas},
    };
    for (const Step& step : steps) {
        // Names the row in the failure output, since the same two checks serve the whole table.
        SCOPED_TRACE(step.what);
        step.act(*g.view);
        EXPECT_EQ(g.Parts(), step.parts);
        EXPECT_EQ(g.view->CurrentViewType(), step.viewType);
    }
    // The last row left the box up with button data, so the open button must stand and the lock
    // group must not. The next SetData turns the same open box into a locked one without another
    // ShowCanvas.
    EXPECT_TRUE(g.Shown(g.open)) << "a button box";
    EXPECT_FALSE(g.Shown(g.lockGroup));
    g.view->SetData(View::MarkType::Question, View::MarkVisibility::Active, View::CanvasType::Locked);
    EXPECT_FALSE(g.Shown(g.open)) << "a locked box";
    EXPECT_TRUE(g.Shown(g.lockGroup));

    // Marks wear the active material and pulse, or the inactive one and stand still.
    for (auto visibility : {View::MarkVisibility::Active, View::MarkVisibility::Inactive}) {
        const bool on = visibility == View::MarkVisibility::Active;
        g.view->SetData(View::MarkType::Exclamation, visibility, View::CanvasType::Button);
        g.view->ShowMark();
        // Both marks are checked although the data names the exclamation. The hidden question mark
        // must be dressed the same way, so that it looks right when a later SetData brings it up.
        for (QuestMark* mark : {g.exclamation, g.question}) {
            EXPECT_EQ(MaterialOf(mark), on ? &active : &inactive);
            EXPECT_EQ(Animated(mark), on);
        }
    }
}

TEST_F(QuestGiversTest, AGiverInTheCamerasViewAnimatesItsPartsAndOneOutOfViewSwitchesThemAtOnce) {
    // The giver stands ten units down the z axis, straight ahead of the camera placed below, which
    // keeps its default rotation until the second half of the test.
    Giver g = MakeGiver(QuestId::FirstRecruits, {0, 0, 10});
    engine::World::Get().SetDrawing(true);  // as in a window: the drawing step finds what the camera sees
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::RenderSystem::MainCameraTag);
    cameraObject->GetTransform().SetPosition({0, 2, 0});
    (void)cameraObject->AddComponent<engine::Camera>();
    // No data has been set, so the view uses what it was created with, and the mark that stands is
    // the exclamation. It is shown before the first frame so that the giver starts from its mark.
    g.view->ShowMark();
    Frames(1);  // the frame's drawing step sees the body
    // The rest depends on this: a giver that is not seen swaps its parts at once, and the checks
    // for a running animation would then fail for the wrong reason.
    ASSERT_TRUE(g.view->IsVisible());
    // The full size is remembered before the swap, because the box's current scale changes during
    // the animation.
    const engine::Vector3 boxScale = g.box->InitialScale();

    // Mark and box are both active right after this call. The box is switched on at once, while
    // the mark stays on until it has shrunk.
    g.view->ShowCanvas();
    EXPECT_TRUE(g.Shown(g.box));
    EXPECT_TRUE(g.Shown(g.exclamation)) << "the mark shrinks away first";
    Frames(9);
    EXPECT_NE(g.box->GetTransform().LocalScale(), boxScale) << "the box still pops in";
    // Together with the nine frames before, this must outlast 0.3 + 2 x 0.3 = 0.9 seconds. If the
    // animation times grow, the frame count has to grow with them.
    Frames(30);  // past 0.3 s out and 2 x 0.3 s in
    EXPECT_FALSE(g.Shown(g.exclamation));
    EXPECT_EQ(g.box->GetTransform().LocalScale(), boxScale);

    // Half a turn about the vertical axis leaves the giver behind the camera. One more frame is
    // needed, since visibility is renewed by the drawing step and not by the rotation itself.
    cameraObject->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    Frames(1);
    ASSERT_FALSE(g.view->IsVisible());
    g.view->ShowMark();
    EXPECT_FALSE(g.Shown(g.box)) << "out of view: at once";
    EXPECT_TRUE(g.Shown(g.exclamation));
    // An instant swap must also put the mark back to full size, because the earlier animation had
    // shrunk it away.
    EXPECT_EQ(g.exclamation->GetTransform().LocalScale(), g.exclamation->InitialScale());
}

TEST_F(QuestGiversTest, TheQuestsStatesShowOnTheirGiversTheBoxOpensTheQuestAndAFinishedQuestsGiverStaysAway) {
    // The two givers stand twenty units apart, so the spy can be beside one of them without
    // holding the other.
    Giver first = MakeGiver(QuestId::FirstRecruits, {10, 0, 10});
    Giver women = MakeGiver(QuestId::WomenRecruits, {-10, 0, 10});
    Area* arizona = CityWith({first.view, women.view});
    quests->Initialize();
    EXPECT_EQ(Get(QuestId::FirstRecruits).QuestGiverView(), first.view);
    // No view was passed for this quest. It gets a null giver and a logged error, and
    // initialization still goes on to the quests after it.
    EXPECT_EQ(Get(QuestId::BoxersRecruits).QuestGiverView(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the city has no giver view of BoxersRecruits"))
        << "a quest without a giver is named, and the chain runs on without it";
    EXPECT_EQ(women.title->Text(), "Women");
    // The lock text is built from the title of the quest that comes before this one in the chain.
    EXPECT_EQ(women.lockText->Text(), "Complete <gradient=\"Blue\">First Recruits</gradient> Quest");

    // Bundles mark type, mark visibility and box type, so that one comparison covers all the data
    // a quest state puts on its giver, whether or not the part is on screen.
    auto look = [](const Giver& g) {
        return std::tuple{g.view->CurrentMarkType(), g.view->CurrentMarkVisibility(), g.view->CurrentCanvasType()};
    };
    using M = View::MarkType;
    using V = View::MarkVisibility;
    using C = View::CanvasType;
    EXPECT_EQ(look(first), std::tuple(M::Exclamation, V::Active, C::Button)) << "available";
    EXPECT_EQ(look(women), std::tuple(M::Exclamation, V::Inactive, C::Locked)) << "locked";
    EXPECT_EQ(first.Parts(), (std::vector<bool>{true, false, false}));

    float radius = 0;
    EXPECT_EQ(Get(QuestId::FirstRecruits).GetCurrentTarget(radius), &first.view->GetTransform()) << "its giver";
    // The radius is derived from the model: extents are half sizes, so twice the x extent is the
    // body's full width.
    EXPECT_FLOAT_EQ(radius, first.body->Model()->GetBounds().extents.x * 2);

    // The spy's recruit area holds the giver while the spy stands by it: the box shows, then the mark again.
    auto* area = spy->Recruiter()->DetectionArea();
    // The list is copied, extended and set back, which keeps the kinds the area already accepted.
    // Diplomats are added so that the area can detect the giver.
    std::vector<CharacterId> allowed = area->AllowedCharacters();
    allowed.push_back(CharacterId::Diplomat);
    area->SetAllowedCharacters(allowed);
    // Half a unit from the giver, well within reach. The two frames give the detection time to
    // notice the new position.
    spy->Teleport({10, 0, 9.5f});
    Frames(2);
    EXPECT_EQ(first.Parts(), (std::vector<bool>{false, false, true}));
    // The button's event is raised directly, so no touch input or screen position is involved.
    first.open->OnClickUp.Raise();
    EXPECT_EQ(StateOf(QuestId::FirstRecruits), Quest::State::Accepted) << "the open button accepts the quest";
    EXPECT_EQ(look(first), std::tuple(M::Question, V::Inactive, C::Button));
    EXPECT_EQ(first.Parts(), (std::vector<bool>{false, false, true})) << "the box stays while the spy stands by";
    // About 22 units from the first giver, enough for the area to let it go and the view to fall
    // back to its mark. The mark is now the question mark, because the data changed while the box
    // was up.
    spy->Teleport({0, 0, -10});
    Frames(2);
    EXPECT_EQ(first.Parts(), (std::vector<bool>{false, true, false}));

    // Recruiting and delivering are separated by frames, because the quest moves from one stage to
    // the next during a frame and not inside the event.
    Recruit(CharacterId::Student, 3);
    Frames(2);
    Deliver(CharacterId::Student, 3);
    Frames(2);
    EXPECT_EQ(look(first), std::tuple(M::Question, V::Active, C::Button)) << "completed";
    // The giver disappears within this call, which is why it is checked before any frame has
    // passed. The smoke and the next quest's new state are looked at after two more frames.
    quests->GetQuestReward(QuestId::FirstRecruits);
    EXPECT_FALSE(first.body->GetGameObject().ActiveSelf()) << "the finished quest's giver goes";
    Frames(2);
    // Looks for a playing effect within a hundredth of a unit of a point half a unit above the
    // giver's position. The diplomat is switched off by then, but its transform can still be read.
    auto smokeAtTheGiver = [&] {
        for (ParticlesEffect* effect : engine::GameObject::FindObjectsOfType<ParticlesEffect>()) {
            const engine::Vector3 d = effect->GetTransform().Position() - (first.body->GetTransform().Position() + engine::Vector3{0, 0.5f, 0});
            if (effect->IsPlaying() && d.Magnitude() < 0.01f) return true;
        }
        return false;
    };
    EXPECT_TRUE(smokeAtTheGiver()) << "in a puff of smoke";
    EXPECT_EQ(look(women), std::tuple(M::Exclamation, V::Active, C::Button)) << "the next quest available";

    // A region that locks hides its givers, and the spy's area lets go of one it held; opening again brings back
    // only those whose quest is not finished.
    spy->Teleport({-10, 0, 9.5f});
    Frames(2);
    // Without this the later check that the area lets go would pass even if the giver had never
    // been detected.
    ASSERT_TRUE(area->IsDetected(women.body));
    arizona->MakeLocked();
    EXPECT_FALSE(women.body->GetGameObject().ActiveSelf());
    EXPECT_FALSE(area->IsDetected(women.body));
    // The flags are read on the parts themselves, so the mark counts as shown although the
    // diplomat is inactive. When the region opens again, the giver returns with its mark and not
    // with a stale box.
    EXPECT_EQ(women.Parts(), (std::vector<bool>{true, false, false})) << "back to its mark, out of sight";
    arizona->MakeUnlocked();
    EXPECT_TRUE(women.body->GetGameObject().ActiveSelf());
    // The first quest was claimed above, so unlocking the region must not bring its giver back.
    EXPECT_FALSE(first.body->GetGameObject().ActiveSelf());
}
