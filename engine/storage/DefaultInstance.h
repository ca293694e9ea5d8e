#pragma once
// The process-wide instance of a store kept in the data directory: made on first use on
// DataDirectory::Path()/T::FileName, dropped by Reset so that the next use reads the file again (tests, a new
// data directory).
#include <memory>

#include "engine/storage/DataDirectory.h"

namespace engine {

template <class T>
class DefaultInstance {
public:
    static T& Get() {
        std::unique_ptr<T>& instance = Slot();
        if (!instance) instance = std::make_unique<T>(DataDirectory::Path() / T::FileName);
        return *instance;
    }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine
