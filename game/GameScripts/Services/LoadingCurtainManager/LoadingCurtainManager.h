#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Services/LoadingCurtainManager/ILoadingCurtainManager.h"

class LoadingCurtain;

// Sits beneath the services locator; the designers point it at the boot scene's curtain.
class LoadingCurtainManager : public engine::Behaviour, public ILoadingCurtainManager {
public:
    void Show() override;
    void Hide() override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // None: logged, and the curtain's part of start-up does nothing.
    LoadingCurtain* Curtain();

    engine::Ref<LoadingCurtain> loadingCurtain;
};
