/*
 * Runs a debug menu that opens by a three-finger gesture or a key chord and sends its commands to
 * the game's services. Start fetches the services from the locator and hands them to Construct,
 * which stores them and sets the initial view. Buttons reach the commands in two ways: four are
 * connected in code on each enable, and the others go by the names registered at the end of the
 * file. The commands look at their service only when used, so the menu itself works without any of
 * them.
 */
#include "game/GameScripts/UI/Debug/DebugMenu.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Infrastructure/Reporting/RunSummary.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelFailedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/SaveLoadManager/SaveLoadManager.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

namespace {

// The menu opens and closes without its services; a command that needs a missing one says so when used.
template <class T>
T* OptionalService(ServicesLocator& locator) {
    // Turns the locator's exception into a warning and null, so one missing service does not keep
    // the others from being found.
    try {
        return locator.GetService<T>();
    } catch (const engine::KeyNotFoundException&) {
        engine::Log::Warning("The debug menu finds no {} among the services.", engine::TypeNameOf<T>());
        return nullptr;
    }
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

}  // namespace

// Needs exactly three touches, one in each of three corner boxes, in any order. As the boxes do
// not overlap on a screen of positive size, one finger cannot count for two of them.
bool DebugMenu::IsOpenGesture(const std::vector<engine::Vector2>& touches, float width, float height) {
    if (touches.size() != 3) return false;
    struct Box {
        float xMin, xMax, yMin, yMax;
    };
    // Each box takes 15% of the width and of the height: on a screen of 1000 by 2000 the first
    // spans x 0 to 150 and y 1700 to 2000. The corner at high x and low y is left out.
    const std::array<Box, 3> corners = {Box{0, 0.15f * width, 0.85f * height, height},
                                        Box{0.85f * width, width, 0.85f * height, height},
                                        Box{0, 0.15f * width, 0, 0.15f * height}};
    for (const Box& box : corners) {
        bool held = false;
        for (const engine::Vector2& t : touches) {
            // The lower bounds count and the upper ones do not, so a touch at x equal to the full
            // width is in no box.
            held = held || (t.x >= box.xMin && t.x < box.xMax && t.y >= box.yMin && t.y < box.yMax);
        }
        if (!held) return false;
    }
    return true;
}

void DebugMenu::Start() {
    ServicesLocator* locator = ServicesLocator::Instance();
    if (!locator) {
        engine::Log::Error("The debug menu '{}' finds no services locator: its commands do nothing.", Name());
        // Run here as well, because without a locator Construct is not called and the content
        // would not be hidden.
        Initialize();
        return;
    }
    Construct(OptionalService<GameStateMachine>(*locator), OptionalService<ILevelsGenerator>(*locator),
              OptionalService<ICurrencyManager>(*locator), OptionalService<SaveLoadManager>(*locator));
}

void DebugMenu::Construct(engine::Ref<GameStateMachine> machine, engine::Ref<ILevelsGenerator> levels,
                          engine::Ref<ICurrencyManager> currencies, engine::Ref<SaveLoadManager> saves) {
    gameStateMachine = machine;
    levelsGenerator = levels;
    currencyManager = currencies;
    saveLoadManager = saves;
    // Comes last and resets the view, so a call to Construct also hides the content and the frame
    // counter.
    Initialize();
}

void DebugMenu::Initialize() {
    SetActive(content.Get(), false);
    SetActive(clearSavesDoneButton.Get(), false);
    // Also brings the two counter buttons into step with the hidden counter.
    HideFPS();
}

void DebugMenu::OnEnable() {
    // Starts from an empty list, so that repeated enabling does not add a second listener to a
    // button.
    connections.clear();
    engine::Ref<DebugMenu> self(this);
    // Ties one event to one command. A null event is skipped, so a button that is not assigned
    // just has no effect.
    auto listen = [&](engine::Event<>* event, void (DebugMenu::*command)()) {
        if (!event) return;
        connections.push_back(event->Connect([self, command] {
            // Looks the menu up again at each click, so a click that comes after it is gone does
            // nothing.
            if (DebugMenu* menu = self.Get()) (menu->*command)();
        }));
    };
    listen(closeButton ? &closeButton->OnClick : nullptr, &DebugMenu::Close);
    listen(clearSavesButton ? &clearSavesButton->OnClickUp : nullptr, &DebugMenu::ClearSaves);
    listen(showFPSButton ? &showFPSButton->OnClickUp : nullptr, &DebugMenu::ShowFPS);
    listen(hideFPSButton ? &hideFPSButton->OnClickUp : nullptr, &DebugMenu::HideFPS);
}

void DebugMenu::OnDisable() { connections.clear(); }

void DebugMenu::DetectOpenCombination() {
    const int count = engine::Input::TouchCount();
    if (count == 3) {
        std::vector<engine::Vector2> touches;
        for (int i = 0; i < count; ++i) touches.push_back(engine::Input::GetTouch(i).position);
        if (IsOpenGesture(touches, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()))) {
            Open();
        }
        // With three fingers down the keys are not looked at, whether or not the gesture fits.
        return;
    }
    // All three keys have to be down in the same frame; the order in which they were pressed does
    // not matter.
    if (engine::Input::GetKey(engine::KeyCode::Q) && engine::Input::GetKey(engine::KeyCode::F) &&
        engine::Input::GetKey(engine::KeyCode::J)) {
        Open();
    }
}

void DebugMenu::Open() {
    // The gesture and the keys are tested as held, not as pressed, so this is reached again while
    // they stay down; the flag makes the repeats do nothing.
    if (isOpen) return;
    isOpen = true;
    SetActive(content.Get(), true);
}

void DebugMenu::Close() {
    if (!isOpen) return;
    isOpen = false;
    SetActive(content.Get(), false);
}

void DebugMenu::ChooseNextLevel() {
    // The new level is spawned before the loop state is entered. RestartLevel enters the same
    // state without spawning.
    RequireService(levelsGenerator).SpawnNextLevel();
    RequireService(gameStateMachine).Enter<LevelLoopState>();
}

void DebugMenu::RestartLevel() { RequireService(gameStateMachine).Enter<LevelLoopState>(); }
void DebugMenu::CompleteLevel() { RequireService(gameStateMachine).Enter<LevelCompletedState>(); }
void DebugMenu::LoseLevel() { RequireService(gameStateMachine).Enter<LevelFailedState>(); }

void DebugMenu::ClearSaves() {
    RequireService(saveLoadManager).ClearAllSaves();
    // The buttons are swapped only after the clearing returns, so an exception from it leaves the
    // clear button in place and shows no false success.
    SetActive(clearSavesButton.Get(), false);
    SetActive(clearSavesDoneButton.Get(), true);
}

void DebugMenu::ShowFPS() {
    // The two buttons take turns: the one on view offers the change that is still possible.
    // HideFPS is the mirror image.
    SetActive(showFPSButton.Get(), false);
    SetActive(hideFPSButton.Get(), true);
    if (FPSCounter) FPSCounter->SetActive(true);
}

void DebugMenu::HideFPS() {
    SetActive(showFPSButton.Get(), true);
    SetActive(hideFPSButton.Get(), false);
    if (FPSCounter) FPSCounter->SetActive(false);
}

// Reads the counter object's own flag, so an inactive parent does not change the answer; without a
// counter it is false.
bool DebugMenu::IsFPSShown() const { return FPSCounter && FPSCounter->ActiveSelf(); }

void DebugMenu::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "closeButton", closeButton);
    engine::Field(v, "content", content);
    engine::Field(v, "clearSavesButton", clearSavesButton);
    engine::Field(v, "clearSavesDoneButton", clearSavesDoneButton);
    engine::Field(v, "showFPSButton", showFPSButton);
    engine::Field(v, "hideFPSButton", hideFPSButton);
    engine::Field(v, "FPSCounter", FPSCounter);
}

ENGINE_REGISTER_TYPE(DebugMenu, "DebugMenu", "Behaviour")

namespace {

// The commands the menu's buttons may call by name.
const bool operationsRegistered = [] {
    using Command = void (DebugMenu::*)();
    // A command can be called by name only if it has a row here, and changing a name cuts off the
    // buttons that still use the old one.
    const std::pair<const char*, Command> commands[] = {
        {"Open", &DebugMenu::Open},           {"Close", &DebugMenu::Close},
        {"ChooseNextLevel", &DebugMenu::ChooseNextLevel}, {"RestartLevel", &DebugMenu::RestartLevel},
        {"CompleteLevel", &DebugMenu::CompleteLevel},     {"LoseLevel", &DebugMenu::LoseLevel},
        {"ClearSaves", &DebugMenu::ClearSaves}, {"ShowFPS", &DebugMenu::ShowFPS},
        {"HideFPS", &DebugMenu::HideFPS},     {"AddGold", &DebugMenu::AddGold},
        {"ClearGold", &DebugMenu::ClearGold}, {"AddGems", &DebugMenu::AddGems},
        {"ClearGems", &DebugMenu::ClearGems},
    };
    // Runs during static initialisation, through the lambda that sets operationsRegistered, so the
    // names are known before any menu exists.
    for (const auto& [name, command] : commands) engine::TypeRegistry::RegisterOperation<DebugMenu>("DebugMenu", name, command);
    return true;
}();

}  // namespace

// Whether the menu is open and the frame counter shows, or null without a menu.
REGISTER_RUN_SUMMARY_SECTION("debugMenu", []() -> nlohmann::json {
    // The argument asks for inactive menus too. If there are several, only the first is reported.
    auto menus = engine::GameObject::FindObjectsOfType<DebugMenu>(true);
    if (menus.empty()) return nullptr;
    const DebugMenu& menu = *menus.front();
    return {{"open", menu.IsOpen()}, {"fps", menu.IsFPSShown()}};
});
