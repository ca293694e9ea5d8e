#pragma once
// A vertical layout group that says when its children have been placed.
#include "engine/events/Event.h"
#include "engine/ui/VerticalLayoutGroup.h"

class VerticalLayoutGroupHandler : public engine::VerticalLayoutGroup {
public:
    engine::Event<> OnReady;

    void SetLayoutVertical() override;
};
