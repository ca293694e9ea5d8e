/*
 * Feeds the count of captured regions to the progress bar on the same object. Awake finds the bar
 * and empties it. UpdateProgress, run at each enabling and on request, takes the count from the
 * progress record and the total from the config, then sets the text and animates the fill.
 */
#include "game/GameScripts/UI/AreasMap/AreasProgressBarUpdater.h"

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

ENGINE_REGISTER_TYPE(AreasProgressBarUpdater, "AreasProgressBarUpdater", "Behaviour")
REGISTER_INJECTION(AreasProgressBarUpdater, void)

void AreasProgressBarUpdater::Construct(IPlayerProgressManager* progressManager, IConfigsProvider* configs) {
    playerProgressManager = progressManager;
    configsProvider = configs;
}

std::string AreasProgressBarUpdater::ProgressText(int captured, int all) { return fmt::format("{} / {}", captured, all); }

float AreasProgressBarUpdater::Share(int captured, int all) {
    // The casts keep the fraction: 3 of 8 gives 0.375, where integer division would give 0.
    return all > 0 ? static_cast<float>(captured) / static_cast<float>(all) : 0.0f;
}

void AreasProgressBarUpdater::Awake() {
    progressBar = GetComponent<ProgressBar>();
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateFillNow(0);
}

void AreasProgressBarUpdater::UpdateProgress() {
    ProgressBar* bar = progressBar.Get();
    // Does nothing until the bar is found and the progress service injected.
    if (!bar || !playerProgressManager) return;
    auto areas = playerProgressManager->PlayerProgress().Areas;
    const int captured = areas ? areas->GetCapturedAreasCount() : 0;
    const int all = RequireService(configsProvider).GetConfig<AreasConfig>()->MaxAreasCount;
    bar->SetText(ProgressText(captured, all));
    bar->UpdateFillAnimated(Share(captured, all));
}
