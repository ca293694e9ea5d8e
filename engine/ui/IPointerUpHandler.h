#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that the event system calls with OnPointerUp (see EventSystem for when).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
