/*
 * Records immediate-mode drawing as a list of GraphicsQuad, all of it in one static State. The
 * material, matrix flag and texture coordinate stay set until changed, while corners gather only
 * between BeginQuads and End. End turns the corners into quads and stamps each with the state of
 * that moment; TakeQuads then hands the list over.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct State {
    bool ortho = false;
    std::vector<bool> saved;
    Ref<Texture> source;
    Color color = Color::White;
    int pass = 0;
    bool drawing = false;
    Vector2 uv;
    std::vector<Vector3> corners;
    std::vector<Vector2> uvs;
    std::vector<GraphicsQuad> quads;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Graphics::LoadOrtho() { Current().ortho = true; }

void Graphics::PushMatrix() { Current().saved.push_back(Current().ortho); }

void Graphics::PopMatrix() {
    State& s = Current();
    if (s.saved.empty()) return;
    s.ortho = s.saved.back();
    s.saved.pop_back();
}

bool Graphics::SetPass(const Material& material, int pass) {
    if (pass < 0) return false;
    State& s = Current();
    // Ids stay fixed for the run, so each name is looked up once.
    static const int mainTexture = Material::PropertyToID(Material::MainTexture);
    static const int mainColor = Material::PropertyToID(Material::MainColor);
    s.source = material.GetTexture(mainTexture);
    // GetColor reads an unset colour as clear, which would tint the quads to nothing, hence the
    // explicit white.
    s.color = material.HasProperty(mainColor) ? material.GetColor(mainColor) : Color::White;
    s.pass = pass;
    return true;
}

void Graphics::BeginQuads() {
    State& s = Current();
    s.drawing = true;
    s.corners.clear();
    s.uvs.clear();
}

void Graphics::TexCoord2(float x, float y) { Current().uv = Vector2(x, y); }

void Graphics::Vertex3(float x, float y, float z) {
    State& s = Current();
    if (!s.drawing) return;
    s.corners.emplace_back(x, y, z);
    // Each corner copies the current coordinate, so TexCoord2 must come before the Vertex3 it
    // belongs to; without a new call the last coordinate repeats.
    s.uvs.push_back(s.uv);
}

void Graphics::End() {
    State& s = Current();
    if (!s.drawing) return;
    s.drawing = false;
    const std::uint64_t frame = Time::FrameCount();
    // Nothing takes the quads headless: an earlier frame's go when this one records.
    if (!s.quads.empty() && s.quads.front().frame != frame) s.quads.clear();
    // Ten corners give quads from 0 and 4; at 8 the test 11 < 10 fails, so the last two are left
    // out.
    for (std::size_t i = 0; i + 3 < s.corners.size(); i += 4) {
        GraphicsQuad q;
        q.target = RenderTexture::Active();
        q.toScreen = !q.target;
        q.source = s.source;
        q.color = s.color;
        q.pass = s.pass;
        q.ortho = s.ortho;
        q.frame = frame;
        for (std::size_t k = 0; k < 4; ++k) {
            q.corners[k] = s.corners[i + k];
            q.uvs[k] = s.uvs[i + k];
        }
        s.quads.push_back(std::move(q));
    }
}

const std::vector<GraphicsQuad>& Graphics::Quads() { return Current().quads; }

std::vector<GraphicsQuad> Graphics::TakeQuads() {
    // The swap leaves the recorded list empty, so no quad is handed out twice.
    std::vector<GraphicsQuad> taken;
    taken.swap(Current().quads);
    return taken;
}

}  // namespace engine
