#pragma once
// A region on the regions map; its highlight pulses the image's colour to white and back, then rests, on
// scaled time, until stopped or disabled (the colour stays where it was). Its tweens go by its instance id.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/GameScripts/Levels/AreaId.h"

namespace engine {
class Image;
}  // namespace engine

class AreasMapItem : public engine::Behaviour {
public:
    AreaId Id() const { return id; }
    void SetId(AreaId value) { id = value; }
    void SetImage(engine::Image* value);
    engine::Image* Image() const { return image.Get(); }
    bool IsHighlighted() const;

    // Once: kills a running highlight and takes the image's colour.
    void Initialize();
    void StartHighlight();
    void StopHighlight();

    void Awake() override { Initialize(); }
    void OnDisable() override { StopHighlight(); }
    void OnDestroy() override { StopHighlight(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    AreaId id = AreaId::Arizona;
    engine::Ref<engine::Image> image;
    float animationDuration = 0.15f;
    engine::Color initialColor = engine::Color::White;
    bool isInitialized = false;
};
