#pragma once
// A bar that claims the player beat a share of others: an arrow along the bar at the share and a text with
// it in per cent, green above 40 % and orange up to it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

class BetterThanBar : public engine::Behaviour {
public:
    static constexpr const char* GoodColor = "64DD17";
    static constexpr const char* BadColor = "FF6D00";

    // A random share in [0.75, 0.99], [0.4, 0.6] or [0.2, 0.45], shown.
    void SetGood();
    void SetDecent();
    void SetBad();
    void SetPercent(float share);
    // The arrow's x along the bar, the share clamped to [0, 1]; its y stays.
    void SetArrow(float share);
    void SetText(float share);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::TextLabel> text;
};
