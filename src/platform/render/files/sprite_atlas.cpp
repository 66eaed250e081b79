#include "platform/render/files/sprite_atlas.h"

#include <algorithm>

#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

constexpr int PageSize = 1024;
constexpr int LargestPacked = 256;
// The edge pixels are repeated around a sprite, so that filtering does not pick up its neighbours even when it is shown
// at a quarter of its size.
constexpr int Margin = 4;
constexpr Sampling SpriteSampling{.Mipmaps = true};

// The page that is being filled, in rows of sprites that are about equally high.
struct OpenPage {
    struct Shelf {
        int Bottom = 0;
        int Height = 0;
        int Used = 0;
    };

    std::optional<Vector2Int> Allocate(const Vector2Int& size) {
        auto shelf = std::ranges::find_if(Shelves, [&](const Shelf& it) {
            return size.y <= it.Height && size.y * 2 > it.Height && it.Used + size.x <= PageSize;
        });
        if (shelf == Shelves.end()) {
            const int top = Shelves.empty() ? 0 : Shelves.back().Bottom + Shelves.back().Height;
            if (top + size.y > PageSize) {
                return std::nullopt;
            }
            shelf = Shelves.insert(shelf, {top, size.y});
        }
        return Vector2Int(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Bottom);
    }

    Handle<Render::Texture> Texture;
    std::vector<Shelf> Shelves;
};

void CopyWithMargin(const Bitmap& picture, Bitmap& page, const Vector2Int& corner) {
    constexpr int pixelSize = 4;
    for (int y = -Margin; y < picture.Height() + Margin; ++y) {
        const auto source = picture.Row(Clamp(y, 0, picture.Height() - 1));
        auto target = page.Row(corner.y + y).begin() + (corner.x - Margin) * pixelSize;
        for (int step = -Margin; step <= Margin; ++step) {
            const auto edge = step < 0 ? source.first(pixelSize) : source.last(pixelSize);
            target = std::ranges::copy(step == 0 ? source : edge, target).out;
        }
    }
}

} // namespace

Ref<Sprite> PackSprite(Bitmap picture) {
    const Vector2Int size(picture.Width(), picture.Height());
    if (Max(size.x, size.y) > LargestPacked || Min(size.x, size.y) < 1 || picture.Format() != PixelFormat::Rgba) {
        return MakeRef<Sprite>(MakeRef<Texture>(std::move(picture), SpriteSampling));
    }

    auto& open = ProcessState::Get<OpenPage>();
    Ref<Texture> page = open.Texture.Lock();
    std::optional<Vector2Int> place = page ? open.Allocate(size + 2 * Margin) : std::nullopt;
    if (!place) {
        page = MakeRef<Texture>(Bitmap(PageSize, PageSize), SpriteSampling);
        open = {.Texture = page};
        place = open.Allocate(size + 2 * Margin);
    }
    const Vector2Int corner = *place + Margin;
    CopyWithMargin(picture, page->Edit(), corner);

    const auto sprite = MakeRef<Sprite>(page);
    sprite->Size = size;
    sprite->Uv = Rect::FromCorners(Vector2(corner) / float{PageSize}, Vector2(corner + size) / float{PageSize});
    return sprite;
}

} // namespace Orvane::Render
