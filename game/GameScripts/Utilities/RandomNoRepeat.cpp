/*
 * Numbers are drawn from the back of randomNumbers and collected in cachedNumbers; the draw that
 * would empty the first vector shuffles the second back on top of it. Constructors either shuffle
 * a source list or restore a saved state, whose order is kept.
 */
#include "game/GameScripts/Utilities/RandomNoRepeat.h"

#include <string>

#include "engine/events/Exceptions.h"
#include "engine/time/Random.h"

namespace {

std::vector<std::int32_t> Sequence(std::int32_t count) {
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (count < 0) throw engine::ArgumentOutOfRangeException("itemsCount", std::to_string(count));
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = i;
    return numbers;
}

// Moves every number of `from` to the end of `to`, each picked at random from what is left.
void MoveInRandomOrder(std::vector<std::int32_t>& from, std::vector<std::int32_t>& to) {
    while (!from.empty()) {
        auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())));
        to.push_back(from[index]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

}  // namespace

RandomNoRepeat::RandomNoRepeat(std::int32_t itemsCount) { FillInRandomOrder(Sequence(itemsCount)); }

RandomNoRepeat::RandomNoRepeat(const std::vector<std::int32_t>& numbers) { FillInRandomOrder(numbers); }

RandomNoRepeat::RandomNoRepeat(const std::vector<std::int32_t>* loadedData, std::int32_t fallbackItemsCount) {
    // Only null selects the fallback; an empty saved list is loaded as it is and leaves nothing to
    // draw.
    if (loadedData != nullptr) {
        LoadSaveData(loadedData);
    } else {
        FillInRandomOrder(Sequence(fallbackItemsCount));
    }
}

RandomNoRepeat::RandomNoRepeat(const std::vector<std::int32_t>* loadedData, const std::vector<std::int32_t>& numbers) {
    if (loadedData != nullptr) {
        LoadSaveData(loadedData);
    } else {
        FillInRandomOrder(numbers);
    }
}

// Takes a copy because the shuffle empties its source; the caller's list stays intact.
void RandomNoRepeat::FillInRandomOrder(std::vector<std::int32_t> source) { MoveInRandomOrder(source, randomNumbers); }

std::int32_t RandomNoRepeat::GetNext() {
    if (randomNumbers.empty()) {
        throw engine::InvalidOperationException("RandomNoRepeat::GetNext: the sequence holds no numbers");
    }
    std::int32_t next = randomNumbers.back();
    randomNumbers.pop_back();
    if (!randomNumbers.empty()) {
        cachedNumbers.push_back(next);
        return next;
    }
    // The cycle's last number goes to the bottom, and the shuffled others land above it. From [2,
    // 0, 1] the draws are 1, 0, 2; then 2 stays first in the vector and is drawn last again. A
    // single number simply repeats.
    randomNumbers.push_back(next);
    MoveInRandomOrder(cachedNumbers, randomNumbers);
    return next;
}

std::vector<std::int32_t> RandomNoRepeat::GetSaveData() const {
    // Both orders are saved, so a restored sequence continues with the same remaining draws.
    std::vector<std::int32_t> data(randomNumbers);
    data.push_back(Separator);
    data.insert(data.end(), cachedNumbers.begin(), cachedNumbers.end());
    return data;
}

void RandomNoRepeat::LoadSaveData(const std::vector<std::int32_t>* data) {
    if (data == nullptr) return;
    randomNumbers.clear();
    cachedNumbers.clear();
    bool drawn = false;
    for (std::int32_t v : *data) {
        // Everything after the first separator counts as drawn, so the separator's value cannot
        // itself be a number in the sequence.
        if (v == Separator) {
            drawn = true;
            continue;
        }
        (drawn ? cachedNumbers : randomNumbers).push_back(v);
    }
}

std::int32_t RandomNoRepeat::Count() const {
    return static_cast<std::int32_t>(randomNumbers.size() + cachedNumbers.size());
}
