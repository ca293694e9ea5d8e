#pragma once
#include "engine/routines/ConditionWait.h"

namespace engine {

// co_await WaitUntil{condition}: resumes in the first pass where the condition holds.
using WaitUntil = ConditionWait<true>;

}  // namespace engine
