#pragma once
// A full-screen blit with a material pass, alpha changes of sprites and UI graphics, and a one-call set-up and
// play of a particle system.
#include <cstdint>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

class RenderingExtensions {
public:
    // The id of the material property "_MainTex".
    static int HashMainTex();
    // Makes dest the active target, gives the material the source as "_MainTex" and draws one quad over the
    // whole target, corners (0,0), (1,0), (1,1), (0,1) with the same texture coordinates, in the pass, under an
    // orthographic projection; the matrix state is restored after.
    static void CustomGraphicsBlit(engine::RenderTexture* source, engine::RenderTexture* dest,
                                   engine::Material& fxMaterial, int passNr);
    // The same red, green and blue with the target alpha.
    static void ChangeAlpha(engine::SpriteRenderer& renderer, float targetAlpha);
    static void ChangeAlpha(engine::Graphic& graphic, float targetAlpha);
    // The alpha moves the share t (clamped to 0..1) of the way to the target.
    static void ChangeAlpha(engine::SpriteRenderer& renderer, float targetAlpha, float t);
    static void ChangeAlpha(engine::Graphic& graphic, float targetAlpha, float t);

    // Moves the system to the position, then plays it. A pair of zeros keeps that setting as the designers made
    // it; otherwise emission becomes burst 0 at time 0 with that minimum and maximum count, and size and speed
    // become random between their two values.
    static void ParticleSystemSetupAndPlay(engine::ParticleSystem& system, const engine::Vector3& position,
                                           std::pair<std::int16_t, std::int16_t> emission, engine::Vector2 size,
                                           engine::Vector2 speed);
    // Unless both colours are clear black, each particle first gets to start with one of the two colours.
    static void ParticleSystemSetupAndPlayWithColor(engine::ParticleSystem& system, const engine::Vector3& position,
                                                    std::pair<engine::Color, engine::Color> color,
                                                    std::pair<std::int16_t, std::int16_t> emission,
                                                    engine::Vector2 size, engine::Vector2 speed);
};
