/*
 * Rates how hard a person is for the spy and shows the result as a coloured word that fades in on
 * detection and out on loss. UpdateLabel gathers the live inputs (radii, speeds, upgrade values),
 * picks the static formula for the person's kind and passes the result to SetLabel. The formulas
 * turn each input into a score that grows with difficulty, and DifficultyOf cuts the combined
 * score into four steps. Awake connects the detection events for the component's whole life, while
 * the upgrade event is heard just between OnEnable and OnDisable. Construct must have supplied the
 * services before a label can be computed.
 */
#include "game/GameScripts/Characters/Views/DifficultyView.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Configs/FighterConfig.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"
#include "game/GameScripts/Characters/Core/Fighter.h"
#include "game/GameScripts/Characters/Core/Guard.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/Runner.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

ENGINE_REGISTER_TYPE(DifficultyView, "DifficultyView", "CanvasGroupFader")
REGISTER_INJECTION(DifficultyView, void)

void DifficultyView::Construct(IConfigsProvider* configs, IPlayerProgressManager* progressManager,
                               PlayerUpgradesHelper* helper, IGameFactory* factory) {
    // The services are kept as plain pointers and are null until this runs, which is why
    // UpdateLabel and OnEnable test the ones they use.
    gameFactory = factory;
    configsProvider = configs;
    playerProgressManager = progressManager;
    upgradesHelper = helper;
}

DifficultyView::Difficulty DifficultyView::DifficultyOf(float combined) {
    // The upper bounds are inclusive: exactly 0.5 is still Normal and exactly 1 still Hard. A NaN
    // fails all three comparisons and ends as Impossible.
    if (combined <= 0) return Difficulty::Easy;
    if (combined <= 0.5f) return Difficulty::Normal;
    if (combined <= 1) return Difficulty::Hard;
    return Difficulty::Impossible;
}

std::string DifficultyView::ToString(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "Easy";
        case Difficulty::Normal: return "Normal";
        case Difficulty::Hard: return "Hard";
        case Difficulty::Impossible: return "Impossible";
    }
    // Reached just by a value cast from outside the enum; it gives an empty text.
    return {};
}

void DifficultyView::SetColors(engine::Color easy, engine::Color normal, engine::Color hard, engine::Color impossible) {
    easyColor = easy;
    normalColor = normal;
    hardColor = hard;
    impossibleColor = impossible;
}

void DifficultyView::SetLabel(Difficulty difficulty) {
    engine::TextLabel* label = text.Get();
    if (!label) return;
    // Indexed by the enumerator's value, so the order must stay Easy, Normal, Hard, Impossible. A
    // new difficulty needs a colour here and a case in ToString.
    const engine::Color colors[] = {easyColor, normalColor, hardColor, impossibleColor};
    label->SetText(ToString(difficulty));
    label->SetColor(colors[static_cast<int>(difficulty)]);
}

DifficultyView::Difficulty DifficultyView::GuardDifficulty(float spyRadius, float spyAreaRadius, float guardAreaRadius,
                                                           float seconds) {
    // Runs from 0 at a comfortable reach to 1 at none. With a spy radius of 0.5 and a guard field
    // of 3, a spy area of 5.25 scores 0 and one of 4 scores 1. The scale falls with a growing area
    // as long as the spy's radius is below 1.125.
    const float reach =
        MathExtensions::Remap(spyAreaRadius, guardAreaRadius + 2.25f, 2 * spyRadius + guardAreaRadius, 0.0f, 1.0f);
    // Tested before averaging, because a short recruiting time must not soften a guard that cannot
    // be reached, and because DifficultyOf would call a score of exactly 1 Hard.
    if (reach >= 1) return Difficulty::Impossible;
    return DifficultyOf(MathExtensions::InverseWeightedAverageNormalized(
        {reach, MathExtensions::Normalize(seconds, 0.25f, 6.0f, false, true)}));
}

DifficultyView::Difficulty DifficultyView::RunnerDifficulty(float spySpeed, float runAwaySpeed, float seconds) {
    // The lower the spy's speed, the higher the score. For a runner at 5, a spy at 5.5 scores 0,
    // one at 5 about 0.83, and one at 4.9 reaches 1 and is Impossible whatever the seconds are.
    const float speed = MathExtensions::Remap(spySpeed, runAwaySpeed * 1.1f, runAwaySpeed - 0.1f, 0.0f, 1.0f);
    if (speed >= 1) return Difficulty::Impossible;
    return DifficultyOf(MathExtensions::InverseWeightedAverageNormalized(
        {MathExtensions::Normalize(seconds, 0.25f, 6.0f, false, true), speed}));
}

DifficultyView::Difficulty DifficultyView::FighterDifficulty(float seconds, float timeToKill, float chaseSpeed,
                                                             float spySpeed) {
    // Unlike the other two kinds, one hopeless input is not enough here: a spy that is too slow to
    // finish in time may still outrun the fighter, and the reverse. Equality counts against the
    // spy in both tests.
    if (seconds >= timeToKill && chaseSpeed >= spySpeed) return Difficulty::Impossible;
    // With 6 seconds to kill and a chase speed of 4, needing 5 seconds scores 0.5 (the scale runs
    // from 4 to 6), and a spy speed of 5.5 also scores 0.5 (it runs from 7 down to 4).
    return DifficultyOf(MathExtensions::InverseWeightedAverageNormalized(
        {MathExtensions::Remap(seconds, timeToKill - 2, timeToKill, 0.0f, 1.0f),
         MathExtensions::Remap(spySpeed, 1.75f * chaseSpeed, chaseSpeed, 0.0f, 1.0f)}));
}

void DifficultyView::UpdateLabel() {
    Recruit* person = recruit.Get();
    const EnemyConfig* config = person ? person->Config() : nullptr;
    Spy* spy = gameFactory ? gameFactory->Spy() : nullptr;
    // Each early return in this method leaves the previous text and colour on the label.
    if (!config || !spy || !upgradesHelper) return;
    // The upgrade value divides the duration: 6 seconds at a recruiting speed of 2 become 3. It
    // must therefore not be 0.
    const float seconds =
        config->RecruitingDuration / upgradesHelper->GetUpgradeCurrentValue(UpgradeId::RecruitingSpeed);
    // A lambda, so the movement upgrade is read just in the runner and fighter branches; a guard's
    // rating does not depend on speed.
    const auto spySpeed = [this] { return upgradesHelper->GetUpgradeCurrentValue(UpgradeId::MovementSpeed); };
    if (auto* guard = dynamic_cast<Guard*>(person)) {
        // The spy's area belongs to its recruiter, which may be missing; without both areas there
        // are no radii to compare.
        CharacterDetectionArea* spyArea = spy->Recruiter() ? spy->Recruiter()->DetectionArea() : nullptr;
        CharacterDetectionArea* field = guard->DetectionArea();
        if (!spyArea || !field) return;
        SetLabel(GuardDifficulty(spy->Radius(), spyArea->Radius(), field->Radius(), seconds));
    } else if (dynamic_cast<Runner*>(person)) {
        // The person's class alone is not enough: the speed exists just on the matching config
        // type, so a person with another config keeps its label.
        const auto* runner = dynamic_cast<const RunnerConfig*>(config);
        if (!runner) return;
        SetLabel(RunnerDifficulty(spySpeed(), runner->RunAwaySpeed, seconds));
    } else if (dynamic_cast<Fighter*>(person)) {
        const auto* fighter = dynamic_cast<const FighterConfig*>(config);
        if (!fighter) return;
        // Depends on the spy's maximum health, so a health upgrade lengthens this time and can
        // lower the fighter's rating.
        const float timeToKill =
            fighter->GetTimeToKill(upgradesHelper->GetUpgradeCurrentValue(UpgradeId::MaxHealth));
        SetLabel(FighterDifficulty(seconds, timeToKill, fighter->ChaseSpeed, spySpeed()));
    }
}

void DifficultyView::Awake() {
    recruit = GetComponentInParent<Recruit>(true);
    CanvasGroupFader::Awake();
    Recruit* owner = recruit.Get();
    if (!owner) return;
    // The handlers hold a Ref instead of a bare this and test it, so a call arriving after the
    // view is gone does nothing.
    engine::Ref<DifficultyView> self(this);
    detected = owner->OnDetectedEvent.Connect([self](Character&) {
        if (!self) return;
        // Rated before it is shown, so the label does not appear with the values of an earlier
        // detection.
        self->UpdateLabel();
        self->Show();
    });
    lost = owner->OnLostEvent.Connect([self](Character&) {
        if (self) self->Hide();
    });
}

void DifficultyView::OnEnable() {
    // Without progress or upgrades the view still works; it just is not refreshed by a level-up
    // while visible.
    if (!playerProgressManager) return;
    auto upgrades = playerProgressManager->PlayerProgress().PlayerUpgrades;
    if (!upgrades) return;
    engine::Ref<DifficultyView> self(this);
    upgradeLevelUp = upgrades->OnAnyUpgradeLevelUp.Connect([self] {
        if (self) self->UpdateLabel();
    });
}

// Level-ups missed while disabled do no lasting harm, since the next detection computes the label
// afresh.
void DifficultyView::OnDisable() { upgradeLevelUp = {}; }

void DifficultyView::OnDestroy() {
    // The connections are dropped before the base class is torn down, so no event can call Show or
    // Hide on a half-destroyed fader.
    detected = {};
    lost = {};
    upgradeLevelUp = {};
    CanvasGroupFader::OnDestroy();
}

void DifficultyView::VisitFields(engine::FieldVisitor& v) {
    // The person and the services are left out: Awake finds the one and Construct receives the
    // others.
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "text", text);
    engine::Field(v, "easyColor", easyColor);
    engine::Field(v, "normalColor", normalColor);
    engine::Field(v, "hardColor", hardColor);
    engine::Field(v, "impossibleColor", impossibleColor);
}
