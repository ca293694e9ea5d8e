/*
 * Forwards point drawing to the debug toolbox and compares 8-bit colours channel by channel, alpha
 * included.
 */
#include "game/GameScripts/Utilities/Extensions/DrawExtensions.h"

#include <cstdlib>

#include "game/GameScripts/Utilities/DebugX.h"

void DrawExtensions::DrawPoint(const engine::Vector3& position, const engine::Color& color, float scale, float time) {
    // The same fifteen lines in the same order as the debug toolbox draws them.
    DebugX::DrawPoint(position, color, scale, time);
}

bool DrawExtensions::IsColorsEqual(const engine::Color32& a, const engine::Color32& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool DrawExtensions::IsColorsApproximatelyEqual(const engine::Color32& a, const engine::Color32& b,
                                                std::uint8_t approx) {
    // The difference is taken as int so it can go negative before abs. With approx 3, channels 10
    // and 12 match but 10 and 13 do not.
    auto near = [approx](std::uint8_t x, std::uint8_t y) { return std::abs(int(x) - int(y)) < int(approx); };
    return near(a.a, b.a) && near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
}
