#pragma once
#include "engine/routines/ConditionWait.h"

namespace engine {

// co_await WaitWhile{condition}: resumes in the first pass where the condition is false.
using WaitWhile = ConditionWait<false>;

}  // namespace engine
