/*
 * Draws textured and coloured geometry through OpenGL ES 2.0 by collecting vertices and sending
 * them in batches. Every draw method goes through startBatch, which lets the vertices join the
 * pending batch or flushes that batch first; flush picks the program, fills the one shared vertex
 * buffer and issues the call. The bound program and texture are remembered to skip needless
 * changes, so code that binds either must keep those fields in step. beginFrame sets the GL state
 * and drops leftovers, and endFrame sends the last batch. Textures share an owner link with the
 * device, so either side may be destroyed first.
 */
#include "platform/sdl/GlesRenderDevice.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "platform/Log.h"
#include "platform/PngImage.h"

namespace com::velk::platform::sdl {

namespace {

// The strides and offsets given to GL in flush rely on there being no padding: 2 position, 2
// texture and 4 colour floats make 8.
static_assert(sizeof(TexVertex) == 8 * sizeof(float), "TexVertex is uploaded as it is");
// The same without texture coordinates: 2 position and 4 colour floats make 6.
static_assert(sizeof(ColorVertex) == 6 * sizeof(float), "ColorVertex is uploaded as it is");

// Fixed attribute slots shared by all programs. link binds the shader names to them, so flush can
// describe the vertex arrays without asking each program for its locations.
constexpr GLuint ATTRIB_POSITION = 0;
constexpr GLuint ATTRIB_TEXCOORD = 1;
constexpr GLuint ATTRIB_COLOR = 2;

// Positions arrive in the unit square (y up). The canvas addresses image row py from the top with
// v = -py / height; the image is uploaded top row first, so t = -v is that row.
const char* TEXTURED_VERTEX = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vTexCoord = vec2(aTexCoord.x, -aTexCoord.y);
    vColor = aColor;
    gl_Position = vec4(aPosition * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pass 0: the texture unchanged. Pass 1: times the vertex colour, fragments outside the mask left
// out (mask in window pixels from the bottom-left, as gl_FragCoord counts them).
const char* TEXTURED_FRAGMENT = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uPass;
uniform float uMaskType;
uniform vec4 uMaskInfo;
uniform float uEmulateRepeat;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vec2 tc = uEmulateRepeat > 0.5 ? fract(vTexCoord) : vTexCoord;
    vec4 c = texture2D(uTexture, tc);
    if (uPass > 0.5) {
        c *= vColor;
        vec2 p = gl_FragCoord.xy;
        if (uMaskType > 0.5 && uMaskType < 1.5) {
            if (p.x < uMaskInfo.x || p.y < uMaskInfo.y || p.x > uMaskInfo.x + uMaskInfo.z ||
                p.y > uMaskInfo.y + uMaskInfo.w) {
                discard;
            }
        } else if (uMaskType > 1.5) {
            if (distance(p, uMaskInfo.xy) > uMaskInfo.z) {
                discard;
            }
        }
    }
    gl_FragColor = c;
}
)";

// Pass 0 on its own: without the tint and mask branches the rasteriser runs a plain texture fetch.
const char* PLAIN_FRAGMENT = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
uniform float uEmulateRepeat;
varying vec2 vTexCoord;
void main() {
    vec2 tc = uEmulateRepeat > 0.5 ? fract(vTexCoord) : vTexCoord;
    gl_FragColor = texture2D(uTexture, tc);
}
)";

// Takes positions in the same unit square as the textured shader: 0 maps to -1, 0.25 to -0.5 and 1
// to 1 in clip space.
const char* FLAT_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
varying vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Has no mask test, so masks touch textured draws of pass 1 only. ES 2.0 fragment shaders have no
// default float precision, hence the declaration.
const char* FLAT_FRAGMENT = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

// Flattens a driver's info log, which may span several lines, so that it fits in one log line.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    // Line ends at the end of the text have become spaces by now, so "error\n\n" comes out as
    // "error".
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// Returns the shader's name, or 0 after logging the driver's message. 0 is never a valid shader
// name, so link can test for it. On success the caller owns the shader and must delete it.
GLuint compile(GLenum type, const char* source, const char* what) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled and passed one byte short, so the text is terminated even if the driver
        // writes nothing.
        char log[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        Log::line(std::string("Cannot compile the ") + what + " shader: " + oneLine(log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Builds a program from two sources and returns its name, or 0 after logging. Both shaders are
// compiled before either result is checked, so that faults in both are reported in one run.
GLuint link(const char* vertex, const char* fragment, const char* what) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, what);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, what);
    if (vs == 0 || fs == 0) {
        // GL ignores the name 0 here, so only the shader that did compile is deleted.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Slots take effect at link time, so they must be bound before glLinkProgram. Binding a name
    // that the program lacks, such as aTexCoord in the flat one, is harmless.
    glBindAttribLocation(program, ATTRIB_POSITION, "aPosition");
    glBindAttribLocation(program, ATTRIB_TEXCOORD, "aTexCoord");
    glBindAttribLocation(program, ATTRIB_COLOR, "aColor");
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives on until its program is deleted, so
    // the shaders need no cleanup of their own later.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        Log::line(std::string("Cannot link the ") + what + " shader: " + oneLine(log));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A power of two has a single bit set, which subtracting one clears: 64 & 63 is 0, while 96 & 95
// is 64. Zero and negative sizes are ruled out first.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Caps the count at the largest GLsizei, as a plain cast of a larger value could turn negative.
GLsizei vertexCount(std::size_t n) {
    return static_cast<GLsizei>(std::min<std::size_t>(n, static_cast<std::size_t>(std::numeric_limits<GLsizei>::max())));
}

} // namespace

// Reads what the driver can do, then builds the programs and the vertex buffer. If the programs
// fail, the object still exists with ready false: flush then discards the vertices, while clears
// and texture uploads keep working.
GlesRenderDevice::GlesRenderDevice() : owner(std::make_shared<GlesTexture::Owner>()) {
    owner->device = this;
    // Both strings may be null, hence the checks below. The prefix "OpenGL ES " is 10 characters
    // long, so index 10 is the major version digit: "OpenGL ES 3.2" passes on it, while "OpenGL ES
    // 2.0" depends on the extension.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Repeat on non-power-of-two textures is core from ES 3.0 on, an extension before.
    npotRepeat = (version != nullptr && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3') ||
                 (extensions != nullptr && std::strstr(extensions, "GL_OES_texture_npot") != nullptr);
    // Starts at 0, so if the query sets nothing, uploadTexture refuses every image instead of
    // working with a random limit.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxTextureSize = maxSize;
    ready = buildPrograms();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    vertexBuffer = buffer;
}

GlesRenderDevice::~GlesRenderDevice() {
    // Cut the link first: textures that outlive the device still hold the owner, and their
    // destructors must find null there instead of a dead device.
    owner->device = nullptr;
    GLuint buffer = vertexBuffer;
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(textured.name);
    glDeleteProgram(plain.name);
    glDeleteProgram(flat.name);
}

// Links all three programs before checking them, so each one that fails gets its log line.
// Returning early leaves the uniform locations at -1, which does no harm because flush draws
// nothing unless ready is set.
bool GlesRenderDevice::buildPrograms() {
    textured.name = link(TEXTURED_VERTEX, TEXTURED_FRAGMENT, "textured");
    plain.name = link(TEXTURED_VERTEX, PLAIN_FRAGMENT, "plain textured");
    flat.name = link(FLAT_VERTEX, FLAT_FRAGMENT, "flat colour");
    if (textured.name == 0 || plain.name == 0 || flat.name == 0) {
        return false;
    }
    for (Program* p : {&textured, &plain}) {
        // The plain program has no pass or mask uniforms, so those lookups give -1, a location
        // that GL silently ignores when it is set.
        p->pass = glGetUniformLocation(p->name, "uPass");
        p->maskType = glGetUniformLocation(p->name, "uMaskType");
        p->maskInfo = glGetUniformLocation(p->name, "uMaskInfo");
        p->emulateRepeat = glGetUniformLocation(p->name, "uEmulateRepeat");
        p->sampler = glGetUniformLocation(p->name, "uTexture");
        // glUniform calls act on the program in use, so it must be made current before its sampler
        // is set. The sampler reads unit 0, the unit on which flush binds the texture.
        glUseProgram(p->name);
        glUniform1i(p->sampler, 0);
    }
    // The tinted program only ever draws pass 1.
    glUseProgram(textured.name);
    glUniform1f(textured.pass, 1.0f);
    // Leaves no program in use, which agrees with usedProgram still being 0.
    glUseProgram(0);
    return true;
}

std::shared_ptr<Texture> GlesRenderDevice::createTexture(const std::uint8_t* png, std::size_t size) {
    // The header's size is checked before decoding: a few bytes can claim gigabytes of pixels.
    int width = 0;
    int height = 0;
    // If the header cannot be read, the test is simply false and decode below settles whether the
    // image is usable.
    if (PngImage::readSize(png, size, width, height) && (width > maxTextureSize || height > maxTextureSize)) {
        Log::line("Texture too large for this GPU: " + std::to_string(width) + "x" + std::to_string(height) +
                  " (at most " + std::to_string(maxTextureSize) + ")");
        return nullptr;
    }
    auto image = PngImage::decode(png, size, maxTextureSize);
    if (!image) {
        Log::line("Cannot decode PNG image");
        return nullptr;
    }
    return uploadTexture(std::move(*image));
}

// Takes over the pixels and returns null after a log line if the size is unfit or GL refuses the
// upload. The size is checked again because callers can come here without going through
// createTexture.
std::shared_ptr<Texture> GlesRenderDevice::uploadTexture(PngImage image) {
    if (image.width <= 0 || image.height <= 0 || image.width > maxTextureSize || image.height > maxTextureSize) {
        Log::line("Texture too large for this GPU: " + std::to_string(image.width) + "x" +
                  std::to_string(image.height) + " (at most " + std::to_string(maxTextureSize) + ")");
        return nullptr;
    }
    // Without driver support only sizes like 256x64 can repeat, as both sides must be powers of
    // two. A 300x64 image is then clamped to its edge, and the texture is marked so that the
    // shader wraps the coordinates with fract.
    bool repeat = npotRepeat || (isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter reads mipmaps. None are made here, so the texture would be
    // incomplete without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Empties GL's queue of earlier errors, so that the check after the upload reports this upload
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // Top row first: texture row t = 0 is the image's top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    GLenum err = glGetError();
    glBindTexture(GL_TEXTURE_2D, 0);
    // Must follow the unbinding above. A pending batch may use a texture that was bound before,
    // and flush would skip binding it again if the old name were still remembered.
    boundTexture = 0;
    if (err != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        Log::line("Cannot upload a texture of " + std::to_string(image.width) + "x" +
                  std::to_string(image.height) + ": GL error " + std::to_string(err));
        return nullptr;
    }
    // The flag is the reverse of repeat: true means that the shader has to wrap the coordinates.
    return std::make_shared<GlesTexture>(std::move(image), name, !repeat, owner);
}

void GlesRenderDevice::beginFrame(int screenWidth, int screenHeight) {
    // The count covers one frame. Vertices collected since the last flush are thrown away here,
    // not drawn.
    drawCalls = 0;
    pending = Kind::None;
    texVertices.clear();
    colorVertices.clear();
    // Whatever else ran on this context since the last frame may have changed what is bound.
    forgetBindings();
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Colour by source alpha; the stored alpha stays opaque over an opaque picture.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesRenderDevice::clear(float r, float g, float b, float a) {
    // Draws made before the clear must reach the framebuffer first, or they would appear on top of
    // the cleared picture.
    flush();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Makes the pending batch one that the caller's vertices can join. It has to run before they are
// appended, as flushing afterwards would draw them with the previous batch's state.
void GlesRenderDevice::startBatch(Kind kind, const TexturedState* state) {
    // pendingState is compared only when the pending kind is already Textured, so a state left
    // from an older batch is never consulted.
    bool merges = batching && pending == kind && (kind != Kind::Textured || state->sameBatch(pendingState));
    if (merges) {
        return;
    }
    // Must come before the new kind and state are stored, since flush draws with the stored ones.
    // It also empties colorVertices, which triangles and lines share.
    flush();
    pending = kind;
    if (state != nullptr) {
        pendingState = *state;
    }
}

void GlesRenderDevice::drawTextured(const TexturedState& state, const TexVertex* vertices, std::size_t count) {
    startBatch(Kind::Textured, &state);
    // Only whole triangles: a stray vertex would shift every triangle after it in the batch.
    count -= count % 3;
    if (vertices != nullptr) {
        texVertices.insert(texVertices.end(), vertices, vertices + count);
    }
}

void GlesRenderDevice::drawColorTriangles(const ColorVertex* vertices, std::size_t count) {
    startBatch(Kind::ColorTriangles, nullptr);
    count -= count % 3;
    if (vertices != nullptr) {
        colorVertices.insert(colorVertices.end(), vertices, vertices + count);
    }
}

void GlesRenderDevice::drawColorLines(const ColorVertex* vertices, std::size_t count) {
    startBatch(Kind::ColorLines, nullptr);
    // A line needs two vertices, so 5 become 4; an odd one would pair up wrongly with the next
    // draw's first.
    count -= count % 2;
    if (vertices != nullptr) {
        colorVertices.insert(colorVertices.end(), vertices, vertices + count);
    }
}

// Sends the pending batch as one draw call and leaves nothing pending. Each path out of here
// empties the vertices it held, so none can slip into a later batch.
void GlesRenderDevice::flush() {
    Kind kind = pending;
    pending = Kind::None;
    if (kind == Kind::None || !ready) {
        texVertices.clear();
        colorVertices.clear();
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (kind == Kind::Textured) {
        const auto* texture = dynamic_cast<const GlesTexture*>(pendingState.texture);
        if (texture == nullptr) {
            // Not a texture of this device: nothing it could sample.
            texVertices.clear();
            return;
        }
        // Pass 1 needs the vertex colour and the mask; any other pass takes the cheaper program,
        // which ignores both.
        const bool tinted = pendingState.pass == 1;
        Program& program = tinted ? textured : plain;
        useProgram(program.name);
        if (boundTexture != texture->name()) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture->name());
            boundTexture = texture->name();
        }
        if (tinted) {
            // Uniforms keep their values between draws, so the mask is sent for every tinted
            // batch, or the previous one would still apply.
            glUniform1f(program.maskType, static_cast<float>(pendingState.maskType));
            glUniform4fv(program.maskInfo, 1, pendingState.maskInfo);
        }
        glUniform1f(program.emulateRepeat, texture->emulatesRepeat() ? 1.0f : 0.0f);
        // Replaces the buffer's whole contents on each flush. The attribute pointers set below are
        // therefore offsets into this buffer, not memory addresses.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(texVertices.size() * sizeof(TexVertex)),
                     texVertices.empty() ? nullptr : texVertices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(ATTRIB_POSITION);
        glEnableVertexAttribArray(ATTRIB_TEXCOORD);
        glEnableVertexAttribArray(ATTRIB_COLOR);
        glVertexAttribPointer(ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(TexVertex),
                              reinterpret_cast<const void*>(offsetof(TexVertex, x)));
        glVertexAttribPointer(ATTRIB_TEXCOORD, 2, GL_FLOAT, GL_FALSE, sizeof(TexVertex),
                              reinterpret_cast<const void*>(offsetof(TexVertex, u)));
        glVertexAttribPointer(ATTRIB_COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(TexVertex),
                              reinterpret_cast<const void*>(offsetof(TexVertex, r)));
        glDrawArrays(GL_TRIANGLES, 0, vertexCount(texVertices.size()));
        texVertices.clear();
    } else {
        useProgram(flat.name);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colorVertices.size() * sizeof(ColorVertex)),
                     colorVertices.empty() ? nullptr : colorVertices.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(ATTRIB_POSITION);
        // A textured batch may have left this array enabled with the wider TexVertex layout, which
        // does not match the data now in the buffer.
        glDisableVertexAttribArray(ATTRIB_TEXCOORD);
        glEnableVertexAttribArray(ATTRIB_COLOR);
        glVertexAttribPointer(ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<const void*>(offsetof(ColorVertex, x)));
        glVertexAttribPointer(ATTRIB_COLOR, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<const void*>(offsetof(ColorVertex, r)));
        glDrawArrays(kind == Kind::ColorLines ? GL_LINES : GL_TRIANGLES, 0, vertexCount(colorVertices.size()));
        colorVertices.clear();
    }
    ++drawCalls;
}

// Relies on usedProgram matching GL's state. Other code that changes the program has to go through
// here or be followed by forgetBindings.
void GlesRenderDevice::useProgram(unsigned int name) {
    if (usedProgram != name) {
        glUseProgram(name);
        usedProgram = name;
    }
}

// Puts GL and the remembered names into the same known state, nothing bound. It also selects unit
// 0, on which uploadTexture then binds without choosing a unit itself.
void GlesRenderDevice::forgetBindings() {
    usedProgram = 0;
    boundTexture = 0;
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlesRenderDevice::endFrame() {
    flush();
}

// Called by the texture's destructor before it deletes the GL name. The pending batch holds a
// plain pointer to the texture, so it must be drawn while the object still exists.
void GlesRenderDevice::releaseTexture(const GlesTexture& texture) {
    if (pending == Kind::Textured && pendingState.texture == &texture) {
        flush();
    }
    // Deleting a bound texture unbinds it.
    if (boundTexture == texture.name()) {
        // GL may hand out the same name again for a new texture; a stale value here would make
        // flush skip binding it.
        boundTexture = 0;
    }
}

std::vector<std::uint8_t> GlesRenderDevice::readFramebuffer(int width, int height) {
    // Sends pending draws so that the picture includes them, even in the middle of a frame.
    flush();
    if (width <= 0 || height <= 0) {
        return {};
    }
    std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> out(bottomUp.size());
    // GL returns the bottom row first. With a height of 3, output row 0 is copied from row 2 as
    // read, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&out[static_cast<std::size_t>(y) * row], &bottomUp[static_cast<std::size_t>(height - 1 - y) * row],
                    row);
    }
    // The screen is opaque whatever the framebuffer keeps in its alpha channel.
    for (std::size_t i = 3; i < out.size(); i += 4) {
        out[i] = 255;
    }
    return out;
}

} // namespace com::velk::platform::sdl
