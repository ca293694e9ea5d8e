/*
 * Helpers for drawing a full-screen pass with a material, changing the alpha of sprites and UI
 * graphics, and configuring a particle system before starting it. The alpha functions read the
 * whole colour, change one channel and write it back. The coloured particle setup only adds a
 * start colour and then relies on the plain one for the rest.
 */
#include "game/GameScripts/Utilities/Extensions/RenderingExtensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/Graphics.h"

namespace {

// Clamp01 stops the blend from overshooting: alpha 1 towards 0 with t = 0.25 gives 0.75, and t = 3
// gives 0.
engine::Color WithAlphaTowards(engine::Color color, float targetAlpha, float t) {
    color.a = color.a + (targetAlpha - color.a) * engine::Math::Clamp01(t);
    return color;
}

// Alpha counts as well, so opaque black is not clear; only a colour with all four channels near
// zero is.
bool IsClear(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

bool IsZero(engine::Vector2 pair) { return pair.x == 0 && pair.y == 0; }

}  // namespace

int RenderingExtensions::HashMainTex() {
    // The static makes the name lookup happen once, on the first call.
    static const int hash = engine::Material::PropertyToID("_MainTex");
    return hash;
}

void RenderingExtensions::CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* dest,
                                             engine::Material& fxMaterial, int passNr) {
    using engine::Graphics;
    // The target is not restored afterwards: dest is still active on return, and source stays
    // bound to the material.
    engine::RenderTexture::SetActive(dest);
    fxMaterial.SetTexture(HashMainTex(), source);
    // Paired with PopMatrix below, so the orthographic setup does not outlast this draw.
    Graphics::PushMatrix();
    Graphics::LoadOrtho();
    Graphics::SetPass(fxMaterial, passNr);
    Graphics::BeginQuads();
    // Each pair serves as both texture coordinate and position, which lays the whole source over
    // the unit square.
    static constexpr float Corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& corner : Corners) {
        Graphics::TexCoord2(corner[0], corner[1]);
        Graphics::Vertex3(corner[0], corner[1], 0);
    }
    Graphics::End();
    Graphics::PopMatrix();
}

void RenderingExtensions::ChangeAlpha(engine::SpriteRenderer& renderer, float targetAlpha) {
    engine::Color color = renderer.Color();
    color.a = targetAlpha;
    renderer.SetColor(color);
}

void RenderingExtensions::ChangeAlpha(engine::Graphic& graphic, float targetAlpha) {
    engine::Color color = graphic.GetColor();
    color.a = targetAlpha;
    graphic.SetColor(color);
}

void RenderingExtensions::ChangeAlpha(engine::SpriteRenderer& renderer, float targetAlpha, float t) {
    renderer.SetColor(WithAlphaTowards(renderer.Color(), targetAlpha, t));
}

void RenderingExtensions::ChangeAlpha(engine::Graphic& graphic, float targetAlpha, float t) {
    graphic.SetColor(WithAlphaTowards(graphic.GetColor(), targetAlpha, t));
}

void RenderingExtensions::ParticleSystemSetupAndPlay(engine::ParticleSystem& system, const engine::Vector3& position,
                                                     std::pair<std::int16_t, std::int16_t> emission,
                                                     engine::Vector2 size, engine::Vector2 speed) {
    system.GetTransform().SetPosition(position);
    // A pair of zeros means "keep the system's own setting", here and for size and speed. One
    // nonzero member is enough to apply both, so (0, 3) is a real range.
    if (emission.first != 0 || emission.second != 0) {
        system.SetBurst(0, engine::ParticleSystem::Burst{0, emission.first, emission.second});
    }
    if (!IsZero(size)) system.SetStartSize(engine::ParticleSystem::MinMaxCurve(size.x, size.y));
    if (!IsZero(speed)) system.SetStartSpeed(engine::ParticleSystem::MinMaxCurve(speed.x, speed.y));
    // Comes last so that the new position, burst, size and speed are in place when playback
    // starts.
    system.Play();
}

void RenderingExtensions::ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& system,
                                                              const engine::Vector3& position,
                                                              std::pair<engine::Color, engine::Color> color,
                                                              std::pair<std::int16_t, std::int16_t> emission,
                                                              engine::Vector2 size, engine::Vector2 speed) {
    // The start colour is left alone only when both colours are clear; a single clear one is still
    // used as half of the picks.
    if (!IsClear(color.first) || !IsClear(color.second)) {
        // A held gradient with the first colour up to the middle and the second after it: a random point of it
        // is one of the two colours, never a blend.
        engine::Gradient gradient;
        gradient.SetMode(engine::Gradient::Mode::Fixed);
        gradient.SetKeys({{color.first, 0.5f}, {color.second, 1}}, {{color.first.a, 0.5f}, {color.second.a, 1}});
        system.SetStartColor(
            engine::ParticleSystem::MinMaxGradient(gradient, engine::ParticleSystem::MinMaxGradient::Mode::RandomColor));
    }
    // Must follow the colour change, since this call also starts playback.
    ParticleSystemSetupAndPlay(system, position, emission, size, speed);
}
