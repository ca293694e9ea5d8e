#pragma once
// Numbers drawn at random without repeating until every one was drawn. The last number of a cycle is drawn
// last again in the next cycle, so no number comes twice in a row while there are at least two.
#include <cstdint>
#include <vector>

class RandomNoRepeat {
public:
    // Separates the numbers still to draw from those drawn in the saved form.
    static constexpr std::int32_t Separator = 2147483647;

    // A random order of 0 .. itemsCount - 1; a negative count is an ArgumentOutOfRangeException.
    explicit RandomNoRepeat(std::int32_t itemsCount);
    // A random order of the given numbers.
    explicit RandomNoRepeat(const std::vector<std::int32_t>& numbers);
    // The saved sequence when there is one (loadedData not null), else a new one.
    RandomNoRepeat(const std::vector<std::int32_t>* loadedData, std::int32_t fallbackItemsCount);
    RandomNoRepeat(const std::vector<std::int32_t>* loadedData, const std::vector<std::int32_t>& numbers);

    // An empty sequence has nothing to draw: InvalidOperationException.
    std::int32_t GetNext();
    // The numbers still to draw, the separator, then those drawn in this cycle: Count + 1 entries.
    std::vector<std::int32_t> GetSaveData() const;
    // Null leaves the sequence as it is.
    void LoadSaveData(const std::vector<std::int32_t>* data);
    std::int32_t Count() const;

private:
    void FillInRandomOrder(std::vector<std::int32_t> source);

    std::vector<std::int32_t> randomNumbers;  // drawn from the back
    std::vector<std::int32_t> cachedNumbers;  // in draw order
};
