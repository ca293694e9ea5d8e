#pragma once
// A number label that counts to a new value: the label shows the whole part of a linear float tween on the
// default (scaled) time, whose id is the counter, so a new count replaces the running one.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}  // namespace engine

class Counter : public engine::Behaviour {
public:
    std::int32_t GetCount() const { return value; }
    void SetCountQuiet(std::int32_t count);
    // The value is the new one at once; only the label counts.
    void SetCount(std::int32_t count, float duration);
    // The label is the format with the number as its argument 0.
    void UpdateLabel(std::int32_t number);

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::string format = "{0}";
    engine::Ref<engine::TextLabel> label;
    std::int32_t value = 0;
};
