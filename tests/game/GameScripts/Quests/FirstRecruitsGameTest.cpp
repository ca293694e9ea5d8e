// The first quest played as a player plays it, with one finger through the input chain: the joystick steers the
// spy, taps land on the givers' boxes in the world, on the quest popup and on the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/render/Camera.h"
#include "engine/rig/RigCamera.h"
#include "engine/time/Time.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Cameras/VirtualCamera.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Quests/IQuestGiver.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Quests/QuestMark.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

class FirstRecruitsGame : public BootedGame {
protected:
    int BootFrames() const override { return 60; }
    // Past the opening missions, whose tutorials would take the spy's control away.
    int MissionsDone() const override { return OpeningMissions; }

    IGameFactory& Factory() const { return *locator->GetService<IGameFactory>(); }
    Spy& TheSpy() const { return *Factory().Spy(); }
    engine::Vector3 SpyAt() const { return TheSpy().GetTransform().Position(); }
    Quest& QuestOf(QuestId id) const { return *locator->GetService<IQuestsManager>()->GetQuest(id); }
    QuestGiverViewQuest& GiverOf(QuestId id) const { return *Factory().Map()->GetQuestGiverView(id); }
    static engine::InputInjector& Finger() { return engine::InputSystem::Get().Injector(); }
    static engine::Vector2 Screen(const engine::Vector3& world) {
        const engine::Vector3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // Where to head for the point: the next turn of the walkable way there, as a player walks round the
    // buildings in between, up to the way's end (the nearest walkable place to a point inside a building), then
    // the point itself. A turn counts as passed only this close, lest the spy cut a building's corner.
    engine::Vector3 NextTurnToward(const engine::Vector3& point) const {
        engine::NavMeshPath path;
        if (!engine::NavMesh::Get().CalculatePath(SpyAt(), point, path)) return point;
        for (const engine::Vector3& corner : path.corners) {
            if (Flat(corner, SpyAt()) > 0.3f) return corner;
        }
        return point;
    }
    // The joystick held toward the point, along the walkable way, until done() or the frames run out; the
    // finger goes down in the lower half of the screen and presses again when the way turns, as the joystick's
    // centre follows a drag.
    bool SteerUntil(const std::function<engine::Vector3()>& toward, const std::function<bool()>& done,
                    int maxFrames = 1200) {
        const engine::Vector2 press{Finger().ScreenWidth() * 0.5f, Finger().ScreenHeight() * 0.7f};
        engine::Vector2 held{0, 0};
        bool down = false;
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            const engine::Vector2 way = Screen(NextTurnToward(toward())) - Screen(SpyAt());
            if (way.Magnitude() < 1e-3f) break;
            const engine::Vector2 direction = way.Normalized();
            if (down && engine::Vector2::Dot(direction, held) < std::cos(20.0f * 3.14159265f / 180.0f)) {
                Finger().EndTouch(0);
                Frames(1);
                down = false;
            }
            if (!down) {
                Finger().BeginTouch(0, press);
                Frames(1);
                down = true;
            }
            held = direction;
            Finger().MoveTouch(0, press + direction * 300.0f);
            Frames(1);
        }
        if (down) Finger().EndTouch(0);
        Frames(2);
        return done();
    }
    bool WalkTo(const engine::Vector3& point, float within) {
        return SteerUntil([point] { return point; }, [this, point, within] { return Flat(SpyAt(), point) < within; });
    }
    // A tap at a point of the world (a button on a world canvas) or of the screen.
    void TapAt(engine::Vector2 at) {
        Finger().BeginTouch(1, at);
        Frames(2);
        Finger().EndTouch(1, at);
        Frames(2);
    }
    void Tap(HyperCasualButton& button) { TapAt(Screen(button.GetTransform().Position())); }
    // A tap on a part of the UI root, seen by its camera.
    void TapOnUI(const engine::Transform& part) {
        UI* ui = locator->GetService<IUIFactory>()->UI();
        const engine::Vector3 at = ui->UICamera()->WorldToScreenPoint(part.Position());
        TapAt({at.x, at.y});
    }
    // The spy walks up to the giver until its box shows.
    bool WalkUpTo(QuestGiverView& giver) {
        const engine::Vector3 at = giver.GetTransform().Parent()->Position();
        return SteerUntil([at] { return at; }, [&giver] {
            return giver.CurrentViewType() == QuestGiverView::ViewType::Canvas && giver.InfoBox()->IsShown();
        });
    }
    // The closest person of the kind that is not in the gang.
    Recruit* ClosestFree(CharacterId kind) const {
        Recruit* best = nullptr;
        for (Recruit* person : engine::GameObject::FindObjectsOfType<Recruit>()) {
            if (person->Id() != kind || person->IsRecruited()) continue;
            if (!best || Flat(person->GetTransform().Position(), SpyAt()) < Flat(best->GetTransform().Position(), SpyAt())) {
                best = person;
            }
        }
        return best;
    }
    // The kind of each member of the gang, in order; none for a member that is no recruit.
    std::vector<CharacterId> GangKinds() const {
        std::vector<CharacterId> kinds;
        for (const auto& member : TheSpy().Gang()->Members()) {
            auto* person = dynamic_cast<Recruit*>(member.member.Get());
            kinds.push_back(person ? person->Id() : CharacterId::None);
        }
        return kinds;
    }
    int GangOf(CharacterId kind) const {
        const auto kinds = GangKinds();
        return static_cast<int>(std::count(kinds.begin(), kinds.end(), kind));
    }
    std::string GangDescription() const {
        std::string text;
        for (CharacterId kind : GangKinds()) text += (text.empty() ? "" : ", ") + ToString(kind);
        return text;
    }
    Quest::State SavedState(QuestId id) const {
        const auto& quests = locator->GetService<IPlayerProgressManager>()->PlayerProgress().Quests;
        auto entry = quests ? quests->GetQuestData(id) : nullptr;
        return entry ? entry->State : Quest::State::Locked;
    }
};

TEST_F(FirstRecruitsGame, TheFirstQuestIsAcceptedAtItsGiverRecruitedDeliveredClaimedAndKeptAcrossARestart) {
    ASSERT_EQ(QuestOf(QuestId::FirstRecruits).Data().GetState(), Quest::State::Available);
    auto* control = locator->GetService<IPlayerController>();
    auto* cameras = locator->GetService<ICameraManager>();
    UI* ui = locator->GetService<IUIFactory>()->UI();
    engine::RigCamera* questCamera = cameras->GetVirtualCamera(VirtualCameraId::Quest)->CameraRig();
    // A tap on the scene ends a shown target: the quest camera lets go and the spy moves again.
    auto tapBackFromTheTarget = [&] {
        EXPECT_EQ(questCamera->Priority(), ICameraManager::SelectedPriority);
        EXPECT_FALSE(control->IsEnabled());
        EXPECT_TRUE(ui->QuestTargetWindow()->GetGameObject().ActiveInHierarchy());
        Frames(60);
        TapAt({Finger().ScreenWidth() * 0.5f, Finger().ScreenHeight() * 0.8f});
        EXPECT_TRUE(control->IsEnabled());
        EXPECT_NE(questCamera->Priority(), ICameraManager::SelectedPriority);
        Frames(60);
    };

    // The locked second quest's box points at the giver of the first.
    QuestGiverViewQuest& women = GiverOf(QuestId::WomenRecruits);
    QuestGiverViewQuest& first = GiverOf(QuestId::FirstRecruits);
    ASSERT_TRUE(WalkUpTo(women));
    EXPECT_EQ(women.CurrentCanvasType(), QuestGiverView::CanvasType::Locked);
    Tap(*women.InfoBox()->LockReasonButton());
    EXPECT_EQ(questCamera->Follow(), &first.QuestGiver()->Model()->GetTransform());
    tapBackFromTheTarget();

    // At the first giver's box, the open button shows the quest and accepts it; the popup's first close shows
    // the quest's target.
    ASSERT_TRUE(WalkUpTo(first));
    EXPECT_EQ(first.CurrentCanvasType(), QuestGiverView::CanvasType::Button);
    Tap(*first.InfoBox()->OpenPopupButton());
    Quest& quest = QuestOf(QuestId::FirstRecruits);
    ASSERT_EQ(quest.Data().GetState(), Quest::State::Accepted);
    EXPECT_EQ(first.CurrentMarkType(), QuestGiverView::MarkType::Question);
    QuestPopup* popup = ui->QuestPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    Frames(60);
    TapOnUI(*popup->CloseButtonTransform());
    EXPECT_FALSE(popup->IsOpen());
    tapBackFromTheTarget();

    // Three students: the spy goes after the closest free one until three follow it. It recruits whoever it
    // passes on the way, and how many people of other kinds stand by the students' points depends on when their
    // templates finished loading: a backpack with room for all of them keeps a place for the third student.
    auto* upgrades = locator->GetService<PlayerUpgradesHelper>();
    upgrades->GetUpgradeLevel(UpgradeId::BackpackSize)
        ->SetValue(upgrades->GetUpgradeLevelByValue(UpgradeId::BackpackSize, 30.0f));
    for (int attempt = 0; attempt < 12 && GangOf(CharacterId::Student) < 3; ++attempt) {
        const int before = GangOf(CharacterId::Student);
        SteerUntil(
            [this] {
                Recruit* person = ClosestFree(CharacterId::Student);
                return person ? person->GetTransform().Position() : SpyAt();
            },
            [this, before] { return GangOf(CharacterId::Student) > before; }, 900);
    }
    ASSERT_EQ(GangOf(CharacterId::Student), 3) << "the gang: " << GangDescription();
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(1), 3.0f);
    EXPECT_EQ(quest.Data().CurrentStageNumber(), 2);

    // Into the base: the three are delivered and the quest is completed.
    const engine::Vector3 base = Factory().Map()->Base()->GetGameObject().GetTransform().Position();
    ASSERT_TRUE(SteerUntil([base] { return base; }, [&quest] { return quest.Data().GetState() == Quest::State::Completed; }));
    EXPECT_EQ(quest.Data().GetStageCompletedSteps(2), 3.0f);
    EXPECT_EQ(first.CurrentMarkVisibility(), QuestGiverView::MarkVisibility::Active);
    Frames(120);

    // Back at the giver, the popup's claim pays the reward, and the giver goes.
    auto* currencies = locator->GetService<ICurrencyManager>();
    ASSERT_TRUE(WalkUpTo(first));
    Tap(*first.InfoBox()->OpenPopupButton());
    ASSERT_TRUE(popup->IsOpen());
    Frames(60);
    const std::uint64_t bills = currencies->GetCurrency(CurrencyId::Bills).Amount();
    const std::uint64_t experience = currencies->GetCurrency(CurrencyId::Experience).Amount();
    TapOnUI(popup->ClaimButton()->GetTransform());
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Bills).Amount(), bills + 100);
    EXPECT_EQ(currencies->GetCurrency(CurrencyId::Experience).Amount(), experience + 100);
    EXPECT_EQ(quest.Data().GetState(), Quest::State::Finished);
    EXPECT_FALSE(first.QuestGiver()->Model()->GetGameObject().ActiveInHierarchy()) << "the giver is gone";
    Frames(10);
    EXPECT_EQ(QuestOf(QuestId::WomenRecruits).Data().GetState(), Quest::State::Available);
    EXPECT_EQ(SavedState(QuestId::FirstRecruits), Quest::State::Finished);
    engine::World::Get().RaiseApplicationFocus(false);  // as the window's closing does: the game saves

    engine::World::Reset();
    log.Clear();
    engine::SceneManager::LoadSceneAsync("Boot");
    Frames(60);
    locator = ServicesLocator::Instance();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(QuestOf(QuestId::FirstRecruits).Data().GetState(), Quest::State::Finished) << "the next run keeps it";
    EXPECT_EQ(QuestOf(QuestId::WomenRecruits).Data().GetState(), Quest::State::Available);
    EXPECT_FALSE(GiverOf(QuestId::FirstRecruits).QuestGiver()->Model()->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(GiverOf(QuestId::WomenRecruits).QuestGiver()->Model()->GetGameObject().ActiveInHierarchy());
}

TEST_F(FirstRecruitsGame, TheFirstChoiceGiversBoxOpensTheChoicesPopupOnItsEvent) {
    ChoiceGiverSpawner* giver = Factory().Map()->GetChoiceGiverSpawner(1);
    ASSERT_NE(giver, nullptr);
    QuestGiverViewChoices& view = *giver->GetQuestGiverViewChoices();
    EXPECT_EQ(view.CurrentMarkType(), QuestGiverView::MarkType::Exclamation);
    EXPECT_TRUE(view.ExclamationMark()->IsShown());
    // Along the east street, between the base and the blocks beside it.
    const engine::Vector3 base = Factory().Map()->Base()->GetGameObject().GetTransform().Position();
    ASSERT_TRUE(WalkTo(base + engine::Vector3{8, 0, -4}, 1.5f));
    ASSERT_TRUE(WalkUpTo(view));
    Tap(*view.InfoBox()->OpenPopupButton());
    ChoicesPopup* popup = locator->GetService<IUIFactory>()->UI()->ChoicesPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    ASSERT_NE(view.Config(), nullptr);
    EXPECT_EQ(view.Config()->Id, ChoiceId::BribeSenator);
    EXPECT_EQ(popup->Items().size(), 3u) << "its three answers";
}
