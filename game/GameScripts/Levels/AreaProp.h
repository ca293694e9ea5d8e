#pragma once
// A prop of a region that follows the region's state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Area;

class AreaProp : public engine::Behaviour {
public:
    void Initialize(Area* owner);
    Area* OwnerArea() const;

    virtual void SetLocked() = 0;
    virtual void SetUnlocked() = 0;
    virtual void SetCaptured() = 0;

protected:
    AreaProp() = default;

private:
    engine::Ref<Area> area;
};
