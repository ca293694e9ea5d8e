#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that the event system calls with OnEndDrag (see EventSystem for when).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
