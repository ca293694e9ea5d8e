#pragma once
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween that only lets time pass: delayed calls.
class WaitCore final : public TweenCore {
public:
    const char* KindName() const override { return "delayed call"; }

protected:
    void Render(int, double, bool) override {}
};

}  // namespace engine
