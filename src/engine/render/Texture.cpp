/*
 * Holds pictures on their way to and from GL. New pixels are premultiplied and queued in
 * m_Pending, where they wait for the device; ReadPixels lays that queue over what GL holds and
 * returns to straight alpha. Render textures add depth, a pool of temporaries and a way to trade
 * pixels without copying.
 */
#include "engine/render/Texture.h"

#include <cstring>

#include "engine/base/Clocks.h"
#include "engine/render/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

namespace engine {
namespace {

/// Returns whether all pixels are opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (Color32& pixel : bitmap.Pixels()) {
        if (pixel.a == 255) continue;
        opaque = false;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return opaque;
}

void Unpremultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        // At alpha 0 the colour is lost and dividing would fail. The way back is not exact: 100 at
        // alpha 128 gives 25564 / 128 = 199, not the 200 it came from.
        if (pixel.a == 255 || pixel.a == 0) continue;
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255);
        }
    }
}

/// Keeps temporary textures for a while after their last use.
class TexturePool {
public:
    std::shared_ptr<RenderTexture> Take(Vector2Int size, int depthBits) {
        const uint64_t now = FrameClock::FrameCount();
        // Runs only when a texture is taken, and counts from the frame of the last Take: one taken
        // in frame 10 and since given back goes in frame 101 at the earliest.
        std::erase_if(m_Entries, [now](const Entry& entry) {
            return entry.IsFree() && entry.taken + kIdleFrames < now;
        });
        for (Entry& entry : m_Entries) {
            if (!entry.IsFree() || entry.texture->Size() != size || entry.texture->DepthBits() != depthBits)
                continue;
            entry.taken = now;
            // The last user may have changed the sampling, so it returns to the defaults. The
            // pixels are left as they were.
            entry.texture->SetFilter(TextureFilter::Linear);
            entry.texture->SetWrap(TextureWrap::Clamp);
            return entry.texture;
        }
        return m_Entries.emplace_back(Entry{std::make_shared<RenderTexture>(size.x, size.y, depthBits), now})
            .texture;
    }

private:
    static constexpr uint64_t kIdleFrames = 90;

    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        uint64_t taken;

        // One reference is the pool's own, so nobody else holds the texture.
        bool IsFree() const { return texture.use_count() == 1; }
    };

    std::vector<Entry> m_Entries;
};

}  // namespace

Texture::Texture(int width, int height) : m_Size(std::max(width, 1), std::max(height, 1)) {}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() {
    Release();
}

const std::shared_ptr<Texture>& Texture::White() {
    // Never destroyed: at the process's exit GL may be gone.
    static const auto* white =
        new std::shared_ptr(std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255})));
    return *white;
}

void Texture::Replace(Bitmap premultiplied, bool opaque) {
    // A GL texture of the old size cannot take the new picture. An empty bitmap also ends up here,
    // and so clears the texture while its size stays.
    if (premultiplied.Size() != m_Size) Release();
    if (premultiplied.IsEmpty()) return;
    m_Size = premultiplied.Size();
    m_Opaque = opaque;
    // The new picture covers everything, so older patches need not reach GL.
    m_Pending.clear();
    m_Pending.push_back({{0, 0}, std::move(premultiplied)});
}

void Texture::SetPixels(Bitmap pixels) {
    // Must run before the move, since it changes the pixels in place.
    const bool opaque = Premultiply(pixels);
    Replace(std::move(pixels), opaque);
}

void Texture::SetOpaquePixels(const uint8_t* rgbx, Vector2Int size, int stride, RowOrder order) {
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        // Rows are stored from the bottom up, so for a top-first frame of 720 rows, row 0 comes
        // from source row 719.
        const ptrdiff_t row = order == RowOrder::TopFirst ? size.y - 1 - y : y;
        // Copies only the visible pixels of a row; the stride steps over any padding after them.
        std::memcpy(static_cast<void*>(&pixels.At(0, y)), rgbx + row * stride, size.x * sizeof(Color32));
    }
    // The fourth byte of the source is unused and may hold anything. Full alpha also makes
    // premultiplying unnecessary.
    for (Color32& pixel : pixels.Pixels()) pixel.a = 255;
    Replace(std::move(pixels), true);
}

void Texture::SetRegion(Vector2Int corner, const Bitmap& pixels) {
    const Vector2Int end = corner + pixels.Size();
    // Checked before anything is queued, so a throw leaves the texture unchanged.
    if (corner.x < 0 || corner.y < 0 || end.x > m_Size.x || end.y > m_Size.y) {
        throw std::out_of_range("the region lies outside the texture");
    }
    if (pixels.IsEmpty()) return;
    m_Pending.push_back({corner, pixels});
    // Works on the queued copy, as the caller's bitmap is const. A patch can only take opaqueness
    // away, because the pixels around it are not looked at.
    if (!Premultiply(m_Pending.back().pixels)) m_Opaque = false;
}

Bitmap Texture::ReadPixels() const {
    Bitmap bitmap(m_Size.x, m_Size.y);
    if (m_Handle != 0) bitmap = Device::Get().Read(*this);
    // Patches go on in the order they were set, so the later one wins where two overlap.
    // Everything is still premultiplied here, hence the conversion comes last.
    for (const auto& [corner, pixels] : m_Pending) {
        for (int y = 0; y < pixels.Height(); ++y) {
            std::ranges::copy(
                pixels.Pixels().subspan(static_cast<size_t>(y) * pixels.Width(), pixels.Width()),
                &bitmap.At(corner.x, corner.y + y));
        }
    }
    Unpremultiply(bitmap);
    return bitmap;
}

void Texture::Release() {
    m_Pending.clear();
    m_Opaque = false;
    Device::DeleteTexture(m_Handle);
    Device::DeleteTexture(m_DepthHandle);
}

void RenderTexture::Reflect(Type<RenderTexture>& type) {
    type.Property("size", &Texture::Size, [](RenderTexture& self, Vector2Int size) {
        // What GL holds has the old size, so it goes before the size changes.
        self.Release();
        self.m_Size = glm::max(size, 1);
    });
    type.Field("depth", &RenderTexture::m_DepthBits);
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), m_DepthBits(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Vector2Int size, int depthBits) {
    // Clamped before the pool compares sizes, or a request for 0 by 0 would never match the 1 by 1
    // texture made for it.
    return Engine::Service<TexturePool>().Take(glm::max(size, 1), depthBits);
}

void RenderTexture::SwapPixels(RenderTexture& other) {
    if (m_Size != other.m_Size)
        throw std::invalid_argument("only textures of one size can swap their pixels");
    std::swap(m_Handle, other.m_Handle);
    // The applied sampling belongs to the GL handle and travels with it, as do the patches still
    // waiting. Each texture keeps its own depth handle, filter and wrap.
    std::swap(m_AppliedSampling, other.m_AppliedSampling);
    std::swap(m_Pending, other.m_Pending);
    std::swap(m_Opaque, other.m_Opaque);
}

}  // namespace engine
