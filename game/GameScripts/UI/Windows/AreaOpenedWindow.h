#pragma once
// The region window of a capture: page 0 empty, 1 the regions map, 2 the gate; the capture sequence drives it.
#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Windows/UIWindowGroups.h"

class AreasMap;
class HyperCasualButton;

class AreaOpenedWindow : public UIWindowGroups {
public:
    static constexpr float PageFade = 0.2f;

    void ShowEmptyGroup() { ShowGroup(0); }
    void ShowMapGroup() { ShowGroup(1, PageFade); }
    void ShowGateGroup() { ShowGroup(2, PageFade); }

    ::AreasMap* AreasMap() const { return areasMap.Get(); }
    HyperCasualButton* MapNextButton() const { return mapNextButton.Get(); }
    HyperCasualButton* GateNextButton() const { return gateNextButton.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<::AreasMap> areasMap;
    engine::Ref<HyperCasualButton> mapNextButton;
    engine::Ref<HyperCasualButton> gateNextButton;
};
