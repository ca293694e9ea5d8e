#pragma once
// The baseline of a frame of behaviours: heap objects behind a virtual call. The classes live in their own
// file so that the loop that calls them cannot see through the call.
#include <memory>
#include <vector>

class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;

    // Each object allocated on its own, as components are.
    static std::vector<std::unique_ptr<PlainUpdatable>> MakeIdle(int count);
};
