#pragma once
// The label above a person saying how hard the person is for the spy at its current upgrades: shown while the
// spy's area holds the person. Only the kinds that run away, fight or guard have a difficulty; for the others
// the label keeps the template's text.
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

class IConfigsProvider;
class IGameFactory;
class IPlayerProgressManager;
class PlayerUpgradesHelper;
class Recruit;

class DifficultyView : public CanvasGroupFader, public IInjectable {
public:
    enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Impossible = 3 };

    // v <= 0 Easy, up to 0.5 Normal, up to 1 Hard, above Impossible.
    static Difficulty DifficultyOf(float combined);
    static std::string ToString(Difficulty difficulty);
    // The label's text and colour for the difficulty.
    void SetLabel(Difficulty difficulty);
    // The label for the person's kind at the current upgrades; kinds without a difficulty leave it.
    void UpdateLabel();
    // A guard's: how far the spy's area reaches past the guard's field (with the spy's radius) and the seconds
    // the spy needs; "Impossible" when the area cannot reach the guard before the field sees the spy.
    static Difficulty GuardDifficulty(float spyRadius, float spyAreaRadius, float guardAreaRadius, float seconds);
    // A runner's: the seconds and how far the spy's speed falls short of the runner's; "Impossible" when the spy
    // is not faster than the runner by more than 0.1.
    static Difficulty RunnerDifficulty(float spySpeed, float runAwaySpeed, float seconds);
    // A fighter's: how close the seconds come to the time the fighter needs to kill the spy, and how close the
    // spy's speed comes to the chase speed; "Impossible" when the spy can neither finish nor outrun it.
    static Difficulty FighterDifficulty(float seconds, float timeToKill, float chaseSpeed, float spySpeed);

    void SetText(engine::TextLabel* value) { text = value; }
    void SetColors(engine::Color easy, engine::Color normal, engine::Color hard, engine::Color impossible);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IConfigsProvider* configs, IPlayerProgressManager* progressManager, PlayerUpgradesHelper* helper,
                   IGameFactory* factory);

    engine::Ref<engine::TextLabel> text;
    engine::Color easyColor = engine::Color::Green;
    engine::Color normalColor = engine::Color::Yellow;
    engine::Color hardColor{1, 0.5f, 0, 1};
    engine::Color impossibleColor = engine::Color::Red;
    engine::Ref<Recruit> recruit;
    IConfigsProvider* configsProvider = nullptr;
    IPlayerProgressManager* playerProgressManager = nullptr;
    PlayerUpgradesHelper* upgradesHelper = nullptr;
    IGameFactory* gameFactory = nullptr;
    engine::ScopedConnection detected;
    engine::ScopedConnection lost;
    engine::ScopedConnection upgradeLevelUp;
};
