#pragma once
// A handle to one tween or sequence (see TweenSettings). Made by Tweens; default-made handles name nothing.
#include "engine/tween/TweenSettings.h"

namespace engine {

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(const TweenCore& core) : TweenSettings(core) {}

private:
    friend class Sequence;
    using TweenSettings::Core;
};

}  // namespace engine
