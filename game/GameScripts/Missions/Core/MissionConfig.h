#pragma once
// One mission of the chain, as the designers set it: one document per mission, of its kind's config class.
// ScriptName names the kind that runs it.
#include <cstdint>
#include <string>

#include "engine/assets/AssetLink.h"
#include "engine/core/Object.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "game/GameScripts/Missions/Core/MissionId.h"

class MissionConfig : public engine::DataAsset {
public:
    MissionId Id = MissionId::FirstRecruiting;
    engine::AssetLink<engine::Sprite> Icon;
    std::string Description;
    std::int32_t TargetSteps = 1;

    virtual std::string ScriptName() const = 0;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    MissionConfig() = default;
};
