/*
 * Draws a frame with OpenGL: first the world seen by the main camera, then the canvases over it.
 * Draw takes the frame's quads, fills those aimed at render textures, builds the draw list and
 * draws it from opaque to translucent; DrawCanvases then adds the UI and the quads aimed at the
 * screen, and empties the quads. So Draw has to come first in each frame. Glyphs enter the shared
 * atlas while the lists are built, which is why it is uploaded afterwards. The passes share one GL
 * state, and each puts back what the next relies on.
 */
#include "engine/window/WorldDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/Ref.h"
#include "engine/draw/PrimitiveMesh.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/TtfFont.h"

namespace engine {

namespace {

// 24 floats are 96 bytes: sixteen for the model matrix and four each for colour and emission. The
// attribute pointers in DrawInstances follow this layout, so a new field or padding has to change
// both.
static_assert(sizeof(ShapeInstance) == 24 * sizeof(float), "instances are uploaded as they are laid out");
static_assert(sizeof(ColorVertex) == 7 * sizeof(float), "strip corners are uploaded as they are laid out");
static_assert(sizeof(UiVertex) == 9 * sizeof(float), "UI corners are uploaded as they are laid out");

// The model matrix fills locations 2 to 5, one per column, which is why the colour starts at 6.
// With a scale of (2, 1, 1) the cofactors turn the normal (1, 1, 0) into (1, 2, 0), still at right
// angles to the stretched face. vDistance is the depth along the view axis, as the eye looks down
// negative z.
const char* ShapeVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmission;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uEye;
out vec4 vColor;
out vec3 vEmission;
out vec3 vNormal;
out vec3 vToEye;
out float vDistance;
void main() {
    vec4 eye = uView * iModel * vec4(aPosition, 1.0);
    gl_Position = uProjection * eye;
    // The inverse transpose up to a factor of the determinant, from cross products of the model's axes: it stays
    // sound for a flat scale (a zero axis), which has no inverse. Its sign follows a mirroring scale's.
    mat3 m = mat3(iModel);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0) * (cofactors * aNormal);
    vColor = iColor;
    vEmission = iEmission.rgb;
    vDistance = -eye.z;
    vToEye = uEye - (iModel * vec4(aPosition, 1.0)).xyz;
}
)";

// Emission is added after the shading, so it shows in full on a side turned from the light. With
// fog from 50 to 100, a distance of 75 leaves clear at 0.5, half colour and half sky. The small
// minimum in the divisor keeps equal start and end from dividing by zero.
const char* ShapeFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec3 vEmission;
in vec3 vNormal;
in vec3 vToEye;
in float vDistance;
uniform bool uLit;
uniform bool uFrontOnly;
uniform vec3 uTowardsLight;
uniform float uAmbient;
uniform float uDiffuse;
uniform bool uFog;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uSky;
uniform bool uShadow;
out vec4 fragColor;
void main() {
    // Faces are told apart by their normals, not their winding: a face seen from behind (a plane's underside, the
    // bottom of a flat box) is lit as the side that shows, or left out where only the near side is wanted.
    vec3 normal = normalize(vNormal);
    bool seenFromBehind = dot(normal, vToEye) < 0.0;
    if (uFrontOnly && seenFromBehind) discard;
    if (seenFromBehind) normal = -normal;
    float shade = 1.0;
    if (uLit) shade = uAmbient + uDiffuse * max(dot(normal, uTowardsLight), 0.0);
    vec3 color = vColor.rgb * shade + vEmission;
    float clear = 1.0;
    if (uFog) clear = clamp((uFogEnd - vDistance) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0);
    // A shadow darkens what lies below it, less so in the fog; it never turns the colour of the fog.
    if (uShadow) fragColor = vec4(color, vColor.a * clear);
    else fragColor = vec4(mix(uSky, color, clear), vColor.a);
}
)";

// Used for strips as well as lines, since both feed it a position and a colour, seven floats per
// vertex.
const char* LineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

const char* LineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// UI corners with a negative u are plain colour; the others are multiplied by the batch's picture, or take
// their alpha from the coverage atlas.
const char* UiVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vUv = aUv;
}
)";

// The mask test looks at the picture's alpha and not at the tinted one, so a mask with a clear
// colour still counts. The discard matters because a discarded fragment does not change the
// stencil, while a merely transparent one does.
const char* UiFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
uniform bool uPictured;
uniform bool uMasking;
out vec4 fragColor;
void main() {
    vec4 texel = vec4(1.0);
    if (vUv.x >= 0.0) texel = uPictured ? texture(uPicture, vUv) : vec4(1.0, 1.0, 1.0, texture(uAtlas, vUv).r);
    // A mask writes the stencil where its picture covers, however clear its colour.
    if (uMasking && texel.a <= 0.0) discard;
    fragColor = vColor * texel;
}
)";

// A failure is logged with the compiler's text and the shader is returned all the same; Link then
// reports the program that could not be made from it.
GLuint Compile(GLenum kind, const char* source, const char* name) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error("WorldDrawer: the {} shader does not compile: {}", name, text);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* name) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when the program is deleted, so
    // nobody has to keep the two names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error("WorldDrawer: the {} program does not link: {}", name, text);
    }
    return program;
}

// The stencil holds how many masks cover each pixel: a batch inside n masks draws where it is n.
void UseStencil(const UiBatch& b) {
    // Set for each batch, even one that ignores the stencil, so that a mask drawn without colour
    // does not hide the batches after it.
    const GLboolean color = b.writesColor ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    // For the outermost mask masks is 0: Push raises 0 to 1 where the mask covers, the batches
    // inside have masks 1 and draw where the stencil is 1, and Pop, again with 0, looks for 1 and
    // lowers it to 0.
    const GLint masks = b.masks;
    switch (b.stencil) {
        // Returns before the enabling at the end, which the other cases share.
        case UiStencil::Ignore: glDisable(GL_STENCIL_TEST); return;
        case UiStencil::Inside:
            glStencilFunc(GL_EQUAL, masks, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case UiStencil::Outside:
            glStencilFunc(GL_NOTEQUAL, masks, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case UiStencil::Push:
            glStencilFunc(GL_EQUAL, masks, 0xff);
            // Only the last operation counts up, so where a batch is depth tested, a hidden part
            // of the mask adds nothing.
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case UiStencil::Pop:
            // Pop is given the depth from before its Push, so the pixels to lower are those that
            // hold one more.
            glStencilFunc(GL_EQUAL, masks + 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
    }
    glEnable(GL_STENCIL_TEST);
}

}  // namespace

// Owns the GL objects behind WorldDrawer: meshes, programs, buffers, and the textures made on
// demand. A context has to be current when it is made and when it is destroyed. The two maps are
// keyed by address, and the Ref kept beside each entry tells whether that address still belongs to
// the same texture.
struct WorldDrawer::Gl {
    struct Mesh {
        GLuint vao = 0, vertices = 0;
        GLsizei count = 0;
    };
    Mesh meshes[8];  // by shape, then the shadow disc
    // Slots 1 to 6 hold the shapes by their enum value and slot 0 stays empty, so a new shape
    // needs the array and this index moved on.
    static constexpr int DiscMesh = 7;
    GLuint instances = 0;
    GLuint shapeProgram = 0, lineProgram = 0;
    GLuint lineVao = 0, lineBuffer = 0;
    GLuint uiProgram = 0, uiVao = 0, uiBuffer = 0, atlas = 0, standIn = 0;
    GLint uiPictured = -1, uiMasking = -1, uiViewProjection = -1;
    // Kept between frames so that its memory is used again.
    std::vector<float> lineVertices;
    // The textures' pictures, loaded when first drawn; a texture whose file does not load shows the stand-in.
    struct Picture {
        Ref<Texture> texture;  // reads none once the texture is gone, so a new one at its address loads anew
        GLuint id = 0;
    };
    std::unordered_map<const Texture*, Picture> pictures;
    // The render textures' pixels, made when first drawn into or sampled.
    struct Target {
        Ref<RenderTexture> texture;
        GLuint framebuffer = 0, color = 0;
        int width = 1, height = 1;
    };
    std::unordered_map<const RenderTexture*, Target> targets;
    bool warnedPerspective = false;

    Gl() {
        glGenBuffers(1, &instances);
        for (int mesh = 0; mesh < 8; ++mesh) {
            if (mesh == 0) continue;  // no shape
            const PrimitiveMesh& source = mesh == DiscMesh ? PrimitiveMesh::Disc()
                                                           : PrimitiveMesh::Of(static_cast<Renderer::Shape>(mesh));
            Mesh& m = meshes[mesh];
            glGenVertexArrays(1, &m.vao);
            glGenBuffers(1, &m.vertices);
            glBindVertexArray(m.vao);
            glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                         source.vertices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                                  reinterpret_cast<void*>(offsetof(PrimitiveMesh::Vertex, normal)));
            glBindBuffer(GL_ARRAY_BUFFER, instances);
            // Attributes 2 to 7 step once per instance instead of once per vertex. Their pointers
            // are left to DrawInstances, because they depend on where each batch begins.
            for (GLuint a = 2; a < 8; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
            m.count = static_cast<GLsizei>(source.vertices.size());
        }
        glGenVertexArrays(1, &lineVao);
        glGenBuffers(1, &lineBuffer);
        glBindVertexArray(lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, lineBuffer);
        glEnableVertexAttribArray(0);
        // Three floats of position and four of colour, the layout of ColorVertex and also of the
        // line vertices packed in Draw.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        glGenVertexArrays(1, &uiVao);
        glGenBuffers(1, &uiBuffer);
        glBindVertexArray(uiVao);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glBindVertexArray(0);
        // One coverage byte a pixel; empty until a font fills it.
        atlas = NewTexture();
        // A single texel of no coverage, so that sampling before the first atlas upload gives full
        // transparency.
        const std::uint8_t none = 0;
        // Rows of one-byte pixels need not be a multiple of four bytes long, which GL's default
        // alignment would assume.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &none);
        const std::uint8_t magenta[4] = {255, 0, 255, 255};
        standIn = Upload(1, 1, magenta);
        shapeProgram = Link(ShapeVertexShader, ShapeFragmentShader, "shape");
        lineProgram = Link(LineVertexShader, LineFragmentShader, "line");
        uiProgram = Link(UiVertexShader, UiFragmentShader, "UI");
        // Uniforms are set on the program in use and stay with it, so the two sampler units are
        // given once: the atlas on unit 0 and the picture on unit 1.
        glUseProgram(uiProgram);
        glUniform1i(glGetUniformLocation(uiProgram, "uAtlas"), 0);
        glUniform1i(glGetUniformLocation(uiProgram, "uPicture"), 1);
        uiPictured = glGetUniformLocation(uiProgram, "uPictured");
        uiMasking = glGetUniformLocation(uiProgram, "uMasking");
        uiViewProjection = glGetUniformLocation(uiProgram, "uViewProjection");
        glUseProgram(0);
    }
    ~Gl() {
        for (Mesh& m : meshes) {
            if (m.vao) glDeleteVertexArrays(1, &m.vao);
            if (m.vertices) glDeleteBuffers(1, &m.vertices);
        }
        glDeleteBuffers(1, &instances);
        glDeleteVertexArrays(1, &lineVao);
        glDeleteBuffers(1, &lineBuffer);
        glDeleteProgram(shapeProgram);
        glDeleteProgram(lineProgram);
        glDeleteProgram(uiProgram);
        glDeleteVertexArrays(1, &uiVao);
        glDeleteBuffers(1, &uiBuffer);
        glDeleteTextures(1, &atlas);
        glDeleteTextures(1, &standIn);
        for (auto& [texture, picture] : pictures) {
            if (picture.id != standIn) glDeleteTextures(1, &picture.id);
        }
        for (auto& [texture, target] : targets) Forget(target);
    }

    // Frees the GL objects alone; the entry in the map is left for the caller to erase.
    static void Forget(Target& target) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
    }
    // The render texture's pixels at its size (at least one), clear at first.
    Target& TargetOf(RenderTexture& texture) {
        auto it = targets.find(&texture);
        // Another render texture now lives at a dead one's address: the old pixels are dropped so
        // the new texture does not show them.
        if (it != targets.end() && it->second.texture.Get() != &texture) {
            Forget(it->second);
            targets.erase(it);
            it = targets.end();
        }
        if (it != targets.end()) return it->second;
        Target t;
        t.texture = &texture;
        t.width = std::max(texture.Width(), 1);
        t.height = std::max(texture.Height(), 1);
        // Upload binds the new texture to the active unit, so the binding found there is put back
        // afterwards.
        GLint previous = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        // Without data the pixels would be undefined; zeros make a target that is sampled before
        // anything is drawn into it transparent.
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(t.width) * t.height * 4, 0);
        t.color = Upload(t.width, t.height, clear.data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("WorldDrawer: the render texture '{}' cannot be drawn into.", texture.Name());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return targets.emplace(&texture, t).first->second;
    }

    // Binds the texture's picture to the active unit, loading it the first time.
    void BindPicture(Texture& texture) {
        // A render texture is recognised first, as its pixels come from drawing and not from a
        // file.
        if (auto* target = dynamic_cast<RenderTexture*>(&texture)) {
            glBindTexture(GL_TEXTURE_2D, TargetOf(*target).color);
            return;
        }
        auto it = pictures.find(&texture);
        if (it != pictures.end() && it->second.texture.Get() != &texture) {
            if (it->second.id != standIn) glDeleteTextures(1, &it->second.id);
            pictures.erase(it);
            it = pictures.end();
        }
        if (it == pictures.end()) it = pictures.emplace(&texture, Picture{Ref<Texture>(&texture), Load(texture)}).first;
        glBindTexture(GL_TEXTURE_2D, it->second.id);
    }
    // The texture's PNG file (relative to the content folder, when the catalogue has one) as a texture, or
    // the stand-in after a warning naming it. The file's size is the texture's from then on.
    GLuint Load(Texture& texture) {
        const std::string& file = texture.File();
        if (file.empty()) {
            Log::Warning("WorldDrawer: the texture '{}' names no picture file; it is drawn magenta.", texture.Name());
            return standIn;
        }
        const Manifest& manifest = Catalogue::GetManifest();
        // An absolute path, or a manifest without a content folder, leaves the name as it is;
        // otherwise the manifest completes it.
        const bool asGiven = manifest.ContentFolder().empty() || std::filesystem::path(file).is_absolute();
        const std::string path = asGiven ? file : manifest.PathOf(file);
        PngImage image;
        std::string error;
        if (!PngFile::Read(path, image, error)) {
            Log::Warning("WorldDrawer: the picture of the texture '{}' does not load ({}); it is drawn magenta.",
                         texture.Name(), error);
            return standIn;
        }
        if (texture.Width() != image.width || texture.Height() != image.height) {
            // A texture of 0 x 0 made no claim about its size, so it takes the file's without a
            // warning.
            if (texture.Width() > 0 || texture.Height() > 0) {
                Log::Warning("WorldDrawer: the texture '{}' says {} x {} pixels, its file '{}' has {} x {}; the file's "
                             "size holds.", texture.Name(), texture.Width(), texture.Height(), path, image.width,
                             image.height);
            }
            texture.SetSize(image.width, image.height);
        }
        return Upload(image.width, image.height, image.rgba.data());
    }

    // A texture bound to the active unit, sampled smoothly and clamped at its edges.
    static GLuint NewTexture() {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // GL's default minifying filter wants mipmaps. None are made here, so without this line
        // the texture would be incomplete and would not sample.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return id;
    }
    // An RGBA picture, rows from the top, as a texture.
    static GLuint Upload(int width, int height, const std::uint8_t* rgba) {
        // The first row of the data becomes v = 0, so a file's top is at v 0. DrawQuads turns v
        // over for file pictures because of this.
        const GLuint id = NewTexture();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return id;
    }

    // Draws instances [first, first + count) of the uploaded buffer with the shape's mesh.
    void DrawInstances(int mesh, std::size_t first, std::size_t count) {
        Mesh& m = meshes[mesh];
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        // Core OpenGL 3.3 has no draw call that starts at a given instance, so the attribute
        // pointers are moved instead. With first at 10 the base is 10 * 96 = 960 bytes.
        const std::size_t base = first * sizeof(ShapeInstance);
        for (GLuint column = 0; column < 4; ++column) {
            // A mat4 attribute is four vec4 columns at neighbouring locations, here 16 bytes
            // apart.
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                                  reinterpret_cast<void*>(base + column * 4 * sizeof(float)));
        }
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              reinterpret_cast<void*>(base + offsetof(ShapeInstance, color)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(ShapeInstance),
                              reinterpret_cast<void*>(base + offsetof(ShapeInstance, emission)));
        glDrawArraysInstanced(GL_TRIANGLES, 0, m.count, static_cast<GLsizei>(count));
    }
};

// Compiles the shaders and makes the buffers at once, so the window's context has to be current
// already.
WorldDrawer::WorldDrawer() : gl(std::make_unique<Gl>()) {}
// Defined here, where Gl is complete, because the unique_ptr needs the whole type to delete it.
WorldDrawer::~WorldDrawer() = default;

// Draws the quads of one kind, those for render textures or those for the screen, in the order
// they were issued. It is called twice a frame: Draw runs the first kind before the world,
// DrawCanvases the second after the UI.
void WorldDrawer::DrawQuads(const Window::Viewport& viewport, bool toScreen) {
    const auto drawsHere = [&](const GraphicsQuad& q) { return q.toScreen == toScreen; };
    // With nothing to draw the GL state is left as it was.
    if (std::none_of(quads.begin(), quads.end(), drawsHere)) return;
    glUseProgram(gl->uiProgram);
    glUniform1i(gl->uiMasking, 0);
    // Maps the unit square onto the whole viewport, so a corner at (0.5, 0.5) lands in its centre.
    const Matrix4x4 unit = Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
    glUniformMatrix4fv(gl->uiViewProjection, 1, GL_FALSE, unit.Data());
    // A quad replaces what lay under it.
    glDisable(GL_BLEND);
    // With the depth test off nothing is written to the depth buffer either, so the quads leave it
    // as it was.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(gl->uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->uiBuffer);
    for (const GraphicsQuad& q : quads) {
        // A quad whose render texture is gone by now has nowhere to go and is passed over.
        if (!drawsHere(q) || (!toScreen && !q.target)) continue;
        if (!q.ortho) {
            if (!gl->warnedPerspective) Log::Warning("WorldDrawer: only quads under LoadOrtho are drawn; others are left out.");
            // The flag keeps the warning to one for the drawer's life, however many such quads
            // follow.
            gl->warnedPerspective = true;
            continue;
        }
        if (toScreen) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        } else {
            Gl::Target& target = gl->TargetOf(*q.target.Get());
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
            glViewport(0, 0, target.width, target.height);
        }
        Texture* source = q.source.Get();
        // A file's rows start at its top, a render texture's at its bottom, as texture coordinates do.
        const bool fromFile = source && !dynamic_cast<RenderTexture*>(source);
        UiVertex corners[4];
        for (int k = 0; k < 4; ++k) {
            const Vector2 uv = q.uvs[k];
            // For a picture from a file a v of 0.25 becomes 0.75. Without a source u is -1, which
            // the shader takes as plain colour.
            corners[k] = {q.corners[k], q.color, source ? Vector2(uv.x, fromFile ? 1 - uv.y : uv.y) : Vector2(-1, -1)};
        }
        // Two triangles that share the diagonal from corner 0 to corner 2, so the corners have to
        // come in order around the quad.
        const UiVertex triangles[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
        glBufferData(GL_ARRAY_BUFFER, sizeof triangles, triangles, GL_STREAM_DRAW);
        SamplePicture(source);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glBindVertexArray(0);
}

// Copies a render texture's pixels into an image with its rows from the top. One that was never
// drawn into gets its target here and comes back fully transparent.
PngImage WorldDrawer::ReadBack(RenderTexture& texture) {
    Gl::Target& target = gl->TargetOf(texture);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    PngImage image;
    image.width = target.width;
    image.height = target.height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(target.width) * target.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(target.width) * 4;
    for (int y = 0; y < target.height; ++y) {
        // GL returns the bottom row first: with a height of 3, image row 0 is copied from row 2,
        // row 1 from row 1 and row 2 from row 0.
        std::memcpy(&image.rgba[y * row], &bottomUp[(target.height - 1 - y) * row], row);
    }
    return image;
}

// Leaves unit 0 active with the atlas bound. The whole atlas is sent when anything in it changed,
// and the first upload replaces the single texel made in Gl. It has to run after the frame's list
// is built, or new glyphs would be missing.
void WorldDrawer::UseAtlas() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gl->atlas);
    // Glyphs and pictures met for the first time this frame went into the atlas while the lists were built.
    if (atlas.Changed()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, CoverageAtlas::Size, CoverageAtlas::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Pixels().data());
        // Taken after the upload, so that the next frame sends the atlas again only if something
        // new was added.
        atlas.TakeChanges();
    }
}

// Common start for the world's pictures and the canvases: program, vertices, blending, and no
// depth writes. The caller turns the depth writes on and the blending off again when it is done.
void WorldDrawer::StartPictured(const std::vector<UiVertex>& vertices) {
    UseAtlas();
    glUseProgram(gl->uiProgram);
    glBindVertexArray(gl->uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->uiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

// Chooses what the next draw samples: the given picture, or the atlas for none. The UI program has
// to be in use, as the uniform goes to it.
void WorldDrawer::SamplePicture(Texture* texture) {
    glUniform1i(gl->uiPictured, texture ? 1 : 0);
    if (!texture) return;
    // Binding or loading a picture happens on unit 1, so the atlas on unit 0 stays bound, and unit
    // 0 is made active again for the code that follows.
    glActiveTexture(GL_TEXTURE1);
    gl->BindPicture(*texture);
    glActiveTexture(GL_TEXTURE0);
}

// Draws the list's pictures batch by batch in list order. The depth test is still on from Draw, so
// the opaque world hides them.
void WorldDrawer::DrawPictures(const Matrix4x4& viewProjection) {
    if (list.pictures.empty()) return;
    StartPictured(list.pictures);
    glUniform1i(gl->uiMasking, 0);
    glUniformMatrix4fv(gl->uiViewProjection, 1, GL_FALSE, viewProjection.Data());
    for (const PictureBatch& b : list.pictureBatches) {
        SamplePicture(b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldDrawer::Draw(const Window::Viewport& viewport) {
    // What was drawn into render textures this frame is there before the world, which may show it.
    quads = Graphics::TakeQuads();
    // Runs before the clear below, since it ends with the screen's framebuffer and viewport set
    // again.
    DrawQuads(viewport, false);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(Lighting::Sky.r, Lighting::Sky.g, Lighting::Sky.b, 1.0f);
    // A clear ignores the viewport, so the bars beside the drawn area take the sky's colour too.
    // It does heed the scissor, the colour mask and the depth mask, so DrawCanvases has to leave
    // the first off and the others open.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera* camera = RenderSystem::Get().MainCamera();
    if (!camera) {
        // Emptied so that the last frame's content does not linger in the list. The screen quads
        // stay in place for DrawCanvases.
        list = DrawList();
        return;
    }
    // Set before Build, which may add glyphs and pictures to the atlas.
    builder.SetAtlas(&atlas);
    builder.Build(*camera, list);

    // Every instance of the frame in one upload: the batches in order, then the shadows.
    std::vector<ShapeInstance>& all = uploads;
    // Clearing keeps the memory, so a steady scene does not allocate each frame.
    all.clear();
    for (const DrawBatch& b : list.batches) all.insert(all.end(), b.instances.begin(), b.instances.end());
    all.insert(all.end(), list.shadows.begin(), list.shadows.end());
    glBindBuffer(GL_ARRAY_BUFFER, gl->instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(ShapeInstance)), all.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces in the same place the later one shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // planes and quads show both faces
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUseProgram(gl->shapeProgram);
    auto uniform = [&](const char* name) { return glGetUniformLocation(gl->shapeProgram, name); };
    glUniformMatrix4fv(uniform("uView"), 1, GL_FALSE, list.view.Data());
    glUniformMatrix4fv(uniform("uProjection"), 1, GL_FALSE, list.projection.Data());
    glUniform3f(uniform("uEye"), list.eye.x, list.eye.y, list.eye.z);
    glUniform3f(uniform("uTowardsLight"), Lighting::TowardsLight.x, Lighting::TowardsLight.y, Lighting::TowardsLight.z);
    glUniform1f(uniform("uAmbient"), Lighting::Ambient);
    glUniform1f(uniform("uDiffuse"), Lighting::Diffuse);
    glUniform1i(uniform("uFog"), list.fog ? 1 : 0);
    glUniform1f(uniform("uFogStart"), list.fogStart);
    glUniform1f(uniform("uFogEnd"), list.fogEnd);
    glUniform3f(uniform("uSky"), Lighting::Sky.r, Lighting::Sky.g, Lighting::Sky.b);
    glUniform1i(uniform("uShadow"), 0);
    // The opaque batches; the translucent ones come last in the list and are drawn after the shadows.
    auto drawBatches = [&](bool translucent) {
        // Counts skipped batches as well, because all of them lie in the one upload. Batches of 3,
        // 2 and 4 instances begin at 0, 3 and 5, and the 9 returned is where the shadows begin.
        std::size_t at = 0;
        for (const DrawBatch& b : list.batches) {
            if (b.translucent == translucent) {
                glUniform1i(uniform("uLit"), b.material ? 1 : 0);  // the magenta stand-in stays plainly magenta
                // A closed shape's far side would blend in under its near one; a plane's or quad's one face shows.
                const bool open = b.shape == Renderer::Shape::Plane || b.shape == Renderer::Shape::Quad;
                glUniform1i(uniform("uFrontOnly"), translucent && !open ? 1 : 0);
                gl->DrawInstances(static_cast<int>(b.shape), at, b.instances.size());
            }
            at += b.instances.size();
        }
        return at;
    };
    // The opaque pass fills the depth buffer that the later passes are tested against.
    const std::size_t shadowsFirst = drawBatches(false);
    // Sprites, strips and particles: blended over the opaque world, hidden by it, not hiding one another.
    Matrix4x4 viewProjection = list.projection * list.view;
    if (!list.strips.empty()) {
        glUseProgram(gl->lineProgram);
        glUniformMatrix4fv(glGetUniformLocation(gl->lineProgram, "uViewProjection"), 1, GL_FALSE, viewProjection.Data());
        glBindVertexArray(gl->lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, gl->lineBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.strips.size() * sizeof(ColorVertex)),
                     list.strips.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Strips are tested against the world's depth but write none, so a near strip does not cut
        // holes into one drawn after it.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.strips.size()));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    DrawPictures(viewProjection);

    // The shadows lie over the ground and what is drawn flat on it (the regions' zones), under the lines.
    if (!list.shadows.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the discs slightly towards the eye in depth, so that they win over the ground they
        // lie on instead of flickering with it.
        glPolygonOffset(-1, -1);
        glUseProgram(gl->shapeProgram);
        glUniform1i(uniform("uLit"), 0);
        glUniform1i(uniform("uShadow"), 1);
        // The discs are the tail of the instance buffer, right after the last batch.
        gl->DrawInstances(Gl::DiscMesh, shadowsFirst, list.shadows.size());
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The translucent shapes use the same program next and would otherwise be fogged as
        // shadows are.
        glUniform1i(uniform("uShadow"), 0);
    }

    // Translucent shapes over all of that, hidden by the opaque world but not by one another.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glUseProgram(gl->shapeProgram);
    // They are drawn in the order of the list; nothing is sorted here.
    drawBatches(true);
    // Also turned off again, so the program is left with both sides of a face drawn.
    glUniform1i(uniform("uFrontOnly"), 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    if (!list.lines.empty()) {
        std::vector<float>& v = gl->lineVertices;
        v.clear();
        for (const DrawLine& line : list.lines) {
            for (const Vector3& p : {line.start, line.end}) {
                // Each end of a line takes seven floats, position then colour, so a line adds 14.
                v.insert(v.end(), {p.x, p.y, p.z, line.color.r, line.color.g, line.color.b, line.color.a});
            }
        }
        glUseProgram(gl->lineProgram);
        glUniformMatrix4fv(glGetUniformLocation(gl->lineProgram, "uViewProjection"), 1, GL_FALSE, viewProjection.Data());
        glBindVertexArray(gl->lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, gl->lineBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Three lines are 42 floats, which makes 6 vertices.
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(v.size() / 7));
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

// Builds the UI for the viewport's size and draws it over the finished world, then the screen
// quads over that. It needs Draw to have run in the same frame, as that is where the quads are
// taken.
void WorldDrawer::DrawCanvases(const Window::Viewport& viewport) {
    uiBuilder.SetGlyphSource(font);
    uiBuilder.SetAtlas(&atlas);
    uiBuilder.Build(uiList, viewport.width, viewport.height);
    if (uiList.vertices.empty()) {
        // With no UI the screen quads still have to appear, and the list is emptied on this path
        // too.
        DrawQuads(viewport, true);
        quads.clear();
        return;
    }
    StartPictured(uiList.vertices);
    const bool stencils = std::any_of(uiList.batches.begin(), uiList.batches.end(),
                                      [](const UiBatch& b) { return b.stencil != UiStencil::Ignore; });
    if (stencils) {
        // The clear heeds the stencil mask, so all eight bits are opened first. The count must
        // start at zero, and frames without masks save the clear.
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    for (const UiBatch& b : uiList.batches) {
        // Each batch brings its own matrix, so canvases seen in different ways can share one
        // vertex buffer.
        glUniformMatrix4fv(gl->uiViewProjection, 1, GL_FALSE, b.viewProjection.Data());
        UseStencil(b);
        SamplePicture(b.texture);
        // Both ends of a mask discard by the same rule, so Pop lowers the very pixels that Push
        // raised.
        glUniform1i(gl->uiMasking, b.stencil == UiStencil::Push || b.stencil == UiStencil::Pop ? 1 : 0);
        if (b.depthTest) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        if (b.clipped) {
            // Whole pixels that cover the mask's rectangle, inside the drawn area.
            const int x0 = static_cast<int>(std::floor(b.clip.XMin())), y0 = static_cast<int>(std::floor(b.clip.YMin()));
            const int x1 = static_cast<int>(std::ceil(b.clip.XMax())), y1 = static_cast<int>(std::ceil(b.clip.YMax()));
            glEnable(GL_SCISSOR_TEST);
            // A clip from 10.4 to 20.2 covers pixels 10 to 21 and is 11 wide. The scissor counts
            // from the framebuffer's corner, hence the viewport's offset, and a negative size
            // would be a GL error, hence the maximum with 0.
            glScissor(viewport.x + x0, viewport.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // The last batch may have left the colour closed or a test on, so all of it is put back before
    // the quads and the next frame's clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    DrawQuads(viewport, true);
    quads.clear();
}

// Copies the drawn area of the screen, without the bars, into an image with its rows from the top.
PngImage WorldDrawer::ReadBack(const Window::Viewport& viewport) {
    PngImage image;
    image.width = viewport.width;
    image.height = viewport.height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(viewport.width) * viewport.height * 4);
    // Reads the frame just drawn, so it has to be called before Swap; after a swap the back
    // buffer's content is undefined.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(viewport.width) * 4;
    for (int y = 0; y < viewport.height; ++y) {
        // The same turning over of rows as for a render texture: GL's last row becomes the image's
        // first.
        std::memcpy(&image.rgba[y * row], &bottomUp[(viewport.height - 1 - y) * row], row);
    }
    return image;
}

}  // namespace engine
