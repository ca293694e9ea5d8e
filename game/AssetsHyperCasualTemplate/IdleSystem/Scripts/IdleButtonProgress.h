#pragma once
// An idle upgrade's button that shows how far it has come: "current / max" on a bar filled by their ratio.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

class ProgressBar;

class IdleButtonProgress : public HyperCasualButton {
public:
    // The fill is current / max within [0, 1], set at once; a max of 0 or less shows a full bar, as every bar
    // of the game does for an empty target.
    void SetProgress(std::int32_t current, std::int32_t max);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<ProgressBar> progressBar;
};
