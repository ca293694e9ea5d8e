#pragma once
// A horizontal layout group that says when its children have been placed.
#include "engine/events/Event.h"
#include "engine/ui/HorizontalLayoutGroup.h"

class HorizontalLayoutGroupHandler : public engine::HorizontalLayoutGroup {
public:
    engine::Event<> OnReady;

    void SetLayoutHorizontal() override;
};
