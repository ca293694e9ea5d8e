/*
 * Keeps an integer and shows it through a format string, either at once or by a tween that changes
 * only the label. SetCount, SetCountQuiet and the running tween all write through UpdateLabel.
 */
#include "game/AssetsHyperCasualTemplate/FakeLeaderboard/Scripts/Counter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"

void Counter::SetCountQuiet(std::int32_t count) {
    value = count;
    UpdateLabel(count);
}

void Counter::SetCount(std::int32_t count, float duration) {
    // Starts from the stored value, not from the number on show: if a count from 0 to 100 is cut
    // short at 40, the next one starts at 100.
    const std::int32_t from = value;
    value = count;
    engine::Tweens::Kill(this);
    // The tween holds a Ref, so a step that comes after the counter is gone does nothing.
    engine::Ref<Counter> self(this);
    engine::Tweens::Float(static_cast<float>(from), static_cast<float>(count), duration,
                          [self](float current) {
                              // Rounds down, so the label shows 7 until the tween reaches 8.
                              if (self) self->UpdateLabel(static_cast<std::int32_t>(std::floor(current)));
                          })
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .SetTarget(this);
}

void Counter::UpdateLabel(std::int32_t number) {
    if (!label) {
        engine::Log::Error("The counter '{}' has no label to show {} on.", Name(), number);
        return;
    }
    // The format is a field, so it can only be checked at run time; a bad one throws here on each
    // update.
    try {
        label->SetText(fmt::vformat(format, fmt::make_format_args(number)));
    } catch (const fmt::format_error& error) {
        engine::Log::Error("The counter '{}' cannot use its format \"{}\" ({}): it shows the bare number.", Name(), format,
                           error.what());
        label->SetText(std::to_string(number));
    }
}

void Counter::OnDestroy() { engine::Tweens::Kill(this); }

void Counter::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "format", format);
    engine::Field(v, "label", label);
    engine::Field(v, "value", value);
}

ENGINE_REGISTER_TYPE(Counter, "Counter", "Behaviour")
