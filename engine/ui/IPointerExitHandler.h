#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that the event system calls with OnPointerExit (see EventSystem for when).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
