/*
 * Turns the player's experience into the bar's level number, text and fill. Construct caches the
 * currency and both configs, Awake finds the fill bar and sets the icon, and OnEnable draws at
 * once without animation, then follows the currency's change event until OnDisable. Both kinds of
 * redraw go through UpdateProgress, which takes its values from ShownFor. The cached pointers stay
 * null without a currency manager, so the later steps test them first.
 */
#include "game/GameScripts/Experience/ExperienceProgressBar.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Currency/CurrenciesConfig.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Experience/ExperienceConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

ENGINE_REGISTER_TYPE(ExperienceProgressBar, "ExperienceProgressBar", "CurrencyView")
REGISTER_INJECTION(ExperienceProgressBar, void)

void ExperienceProgressBar::Construct(engine::Ref<ICurrencyManager> manager, IConfigsProvider* configs) {
    currencyManager = manager;
    // Without the currency service (a root cloned for its layout alone) the bar keeps its template's look.
    if (!manager) return;
    experienceCurrency = &manager->GetCurrency(CurrencyId::Experience);
    IConfigsProvider& provider = RequireService(configs);
    experienceConfig = provider.GetConfig<ExperienceConfig>();
    experienceCurrencyConfig = &provider.GetConfig<CurrenciesConfig>()->GetConfig(CurrencyId::Experience);
}

ExperienceProgressBar::Shown ExperienceProgressBar::ShownFor(const ExperienceConfig& config, std::uint64_t experience) {
    // The config compares floats, which hold whole numbers exactly only up to 16777216; the amount
    // in the text comes from the integer and is not rounded here.
    const float e = static_cast<float>(experience);
    const std::int32_t level = config.GetLevel(e);
    float previous = 0;
    // With the steps 200, 1500, 10000 and 950 experience, the level is 1, previous is 200 and next
    // is 1700, so the fill is 750 / 1500 = 0.5.
    const float next = config.GetAccumulatedExp(level + 1, previous);
    const float span = next - previous;
    return {level,
            TextExtensions::GetNumberWithAbbreviation(experience) + "/" + TextExtensions::GetNumberWithAbbreviation(next),
            span > 0 ? (e - previous) / span : 1.0f};
}

void ExperienceProgressBar::Awake() {
    progressBar = GetComponent<ProgressBar>();
    if (experienceCurrencyConfig && experienceCurrencyConfig->Icon) SetIcon(experienceCurrencyConfig->Icon.Get());
}

void ExperienceProgressBar::OnEnable() {
    if (!experienceCurrency) return;
    UpdateProgressBarNow();
    engine::Ref<ExperienceProgressBar> self(this);
    // The amount passed by the event is ignored, because UpdateProgress reads the currency afresh.
    changed = experienceCurrency->OnChanged.Connect([self](std::uint64_t) {
        if (self) self->UpdateProgressBarAnimated();
    });
}

// A change made while the bar is disabled shows at the next OnEnable, which redraws before it
// connects.
void ExperienceProgressBar::OnDisable() { changed = {}; }

void ExperienceProgressBar::UpdateProgress(bool now) {
    if (!experienceCurrency || !experienceConfig) return;
    const Shown shown = ShownFor(*experienceConfig, experienceCurrency->Amount());
    if (engine::TextLabel* label = levelText.Get()) label->SetText(fmt::format("{}", shown.level));
    SetText(shown.text);
    if (ProgressBar* bar = progressBar.Get()) {
        if (now) bar->UpdateFillNow(shown.fill); else bar->UpdateFillAnimated(shown.fill);
    }
}

void ExperienceProgressBar::VisitFields(engine::FieldVisitor& v) {
    CurrencyView::VisitFields(v);
    engine::Field(v, "levelText", levelText);
}
