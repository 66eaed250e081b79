#include "platform/render/files/sprite_atlas.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

constexpr int PageSize = 1024;
constexpr int LargestPacked = 256;
// The edge pixels are repeated around a sprite, so that filtering does not pick up its neighbours even when it is shown
// at a quarter of its size.
constexpr int Margin = 4;
constexpr Sampling SpriteSampling{.Mipmaps = true};

// A page of sprites, in rows of sprites that are about equally high. The room of a sprite that has gone is taken again
// once no page has room left for a new one, so that pictures loaded and dropped over and over need no new pages.
struct Page {
    struct Span {
        int Left = 0;
        int Width = 0;
    };

    struct Shelf {
        int Bottom = 0;
        int Height = 0;
        int Used = 0;           // how far from the left edge room was ever handed out
        std::vector<Span> Free; // what of that has been given back, from left to right, no two touching
    };

    struct Placed {
        Handle<Render::Sprite> Holder;
        std::size_t Row = 0; // of Shelves
        Span Room;
    };

    std::optional<Vector2Int> Allocate(const Vector2Int& size) {
        const auto fits = [&](const Shelf& shelf) { return size.y <= shelf.Height && size.y * 2 > shelf.Height; };
        for (std::size_t index = 0; index < Shelves.size(); ++index) {
            Shelf& shelf = Shelves[index];
            if (!fits(shelf)) {
                continue;
            }
            const auto span = std::ranges::find_if(shelf.Free, [&](const Span& it) { return it.Width >= size.x; });
            if (span != shelf.Free.end()) {
                const int left = span->Left;
                span->Left += size.x;
                span->Width -= size.x;
                if (span->Width == 0) {
                    shelf.Free.erase(span);
                }
                return Place(index, {left, size.x});
            }
        }
        for (std::size_t index = 0; index < Shelves.size(); ++index) {
            if (fits(Shelves[index]) && Shelves[index].Used + size.x <= PageSize) {
                return Place(index, {std::exchange(Shelves[index].Used, Shelves[index].Used + size.x), size.x});
            }
        }
        const int top = Shelves.empty() ? 0 : Shelves.back().Bottom + Shelves.back().Height;
        if (top + size.y > PageSize) {
            return std::nullopt;
        }
        Shelves.push_back({.Bottom = top, .Height = size.y, .Used = size.x});
        return Place(Shelves.size() - 1, {0, size.x});
    }

    // Gives back the room of the sprites that have gone; a row left empty at the top goes too.
    void Reclaim() {
        std::erase_if(Sprites, [&](const Placed& placed) {
            if (placed.Holder) {
                return false;
            }
            GiveBack(Shelves[placed.Row], placed.Room);
            return true;
        });
        while (!Shelves.empty() && Shelves.back().Used == 0) {
            Shelves.pop_back();
        }
    }

    // Notes the sprite that the room last handed out is for.
    void Own(const Ref<Sprite>& sprite) { Sprites.back().Holder = sprite; }

    Handle<Render::Texture> Texture;
    std::vector<Shelf> Shelves;
    std::vector<Placed> Sprites;

private:
    Vector2Int Place(std::size_t shelf, const Span& room) {
        Sprites.push_back({.Row = shelf, .Room = room});
        return {room.Left, Shelves[shelf].Bottom};
    }

    static void GiveBack(Shelf& shelf, Span room) {
        auto next = std::ranges::find_if(shelf.Free, [&](const Span& it) { return it.Left > room.Left; });
        if (next != shelf.Free.begin() && std::prev(next)->Left + std::prev(next)->Width == room.Left) {
            --next;
            room = {next->Left, next->Width + room.Width};
            next = shelf.Free.erase(next);
        }
        if (next != shelf.Free.end() && room.Left + room.Width == next->Left) {
            room.Width += next->Width;
            next = shelf.Free.erase(next);
        }
        if (room.Left + room.Width == shelf.Used) {
            shelf.Used = room.Left;
        } else {
            shelf.Free.insert(next, room);
        }
    }
};

// The pages that some sprite still holds, the latest last.
struct Atlas {
    std::vector<Page> Pages;
};

void CopyWithMargin(const Bitmap& picture, Bitmap& page, const Vector2Int& corner) {
    constexpr std::ptrdiff_t pixelSize = 4;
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

    auto& pages = ProcessState::Get<Atlas>().Pages;
    std::erase_if(pages, [](const Page& page) { return !page.Texture; });
    struct Room {
        Page* Owner;
        Ref<Texture> Sheet;
        Vector2Int Corner;
    };
    const Room room = [&]() -> Room {
        for (const bool reclaiming : {false, true}) {
            for (Page& page : std::views::reverse(pages)) {
                if (reclaiming) {
                    page.Reclaim();
                }
                if (const auto corner = page.Allocate(size + 2 * Margin)) {
                    return {&page, page.Texture.Lock(), *corner};
                }
            }
        }
        const auto texture = MakeRef<Texture>(Bitmap(PageSize, PageSize), SpriteSampling);
        Page& page = pages.emplace_back(Page{.Texture = texture});
        return {&page, texture, *page.Allocate(size + 2 * Margin)};
    }();
    const Vector2Int corner = room.Corner + Margin;
    CopyWithMargin(picture, room.Sheet->Edit(), corner);

    const auto sprite = MakeRef<Sprite>(room.Sheet);
    sprite->Size = size;
    sprite->Uv = Rect::FromCorners(Vector2(corner) / float{PageSize}, Vector2(corner + size) / float{PageSize});
    room.Owner->Own(sprite);
    return sprite;
}

} // namespace Orvane::Render
