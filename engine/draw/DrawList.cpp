#include "engine/draw/DrawList.h"

namespace engine {

std::size_t DrawList::DrawCalls() const {
    // Each batch and picture batch, the shadows, the strips and the lines are one draw each.
    return batches.size() + pictureBatches.size() + (shadows.empty() ? 0 : 1) + (strips.empty() ? 0 : 1) +
           (lines.empty() ? 0 : 1);
}

std::size_t DrawList::InstanceCount() const {
    std::size_t n = shadows.size();
    for (const DrawBatch& b : batches) n += b.instances.size();
    return n;
}

}  // namespace engine
