#pragma once
// Makes a culture current for a scope and gives the previous one back.
#include <string_view>

#include "engine/text/Culture.h"

class ScopedCulture {
public:
    explicit ScopedCulture(std::string_view localeName) : previous(engine::Culture::Current()) {
        engine::Culture::SetCurrent(engine::Culture::FromLocale(localeName));
    }
    ~ScopedCulture() { engine::Culture::SetCurrent(previous); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    engine::Culture previous;
};
