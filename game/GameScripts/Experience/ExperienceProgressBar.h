#pragma once
// The HUD's experience bar, the view of the Experience currency: the level, "amount/next" with abbreviations,
// and the fill between the level's accumulated experience and the next one's (full when they are equal).
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class TextLabel;
}  // namespace engine

class Currency;
class CurrencyConfig;
class ExperienceConfig;
class IConfigsProvider;
class ICurrencyManager;
class ProgressBar;

class ExperienceProgressBar : public CurrencyView, public IInjectable {
public:
    struct Shown {
        std::int32_t level;
        std::string text;
        float fill;
    };
    // What the bar shows for the experience.
    static Shown ShownFor(const ExperienceConfig& config, std::uint64_t experience);

    void UpdateProgressBarNow() { UpdateProgress(true); }
    void UpdateProgressBarAnimated() { UpdateProgress(false); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> manager, IConfigsProvider* configs);

    void UpdateProgress(bool now);

    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<ProgressBar> progressBar;
    ExperienceConfig* experienceConfig = nullptr;
    CurrencyConfig* experienceCurrencyConfig = nullptr;
    engine::Ref<ICurrencyManager> currencyManager;
    Currency* experienceCurrency = nullptr;
    engine::ScopedConnection changed;
};
