#include "engine/ui/UIComponentTraits.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

const UIComponentTraits& UIComponentTraits::Of(const Component& component) {
    // Keyed by the address of the type's type_info, which lives as long as the program. Should a type have
    // two (across shared libraries), each entry is still found from an object of that very type.
    static std::unordered_map<const std::type_info*, UIComponentTraits> known;
    const std::type_info* type = &typeid(component);
    if (auto it = known.find(type); it != known.end()) return it->second;
    const Component* c = &component;
    UIComponentTraits traits;
    traits.behaviour = dynamic_cast<const Behaviour*>(c) != nullptr;
    traits.graphic = dynamic_cast<const Graphic*>(c) != nullptr;
    traits.canvasGroup = dynamic_cast<const CanvasGroup*>(c) != nullptr;
    traits.rectMask = dynamic_cast<const RectMask2D*>(c) != nullptr;
    traits.stencilMask = dynamic_cast<const Mask*>(c) != nullptr;
    traits.raycaster = dynamic_cast<const GraphicRaycaster*>(c) != nullptr;
    traits.layoutElement = dynamic_cast<const ILayoutElement*>(c) != nullptr;
    traits.layoutGroup = dynamic_cast<const ILayoutGroup*>(c) != nullptr;
    traits.layoutSelfController = dynamic_cast<const ILayoutSelfController*>(c) != nullptr;
    return known.emplace(type, traits).first->second;
}

}  // namespace engine
