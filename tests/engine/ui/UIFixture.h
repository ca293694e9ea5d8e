#pragma once
// A screen-space canvas over the default 1080 x 1920 screen (reference resolution, so one canvas unit is
// one pixel: canvas point (x, y) relative to the centre is screen point (540 + x, 960 + y)), an event
// system, and helpers to build elements and drive pointers.
#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas");
        auto* es = engine::GameObject::Create("EventSystem");
        eventSystem = es->AddComponent<engine::EventSystem>();
    }

    engine::Canvas* MakeCanvas(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>();
        auto* c = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        return c;
    }

    static engine::RectTransform* MakeRect(const char* name, engine::Transform& parent, engine::Vector2 anchorMin,
                                           engine::Vector2 anchorMax, engine::Vector2 pivot,
                                           engine::Vector2 anchored, engine::Vector2 sizeDelta) {
        auto* go = engine::GameObject::Create(name, &parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }

    // A centred image of that size at the canvas point.
    static engine::Image* MakeImage(const char* name, engine::Transform& parent, engine::Vector2 at,
                                    engine::Vector2 size) {
        auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        return rt->GetGameObject().AddComponent<engine::Image>();
    }

    engine::Transform& Root() { return canvas->GetTransform(); }
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return canvasPoint + engine::Vector2{540, 960}; }
    engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
};
