#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

// A component that the event system calls with OnDrag (see EventSystem for when).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
