#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// The whole text of a content file.
class TextAsset : public DataAsset {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace engine
