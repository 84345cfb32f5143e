/*
 * Records a frame's targets, viewports, clears and draws as commands, carries them out through SDL
 * or through the software compositor, and shows the result in the window. BindTarget comes first,
 * since it sets the size that viewports are flipped against and settles whether the screen is
 * drawn straight into the window. CarryOut works through the commands not yet done, at Present or
 * sooner when pixels are read or SDL is to draw directly. Present compares the recorded list with
 * the last one shown and may skip the frame, then starts the next list.
 */
#include "engine/render/RenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "engine/application/Application.h"
#include "engine/core/Console.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftCompositor.h"

namespace engine {

// Execute passes Vertex2D arrays to SDL by casting the pointer, so size and member offsets have to
// agree; a changed field order stops the build here.
static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex2D, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex2D, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// A plain pointer, never freed: the device lives with the display, for the whole process.
RenderDevice* device = nullptr;
// Remembered so that later calls to Acquire return at once instead of trying, and logging, again.
bool openFailed = false;
// Read by Acquire when it creates the device; a choice made afterwards does not alter that device.
RenderPath chosenPath = RenderPath::Auto;

SDL_Renderer* Sdl() { return Display::Current()->renderer(); }

// A convex polygon of up to 7 corners: a triangle clipped by the four sides of a box.
struct Polygon {
    // Cutting a convex polygon by one line adds at most one corner, so a triangle cut four times
    // has 3 + 4 = 7. Add does not check the bound.
    float x[8], y[8];
    int count = 0;
    void Add(float px, float py) { x[count] = px, y[count] = py, ++count; }
};

// Keeps the part of `poly` where `side` (the signed distance to one edge) is not negative.
template <class Side>
Polygon ClipBy(const Polygon& poly, Side side) {
    Polygon out;
    for (int i = 0; i < poly.count; ++i) {
        const int j = (i + 1) % poly.count;
        // Walks the edges in order, keeping each start corner that is inside and adding the
        // crossing point wherever an edge changes sides, so the corners stay in order for the next
        // cut.
        const float di = side(poly.x[i], poly.y[i]), dj = side(poly.x[j], poly.y[j]);
        if (di >= 0.0f) out.Add(poly.x[i], poly.y[i]);
        if ((di >= 0.0f) != (dj >= 0.0f)) {
            // The signs differ here, so the divisor is not zero. Distances of 2 and -6 give t =
            // 0.25, a quarter of the way along the edge.
            const float t = di / (di - dj);
            out.Add(poly.x[i] + (poly.x[j] - poly.x[i]) * t, poly.y[i] + (poly.y[j] - poly.y[i]) * t);
        }
    }
    return out;
}

// The area of the triangle's part inside the box [0, right] x [0, bottom], in pixels.
double AreaInside(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c, float right, float bottom) {
    Polygon poly;
    poly.Add(a.x, a.y), poly.Add(b.x, b.y), poly.Add(c.x, c.y);
    poly = ClipBy(poly, [](float x, float) { return x; });
    poly = ClipBy(poly, [right](float x, float) { return right - x; });
    poly = ClipBy(poly, [](float, float y) { return y; });
    poly = ClipBy(poly, [bottom](float, float y) { return bottom - y; });
    // The shoelace sum is twice the signed area; its sign depends on the winding, hence the
    // absolute value. Corners (0,0), (4,0), (0,4) sum to 16, an area of 8. A triangle wholly
    // outside leaves no corners and counts 0.
    double twice = 0.0;
    for (int i = 0; i < poly.count; ++i) {
        const int j = (i + 1) % poly.count;
        twice += static_cast<double>(poly.x[i]) * poly.y[j] - static_cast<double>(poly.x[j]) * poly.y[i];
    }
    return std::fabs(twice) * 0.5;
}

// Adds a draw's area inside a viewport of right x bottom pixels (vertices are in its pixels)
// to the count of its blending.
void AddPixels(std::span<const Vertex2D> vertices, std::span<const int> indices, BlendMode blend, float right,
               float bottom, DrawCounts& counts) {
    double& pixels = blend == BlendMode::Opaque ? counts.pixelsOpaque : counts.pixelsBlended;
    // Overlapping triangles count their shared pixels once each, so the sum measures fill work,
    // not covered area. An incomplete triple at the end is ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        pixels += AreaInside(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], right, bottom);
    }
}

// The blend mode of the texture's draws, or of untextured draws when there is no texture.
void SetBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    // SDL takes the blend mode of textured geometry from the texture and that of untextured
    // geometry from the renderer, so the mode has to be set on the one in use.
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(Sdl(), mode);
    }
}

// Copies one row of four-byte pixels; formats other than RGBA32 get three bytes a pixel, without
// the alpha.
void StoreRow(const std::uint8_t* rgba, int count, std::uint8_t* out, PixelFormat format) {
    if (format == PixelFormat::RGBA32) {
        std::copy(rgba, rgba + count * 4, out);
        return;
    }
    for (int i = 0; i < count; ++i, rgba += 4, out += 3) {
        out[0] = rgba[0];
        out[1] = rgba[1];
        out[2] = rgba[2];
    }
}

}  // namespace

void RenderDevice::ChoosePath(RenderPath path) { chosenPath = path; }

// These are the names of Mesa's CPU rasterisers, looked for anywhere in the string and
// case-sensitive.
bool RenderDevice::IsSoftwareRasteriser(const std::string& rendererName) {
    return rendererName.find("llvmpipe") != std::string::npos || rendererName.find("softpipe") != std::string::npos;
}

// A request for software is ignored when Acquire did not make it available. The compositor is
// created on first use and kept when software is turned off. The next Present has to show its
// frame, because a matching command list says nothing about which path drew the last one.
void RenderDevice::UseSoftware(bool on) {
    software_ = on && softwareAvailable_;
    if (software_ && !compositor_) compositor_ = std::make_unique<SoftCompositor>();
    mustShow_ = true;
}

// The device pointer outlives a closed display, so both are tested before it is handed out.
RenderDevice* RenderDevice::Current() {
    return device && Display::Current() ? device : nullptr;
}

RenderDevice* RenderDevice::Acquire() {
    if (RenderDevice* current = Current()) return current;
    if (openFailed) return nullptr;
    std::string error;
    if (!Display::Open(Application::isHeadless(), Screen::width(), Screen::height(), &error)) {
        Console::LogError("Renderer: cannot start OpenGL rendering (" + error + "); nothing will be drawn");
        openFailed = true;
        return nullptr;
    }
    device = new RenderDevice();
    // Blending is the renderer's resting state; Clear and opaque draws switch it off and put it
    // back.
    SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_BLEND);
    // Settled once per device: on when software was asked for, or when the choice is automatic and
    // GL itself runs on the CPU. Otherwise UseSoftware(true) has no effect.
    device->softwareAvailable_ =
        chosenPath == RenderPath::Software ||
        (chosenPath == RenderPath::Auto && IsSoftwareRasteriser(Display::Current()->graphics().deviceName));
    GpuTexture::KeepPictures(device->softwareAvailable_);
    device->UseSoftware(device->softwareAvailable_);
    // A window uncovered, resized or shown again may have lost what it showed.
    PlatformEvents::AddListener([](const SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) return;
        const Uint8 kind = event.window.event;
        if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_SHOWN ||
            kind == SDL_WINDOWEVENT_RESTORED) {
            device->Invalidate();
        }
    });
    return device;
}

// Gives the texture the screen is drawn into when it is not drawn straight into the window. A
// change of screen size or resolution scale replaces it with a new one, cleared to black because a
// fresh target's contents are undefined. Returns null when creation fails, and tries again on the
// next call.
GpuTexture* RenderDevice::Screen() {
    const int width = ScaledSide(engine::Screen::width());
    const int height = ScaledSide(engine::Screen::height());
    if (!screen_ || screen_->width() != width || screen_->height() != height) {
        screen_.reset(GpuTexture::Create(width, height, PixelFormat::RGBA32, true));
        if (screen_) {
            ClearTarget(*screen_);
            screen_->SetFilter(FilterMode::Bilinear);  // a screen drawn smaller is smoothed as it is shown
        }
        mustShow_ = true;
    }
    return screen_.get();
}

int RenderDevice::ScaledSide(int side) const {
    // A side of 1080 at scale 0.5 gives 540; the lower bound of 1 keeps a tiny screen from
    // becoming an empty texture.
    return std::max(static_cast<int>(std::lround(static_cast<float>(side) * resolutionScale_)), 1);
}

// Nothing is resized here: Screen and Picture notice the new size when they are next asked for.
void RenderDevice::SetResolutionScale(float scale) { resolutionScale_ = std::clamp(scale, kMinimumResolutionScale, 1.0f); }

bool RenderDevice::ScreenIsWindow() {
    // The answer is held until Present, so the target cannot change halfway through a frame if the
    // window is resized. The flag also tells Present that the screen was bound at all.
    if (screenChosen_) return screenIsWindow_;
    // The window's own pixels (SDL's output size would be the bound target's).
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(Display::Current()->window(), &width, &height);
    // Drawing straight into the window saves a copy, but works only when the screen's pixels and
    // the window's match one to one and nobody needs the screen kept after it is shown.
    screenIsWindow_ = !keepShownScreen_ && resolutionScale_ == 1.0f && width == engine::Screen::width() &&
                      height == engine::Screen::height();
    screenChosen_ = true;
    return screenIsWindow_;
}

void RenderDevice::FitScreenToWindow() {
    // The screen keeps its proportions in a window of any size: scaled to fit, centred,
    // with black bars beside or above it (SDL maps the mouse back into screen pixels).
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(Sdl(), &width, &height);
    if (width != engine::Screen::width() || height != engine::Screen::height()) {
        SDL_RenderSetLogicalSize(Sdl(), engine::Screen::width(), engine::Screen::height());
    }
}

// A null target means the screen. Returns false, with nothing recorded, when the needed texture
// does not exist; a null texture in the command stands for the window.
bool RenderDevice::BindTarget(RenderTexture* target) {
    const bool window = !target && ScreenIsWindow();
    GpuTexture* texture = target ? target->Target() : (window ? nullptr : Screen());
    if (!texture && !window) return false;
    // The screen counts in its own pixels however finely it is drawn.
    const bool screen = !target;
    // A 1920 x 1080 screen at scale 0.5 still reports 1920 x 1080 here; Execute sets the SDL scale
    // that shrinks it.
    targetWidth_ = screen ? engine::Screen::width() : texture->width();
    targetHeight_ = screen ? engine::Screen::height() : texture->height();
    viewportRight_ = static_cast<float>(targetWidth_);
    viewportBottom_ = static_cast<float>(targetHeight_);
    DeviceCommand& command = Record(DeviceCommand::Kind::Target);
    command.texture = texture;
    command.width = targetWidth_, command.height = targetHeight_;
    return true;
}

void RenderDevice::SetViewport(int x, int y, int width, int height) {
    viewportRight_ = static_cast<float>(width);
    viewportBottom_ = static_cast<float>(height);
    DeviceCommand& command = Record(DeviceCommand::Kind::Viewport);
    // Callers count y from the bottom of the target, SDL from the top. With a target 600 high, y =
    // 50 and height = 100 become 600 - 50 - 100 = 450.
    command.x = x, command.y = targetHeight_ - y - height, command.width = width, command.height = height;
}

void RenderDevice::Clear(Color color) { Record(DeviceCommand::Kind::Clear).color = color; }

// Acts at once instead of being recorded, so it puts the previous target back. The texture's
// CPU-side pixels are filled as well, to keep both copies alike.
void RenderDevice::ClearTarget(GpuTexture& target) {
    SDL_Texture* previous = SDL_GetRenderTarget(Sdl());
    SDL_SetRenderTarget(Sdl(), target.handle());
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(Sdl());
    SDL_SetRenderTarget(Sdl(), previous);
    std::fill(target.picture().pixels.begin(), target.picture().pixels.end(), 0xFF000000u);
}

void RenderDevice::Draw(GpuTexture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                        BlendMode blend) {
    if (indices.empty()) return;
    ++counts_.drawCalls;
    counts_.triangles += static_cast<long long>(indices.size() / 3);
    // Counted while recording, so a frame that Present then skips has been counted too.
    if (countPixels_) AddPixels(vertices, indices, blend, viewportRight_, viewportBottom_, counts_);
    DeviceCommand& command = Record(DeviceCommand::Kind::Draw);
    command.texture = texture;
    // The content number is stored beside the pointer because a texture can get new pixels at the
    // same address; comparing it lets LikeShown notice.
    command.content = texture ? texture->content() : 0;
    // Vertices and indices are copied, as the command is carried out later, when the caller's
    // buffers may hold something else.
    command.vertices.assign(vertices.begin(), vertices.end());
    command.indices.assign(indices.begin(), indices.end());
    command.blend = blend;
}

// Carries out one command through SDL; the software path hands its commands to the compositor
// instead.
void RenderDevice::Execute(const DeviceCommand& c) {
    switch (c.kind) {
        case DeviceCommand::Kind::Target:
            if (!c.texture) FitScreenToWindow();
            SDL_SetRenderTarget(Sdl(), c.texture ? c.texture->handle() : nullptr);
            // A target texture starts at SDL's scale 1; a screen drawn smaller is drawn scaled.
            if (c.texture && c.texture == screen_.get() && resolutionScale_ != 1.0f) {
                SDL_RenderSetScale(Sdl(), resolutionScale_, resolutionScale_);
            }
            break;
        case DeviceCommand::Kind::Viewport: {
            const SDL_Rect viewport{c.x, c.y, c.width, c.height};
            SDL_RenderSetViewport(Sdl(), &viewport);
            break;
        }
        case DeviceCommand::Kind::Clear: {
            const Color32 color = Color32::From(c.color);
            // Filling a rectangle stays inside the viewport, whereas SDL_RenderClear would clear
            // the whole target. Blending is off so that the colour's alpha is written rather than
            // mixed with what is there.
            SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(Sdl(), color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(Sdl(), nullptr);
            SDL_SetRenderDrawBlendMode(Sdl(), SDL_BLENDMODE_BLEND);
            break;
        }
        case DeviceCommand::Kind::Draw: {
            // SDL takes the blend mode when the call is queued; textures and the renderer are
            // left blending, as everything else that draws expects.
            const bool opaque = c.blend == BlendMode::Opaque;
            SDL_Texture* handle = c.texture ? c.texture->handle() : nullptr;
            if (opaque) SetBlendMode(handle, SDL_BLENDMODE_NONE);
            SDL_RenderGeometry(Sdl(), handle, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()),
                               static_cast<int>(c.vertices.size()), c.indices.data(), static_cast<int>(c.indices.size()));
            if (opaque) SetBlendMode(handle, SDL_BLENDMODE_BLEND);
            break;
        }
    }
}

void RenderDevice::AddPixelsOf(std::span<const DeviceCommand> commands, DrawCounts& counts) {
    // Commands that come before any target or viewport meet a box of no size and add nothing.
    float right = 0.0f, bottom = 0.0f;  // of the viewport, as the commands set it
    for (const DeviceCommand& c : commands) {
        if (c.kind == DeviceCommand::Kind::Target || c.kind == DeviceCommand::Kind::Viewport) {
            right = static_cast<float>(c.width), bottom = static_cast<float>(c.height);
        } else if (c.kind == DeviceCommand::Kind::Draw) {
            AddPixels(c.vertices, c.indices, c.blend, right, bottom, counts);
        }
    }
}

// Hands out the next slot of the frame's list. The reference holds until the next Record, which
// may grow the list and move its elements.
DeviceCommand& RenderDevice::Record(DeviceCommand::Kind kind) {
    // A frame that went over to GL is read from GL until the next one starts.
    if (recorded_ == 0) handedOver_ = false;
    // Slots of earlier frames are used again, and clearing their vectors keeps the memory. Every
    // field is reset below because SameCommand compares them all, and a leftover value would make
    // equal frames look different.
    if (recorded_ == frame_.size()) frame_.emplace_back();
    DeviceCommand& command = frame_[recorded_++];
    command.kind = kind;
    command.texture = nullptr;
    command.content = 0;
    command.x = command.y = command.width = command.height = 0;
    command.color = {};
    command.vertices.clear();
    command.indices.clear();
    command.blend = BlendMode::Blend;
    return command;
}

namespace {

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Compares bytes, not values: 0.0 and -0.0 differ, which costs no more than a needless redraw.
    // Empty vectors are handled apart, since their data pointer may be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameCommand(const DeviceCommand& a, const DeviceCommand& b) {
    return a.kind == b.kind && a.texture == b.texture && a.content == b.content && a.x == b.x && a.y == b.y &&
           a.width == b.width && a.height == b.height && a.color == b.color && a.blend == b.blend &&
           SameBytes(a.vertices, b.vertices) && SameBytes(a.indices, b.indices);
}

}  // namespace

bool RenderDevice::LikeShown() const {
    // Commands already carried out rule out skipping, because targets have been drawn into and the
    // frame has to be finished. A different command count settles the matter without comparing
    // any.
    if (!shownKnown_ || mustShow_ || carriedOut_ > 0 || recorded_ != shownCount_) return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(Display::Current()->window(), &width, &height);
    if (width != shownWidth_ || height != shownHeight_) return false;
    for (std::size_t i = 0; i < recorded_; ++i) {
        if (!SameCommand(frame_[i], shown_[i])) return false;
    }
    return true;
}

// What was recorded so far goes to the previous receiver before the new one takes over. The
// pointer is kept, so the vector has to live until it is replaced; null stops the keeping.
void RenderDevice::KeepCommands(std::vector<DeviceCommand>* into) {
    KeepRecorded();
    kept_ = into;
}

void RenderDevice::KeepRecorded() {
    if (kept_) kept_->insert(kept_->end(), frame_.begin() + keptUpTo_, frame_.begin() + recorded_);
    // The mark moves on even without a receiver, so a later one does not get commands recorded
    // before it was set.
    keptUpTo_ = recorded_;
}

// Carries on from where the last call stopped: with 10 commands recorded and 6 done by an earlier
// read, this does the last 4. A second call with nothing new does nothing.
void RenderDevice::CarryOut() {
    if (software_ && !handedOver_) {
        if (carriedOut_ == recorded_) return;
        const auto start = std::chrono::steady_clock::now();
        compositor_->Compose(std::span(frame_).subspan(carriedOut_, recorded_ - carriedOut_), screen_.get(), Picture(),
                             resolutionScale_);
        counts_.composeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        carriedOut_ = recorded_;
        return;
    }
    for (; carriedOut_ < recorded_; ++carriedOut_) Execute(frame_[carriedOut_]);
}

void RenderDevice::DrawRecorded() {
    if (Display::Current()) CarryOut();
}

// Brings SDL's target up to date so that other code can draw on top with SDL directly. On the
// software path the picture is copied into GL once, and the rest of the frame's commands then go
// through Execute.
void RenderDevice::Flush() {
    if (!Display::Current()) return;
    CarryOut();
    if (!software_ || handedOver_ || !screenChosen_) return;
    // The picture so far goes into GL's screen, where the rest of the frame is drawn.
    SDL_Texture* picture = UploadPicture();
    if (!screenIsWindow_) Screen();
    SDL_SetRenderTarget(Sdl(), screenIsWindow_ ? nullptr : screen_->handle());
    if (screenIsWindow_) FitScreenToWindow();
    if (!screenIsWindow_ && resolutionScale_ != 1.0f) SDL_RenderSetScale(Sdl(), resolutionScale_, resolutionScale_);
    SDL_RenderSetViewport(Sdl(), nullptr);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    SDL_RenderCopy(Sdl(), picture, nullptr, nullptr);
    handedOver_ = true;
}

// A picture of a new size starts black and forces the next Present to show it. Every caller goes
// through the size check, so a changed scale is picked up here.
SoftPicture& RenderDevice::Picture() {
    const int width = ScaledSide(engine::Screen::width());
    const int height = ScaledSide(engine::Screen::height());
    if (picture_.width != width || picture_.height != height) {
        picture_.Resize(width, height);
        std::fill(picture_.pixels.begin(), picture_.pixels.end(), 0xFF000000u);
        mustShow_ = true;
    }
    return picture_;
}

SDL_Texture* RenderDevice::UploadPicture() {
    const SoftPicture& picture = Picture();
    int width = 0, height = 0;
    if (upload_) SDL_QueryTexture(upload_, nullptr, nullptr, &width, &height);
    // The streaming texture is reused from frame to frame and made again when the picture changes
    // size. Null is returned if SDL cannot create it.
    if (!upload_ || width != picture.width || height != picture.height) {
        if (upload_) SDL_DestroyTexture(upload_);
        upload_ = SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                    picture.height);
        if (!upload_) return nullptr;
        // Copied as it stands (a window shows no alpha); a picture drawn smaller is smoothed.
        SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(upload_, nullptr, picture.pixels.data(), picture.width * 4);
    return upload_;
}

void RenderDevice::TakeShownCommands(std::vector<DeviceCommand>& into) {
    // Grown first so that each shown command has a slot to swap with, then cut to the shown count.
    // Swapping passes the caller's old buffers back for reuse.
    into.resize(std::max(into.size(), shownCount_));
    for (std::size_t i = 0; i < shownCount_; ++i) std::swap(into[i], shown_[i]);
    into.resize(shownCount_);
    // The list now holds the caller's former commands, so nothing may be compared with it until
    // another frame has been shown.
    shownKnown_ = false;
}

bool RenderDevice::ReadPixels(Rect source, Image& dest, int destX, int destY) {
    // Commands still waiting are carried out first, or the read would miss the latest draws.
    CarryOut();
    RenderTexture* active = RenderTexture::active();
    const bool window = !active && screenIsWindow_;
    GpuTexture* from = active ? active->Target() : (window ? nullptr : Screen());
    // The compositor's pictures, unless this frame went over to GL.
    const bool fromPicture = software_ && !handedOver_;
    const SoftPicture* picture = !fromPicture ? nullptr : (active ? (from ? &from->picture() : nullptr) : &Picture());
    if (fromPicture ? !picture || picture->empty() : !from && !window) return false;
    const bool screen = !active;
    const int fromWidth = screen ? engine::Screen::width() : from->width();
    const int fromHeight = screen ? engine::Screen::height() : from->height();
    // Whole pixels of the source that land inside both the target and the destination.
    int x = static_cast<int>(source.x), y = static_cast<int>(source.y);
    int width = static_cast<int>(source.width), height = static_cast<int>(source.height);
    int toX = destX, toY = destY;
    // A negative start on either side cuts the same number of pixels off both. Source x = -3,
    // width 10 and destination x = 2 skip 3, giving source 0, destination 5 and width 7.
    const int skipX = std::max({0, -x, -toX});
    const int skipY = std::max({0, -y, -toY});
    x += skipX, toX += skipX, width -= skipX;
    y += skipY, toY += skipY, height -= skipY;
    width = std::min({width, fromWidth - x, dest.width - toX});
    height = std::min({height, fromHeight - y, dest.height - toY});
    if (width <= 0 || height <= 0) return false;

    // A read from the compositor's picture leaves SDL's state alone; a GL read binds the source
    // and restores what was bound.
    SDL_Texture* previous = SDL_GetRenderTarget(Sdl());
    SDL_Rect viewport;
    if (!fromPicture) {
        SDL_SetRenderTarget(Sdl(), from ? from->handle() : nullptr);
        // SDL reads inside the viewport only; the window keeps the last one drawn into.
        SDL_RenderGetViewport(Sdl(), &viewport);
        SDL_RenderSetViewport(Sdl(), nullptr);
    }
    // The source rectangle counts rows from the bottom, the read from the top: in a source 100
    // high, y = 10 and height 20 start at row 70.
    const SDL_Rect rect{x, fromHeight - y - height, width, height};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const bool scaled = screen && (fromPicture || from) && resolutionScale_ != 1.0f;
    const bool read = scaled ? ReadScaled(rect, picture, rgba) : ReadRect(rect, picture, rgba.data());
    if (!fromPicture) {
        // The viewport belongs to the bound target, so it is put back before the previous target
        // is.
        SDL_RenderSetViewport(Sdl(), &viewport);
        SDL_SetRenderTarget(Sdl(), previous);
    }
    if (!read) {
        Console::LogError(std::string("Renderer: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    // The read gives rows top first; the image keeps them bottom first.
    const int bpp = BytesPerPixel(dest.format);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = rgba.data() + static_cast<std::size_t>(height - 1 - row) * width * 4;
        StoreRow(in, width, dest.Row(toY + row) + toX * bpp, dest.format);
    }
    return true;
}

// Reads whole pixels, rows top first, from the picture if there is one and otherwise from the
// target bound in SDL. The rectangle has to lie inside the picture, as the copy does not check.
bool RenderDevice::ReadRect(const SDL_Rect& rect, const SoftPicture* picture, std::uint8_t* rgba) const {
    if (!picture) return SDL_RenderReadPixels(Sdl(), &rect, SDL_PIXELFORMAT_RGBA32, rgba, rect.w * 4) == 0;
    for (int row = 0; row < rect.h; ++row) {
        std::memcpy(rgba + static_cast<std::size_t>(row) * rect.w * 4, picture->Row(rect.y + row) + rect.x,
                    static_cast<std::size_t>(rect.w) * 4);
    }
    return true;
}

bool RenderDevice::ReadScaled(const SDL_Rect& rect, const SoftPicture* picture, std::vector<std::uint8_t>& rgba) const {
    // The screen's pixels under the rectangle, read at the size they were drawn and spread
    // over the rectangle's pixels (each takes the drawn pixel its centre falls in).
    const float s = resolutionScale_;
    const int drawnWidth = picture ? picture->width : screen_->width();
    const int drawnHeight = picture ? picture->height : screen_->height();
    // The start is rounded down and the end up, so partly covered drawn pixels are included. At
    // scale 0.5, x = 3 and width 4 span 1.5 to 3.5, which reads drawn pixels 1 to 3.
    const int left = static_cast<int>(std::floor(static_cast<float>(rect.x) * s));
    const int top = static_cast<int>(std::floor(static_cast<float>(rect.y) * s));
    const int right = std::min(static_cast<int>(std::ceil(static_cast<float>(rect.x + rect.w) * s)), drawnWidth);
    const int bottom = std::min(static_cast<int>(std::ceil(static_cast<float>(rect.y + rect.h) * s)), drawnHeight);
    const SDL_Rect drawn{left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
    std::vector<std::uint32_t> small(static_cast<std::size_t>(drawn.w) * drawn.h);
    if (!ReadRect(drawn, picture, reinterpret_cast<std::uint8_t*>(small.data()))) return false;
    auto* out = reinterpret_cast<std::uint32_t*>(rgba.data());
    for (int row = 0; row < rect.h; ++row) {
        // In the same example, column 0 has its centre at 3.5 * 0.5 = 1.75, drawn pixel 1, index 0
        // of those read; column 3 falls at 3.25, index 2. The clamp keeps rounding at the edges
        // inside the buffer.
        const int from = std::clamp(static_cast<int>((static_cast<float>(rect.y + row) + 0.5f) * s) - top, 0, drawn.h - 1);
        for (int column = 0; column < rect.w; ++column) {
            const int at =
                std::clamp(static_cast<int>((static_cast<float>(rect.x + column) + 0.5f) * s) - left, 0, drawn.w - 1);
            out[static_cast<std::size_t>(row) * rect.w + column] = small[static_cast<std::size_t>(from) * drawn.w + at];
        }
    }
    return true;
}

// Returns true when a new picture went to the window; false when the screen was not bound since
// the last call or the frame matched the one shown.
bool RenderDevice::Present() {
    if (!Display::Current() || !screenChosen_) return false;
    screenChosen_ = false;
    // Has to come before the swap below, which moves the commands out of the frame's list. A
    // skipped frame is still handed to the receiver.
    KeepRecorded();
    const bool skip = skipUnchanged_ && LikeShown();
    if (!skip) {
        CarryOut();
        if (software_ && compositor_) compositor_->EndFrame();
        ShowScreen();
        SDL_GL_GetDrawableSize(Display::Current()->window(), &shownWidth_, &shownHeight_);
        // The frame becomes the one to compare with, and the older list's slots serve for
        // recording the next.
        std::swap(frame_, shown_);
        shownCount_ = recorded_;
        shownKnown_ = true;
        // Cleared after the drawing, because preparing the screen or picture for this frame may
        // itself have set it.
        mustShow_ = false;
        ++framesShown_;
    }
    // Resetting the counters is enough to empty the frame; its slots stay allocated.
    recorded_ = 0;
    carriedOut_ = 0;
    keptUpTo_ = 0;
    return !skip;
}

// Shows the frame in one of three ways: the compositor's picture uploaded and copied, the window
// presented as already drawn, or the screen texture copied into the window. Each tells the fence
// after presenting.
void RenderDevice::ShowScreen() {
    if (software_ && !handedOver_) {
        SDL_Texture* picture = UploadPicture();
        SDL_SetRenderTarget(Sdl(), nullptr);
        FitScreenToWindow();
        // A picture the window's size covers it pixel for pixel: no bars to clear, no smoothing.
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(Display::Current()->window(), &width, &height);
        const bool exact = width == picture_.width && height == picture_.height;
        if (!exact) {
            SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
            SDL_RenderClear(Sdl());
        }
        SDL_SetTextureScaleMode(picture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(Sdl(), picture, nullptr, nullptr);
        SDL_RenderPresent(Sdl());
        fence_.FrameSubmitted();
        return;
    }
    if (screenIsWindow_) {
        SDL_RenderPresent(Sdl());
        fence_.FrameSubmitted();
        return;
    }
    SDL_SetRenderTarget(Sdl(), nullptr);
    FitScreenToWindow();
    // Clearing first paints the bars that the fitted copy leaves uncovered.
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(Sdl());
    // Copied as it stands: a window shows no alpha, and blending would cost as much again.
    SDL_SetTextureBlendMode(screen_->handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(Sdl(), screen_->handle(), nullptr, nullptr);
    SDL_RenderPresent(Sdl());
    fence_.FrameSubmitted();
    SDL_SetRenderTarget(Sdl(), screen_->handle());
}

}  // namespace engine
