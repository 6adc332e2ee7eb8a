#include "engine/platform/sdl/SdlRenderDevice.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/platform/sdl/SdlRendererChoice.h"
#include "engine/platform/FontDescent.h"

namespace engine {

// The batch is handed to SDL without copying, so both layouts must agree.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
// Equal sizes alone would let two fields trade places unnoticed, so the start of each group is
// checked as well.
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

// Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, while a bare cast
// would give 127.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

// Stretched copies for the software renderer: the budget follows the screen (three views'
// copies, SdlScaledCache) up to this memory limit, or four screens where that is more
// (two views of the forest at 1280 x 720, which is what walking needs at hand); building
// is cheap, memory is not.
constexpr SdlScaledCache::Limits kScaledLimits{.bytes = std::size_t{24} << 20,
                                               .bytesPerFrame = std::size_t{8} << 20,
                                               .prefetchPerFrame = std::size_t{2} << 20};

// A stretched copy is made only up to this many times the output's area; scenery that
// overhangs the screen fits, a sprite zoomed far past it does not.
constexpr std::int64_t kMaxCopyScreens = 4;

// A copy longer than kTiledFrom pixels along an axis is held in tiles kTile long along it.
constexpr int kTiledFrom = 512;
constexpr int kTile = 256;

// Stands for a texture's pixels where only whether a quad can be drawn is asked.
constexpr std::uint32_t kSome = 0;

using Pass = SdlOcclusionPass;
constexpr auto Meet = &Pass::Meet;
constexpr auto PixelBox = &Pass::PixelBox;
constexpr auto IsQuadList = &Pass::IsQuadList;

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  rectCopies_ = software_;
  occlusion_ = software_;
  quadRaster_ = software_;
  if (software_) scaled_ = std::make_unique<SdlScaledCache>(renderer, kScaledLimits);
  clip_.w = -1;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Create(SDL_Window* window, bool software, bool vsync,
                                                         std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // The software renderer (however it is chosen) presents through the window's own
  // framebuffer. SDL would otherwise show that framebuffer through an OpenGL texture: on a
  // machine without a graphics card that loads the software GL driver (tens of megabytes)
  // and holds every frame twice. Accelerated renderers do not use the window framebuffer.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  // Without a graphics card the software renderer draws these frames faster than a GL
  // driver running on the CPU, and keeps that driver's library out of memory; a driver
  // named in SDL_RENDER_DRIVER is used as asked.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  const bool tryAccelerated = !software && (named || SdlRendererChoice::MayHaveGpu());
  SDL_Renderer* r = tryAccelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync) : nullptr;
  if (r && !named && SdlRendererChoice::DrawsOnCpu(r)) {
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(window, r));
}

SdlRenderDevice::~SdlRenderDevice() {
  scaled_.reset();
  if (picture_) SDL_DestroyTexture(picture_);
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
  SDL_DestroyRenderer(renderer_);
}

IntSize SdlRenderDevice::OutputSize() const {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return {};
  if (inPicture_) return pictureSize_;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
  return {w, h};
}

std::string SdlRenderDevice::Name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "unknown";
}

// Makes the SDL texture from the file if there is one, otherwise from t.pixels, which must hold
// t.size.width * t.size.height * 4 bytes without row padding. Returns null on failure. Changes
// nothing in `t`, so Rebuild can call it again for a texture already registered.
SDL_Texture* SdlRenderDevice::Upload(const Tex& t) const {
  if (software_) return UploadSoftware(t);
  SDL_Texture* tex = nullptr;
  if (!t.file.empty()) {
    tex = IMG_LoadTexture(renderer_, t.file.c_str());
  } else {
    tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.size.width, t.size.height);
    if (tex) SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.size.width * 4);
  }
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

// ARGB8888 like the frame (SDL blends that pair in its fast loop), streaming so the
// stretched copies can read the pixels back.
SDL_Texture* SdlRenderDevice::UploadSoftware(const Tex& t) const {
  // For a pixel texture the surface borrows t.pixels instead of copying them. The cast only
  // satisfies SDL's signature: the conversion below reads the pixels, and the surface is freed
  // before this method returns.
  SDL_Surface* loaded = t.file.empty()
                            ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(t.pixels.data()), t.size.width, t.size.height, 32,
                                                                 t.size.width * 4, SDL_PIXELFORMAT_RGBA32)
                            : IMG_Load(t.file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (tex) {
    // SDL may pad the rows of the converted surface, so its own pitch is passed rather than width
    // * 4.
    SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  SDL_FreeSurface(argb);
  return tex;
}

// Only the path is kept, not the pixels, so the file has to stay readable for Rebuild to load it
// again. On failure nothing is registered, `error` is set and 0 is returned.
TextureId SdlRenderDevice::LoadTexture(const std::string& file, std::string& error) {
  Tex t;
  t.file = file;
  t.texture = Upload(t);
  if (!t.texture) {
    error = "cannot load image " + file + ": " + IMG_GetError();
    return 0;
  }
  // Upload does not report the size of an image file, so it is read back from the texture. The
  // software paths need it to turn texture coordinates into texels.
  SDL_QueryTexture(t.texture, nullptr, nullptr, &t.size.width, &t.size.height);
  TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(t));
  return id;
}

TextureId SdlRenderDevice::AddPixels(int width, int height, const std::uint8_t* rgba, int pitch) {
  if (width <= 0 || height <= 0 || !rgba) return 0;
  Tex t;
  t.size = {width, height};
  t.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    std::memcpy(t.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4,
                rgba + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(width) * 4);
  t.texture = Upload(t);
  if (!t.texture) return 0;
  // The software renderer's textures are plain memory that no device reset takes away:
  // a second copy to rebuild them from would only double what every text costs.
  if (software_) std::vector<std::uint8_t>().swap(t.pixels);
  TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(t));
  return id;
}

TextureId SdlRenderDevice::CreateTexture(int width, int height, const std::uint8_t* rgba) {
  return AddPixels(width, height, rgba, width * 4);
}

// Takes ownership of `surface` and frees it whether or not the upload works. Null gives 0, so
// RenderText can pass on a failed rendering unchecked.
TextureId SdlRenderDevice::AddSurface(SDL_Surface* surface) {
  if (!surface) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return 0;
  SDL_LockSurface(rgba);
  TextureId id = AddPixels(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return id;
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  // Cached copies are looked up by texture id, so the cache is told about the id before its source
  // texture is destroyed.
  if (scaled_) scaled_->Forget(id);
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

void SdlRenderDevice::ReleasePixels(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end() || it->second.file.empty() || !it->second.texture) return;
  if (scaled_) scaled_->Forget(id);
  SDL_DestroyTexture(it->second.texture);
  it->second.texture = nullptr;
}

bool SdlRenderDevice::PixelsLoaded(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() || it->second.texture != nullptr;
}

SdlRenderDevice::Tex* SdlRenderDevice::Loaded(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return nullptr;
  Tex& t = it->second;
  if (!t.texture && !t.file.empty()) {
    t.texture = Upload(t);
    if (!t.texture) t.file.clear();  // gone or damaged since: not read again every frame
  }
  return t.texture ? &t : nullptr;
}

IntSize SdlRenderDevice::TextureSize(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? IntSize{} : it->second.size;
}

void SdlRenderDevice::Rebuild() {
  // After a device reset SDL has already freed the textures; only recreate them. The
  // software renderer loses none (and keeps no pixels to rebuild from).
  if (software_) return;
  if (scaled_) scaled_->Clear();
  picture_ = nullptr;  // freed with the others
  inPicture_ = false;
  for (auto& [id, t] : textures_) t.texture = Upload(t);
}

void SdlRenderDevice::SetClip(const IntRect* rect) {
  ApplyClip(rect ? SDL_Rect{rect->x, rect->y, rect->width, rect->height} : SDL_Rect{0, 0, -1, -1});
}

void SdlRenderDevice::Clear(Color c) {
  EndOcclusion();
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderClear(renderer_);
  const IntSize out = OutputSize();
  pixelsThisFrame_ += static_cast<std::int64_t>(out.width) * out.height;
}

void SdlRenderDevice::FillRect(const Rect& rect, Color c) {
  if (prefetching_) return;
  if (recording_) {
    pass_.RecordFill(clip_, rect, c);
    return;
  }
  FillNow(rect, c);
}

void SdlRenderDevice::FillNow(const Rect& rect, Color c, const SDL_Rect* bands, int count) {
  // The whole pixels the software renderer fills for the rectangle (it truncates each of
  // x, y, width and height).
  const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.width), 1),
                       std::max(static_cast<int>(rect.height), 1)};
  if (software_ && !bands) Count(whole);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  // An opaque colour replaces what is below: a plain fill, not a per-pixel blend.
  bool opaque = Byte(c.a) == 255;
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!bands) {
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
  } else {
    // Row band by row band.
    for (int i = 0; i < count; ++i) {
      const SDL_Rect part = Meet(whole, bands[i]);
      if (part.w <= 0 || part.h <= 0) continue;
      Count(part);
      SDL_RenderFillRect(renderer_, &part);
    }
  }
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderDevice::DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                                   const int* indices, int indexCount) {
  if (prefetching_) {
    Tex* tex = IsQuadList(vertexCount, indices, indexCount) ? Loaded(texture) : nullptr;
    if (tex) PrefetchCopies(*tex, texture, vertices, vertexCount);
    return;
  }
  if (!recording_) {
    GeometryNow(texture, vertices, vertexCount, indices, indexCount, nullptr);
    return;
  }
  pass_.RecordGeometry(clip_, texture, vertices, vertexCount, indices, indexCount);
}

void SdlRenderDevice::GeometryNow(TextureId texture, const RenderVertex* vertices, int vertexCount,
                                  const int* indices, int indexCount, const Shown* shown) {
  const Tex* tex = nullptr;
  if (texture) {
    tex = Loaded(texture);
    if (!tex) return;
  }
  if (!software_) {
    SDL_RenderGeometry(renderer_, tex ? tex->texture : nullptr, reinterpret_cast<const SDL_Vertex*>(vertices),
                       vertexCount, indices, indexCount);
    return;
  }
  const bool quads = IsQuadList(vertexCount, indices, indexCount);
  if (rectCopies_ && tex && quads) {
    DrawQuadsSoftware(*tex, texture, vertices, vertexCount, indices, shown);
    return;
  }
  if (shown && quads) {  // the quads that show, as a batch of their own
    filteredVertices_.clear();
    filteredIndices_.clear();
    for (int q = 0; q < vertexCount / 4; ++q) {
      if (shown[q].hidden) continue;
      const int base = static_cast<int>(filteredVertices_.size());
      filteredVertices_.insert(filteredVertices_.end(), vertices + 4 * q, vertices + 4 * q + 4);
      for (int k : {0, 1, 2, 0, 2, 3}) filteredIndices_.push_back(base + k);
    }
    if (!filteredVertices_.empty())
      DrawTrianglesSoftware(tex, filteredVertices_.data(), static_cast<int>(filteredVertices_.size()),
                            filteredIndices_.data(), static_cast<int>(filteredIndices_.size()), true);
    return;
  }
  if (shown && shown[0].hidden) return;
  DrawTrianglesSoftware(tex, vertices, vertexCount, indices, indexCount, quads);
}

void SdlRenderDevice::BeginPrefetch(const IntRect& pixels) {
  prefetching_ = software_ && rectCopies_;
  prefetchArea_ = {pixels.x, pixels.y, pixels.width, pixels.height};
}

void SdlRenderDevice::PrefetchCopies(const Tex& tex, TextureId texture, const RenderVertex* vertices,
                                     int vertexCount) {
  const DrawArea area = CurrentDrawArea();
  for (int q = 0; q < vertexCount / 4; ++q) {
    SdlQuadRect rect;
    if (!SdlQuadRect::From(vertices + 4 * q, tex.size, rect) || !CopySized(rect, area)) continue;
    const SDL_Point size = rect.CopySize();
    const SDL_Rect dest = rect.PixelDest();
    const SDL_Rect ahead = Meet(dest, prefetchArea_);
    // The share of this frame is spent: the rest waits for the next.
    if (!ForTiles(size, {ahead.x - dest.x, ahead.y - dest.y, ahead.w, ahead.h}, [&](const SDL_Rect& part) {
          return scaled_->Prefetch({texture, rect.source, size.x, size.y, rect.flip, part}, tex.texture);
        }))
      return;
  }
}

SDL_Surface* SdlRenderDevice::WindowFrame() const {
  // The software renderer draws into the window's surface while no target is set.
  int w = 0, h = 0;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || surface->w != w || surface->h != h ||
      SDL_MUSTLOCK(surface) ||
      (surface->format->format != SDL_PIXELFORMAT_RGB888 && surface->format->format != SDL_PIXELFORMAT_ARGB8888))
    return nullptr;
  return surface;
}

bool SdlRenderDevice::BeginScaledPicture(float scale) {
  if (!software_ || inPicture_ || !(scale > 0 && scale < 1)) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  const IntSize size{std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale))),
                     std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)))};
  // The picture is drawn into the frame's top left corner and stretched over the frame in place:
  // everything the device draws itself works there too, and no second picture is held.
  if (!SDL_GetRenderTarget(renderer_) && WindowFrame()) {
    EndOcclusion();
    pictureSize_ = size;
    inPicture_ = inCorner_ = true;
    ApplyClip({0, 0, -1, -1});
    return true;
  }
  if (!picture_ || !(pictureSize_ == size)) {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    pictureSize_ = size;
    if (!picture_) return false;
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  }
  EndOcclusion();
  if (SDL_SetRenderTarget(renderer_, picture_) != 0) return false;
  ApplyClip({0, 0, -1, -1});
  inPicture_ = true;
  return true;
}

void SdlRenderDevice::EndScaledPicture() {
  if (!inPicture_) return;
  EndOcclusion();
  inPicture_ = false;
  if (std::exchange(inCorner_, false)) {
    ApplyClip({0, 0, -1, -1});
    SDL_RenderFlush(renderer_);
    if (SDL_Surface* frame = WindowFrame())
      upscale_.InPlace(static_cast<std::uint32_t*>(frame->pixels), frame->pitch, pictureSize_, {frame->w, frame->h});
    const IntSize out = OutputSize();
    pixelsThisFrame_ += static_cast<std::int64_t>(out.width) * out.height;
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  ApplyClip({0, 0, -1, -1});
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  const IntSize out = OutputSize();
  pixelsThisFrame_ += static_cast<std::int64_t>(out.width) * out.height;
}

void SdlRenderDevice::PrefetchWithoutLimit() {
  if (scaled_) scaled_->BuildAllThisFrame();
}

// --- occlusion -----------------------------------------------------------

void SdlRenderDevice::SetOpaqueInterior(TextureId id, std::vector<IntRect> rects) {
  auto it = textures_.find(id);
  if (it != textures_.end()) it->second.opaque = std::move(rects);
}

void SdlRenderDevice::BeginOcclusion() {
  if (!occlusion_ || recording_) return;
  recording_ = true;
  pass_.Clear();
}

void SdlRenderDevice::EndOcclusion() {
  if (!recording_) return;
  recording_ = false;
  DrawRecorded();
}

IntSize SdlRenderDevice::TargetSize() const {
  if (inPicture_) return pictureSize_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

SDL_Rect SdlRenderDevice::AreaOf(const SDL_Rect& clip) const {
  const IntSize target = TargetSize();
  const int w = target.width, h = target.height;
  const SDL_Rect out{0, 0, w, h};
  return clip.w < 0 ? out : Meet(out, clip);
}

void SdlRenderDevice::ApplyClip(const SDL_Rect& clip) {
  clip_ = clip;
  if (inCorner_) {  // SDL draws into the whole frame: it is kept to the picture's corner
    const SDL_Rect corner{0, 0, pictureSize_.width, pictureSize_.height};
    const SDL_Rect in = clip.w < 0 ? corner : Meet(clip, corner);
    SDL_RenderSetClipRect(renderer_, &in);
    return;
  }
  SDL_RenderSetClipRect(renderer_, clip.w < 0 ? nullptr : &clip_);
}

void SdlRenderDevice::Count(const SDL_Rect& pixels, bool triangles) {
  const SDL_Rect drawn = Meet(pixels, AreaOf(clip_));
  const std::int64_t n = static_cast<std::int64_t>(drawn.w) * drawn.h;
  pixelsThisFrame_ += n;
  if (triangles) trianglePixelsThisFrame_ += n;
}

void SdlRenderDevice::DrawRecorded() {
  pass_.Decide(TargetSize(), [this](TextureId id, IntSize& size, const std::vector<IntRect>*& opaque) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return false;
    size = it->second.size;
    opaque = &it->second.opaque;
    return true;
  });
  const SDL_Rect clip = clip_;
  for (const SdlOcclusionPass::Recorded& r : pass_.Records()) {
    ApplyClip(r.clip);
    const Shown* shown = pass_.ShownOf(r);
    if (r.fill) {
      if (!shown->hidden) FillNow(r.rect, r.color, pass_.Bands(*shown), shown->bands);
      continue;
    }
    GeometryNow(r.texture, pass_.Vertices(r), r.vertexCount, pass_.Indices(r), std::max(r.indexCount, 0), shown);
  }
  ApplyClip(clip);
  pass_.Clear();
}

void SdlRenderDevice::DrawTrianglesSoftware(const Tex* tex, const RenderVertex* vertices, int vertexCount,
                                            const int* indices, int indexCount, bool quads) {
  SDL_Texture* native = tex ? tex->texture : nullptr;
  const IntSize size = tex ? tex->size : IntSize{};
  // Pieces of the batch: whole quads, or single triangles.
  const int corners = quads ? 4 : 3;
  const int pieces = quads ? vertexCount / 4 : (indices ? indexCount : vertexCount) / 3;
  auto piece = [&](int p, RenderVertex (&out)[4]) {
    for (int k = 0; k < corners; ++k) {
      const int i = quads ? 4 * p + k : indices ? indices[3 * p + k] : 3 * p + k;
      out[k] = i >= 0 && i < vertexCount ? vertices[i] : RenderVertex{};
    }
  };
  const DrawArea area = CurrentDrawArea();
  auto safe = [&](const RenderVertex* c) {
    SdlQuadRect rect;
    const bool copySized = quads && tex && SdlQuadRect::From(c, size, rect) && CopySized(rect, area);
    return SdlQuadClip::Safe(c, corners, size, copySized);
  };
  RenderVertex corner[4];
  for (int p = 0; p < pieces; ++p) {
    piece(p, corner);
    Count(PixelBox(corner, corners, area.bounds), true);
  }
  int p = 0;
  for (; p < pieces; ++p) {
    piece(p, corner);
    if (!safe(corner)) break;
  }
  if (p == pieces) {  // the usual case: SDL draws the batch as it is
    SDL_RenderGeometry(renderer_, native, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
    return;
  }
  clipped_.Clear();
  for (p = 0; p < pieces; ++p) {
    piece(p, corner);
    if (safe(corner)) {
      const int base = static_cast<int>(clipped_.vertices.size());
      clipped_.vertices.insert(clipped_.vertices.end(), corner, corner + corners);
      for (int k = 2; k < corners; ++k) clipped_.indices.insert(clipped_.indices.end(), {base, base + k - 1, base + k});
    } else {
      SdlQuadClip::Append(corner, corners, area.bounds, size, clipped_);
    }
  }
  DrawClipped(native);
}

// Draws what clipped_ holds. It can be empty when every piece lay outside the drawing area, and
// then SDL is not called.
void SdlRenderDevice::DrawClipped(SDL_Texture* texture) {
  if (!clipped_.indices.empty())
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(clipped_.vertices.data()),
                       static_cast<int>(clipped_.vertices.size()), clipped_.indices.data(),
                       static_cast<int>(clipped_.indices.size()));
}

void SdlRenderDevice::DrawQuadsSoftware(const Tex& tex, TextureId texture, const RenderVertex* vertices,
                                        int vertexCount, const int* indices, const Shown* shown) {
  // Quads that cannot be copied go to SDL in runs, flushed before any copy so the order holds.
  int run = -1;
  auto flush = [&](int end) {
    if (run < 0) return;
    SDL_RenderGeometry(renderer_, tex.texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                       indices + 6 * run, 6 * (end - run));
    run = -1;
  };
  const int quads = vertexCount / 4;
  const DrawArea area = CurrentDrawArea();
  for (int q = 0; q < quads; ++q) {
    SdlQuadRect rect;
    Copy copy;
    const RenderVertex* corners = vertices + 4 * q;
    if (shown && shown[q].hidden) {
      flush(q);
      continue;
    }
    const bool isRect = SdlQuadRect::From(corners, tex.size, rect);
    if (isRect && PlanCopy(texture, tex, rect, area, shown ? &shown[q] : nullptr, tiles_)) {
      flush(q);
      const SDL_Rect* solid = shown ? &shown[q].solid : nullptr;
      for (Copy& copy : tiles_) {
        if (!shown) copy.extents = nullptr;  // drawn as it comes: every pixel, as before
        if (shown && shown[q].bands >= 0)
          BlitBands(copy, pass_.Bands(shown[q]), shown[q].bands, solid);
        else
          Blit(copy, solid);
      }
    } else if (!SdlQuadClip::Safe(corners, 4, tex.size, isRect && CopySized(rect, area))) {
      flush(q);
      Count(PixelBox(corners, 4, area.bounds), true);
      clipped_.Clear();
      SdlQuadClip::Append(corners, 4, area.bounds, tex.size, clipped_);
      DrawClipped(tex.texture);
    } else {
      Count(PixelBox(corners, 4, area.bounds), true);
      if (quadRaster_ && SdlQuadRaster::Drawable(corners, {&kSome, 0, tex.size.width, tex.size.height})) {
        flush(q);  // what SDL has yet to draw goes first
        if (RasterQuad(tex, corners)) continue;
      }
      if (run < 0) run = q;
    }
  }
  flush(quads);
}

bool SdlRenderDevice::RasterQuad(const Tex& tex, const RenderVertex* corners) {
  // The frame is the window's surface while no target is set; SDL must first draw all it holds.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint32 format = 0;
  if ((inPicture_ && !inCorner_) || !tex.texture || SDL_GetTextureBlendMode(tex.texture, &mode) != 0 ||
      mode != SDL_BLENDMODE_BLEND || SDL_QueryTexture(tex.texture, &format, nullptr, nullptr, nullptr) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  SDL_Surface* surface = WindowFrame();
  if (!surface) return false;
  SDL_RenderFlush(renderer_);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex.texture, nullptr, &pixels, &pitch) != 0) return false;
  const SdlQuadRaster::Frame frame{static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h,
                                   surface->format->format == SDL_PIXELFORMAT_ARGB8888, AreaOf(clip_)};
  const SdlQuadRaster::Texture source{static_cast<const std::uint32_t*>(pixels), pitch, tex.size.width, tex.size.height};
  const bool drawn = SdlQuadRaster::Draw(frame, source, corners);
  SDL_UnlockTexture(tex.texture);
  return drawn;
}

SdlRenderDevice::DrawArea SdlRenderDevice::CurrentDrawArea() const {
  const IntSize target = TargetSize();
  const int w = target.width, h = target.height;
  DrawArea area{{0, 0, w, h}, kMaxCopyScreens * w * h};
  SDL_Rect out = area.bounds;
  if (clip_.w >= 0 && !SDL_IntersectRect(&out, &clip_, &area.bounds)) area.bounds = {};
  return area;
}

template <typename Use>
bool SdlRenderDevice::ForTiles(SDL_Point size, const SDL_Rect& region, Use&& use) {
  const int tw = size.x > kTiledFrom ? kTile : size.x, th = size.y > kTiledFrom ? kTile : size.y;
  const SDL_Rect in = Meet(region, {0, 0, size.x, size.y});
  if (in.w <= 0 || in.h <= 0 || tw <= 0 || th <= 0) return true;
  for (int ty = in.y / th; ty * th < in.y + in.h; ++ty)
    for (int tx = in.x / tw; tx * tw < in.x + in.w; ++tx)
      if (!use(SDL_Rect{tx * tw, ty * th, std::min(tw, size.x - tx * tw), std::min(th, size.y - ty * th)})) return false;
  return true;
}

bool SdlRenderDevice::PlanCopy(TextureId texture, const Tex& tex, const SdlQuadRect& rect, const DrawArea& area,
                               const Shown* shown, std::vector<Copy>& tiles) {
  tiles.clear();
  const SDL_Rect dest = rect.PixelDest();
  // Nothing to cover, or all of it clipped away: done, and nothing is stretched for it.
  if (dest.w <= 0 || dest.h <= 0 || !SDL_HasIntersection(&dest, &area.bounds)) return true;
  if (!CopySized(rect, area)) return false;
  // The covered size flickers by a pixel as the view scrolls (the edges are truncated); one
  // copy at the larger size serves both, drawn cut to the covered size.
  const SDL_Point size = rect.CopySize();
  const SDL_Rect shows = Meet(dest, area.bounds);
  const SDL_Rect* bands = shown && shown->bands >= 0 ? pass_.Bands(*shown) : nullptr;
  return ForTiles(size, {shows.x - dest.x, shows.y - dest.y, shows.w, shows.h}, [&](const SDL_Rect& part) {
    // A tile all of whose pixels are hidden by what is drawn later is neither built nor drawn.
    const SDL_Rect at{dest.x + part.x, dest.y + part.y, part.w, part.h};
    if (bands && std::none_of(bands, bands + shown->bands, [&](const SDL_Rect& b) { return SDL_HasIntersection(&b, &at); }))
      return true;
    SdlScaledCache::Hit hit = scaled_->Find({texture, rect.source, size.x, size.y, rect.flip, part}, tex.texture);
    if (!hit.texture) return false;
    // A tile starts where its part of the copy lands; the copy's far edges are cut to the covered size.
    tiles.push_back({hit.texture, hit.opaque, hit.extents, Meet({dest.x + part.x, dest.y + part.y, part.w, part.h}, dest),
                     rect.color});
    return true;
  });
}

bool SdlRenderDevice::CopySized(const SdlQuadRect& rect, const DrawArea& area) {
  // A sprite magnified far past the screen would need a huge copy: it is cut to the screen instead.
  const SDL_Point size = rect.CopySize();
  // Widened before multiplying, as two large sides would overflow an int. At 1280 x 720 a copy of
  // 2560 x 1440 just fits and one of 2561 x 1440 does not.
  return static_cast<std::int64_t>(size.x) * size.y <= area.maxCopyPixels;
}

void SdlRenderDevice::Blit(const Copy& copy, const SDL_Rect* solid) {
  if (copyLog_) copyLog_->push_back({copy.texture, copy.dest, copy.color, copy.opaque});
  BlitBands(copy, &copy.dest, 1, solid);
}

void SdlRenderDevice::CopyPixels(const Copy& copy, const SDL_Rect& to) {
  if (to.w <= 0 || to.h <= 0) return;
  const SDL_Rect part{to.x - copy.dest.x, to.y - copy.dest.y, to.w, to.h};
  Count(to);
  SDL_RenderCopy(renderer_, copy.texture, &part, &to);
}

void SdlRenderDevice::CopyPart(const Copy& copy, const SDL_Rect& to, bool blend) {
  if (to.w <= 0 || to.h <= 0) return;
  SDL_SetTextureBlendMode(copy.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (!blend || !copy.extents || copy.extents->empty()) {
    CopyPixels(copy, to);
    return;
  }
  // Blending a fully transparent pixel changes nothing: each row group's empty columns are left out,
  // groups with the same columns drawn together.
  constexpr int kRows = SdlScaledCache::kGroupRows;
  const auto& extents = *copy.extents;
  const int last = static_cast<int>(extents.size()) - 1;
  SDL_Rect run{};
  for (int y = to.y; y < to.y + to.h;) {
    const int group = std::min((y - copy.dest.y) / kRows, last);
    const int y1 = std::min(to.y + to.h, copy.dest.y + (group + 1) * kRows);
    const auto [first, end] = extents[static_cast<std::size_t>(group)];
    const int x0 = std::max(to.x, copy.dest.x + first), x1 = std::min(to.x + to.w, copy.dest.x + end);
    const SDL_Rect piece = x0 < x1 ? SDL_Rect{x0, y, x1 - x0, y1 - y} : SDL_Rect{};
    if (run.h > 0 && (piece.w == 0 || piece.x != run.x || piece.w != run.w)) {
      CopyPixels(copy, run);
      run = {};
    }
    if (piece.w > 0) run = run.h > 0 ? SDL_Rect{run.x, run.y, run.w, run.h + piece.h} : piece;
    y = y1;
  }
  CopyPixels(copy, run);
}

void SdlRenderDevice::BlitBands(const Copy& copy, const SDL_Rect* bands, int count, const SDL_Rect* solid) {
  const SDL_Color& c = copy.color;
  SDL_SetTextureColorMod(copy.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(copy.texture, c.a);
  // Opaque pixels at full alpha replace what is below: a copy gives the blend's result. So
  // does the part of an untinted copy over opaque texels, copied without blending.
  const bool blend = !(copy.opaque && c.a == 255);
  const bool split = blend && solid && solid->w > 0 && solid->h > 0 && c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect p = Meet(bands[i], copy.dest);
    if (p.w <= 0 || p.h <= 0) continue;
    if (!split) {
      CopyPart(copy, p, blend);
      continue;
    }
    // Rows above and below the opaque part, then its rows in three: blended, copied, blended.
    const int y0 = p.y, y1 = p.y + p.h, px1 = p.x + p.w;
    const int s0 = std::clamp(solid->y, y0, y1), s1 = std::clamp(solid->y + solid->h, y0, y1);
    CopyPart(copy, {p.x, y0, p.w, s0 - y0}, true);
    if (s0 < s1) {
      const int x0 = std::clamp(solid->x, p.x, px1), x1 = std::clamp(solid->x + solid->w, p.x, px1);
      CopyPart(copy, {p.x, s0, x0 - p.x, s1 - s0}, true);
      CopyPart(copy, {x0, s0, x1 - x0, s1 - s0}, false);
      CopyPart(copy, {x1, s0, px1 - x1, s1 - s0}, true);
    }
    CopyPart(copy, {p.x, s1, p.w, y1 - s1}, true);
  }
}

std::size_t SdlRenderDevice::ScaledCopyBytes() const { return scaled_ ? scaled_->Bytes() : 0; }

void SdlRenderDevice::Present() {
  EndScaledPicture();
  EndOcclusion();
  SDL_RenderPresent(renderer_);
  pixelsLastFrame_ = pixelsThisFrame_;
  trianglePixelsLastFrame_ = trianglePixelsThisFrame_;
  pixelsThisFrame_ = trianglePixelsThisFrame_ = 0;
  if (scaled_) {
    const IntSize out = OutputSize();
    scaled_->FitScreen(out.width, out.height);
  }
  if (scaled_) scaled_->EndFrame();
}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba, IntSize& size) {
  EndScaledPicture();
  EndOcclusion();
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) return false;
  size = {w, h};
  return true;
}

bool SdlRenderDevice::SavePng(const std::string& file, std::string& error) {
  std::vector<std::uint8_t> pixels;
  IntSize size;
  if (!ReadPixels(pixels, size)) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  // The surface borrows the vector's memory, so `pixels` has to outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32, size.width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) error = "cannot write " + file + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

namespace {

/// The bytes of a font file whose line box must reach deeper to hold its letters, patched;
/// empty when the file opens as it is. Large files (whole collections of CJK faces) are
/// left to stream from disk: they state their descent in full.
std::vector<std::uint8_t> FontBytesToPatch(const std::string& file, int faceIndex) {
  constexpr std::uintmax_t kLargest = 8u << 20;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kLargest) return {};
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
  return DeepenFontDescent(bytes, faceIndex) ? bytes : std::vector<std::uint8_t>{};
}

}  // namespace

FontId SdlRenderDevice::OpenFont(const std::string& file, int faceIndex, int pixelSize, std::string& error) {
  if (pixelSize <= 0) {
    error = "cannot open font " + file + " at size " + std::to_string(pixelSize);
    return 0;
  }
  const std::string key = std::to_string(faceIndex) + "\x1f" + file;
  auto face = faces_.find(key);
  if (face == faces_.end()) {
    Face opened;
    opened.bytes = FontBytesToPatch(file, faceIndex);
    TTF_Font* f = opened.bytes.empty()
                      ? TTF_OpenFontIndex(file.c_str(), pixelSize, faceIndex)
                      : TTF_OpenFontIndexRW(SDL_RWFromConstMem(opened.bytes.data(), static_cast<int>(opened.bytes.size())),
                                            1, pixelSize, faceIndex);
    if (!f) {
      error = "cannot open font " + file + ": " + TTF_GetError();
      return 0;
    }
    opened.font = f;
    opened.size = pixelSize;
    face = faces_.emplace(key, std::move(opened)).first;
  }
  ++face->second.users;
  FontId id = nextFont_++;
  SizedFont sized;
  sized.face = key;
  sized.pixelSize = pixelSize;
  fonts_.emplace(id, std::move(sized));
  return id;
}

void SdlRenderDevice::CloseFont(FontId id) {
  auto it = fonts_.find(id);
  if (it == fonts_.end()) return;
  auto face = faces_.find(it->second.face);
  // The shared font is closed only when the last id using it goes.
  if (face != faces_.end() && --face->second.users <= 0) {
    TTF_CloseFont(face->second.font);
    faces_.erase(face);
  }
  fonts_.erase(it);
}

// Finds the shared font and switches it to this id's size, script and direction. The settings hold
// only until another id of the same face is looked up, so fetch the font again for each operation
// instead of keeping the pointer. Returns null for an unknown id or a size that cannot be set.
TTF_Font* SdlRenderDevice::FindFont(FontId id) const {
  auto it = fonts_.find(id);
  if (it == fonts_.end()) return nullptr;
  auto found = faces_.find(it->second.face);
  if (found == faces_.end()) return nullptr;
  Face& face = found->second;
  const SizedFont& sized = it->second;
  // Changing the size makes SDL_ttf drop its cached glyphs, so it is done only when the size
  // differs. The new size is recorded after success, so a failed change is tried again next time.
  if (face.size != sized.pixelSize) {
    if (TTF_SetFontSize(face.font, sized.pixelSize) != 0) return nullptr;
    face.size = sized.pixelSize;
  }
  if (face.script != sized.script || face.rightToLeft != sized.rightToLeft) {
    // Both fail harmlessly (-1) when SDL_ttf was built without HarfBuzz.
    if (sized.script.size() == 4) TTF_SetFontScriptName(face.font, sized.script.c_str());
    TTF_SetFontDirection(face.font, sized.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    face.script = sized.script;
    face.rightToLeft = sized.rightToLeft;
  }
  return face.font;
}

// Only stores the settings; FindFont applies them at the next use, so other ids sharing the face
// keep theirs.
void SdlRenderDevice::SetFontScript(FontId id, std::string_view script, bool rightToLeft) {
  auto it = fonts_.find(id);
  if (it == fonts_.end()) return;
  it->second.script = std::string(script);
  it->second.rightToLeft = rightToLeft;
}

int SdlRenderDevice::FontLineHeight(FontId id) const {
  TTF_Font* f = FindFont(id);
  return f ? TTF_FontLineSkip(f) : 0;
}

IntSize SdlRenderDevice::MeasureText(FontId id, std::string_view text, int wrapWidth) {
  TTF_Font* f = FindFont(id);
  if (!f || text.empty()) return {};
  // A string_view need not end in a zero byte, which SDL_ttf's C strings require.
  std::string s(text);
  // TTF_SizeUTF8 measures a single line, so text with a line break takes the slower path even when
  // no wrap width is given.
  if (wrapWidth <= 0 && s.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return {w, h};
  }
  // SDL_ttf has no wrapped measure: lay the text out and read the surface size.
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  if (!surf) return {};
  IntSize size{surf->w, surf->h};
  SDL_FreeSurface(surf);
  return size;
}

// Returns a new texture, which the caller releases with DestroyTexture, or 0 for an unknown font,
// empty text or a failed rendering.
TextureId SdlRenderDevice::RenderText(FontId id, std::string_view text, int wrapWidth, TextLineAlign align) {
  TTF_Font* f = FindFont(id);
  if (!f || text.empty()) return 0;
  int a = align == TextLineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
          : align == TextLineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT;
  // The alignment stays on the shared font, so it is set for every rendering.
  TTF_SetFontWrappedAlign(f, a);
  std::string s(text);
  // Drawn in white so that the vertex colours in DrawGeometry can tint it to any colour. A wrap
  // width of 0 breaks lines only at line breaks in the text.
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  return AddSurface(surf);
}

}  // namespace engine
