#pragma once
// A progress animated from where it is to a target over scaled seconds, frame by frame: each frame sets
// from + (target - from) x clamp01(elapsed / duration). A duration of 0 or less ends at once and sets nothing.
// The recruiting and arrest bars run it on the behaviour that owns the progress, so set may refer to that
// behaviour: the routine ends with it.
#include <functional>

#include "engine/routines/Routine.h"

engine::Routine AnimateProgress(float from, float target, float duration, std::function<void(float)> set);
