#include "app/WindowRun.h"

#include <SDL.h>

#include <map>

#include "app/HeadlessRun.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/events/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/window/AudioDevice.h"
#include "engine/ui/UISystem.h"
#include "engine/window/FrameLimiter.h"
#include "engine/window/TtfFont.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"
#include "engine/window/WorldDrawer.h"

namespace {

// The screen the game sees is the drawn area; pointers are mapped into it.
void FollowWindowSize(engine::Window& window, engine::WindowInput& input, engine::InputInjector& injector) {
    window.UpdateSize();
    engine::Window::Viewport v = window.ContentViewport();
    injector.SetScreenSize(v.width, v.height);
    input.SetMapping({window.PixelScaleX(), window.PixelScaleY(), window.DrawableHeight(), v.x, v.y});
}

// The sound output, or none after one line saying why.
std::unique_ptr<engine::AudioDevice> OpenSound(const CommandLine& options) {
    if (options.mute) {
        engine::Log::Info("No sound: --mute.");
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::Open(reason);
    if (!device) {
        engine::Log::Warning("No sound: {}; playing nothing.", reason);
        return nullptr;
    }
    engine::Log::Info("Sound on SDL's {} driver, {} Hz, {} channels.", device->DriverName(), device->Mixer().DeviceRate(),
                      device->Mixer().Channels());
    return device;
}

}  // namespace

std::unique_ptr<engine::Window> OpenWindow(const CommandLine& options) {
    engine::Window::Options windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.offscreen = options.offscreen;
    std::string reason;
    std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions, reason);
    if (!window) engine::Log::Warning("No window: {}; running headless instead.", reason);
    return window;
}

int RunWindow(const CommandLine& options, engine::Window& window, engine::InputScript* script) {
    using namespace engine;
    // Screenshots show the same state on every machine: fixed frames on the manual clock.
    const bool fixedStep = !options.screenshots.empty();
    std::shared_ptr<IClock> clock;
    const std::int64_t offset = options.ClockOffsetTicks();
    if (fixedStep) clock = std::make_shared<ManualClock>(SystemClock(offset).UtcTicks());
    else clock = std::make_shared<SystemClock>(offset);
    if (!StartRun(options, clock, options.framesGiven ? fmt::format("{} frames", options.frames)
                                                      : std::string("until the window closes"))) {
        return 1;
    }

    World& world = World::Get();
    world.SetDrawing(true);
    InputInjector& injector = InputSystem::Get().Injector();
    WindowInput input(injector);
    FollowWindowSize(window, input, injector);
    if (script) script->ScaleTo(injector.ScreenWidth(), injector.ScreenHeight());  // the window's screen, set above

    // The drawing step's visibility comes first; the world is drawn after it.
    RenderSystem::Get();
    WorldDrawer drawer;
    // Labels are measured in the same files (StartRun) and drawn at those advances.
    std::string fontProblem;
    std::unique_ptr<TtfFont> font = TtfFont::OpenDejaVu(drawer.Atlas(), fontProblem);
    if (font) {
        drawer.SetFont(font.get());
    } else {
        Log::Warning("No text in the window: {}.", fontProblem);
    }
    world.AddHook(FramePhase::Draw, [&] {
        drawer.Draw(window.ContentViewport());
        drawer.DrawCanvases(window.ContentViewport());
    });
    // What plays goes to the device after the frame's playback step.
    std::unique_ptr<AudioDevice> sound = OpenSound(options);
    AudioSystem& audio = AudioSystem::Get();
    if (sound) world.AddHook(FramePhase::Audio, [&] { sound->Submit(audio); });

    std::multimap<int, std::string> screenshots;
    for (const auto& shot : options.screenshots) screenshots.emplace(shot.frame, shot.file);

    FrameTimer timer;
    FrameLimiter limiter;
    bool focused = true, minimised = false, quit = false;
    int frames = 0;
    while (!quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (input.Handle(event)) {
                case WindowInput::Action::Quit: quit = true; break;
                case WindowInput::Action::FocusLost:
                    if (focused) world.RaiseApplicationFocus(false);
                    focused = false;
                    break;
                case WindowInput::Action::FocusGained:
                    if (!focused) world.RaiseApplicationFocus(true);
                    focused = true;
                    break;
                case WindowInput::Action::Resized: FollowWindowSize(window, input, injector); break;
                case WindowInput::Action::ToggleFullscreen:
                    window.ToggleFullscreen();
                    FollowWindowSize(window, input, injector);
                    break;
                case WindowInput::Action::Minimised: minimised = true; break;
                case WindowInput::Action::Restored: minimised = false; break;
                case WindowInput::Action::None: break;
            }
        }
        if (quit) break;
        // A phone stops the app while it is in the background: no frames, and the time away is not stepped.
        // A run that takes screenshots keeps stepping, so its frames do not depend on the window manager.
        if (!fixedStep && (!focused || minimised || window.Minimised())) {
            if (sound) sound->Silence();
            SDL_WaitEventTimeout(nullptr, 100);
            timer.Restart();
            continue;
        }

        const int frame = static_cast<int>(Time::FrameCount()) + 1;
        if (script) script->Apply(frame, injector);
        float dt = fixedStep ? FixedFrameTime : timer.Next();
        world.Frame(dt);
        ++frames;

        // Read before the swap; encoded after it, outside the frame.
        std::vector<std::pair<std::string, PngImage>> shots;
        for (auto [it, end] = screenshots.equal_range(frame); it != end; ++it) {
            shots.emplace_back(it->second, WorldDrawer::ReadBack(window.ContentViewport()));
        }
        const RenderSettings& settings = RenderSettings::Get();
        // Fixed steps run as fast as they can.
        window.SetSwapInterval(fixedStep ? 0 : settings.VSyncCount());
        window.Swap();
        for (const auto& [file, image] : shots) {
            if (PngFile::Write(file, image)) Log::Info("Screenshot of frame {}: {}", frame, file);
        }
        if (options.framesGiven && frames >= options.frames) break;
        if (!fixedStep) {
            // Without vertical sync the target rate (60 by default) is kept by sleeping.
            const bool paced = settings.VSyncCount() == 0 || window.SwapIntervalRefused();
            limiter.SetTargetRate(!paced ? 0 : (settings.TargetFrameRate() > 0 ? settings.TargetFrameRate() : 60));
            limiter.Wait();
        } else if (!shots.empty()) {
            timer.Restart();
        }
    }
    return FinishRun(options, frames);
}
