#pragma once

namespace engine {

// co_await WaitForSeconds{s}: resumes once scaled time has moved on by s seconds, so it stands still while the
// time scale is 0. A wait of 0 (or less) resumes in the next frame.
struct WaitForSeconds {
    float seconds = 0;
};

}  // namespace engine
