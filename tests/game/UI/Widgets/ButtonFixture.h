#pragma once
// Buttons on a screen-space canvas over the 1080 x 1920 reference screen (canvas point (x, y) from the
// centre is screen point (540 + x, 960 + y)) with an event system, so that injected touches reach them.
#include <string>

#include "UI/Widgets/WidgetFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

class ButtonFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>();
        canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // The document's first root, placed on the canvas.
    engine::GameObject& OnCanvas(const std::string& document, const engine::DocumentLoader::AssetResolver& assets = {}) {
        engine::GameObject& root = Load(document, assets);
        root.GetTransform().SetParent(&canvas->GetTransform(), false);
        return root;
    }

    // A 200 x 100 blue button at the canvas centre whose child "Base" scales; extra fields go in its component.
    template <class T = HyperCasualButton>
    T& MakeButton(const std::string& type = "HyperCasualButton", const std::string& fields = "",
                  const std::string& children = "") {
        engine::GameObject& root = OnCanvas(R"({"objects": [{"name": "Button",
            "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
            "components": [{"type": "Image", "id": 2, "color": [0, 0, 1, 1]},
                           {"type": ")" + type + R"(", "baseRect": 3, "images": [2])" +
                                            (fields.empty() ? "" : ", " + fields) + R"(}],
            "children": [{"name": "Base", "transform": {"type": "RectTransform", "id": 3}})" +
                                            (children.empty() ? "" : ", " + children) + "]}]}");
        return *root.GetComponent<T>();
    }

    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return canvasPoint + engine::Vector2{540, 960}; }
    engine::InputInjector& Inject() { return engine::InputSystem::Get().Injector(); }

    // The pointer callbacks as the event system calls them.
    static void Down(BaseButton& b) {
        engine::PointerEventData e;
        b.OnPointerDown(e);
    }
    static void Up(BaseButton& b) {
        engine::PointerEventData e;
        b.OnPointerUp(e);
    }
    static void Tap(BaseButton& b) {
        Down(b);
        Up(b);
    }
    static engine::Color ImageColor(const HyperCasualButton& b) {
        return b.GetComponent<engine::Graphic>()->GetColor();
    }
    static float BaseScale(const HyperCasualButton& b) { return b.BaseRect()->LocalScale().x; }

    engine::Canvas* canvas = nullptr;
};
