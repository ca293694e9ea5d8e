#pragma once
// The region bar: "captured / all" and a fill to their share. With no regions to capture it shows 0.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class IConfigsProvider;
class IPlayerProgressManager;
class ProgressBar;

class AreasProgressBarUpdater : public engine::Behaviour, public IInjectable {
public:
    static std::string ProgressText(int captured, int all);
    // The share filled for captured of all regions; 0 when there are none.
    static float Share(int captured, int all);

    void UpdateProgress();

    void Awake() override;
    void OnEnable() override { UpdateProgress(); }

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager, IConfigsProvider* configs);

    engine::Ref<ProgressBar> progressBar;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IConfigsProvider* configsProvider = nullptr;
};
