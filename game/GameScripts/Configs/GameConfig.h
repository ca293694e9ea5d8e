#pragma once
// The catalogue references of the city and of the overlays the UI factory spawns.
#include "engine/core/Object.h"
#include "game/GameScripts/Configs/IConfig.h"
#include "game/GameScripts/Infrastructure/Common/AssetRef.h"

class GameConfig : public engine::DataAsset, public IConfig {
public:
    AssetRef City;
    AssetRef TutorialMask;
    AssetRef TutorialTap;
    AssetRef IntroSceneUI;
    AssetRef CamoTutorialPopup;

    void VisitFields(engine::FieldVisitor& v) override;
};
