// The UI's hot paths on a canvas of 500 elements: a full layout rebuild and a ray cast through the canvas.
// Targets: layout pass at most 0.5 ms, ray cast at most 50 us. Also a whole frame in which nothing changes,
// which still looks at every layout group for changes to its children or size.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace {

using namespace engine;

constexpr int Rows = 100;  // 100 rows of an image, a label and two icons: 500 elements with the rows

RectTransform* Rect(const char* name, Transform& parent) {
    auto* go = GameObject::Create(name, &parent);
    return go->AddComponent<RectTransform>();
}

struct ListCanvas {
    EventSystem* events = nullptr;
    RectTransform* list = nullptr;

    ListCanvas() {
        World::Reset();
        auto* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

        list = Rect("List", canvasObject->GetTransform());
        list->SetAnchorMin({0, 0});
        list->SetAnchorMax({1, 1});
        list->SetSizeDelta({0, 0});
        auto* column = list->GetGameObject().AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(2);
        column->SetChildForceExpandHeight(false);
        for (int i = 0; i < Rows; ++i) {
            RectTransform* row = Rect("Row", *list);
            row->GetGameObject().AddComponent<Image>();
            auto* cells = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
            cells->SetSpacing(4);
            RectTransform* label = Rect("Label", *row);
            auto* text = label->GetGameObject().AddComponent<TextLabel>();
            text->SetFontSize(24);
            text->SetText("<sprite=0>1.5K Item");
            for (int k = 0; k < 3; ++k) Rect("Icon", *row)->GetGameObject().AddComponent<Image>();
        }
        World::Get().Frame(1.0f / 60);
    }
};

void LayoutOfFiveHundredElements(benchmark::State& state) {
    ListCanvas canvas;
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas.list);
}
BENCHMARK(LayoutOfFiveHundredElements)->Unit(benchmark::kMicrosecond);

void RaycastThroughFiveHundredElements(benchmark::State& state) {
    ListCanvas canvas;
    std::vector<RaycastResult> hits;
    float y = 10;
    for (auto _ : state) {
        canvas.events->RaycastAll({540, y}, hits);
        benchmark::DoNotOptimize(hits.data());
        y = y > 1900 ? 10 : y + 37;
    }
}
BENCHMARK(RaycastThroughFiveHundredElements)->Unit(benchmark::kMicrosecond);

void FrameOfAnUnchangedCanvas(benchmark::State& state) {
    ListCanvas canvas;
    World& world = World::Get();
    for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(FrameOfAnUnchangedCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
