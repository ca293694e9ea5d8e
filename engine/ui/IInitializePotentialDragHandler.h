#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that the event system calls with OnInitializePotentialDrag (see EventSystem for when).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
