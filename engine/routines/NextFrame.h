#pragma once

namespace engine {

// co_await NextFrame{}: resumes in the next frame's routine pass.
struct NextFrame {};

}  // namespace engine
