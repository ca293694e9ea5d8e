/*
 * Changes the alpha or colour keys of a trail or line renderer's gradient, at once or over several
 * frames, and builds faded or blended gradients. The public setters describe the wanted end state
 * as a Target and pass it to GradientRoutines::Set, which writes it directly or starts an Animate
 * coroutine on the runner. Both ways use Capture for the starting values and Write for the keys.
 * They share the map behind Routines: Set adds an entry, Stop and Forget take it out, and
 * ForgetDestroyed sweeps out entries whose renderer is gone.
 */
#include "game/GameScripts/Utilities/GradientTools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"

using engine::Color;
using engine::Gradient;

// Holds the code shared by both renderer types; as a friend of GradientTools it can reach the
// private map and the Running type.
struct GradientRoutines {
    // A renderer whose destruction was asked for counts as gone already: it is freed at the end of the frame.
    static bool IsGone(const engine::Renderer* renderer) {
        return !renderer || renderer->IsDestroying() || renderer->GetGameObject().IsDestroying();
    }

    // Decides which keys Write touches. AllKeysAlpha moves every alpha key to the target, while
    // the two kinds that need three alpha keys move only the middle one and force the outer two to
    // 0.
    enum class Kind { AllKeysAlpha, ThreeKeyAlpha, Color, ColorAndAlpha };
    struct Target {
        Kind kind = Kind::AllKeysAlpha;
        float alpha = 0;
        Color color;
    };
    // What the routine blends from, taken once when it starts.
    struct Start {
        std::vector<float> alphas;
        // Filled only when there are exactly three alpha keys, the one case in which Write reads
        // it.
        float middleAlpha = 0;
        std::vector<Color> colors;
    };

    static bool NeedsThreeAlphaKeys(Kind kind) { return kind == Kind::ThreeKeyAlpha || kind == Kind::ColorAndAlpha; }
    static bool WritesAlpha(Kind kind) { return kind != Kind::Color; }
    static bool WritesColor(Kind kind) { return kind == Kind::Color || kind == Kind::ColorAndAlpha; }

    // v 1 lands on the target exactly, whatever the rounding of the blend.
    static float Towards(float from, float to, float v) { return v >= 1 ? to : from + (to - from) * v; }
    static Color Towards(const Color& from, const Color& to, float v) { return v >= 1 ? to : from + (to - from) * v; }

    static Start Capture(const Gradient& g) {
        Start start;
        for (const auto& key : g.AlphaKeys()) start.alphas.push_back(key.alpha);
        if (g.AlphaKeys().size() == 3) start.middleAlpha = g.AlphaKeys()[1].alpha;
        for (const auto& key : g.ColorKeys()) start.colors.push_back(key.color);
        return start;
    }

    // Blends from the captured start, not from the gradient's present keys, so repeated calls do
    // not compound: a start of 0.2 and a target of 1 give 0.6 at v 0.5, however many frames came
    // before. Key times are kept, since only the alpha and colour members change.
    static void Write(Gradient& g, const Start& start, const Target& target, float v) {
        if (WritesAlpha(target.kind)) {
            std::vector<Gradient::AlphaKey> alphas = g.AlphaKeys();
            if (target.kind == Kind::AllKeysAlpha) {
                for (std::size_t i = 0; i < alphas.size() && i < start.alphas.size(); ++i) {
                    alphas[i].alpha = Towards(start.alphas[i], target.alpha, v);
                }
            } else if (alphas.size() == 3) {
                alphas[0].alpha = 0;
                alphas[1].alpha = Towards(start.middleAlpha, target.alpha, v);
                alphas[2].alpha = 0;
            }
            g.SetAlphaKeys(std::move(alphas));
        }
        if (WritesColor(target.kind)) {
            std::vector<Gradient::ColorKey> colors = g.ColorKeys();
            for (std::size_t i = 0; i < colors.size() && i < start.colors.size(); ++i) {
                colors[i].color = Towards(start.colors[i], target.color, v);
            }
            g.SetColorKeys(std::move(colors));
        }
    }

    // Removes the entry only if it still carries the caller's serial. If routine 7 was replaced by
    // routine 8 under the same key, a late call from 7 finds serial 8 and leaves the newer entry
    // alone.
    static void Forget(int key, std::uint64_t serial) {
        auto& routines = GradientTools::Routines();
        auto it = routines.find(key);
        if (it != routines.end() && it->second.serial == serial) routines.erase(it);
    }

    // Target is taken by value because the coroutine outlives the call that started it, and the
    // renderer is held as a Ref so that it can be looked up again each frame. The gradient is read
    // once, so changes made to the renderer's gradient by others meanwhile are overwritten at the
    // next step.
    template <class R>
    static engine::Routine Animate(engine::Ref<R> renderer, Target target, float duration, int key,
                                   std::uint64_t serial) {
        Gradient gradient = renderer->ColorGradient();
        const Start start = Capture(gradient);
        float elapsed = 0;
        // Elapsed time is tested before the frame's share is added, so the last step reaches the
        // full duration and writes the exact target. With a duration of 1 and frames of 0.4 s, v
        // is 0.4, 0.8 and then 1, clamped from 1.2, after which the loop ends.
        while (elapsed <= duration) {
            R* alive = renderer.Get();
            if (IsGone(alive)) break;
            elapsed += engine::Time::DeltaTime();
            Write(gradient, start, target, engine::Math::Clamp01(elapsed / duration));
            alive->SetColorGradient(gradient);
            co_await engine::NextFrame{};
        }
        // Also reached when the renderer was found gone, so the entry does not outlive the
        // routine.
        Forget(key, serial);
    }

    // Applies or starts one change. The checks come before Stop, so a request refused for its
    // negative time or its key count leaves a running animation untouched.
    template <class R>
    static void Set(R& renderer, engine::Behaviour* runner, const Target& target, float time) {
        GradientTools::ForgetDestroyed();
        if (time < 0) return;
        Gradient gradient = renderer.ColorGradient();
        if (NeedsThreeAlphaKeys(target.kind) && gradient.AlphaKeys().size() != 3) return;
        // Without a runner nothing could drive a coroutine, so the change is applied at once; v 1
        // writes the target itself.
        if (time == 0 || !runner) {
            Write(gradient, Capture(gradient), target, 1);
            renderer.SetColorGradient(gradient);
            return;
        }
        // The previous routine must end first, or two would write the same renderer in turn and
        // its map entry would be replaced while it still ran.
        Stop(renderer, *runner);
        static std::uint64_t nextSerial = 0;
        // Unique for each start, as both the key and the renderer repeat when the same renderer is
        // animated again.
        const std::uint64_t serial = ++nextSerial;
        const int key = renderer.GetInstanceID();
        engine::RoutineHandle handle = runner->StartRoutine(
            Animate(engine::Ref<R>(&renderer), target, time, key, serial), "gradient of '" + renderer.Name() + "'");
        if (handle) GradientTools::Routines()[key] = GradientTools::Running{&renderer, handle, serial};
    }

    // Stops the registered routine and drops its entry here, because a stopped coroutine does not
    // get to its own Forget call. A renderer without an entry is left as it is.
    static void Stop(const engine::Renderer& renderer, engine::Behaviour& runner) {
        auto& routines = GradientTools::Routines();
        auto it = routines.find(renderer.GetInstanceID());
        if (it == routines.end()) return;
        runner.StopRoutine(it->second.handle);
        routines.erase(it);
    }
};

namespace {

GradientRoutines::Target AllKeysAlpha(float alpha) { return {GradientRoutines::Kind::AllKeysAlpha, alpha, {}}; }
GradientRoutines::Target ThreeKeyAlpha(float alpha) { return {GradientRoutines::Kind::ThreeKeyAlpha, alpha, {}}; }
// The alpha of 0 is only a filler: Write does not read it for this kind.
GradientRoutines::Target AllColors(const Color& color) { return {GradientRoutines::Kind::Color, 0, color}; }
GradientRoutines::Target ColorAndAlpha(const Color& color, float alpha) {
    return {GradientRoutines::Kind::ColorAndAlpha, alpha, color};
}

}  // namespace

std::unordered_map<int, GradientTools::Running>& GradientTools::Routines() {
    static std::unordered_map<int, Running> routines;
    return routines;
}

// Tests each entry with the same IsGone rule as Animate, so queries stop counting a renderer as
// soon as its destruction is asked for, before its routine next runs.
void GradientTools::ForgetDestroyed() {
    std::erase_if(Routines(), [](const auto& entry) { return GradientRoutines::IsGone(entry.second.renderer.Get()); });
}

bool GradientTools::IsAnimating(const engine::Renderer& renderer) {
    ForgetDestroyed();
    return Routines().contains(renderer.GetInstanceID());
}

std::size_t GradientTools::RunningCount() {
    ForgetDestroyed();
    return Routines().size();
}

void GradientTools::SetAlphaForAllKeys(engine::TrailRenderer& renderer, engine::Behaviour& runner, float alpha,
                                       float time) {
    GradientRoutines::Set(renderer, &runner, AllKeysAlpha(alpha), time);
}
void GradientTools::SetAlphaForAllKeys(engine::LineRenderer& renderer, engine::Behaviour& runner, float alpha,
                                       float time) {
    GradientRoutines::Set(renderer, &runner, AllKeysAlpha(alpha), time);
}
void GradientTools::SetAlpha(engine::TrailRenderer& renderer, engine::Behaviour& runner, float alpha, float time) {
    GradientRoutines::Set(renderer, &runner, ThreeKeyAlpha(alpha), time);
}
void GradientTools::SetAlpha(engine::LineRenderer& renderer, engine::Behaviour& runner, float alpha, float time) {
    GradientRoutines::Set(renderer, &runner, ThreeKeyAlpha(alpha), time);
}
void GradientTools::SetAlpha(engine::TrailRenderer& renderer, float alpha) {
    // A time of 0 takes the immediate path in Set, which needs no runner.
    GradientRoutines::Set(renderer, nullptr, ThreeKeyAlpha(alpha), 0);
}
void GradientTools::SetColor(engine::TrailRenderer& renderer, engine::Behaviour& runner, const Color& color,
                             float time) {
    GradientRoutines::Set(renderer, &runner, AllColors(color), time);
}
void GradientTools::SetColor(engine::LineRenderer& renderer, engine::Behaviour& runner, const Color& color,
                             float time) {
    GradientRoutines::Set(renderer, &runner, AllColors(color), time);
}
void GradientTools::SetColorAndAlpha(engine::TrailRenderer& renderer, engine::Behaviour& runner, const Color& color,
                                     float alpha, float time) {
    GradientRoutines::Set(renderer, &runner, ColorAndAlpha(color, alpha), time);
}
void GradientTools::SetColorAndAlpha(engine::LineRenderer& renderer, engine::Behaviour& runner, const Color& color,
                                     float alpha, float time) {
    GradientRoutines::Set(renderer, &runner, ColorAndAlpha(color, alpha), time);
}
void GradientTools::StopAllColorAlphaRoutines(engine::TrailRenderer& renderer, engine::Behaviour& runner) {
    ForgetDestroyed();
    GradientRoutines::Stop(renderer, runner);
}
void GradientTools::StopAllColorAlphaRoutines(engine::LineRenderer& renderer, engine::Behaviour& runner) {
    ForgetDestroyed();
    GradientRoutines::Stop(renderer, runner);
}

void GradientTools::Make3PointSolidColorStartEndFade(Gradient& gradient, const Color& color,
                                                     float extremeAlphaPos01) {
    // Each key is written as value first, then time, so the middle alpha key is alpha 1 at
    // extremeAlphaPos01.
    gradient.SetKeys({{color, 0}, {color, 1}}, {{0, 0}, {1, extremeAlphaPos01}, {0, 1}});
}

Gradient GradientTools::Lerp(const Gradient& a, const Gradient& b, float t) { return Blend(a, b, t, false, false); }
Gradient GradientTools::LerpNoAlpha(const Gradient& a, const Gradient& b, float t) {
    return Blend(a, b, t, true, false);
}
Gradient GradientTools::LerpNoColor(const Gradient& a, const Gradient& b, float t) {
    return Blend(a, b, t, false, true);
}

// Gathers the distinct key times, then samples both gradients at each. Colour times 0 and 1 in one
// and 0, 0.5 and 1 in the other give 0, 1 and 0.5, in order of first appearance. Times are
// compared exactly, so nearly equal ones stay separate keys.
Gradient GradientTools::Blend(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    std::vector<float> times;
    auto add = [&times](float s) {
        if (std::find(times.begin(), times.end(), s) == times.end()) times.push_back(s);
    };
    if (!noColor) {
        for (const auto& key : a.ColorKeys()) add(key.time);
        for (const auto& key : b.ColorKeys()) add(key.time);
    }
    if (!noAlpha) {
        for (const auto& key : a.AlphaKeys()) add(key.time);
        for (const auto& key : b.AlphaKeys()) add(key.time);
    }
    t = engine::Math::Clamp01(t);
    std::vector<Gradient::ColorKey> colors;
    std::vector<Gradient::AlphaKey> alphas;
    for (float s : times) {
        Color from = a.Evaluate(s);
        Color c = from + (b.Evaluate(s) - from) * t;
        colors.push_back({c, s});
        // The alpha is blended even for LerpNoAlpha; that form only leaves the alpha key times out
        // of the samples.
        alphas.push_back({c.a, s});
    }
    Gradient result;
    result.SetKeys(std::move(colors), std::move(alphas));
    return result;
}
