// Building a frame's draw list of the full city (bench/support/DrawnCity.h), from the player's camera and from
// high above. Target: at most 1 ms on one core.
// Building the UI's draw list of a canvas of 100 rows (a panel, a filled bar, an icon and a label of 12
// characters each: 400 graphics, about the HUD with a popup of rows open). Target: at most 0.3 ms. And 40
// labels whose text changes every frame (counting up), measured again and drawn. Target: at most 0.5 ms.
#include <benchmark/benchmark.h>

#include "bench/support/DrawnCity.h"
#include <string>

#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/IGlyphSource.h"
#include "engine/draw/UiDrawListBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

static void DrawListOfTheFullCity(benchmark::State& state) {
    bench::DrawnCity city(state.range(0) != 0);
    engine::DrawListBuilder builder;
    engine::DrawList list;
    for (auto _ : state) {
        builder.Build(*city.camera, list);
        benchmark::DoNotOptimize(list.batches.data());
    }
    state.counters["drawCalls"] = static_cast<double>(list.DrawCalls());
    state.counters["instances"] = static_cast<double>(list.InstanceCount());
}
BENCHMARK(DrawListOfTheFullCity)->ArgName("fromAbove")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

namespace {

// Every glyph the same box: the glyph source's cost is the window font's cache look-up, not measured here.
class BoxGlyphs final : public engine::IGlyphSource {
public:
    float PixelSize() const override { return 48; }
    float Ascent() const override { return 38; }
    bool Find(char32_t c, bool, Glyph& out) override {
        out = Glyph{engine::Rect(0, 0, 0.02f, 0.05f), 0, 38, 26, 48};
        return c != U' ';
    }
};

struct RowsCanvas {
    std::vector<engine::TextLabel*> labels;

    RowsCanvas() {
        using namespace engine;
        World::Reset();
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<Canvas>();
        for (int i = 0; i < 100; ++i) {
            RectTransform* row = Element("Row", root->GetTransform(), {0, 900.0f - 18.0f * static_cast<float>(i)}, {1000, 16});
            row->GetGameObject().AddComponent<Image>()->SetColor(Color(0.2f, 0.2f, 0.3f, 0.8f));
            auto* bar = Element("Bar", *row, {-200, 0}, {300, 12})->GetGameObject().AddComponent<Image>();
            bar->SetType(Image::Type::Filled);
            bar->SetFillMethod(Image::FillMethod::Horizontal);
            bar->SetFillAmount(0.01f * static_cast<float>(i));
            Element("Icon", *row, {-450, 0}, {14, 14})->GetGameObject().AddComponent<Image>();
            auto* label = Element("Label", *row, {250, 0}, {400, 16})->GetGameObject().AddComponent<TextLabel>();
            label->SetFontSize(14);
            label->SetText("Upgrade " + std::to_string(1000 + i));
            labels.push_back(label);
        }
        World::Get().Frame(1.0f / 60);
    }
    ~RowsCanvas() { engine::World::Reset(); }

    static engine::RectTransform* Element(const char* name, engine::Transform& parent, engine::Vector2 at,
                                          engine::Vector2 size) {
        auto* rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }
};

}  // namespace

static void UiDrawListOfFourHundredGraphics(benchmark::State& state) {
    RowsCanvas canvas;
    BoxGlyphs glyphs;
    engine::UiDrawListBuilder builder;
    builder.SetGlyphSource(&glyphs);
    engine::UiDrawList list;
    for (auto _ : state) {
        builder.Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(UiDrawListOfFourHundredGraphics)->Unit(benchmark::kMicrosecond);

static void FortyCountingLabelsMeasuredAndDrawn(benchmark::State& state) {
    RowsCanvas canvas;
    BoxGlyphs glyphs;
    engine::UiDrawListBuilder builder;
    builder.SetGlyphSource(&glyphs);
    engine::UiDrawList list;
    // The other 60 rows stand still: only the counting labels change.
    for (std::size_t i = 40; i < canvas.labels.size(); ++i) canvas.labels[i]->GetGameObject().SetActive(false);
    int count = 0;
    for (auto _ : state) {
        ++count;
        for (int i = 0; i < 40; ++i) canvas.labels[static_cast<std::size_t>(i)]->SetText(std::to_string(count * 40 + i));
        builder.Build(list, 1080, 1920);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(FortyCountingLabelsMeasuredAndDrawn)->Unit(benchmark::kMicrosecond);
