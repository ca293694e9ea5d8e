#pragma once
// Sets or animates the colour gradient of trail and line renderers, builds fade gradients and blends two.
// An animated change runs as a routine on the runner the caller passes; at most one runs per renderer, keyed
// by the renderer's instance id, and a renderer that is destroyed is forgotten.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/RoutineHandle.h"

class GradientTools {
public:
    // A time of exactly 0 changes the gradient at once, a positive time animates, a negative one does nothing.
    static void SetAlphaForAllKeys(engine::TrailRenderer& renderer, engine::Behaviour& runner, float alpha, float time);
    static void SetAlphaForAllKeys(engine::LineRenderer& renderer, engine::Behaviour& runner, float alpha, float time);
    // The three-key fade shape 0, alpha, 0; a gradient without exactly three alpha keys is left as it is.
    static void SetAlpha(engine::TrailRenderer& renderer, engine::Behaviour& runner, float alpha, float time);
    static void SetAlpha(engine::LineRenderer& renderer, engine::Behaviour& runner, float alpha, float time);
    static void SetAlpha(engine::TrailRenderer& renderer, float alpha);
    // Every colour key, its alpha included; the alpha keys are kept.
    static void SetColor(engine::TrailRenderer& renderer, engine::Behaviour& runner, const engine::Color& color,
                         float time);
    static void SetColor(engine::LineRenderer& renderer, engine::Behaviour& runner, const engine::Color& color,
                         float time);
    // Both of the above; only for a gradient with exactly three alpha keys.
    static void SetColorAndAlpha(engine::TrailRenderer& renderer, engine::Behaviour& runner,
                                 const engine::Color& color, float alpha, float time);
    static void SetColorAndAlpha(engine::LineRenderer& renderer, engine::Behaviour& runner,
                                 const engine::Color& color, float alpha, float time);
    static void StopAllColorAlphaRoutines(engine::TrailRenderer& renderer, engine::Behaviour& runner);
    static void StopAllColorAlphaRoutines(engine::LineRenderer& renderer, engine::Behaviour& runner);

    // Colour keys `color` at 0 and 1; alpha keys 0 at 0, 1 at extremeAlphaPos01 and 0 at 1.
    static void Make3PointSolidColorStartEndFade(engine::Gradient& gradient, const engine::Color& color,
                                                 float extremeAlphaPos01);
    // Samples both gradients at every key time of either and blends them by t (clamped to 0..1). The NoAlpha
    // and NoColor forms leave out the alpha or the colour key times; the result has as many colour keys as
    // alpha keys.
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
    static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);

    // Whether a gradient routine of the renderer is registered; for tests and diagnostics.
    static bool IsAnimating(const engine::Renderer& renderer);
    // Registered routines, after forgetting those of destroyed renderers.
    static std::size_t RunningCount();

private:
    friend struct GradientRoutines;

    struct Running {
        engine::Ref<engine::Renderer> renderer;
        engine::RoutineHandle handle;
        // Tells a routine whether the entry is still its own.
        std::uint64_t serial = 0;
    };
    // Keyed by the renderer's instance id.
    static std::unordered_map<int, Running>& Routines();
    static void ForgetDestroyed();
    static engine::Gradient Blend(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                  bool noColor);
};
