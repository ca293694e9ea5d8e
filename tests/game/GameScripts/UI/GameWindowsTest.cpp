// The game's windows and the HUD's widgets: the arrest window's respawn, the settings window's pause and
// switches, the region map and bar, the backpack bar and the camouflage button.
#include <string>
#include <vector>

#include "GameScripts/Characters/SpyFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Characters/Views/BackpackView.h"
#include "game/GameScripts/Characters/Views/CamouflageButtonHandler.h"
#include "game/GameScripts/Common/ImageFader.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Services/SoundManager/SoundManager.h"
#include "game/GameScripts/Services/TimeController/TimeController.h"
#include "game/GameScripts/UI/AreasMap/AreasMap.h"
#include "game/GameScripts/UI/AreasMap/AreasMapItem.h"
#include "game/GameScripts/UI/AreasMap/AreasProgressBarUpdater.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/UI/Buttons/Toggle.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/UI/Settings/SettingsButtonClickHandler.h"
#include "game/GameScripts/UI/Settings/SettingsWindow.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/ArrestWindow.h"
#include "game/GameScripts/UI/Windows/GameOverWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"

namespace {

// Hands out the test's spy and city.
struct StandInFactory : IGameFactory {
    ::Spy* spy = nullptr;
    ::Map* map = nullptr;
    // Calls back before returning, so a caller is complete at once and no test has to run frames
    // for it.
    void Initialize(Action onComplete) override { onComplete(); }
    engine::Task<> Initialize() override { return engine::Task<>::FromResult(); }
    ::Spy* Spy() const override { return spy; }
    ::Map* Map() const override { return map; }
    TownHall* GetClosestToPlayerBase() const override { return nullptr; }
    void Load() override {}
    void Save() override {}
};

}  // namespace

// Adds to the spy's fixture the services the windows ask for and an empty UI root. Each test
// builds just the windows it needs with Window and Button, hands them to the root through
// SetWindows and then clicks by raising the buttons' signals.
class GameWindowsTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        // The locator takes ownership; the plain pointer kept here lets a test fill in its spy and
        // city afterwards, before the code that asks for them runs.
        factory = locator->RegisterService<IGameFactory>(std::make_unique<StandInFactory>());
        locator->RegisterService<ITimeController>(std::make_unique<TimeController>());
        auto* sound = engine::GameObject::Create("sound", &locator->GetTransform())->AddComponent<SoundManager>();
        // The component is created under the locator and injected first, because the registration
        // below is given no instance.
        ServicesInjector::Inject(static_cast<engine::Component*>(sound), InjectionMethod::ClassHierarchy);
        locator->RegisterServiceBehaviour<ISoundManager>();
        root = engine::GameObject::Create("UI")->AddComponent<UI>();
        ui->ui = root;
    }

    // The object stays inactive while the component is added and injected, so its first activation
    // already finds the services set. Activating it earlier would run the window's start-up
    // without them. The canvas group is added before the window for the same reason.
    template <class W>
    W* Window(const std::string& name) {
        auto* object = engine::GameObject::Create(name, &root->GetTransform());
        object->SetActive(false);
        (void)object->AddComponent<engine::CanvasGroup>();
        auto* window = object->AddComponent<W>();
        ServicesInjector::Inject(object, InjectionMethod::ObjectHierarchy);
        object->SetActive(true);
        return window;
    }
    // Does no injection of its own: a button is made after its window was injected, so a component
    // on it that needs services has to be injected by the test.
    template <class B = HyperCasualButton>
    B* Button(const std::string& name, engine::Component& on) {
        auto* object = engine::GameObject::Create(name, &on.GetTransform());
        (void)object->AddComponent<engine::Image>();
        return object->AddComponent<B>();
    }

    StandInFactory* factory = nullptr;
    UI* root = nullptr;
};

TEST_F(GameWindowsTest, TheArrestWindowsNextRespawnsTheSpyOncePerOpening) {
    MakeSpy();
    auto* city = engine::GameObject::Create("Map");
    auto* respawn = engine::GameObject::Create("Respawn", &city->GetTransform());
    respawn->GetTransform().SetPosition({5, 0, -5});
    factory->map = city->AddComponent<Map>();
    // One transform serves as both points, so the spy is expected at (5, 0, -5) whichever of them
    // the respawn uses.
    factory->map->SetPoints(&respawn->GetTransform(), &respawn->GetTransform());
    factory->spy = spy;
    HUD* hud = Window<HUD>("HUD");
    ArrestWindow* arrest = Window<ArrestWindow>("ArrestWindow");
    HyperCasualButton* next = Button("Next", *arrest);
    arrest->SetNextButton(next);
    // No settings window is given, as nothing in this test opens one.
    root->SetWindows(hud, arrest, nullptr);
    Frames(2);

    // Caught: control off, recruiting off, the arrest held.
    Health().TakeDamage(1000);
    ASSERT_TRUE(Arrest().IsHeld());
    ASSERT_TRUE(arrest->IsOpen()) << "the consequences open it";
    ASSERT_FALSE(control->enabled);
    next->OnClickUp.Raise();
    Frames(2);
    EXPECT_EQ(At(spy), Vector3(5, 0, -5));
    EXPECT_FALSE(Arrest().IsHeld());
    EXPECT_TRUE(Recruiter().IsActive());
    EXPECT_TRUE(control->enabled);
    EXPECT_TRUE(hud->IsOpen());
    EXPECT_FALSE(arrest->IsOpen()) << "the HUD closed it";

    spy->Teleport({0, 0, 0});
    // Control is switched off by hand as a probe. A handler still subscribed would switch it on
    // again, as the first click did, so staying off shows that the click was not heard.
    control->enabled = false;
    next->OnClickUp.Raise();
    EXPECT_FALSE(control->enabled) << "a second click of one opening does nothing";
    // Two openings in a row and then one click: the second opening must leave a working
    // subscription behind. The spy was moved to the origin above, so being back at the respawn
    // point shows that the whole respawn ran again.
    arrest->OpenNow();
    arrest->OpenNow();
    next->OnClickUp.Raise();
    EXPECT_TRUE(control->enabled) << "reopening subscribes again";
    EXPECT_EQ(At(spy), Vector3(5, 0, -5));
}

TEST_F(GameWindowsTest, SettingsPauseTheWorldAndTheCloseButtonsHandlerReturnsToTheHUD) {
    HUD* hud = Window<HUD>("HUD");
    SettingsWindow* settings = Window<SettingsWindow>("SettingsWindow");
    HyperCasualButton* close = Button("Close", *settings);
    Toggle* sounds = Button<Toggle>("Sounds", *settings);
    Toggle* vibro = Button<Toggle>("Vibro", *settings);
    settings->SetButtons(close, sounds, vibro);
    // The close button has two listeners: the window, which raises its own signal, and this
    // handler, which brings the HUD back. The test switches the handler off and on to see each of
    // them alone.
    auto* handler = close->GetGameObject().AddComponent<SettingsCloseButtonClickHandler>();
    handler->SetButton(close);
    // Needed by hand because the handler was added after Window had injected the settings object.
    ServicesInjector::Inject(static_cast<engine::Component*>(handler), InjectionMethod::ClassHierarchy);
    root->SetWindows(hud, nullptr, settings);
    Frames(2);
    // The HUD has to be open beforehand, or finding it closed under the settings would prove
    // nothing.
    hud->OpenNow();

    settings->OpenAnimated();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(hud->IsOpen());
    // The starting value is read rather than assumed. Two clicks then bring both the switch and
    // the saved flag back to it, while the vibration switch gets a single click and must still
    // agree with its saved flag.
    const bool soundOn = sounds->IsOn();
    EXPECT_EQ(soundOn, progress->progress.IsSoundEnabled);
    for (int i = 0; i < 2; ++i) sounds->OnClickUp.Raise();
    EXPECT_EQ(sounds->IsOn(), soundOn);
    EXPECT_EQ(progress->progress.IsSoundEnabled, soundOn);
    vibro->OnClickUp.Raise();
    EXPECT_EQ(vibro->IsOn(), progress->progress.IsVibroEnabled);

    int closed = 0;
    auto token = settings->OnCloseButtonClicked.Connect([&] { ++closed; });
    // With the handler off, a click reaches just the window, which announces the close without
    // closing. The second click finds the window no longer listening, so the count stays at one.
    handler->SetEnabled(false);
    close->OnClickUp.Raise();
    close->OnClickUp.Raise();
    EXPECT_EQ(closed, 1) << "once per opening";
    EXPECT_TRUE(settings->IsOpen()) << "the window itself does not close";

    handler->SetEnabled(true);
    // The window's signal is already spent for this opening, yet the handler still hears the
    // button: it opens the HUD, which closes the settings and lets time run again.
    close->OnClickUp.Raise();
    EXPECT_TRUE(hud->IsOpen());
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameWindowsTest, TheGameOverWindowsNextIsHeardOncePerOpening) {
    GameOverWindow* over = Window<GameOverWindow>("GameOverWindow");
    HyperCasualButton* next = Button("Next", *over);
    over->SetNextButton(next);
    Frames(1);
    int heard = 0;
    auto token = over->OnNextButtonClicked.Connect([&] { ++heard; });
    over->OpenNow();
    over->OpenNow();
    // Two openings and two clicks must give one call. If each opening added a subscription, the
    // first click alone would count two; if the click did not end the subscription, the second
    // click would make it two.
    next->OnClickUp.Raise();
    next->OnClickUp.Raise();
    EXPECT_EQ(heard, 1);
}

TEST(AreasProgressText, IsCapturedOverAllAndNoRegionsFillNothing) {
    EXPECT_EQ(AreasProgressBarUpdater::ProgressText(3, 7), "3 / 7");
    // 3 / 7 is about 0.4286, within 0.005 of 0.43. A total of zero or less gives a share of 0
    // instead of a division, which for 0 / 0 would yield no number.
    EXPECT_NEAR(AreasProgressBarUpdater::Share(3, 7), 0.43f, 0.005f);
    EXPECT_EQ(AreasProgressBarUpdater::Share(0, 0), 0.0f);
    EXPECT_EQ(AreasProgressBarUpdater::Share(2, -1), 0.0f);
}

TEST_F(GameWindowsTest, TheRegionMapShowsCapturedRegionsAndHighlightsUnderTheMarker) {
    auto* mapObject = engine::GameObject::Create("AreasMap");
    // Inactive until items, marker and services are in place, since activation is what sets the
    // items' first visibility, checked right after it.
    mapObject->SetActive(false);
    auto* map = mapObject->AddComponent<AreasMap>();
    std::vector<engine::Ref<AreasMapItem>> items;
    for (AreaId id : {AreaId::Arizona, AreaId::Texas}) {
        auto* itemObject = engine::GameObject::Create(ToString(id), &mapObject->GetTransform());
        // Placed by the count of items so far: Arizona at x = 0, Texas at x = 100. The marker's
        // expected position below comes from this.
        itemObject->GetTransform().SetLocalPosition({static_cast<float>(items.size()) * 100, 0, 0});
        auto* image = itemObject->AddComponent<engine::Image>();
        // A known starting colour, so that any step of the pulse can be seen as a difference from
        // it.
        image->SetColor(engine::Color::Red);
        auto* item = itemObject->AddComponent<AreasMapItem>();
        item->SetId(id);
        item->SetImage(image);
        items.emplace_back(item);
    }
    auto* marker = engine::GameObject::Create("Marker", &mapObject->GetTransform())->AddComponent<engine::Image>();
    map->SetParts(items, marker);
    ServicesInjector::Inject(mapObject, InjectionMethod::ObjectHierarchy);
    mapObject->SetActive(true);
    EXPECT_FALSE(items[0]->GetGameObject().ActiveSelf()) << "no region captured";
    EXPECT_FALSE(items[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());

    map->HighlightArea(AreaId::Colorado);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf()) << "a region without an item changes nothing";
    map->HighlightArea(AreaId::Texas);
    EXPECT_TRUE(items[1]->IsHighlighted());
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    EXPECT_EQ(marker->GetTransform().LocalPosition(), Vector3(100, 0, 0));
    Frames(5);
    EXPECT_NE(items[1]->Image()->GetColor(), engine::Color::Red) << "pulsing towards white";
    // Switching on first guarantees a real change from active to inactive, whatever the item's
    // state was, so that its disabling code runs.
    items[1]->GetGameObject().SetActive(true);
    items[1]->GetGameObject().SetActive(false);
    EXPECT_FALSE(items[1]->IsHighlighted()) << "disabling the item stops it";
}

TEST_F(GameWindowsTest, TheBackpackBarReadsFullAndShakesOnlyWhenFull) {
    const struct {
        float current, max;
        const char* text;
        // The order matters: each case that is not full follows a full one, so it also shows that
        // a running shake is stopped, and 12 of 10 shows that it starts again. An overfilled
        // backpack reads FULL rather than 12/10, and 7.5 keeps its fraction.
        bool full;
    } cases[] = {{10, 10, "FULL", true}, {7.5f, 10, "7.5/10", false}, {12, 10, "FULL", true}, {3, 4, "3/4", false}};
    auto* object = engine::GameObject::Create("BackpackView");
    auto* barObject = engine::GameObject::Create("Bar", &object->GetTransform());
    auto* bar = barObject->AddComponent<ProgressBar>();
    auto* view = object->AddComponent<BackpackView>();
    view->SetParts(bar, nullptr, nullptr);
    for (const auto& c : cases) {
        EXPECT_EQ(BackpackView::ProgressText(c.current, c.max), c.text);
        view->SetProgress(c.current, c.max);
        Frames(20);  // past the 0.2 s turn back of a stopped shake
        EXPECT_EQ(view->IsFull(), c.full) << c.text;
        // The tween is looked up by the view's instance id, so the shake has to be registered
        // under that id to be found here.
        EXPECT_EQ(engine::Tweens::IsTweening(view->GetInstanceID(), true), c.full) << c.text;
    }
}

TEST_F(GameWindowsTest, TheCamouflageButtonFollowsTheSkillsStates) {
    MakeSpy();
    factory->spy = spy;
    auto* object = engine::GameObject::Create("CamouflageButton");
    object->SetActive(false);
    // The timer button is a child of the handler's object, so hiding the button during the
    // disguise leaves the handler active to show it again.
    auto* timer = Button<HyperCasualButtonTimer>("Button", *object->AddComponent<engine::RectTransform>());
    auto* handler = object->AddComponent<CamouflageButtonHandler>();
    handler->SetParts(timer, nullptr, nullptr);
    ServicesInjector::Inject(object, InjectionMethod::ObjectHierarchy);
    object->SetActive(true);
    Frames(1);
    auto& record = *progress->progress.CamoSkill;
    EXPECT_FALSE(timer->IsInteractive()) << "locked";
    // Raising the signal directly goes past the button's interactive flag, so the handler itself
    // has to refuse while the skill is locked.
    timer->OnClickUp.Raise();
    EXPECT_FALSE(Camouflage().IsCamouflaged());

    // No frame runs between this and the check: the button has to follow the record's change
    // immediately, not on an update.
    record.IsUnlocked.SetValue(true);
    EXPECT_TRUE(timer->IsInteractive()) << "ready";
    timer->OnClickUp.Raise();
    ASSERT_TRUE(Camouflage().IsCamouflaged());
    EXPECT_FALSE(timer->GetGameObject().ActiveSelf()) << "hidden while disguised";
    // Cuts the disguise to 0.01 s so that three frames are enough to end it and start the
    // recovery; the recovery time is cut the same way below.
    record.CamouflageTime.SetValue(0.01f);
    Frames(3);
    ASSERT_TRUE(Camouflage().IsRecovering());
    EXPECT_TRUE(timer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(timer->IsInteractive()) << "counting down";
    record.RecoveryTime.SetValue(0.01f);
    Frames(3);
    EXPECT_TRUE(timer->IsInteractive());
}
