#include "game/GameScripts/UI/Debug/FrameRateReadout.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/TextLabel.h"

void FrameRateReadout::OnEnable() {
    // A counter shown again starts a fresh interval rather than average in the time it was hidden.
    frames = 0;
    elapsed = 0;
}

void FrameRateReadout::Update() {
    ++frames;
    elapsed += engine::Time::UnscaledDeltaTime();
    if (elapsed < Interval) return;
    framesPerSecond = static_cast<float>(frames) / elapsed;
    frames = 0;
    elapsed = 0;
    if (label) label->SetText(fmt::format("{} FPS", static_cast<int>(std::lround(framesPerSecond))));
}

void FrameRateReadout::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "label", label);
}

ENGINE_REGISTER_TYPE(FrameRateReadout, "FrameRateReadout", "Behaviour")
