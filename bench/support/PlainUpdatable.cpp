/*
 * Builds the idle objects for the baseline loop: their Update does nothing, so a pass over them
 * costs little beyond the virtual calls.
 */
#include "bench/support/PlainUpdatable.h"

namespace {

class IdleUpdatable final : public PlainUpdatable {
public:
    void Update() override {}
};

}  // namespace

std::vector<std::unique_ptr<PlainUpdatable>> PlainUpdatable::MakeIdle(int count) {
    std::vector<std::unique_ptr<PlainUpdatable>> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<IdleUpdatable>());
    return objects;
}
