#pragma once
// A clock text: shows a number of seconds as "mm:ss" (or "hh:mm:ss" from an hour on).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}  // namespace engine

class TimerView : public engine::Behaviour {
public:
    void SetTime(float seconds);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::TextLabel> timeTextField;
};
