#pragma once
// The testers' hidden menu. It opens while three touches are down, one in each of the top-left, top-right and
// bottom-left corner boxes (15 % of the screen each way, lower bounds inside, upper bounds outside), or while
// Q, F and J are held; with three touches down the keys are not looked at. Its commands leave it open.
//
// The level commands are bound to its buttons in the document (the buttons' click calls); the four currency
// commands do nothing. It takes its services from the locator on its first frame rather than by injection.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

class GameStateMachine;
class HyperCasualButton;
class ICurrencyManager;
class ILevelsGenerator;
class SaveLoadManager;

class DebugMenu : public engine::Behaviour {
public:
    // Whether the touches, in screen pixels, are three with one in each corner box of a width x height screen.
    static bool IsOpenGesture(const std::vector<engine::Vector2>& touches, float width, float height);

    void Construct(engine::Ref<GameStateMachine> machine, engine::Ref<ILevelsGenerator> levels,
                   engine::Ref<ICurrencyManager> currencies, engine::Ref<SaveLoadManager> saves);
    void Initialize();
    void Open();
    void Close();
    void ChooseNextLevel();
    void RestartLevel();
    void CompleteLevel();
    void LoseLevel();
    void ClearSaves();
    void ShowFPS();
    void HideFPS();
    void AddGold() {}
    void ClearGold() {}
    void AddGems() {}
    void ClearGems() {}
    bool IsOpen() const { return isOpen; }
    bool IsFPSShown() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { DetectOpenCombination(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void DetectOpenCombination();

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<HyperCasualButton> clearSavesButton;
    engine::Ref<HyperCasualButton> clearSavesDoneButton;
    engine::Ref<HyperCasualButton> showFPSButton;
    engine::Ref<HyperCasualButton> hideFPSButton;
    engine::Ref<engine::GameObject> FPSCounter;
    engine::Ref<GameStateMachine> gameStateMachine;
    engine::Ref<ILevelsGenerator> levelsGenerator;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::Ref<SaveLoadManager> saveLoadManager;
    bool isOpen = false;
    std::vector<engine::ScopedConnection> connections;
};
