#pragma once
// Sizes its own rectangle to the box around the world corners of a set of rectangles beneath it, seen in its
// own space: its direct children (active or not), every active rectangle of its subtree, or the rectangles
// of the size fitters there. Children named childNameToIgnore (a background, say) are left out. With nothing
// left to measure the size is kept.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"

namespace engine {
class RectTransform;
}  // namespace engine

class FitToChildrenSize : public engine::Behaviour {
public:
    enum class FitType { TopChildren = 0, AllChildren = 1, ContentSizeFitter = 2 };
    enum class OrientationType { Both = 0, Horizontal = 1, Vertical = 2 };

    // A fit type outside the enumeration is an ArgumentOutOfRangeException.
    void UpdateSize();

    void Awake() override { TryInitialize(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void TryInitialize();
    std::vector<engine::RectTransform*> ChildrenToMeasure() const;

    FitType fitType = FitType::TopChildren;
    OrientationType orientation = OrientationType::Both;
    std::string childNameToIgnore = "Bg";
    bool autoUpdate = false;
    engine::Ref<engine::RectTransform> rectTransform;
    bool isInitialized = false;
};

template <>
struct engine::EnumTraits<FitToChildrenSize::FitType> : engine::EnumRange<0, 2> {};
template <>
struct engine::EnumTraits<FitToChildrenSize::OrientationType> : engine::EnumRange<0, 2> {};
