/*
 * Paints the user interface into a pixel buffer in software. Paint walks the draw layers in order,
 * and for each graphic Place works out the clip and the group alpha. Texts then go glyph by glyph
 * to the font, while other graphics become rectangles filled from a texture region or a plain
 * tint. Local rectangles reach screen pixels through ScreenBox, and the order of the walk decides
 * what covers what, since each graphic is blended over those before it.
 */
#include "engine/media/ScreenPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/AnchoredTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelTexture.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/UIHierarchy.h"

namespace engine {
namespace {

using ui::Canvas;

// Where one graphic lands: its root canvas, the part of the screen its masks leave, and the
// canvas groups' alpha.
struct Placement {
    const Canvas* root = nullptr;
    Rect clip;
    float alpha = 1;
};

// The upright box around a rectangle of `rect`'s local space, in screen pixels.
Rect ScreenBox(const AnchoredTransform* rect, const Canvas* root, Rect local) {
    const Vector3 corners[4] = {{local.XMin(), local.YMin(), 0},
                                {local.XMin(), local.YMax(), 0},
                                {local.XMax(), local.YMax(), 0},
                                {local.XMax(), local.YMin(), 0}};
    // Starts as an inside-out box, so the first corner sets all four sides. All corners are needed
    // because a rotated or mirrored rectangle may have its extremes at any of them.
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vector3& c : corners) {
        Vector2 p = root->WorldToScreen(rect->ToWorldPoint(c));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Areas that do not meet give a zero size rather than a negative one: 0 to 10 against 20 to 30
// yields width 0 at x 20, for which Covered returns an empty range.
Rect Intersection(Rect a, Rect b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Placement Place(const SceneObject* go, const Canvas* root, Rect screen) {
    ui::PathInfo path = ui::UIHierarchy::Inspect(go);
    Placement p{root, screen, path.alpha};
    // The clip starts as the whole screen and each mask can only shrink it, so nested masks
    // combine. A mask without an anchored transform leaves it as it is.
    for (ui::RectClip* mask : path.masks)
        if (auto* area = dynamic_cast<AnchoredTransform*>(mask->GetTransform()))
            p.clip = Intersection(p.clip, ScreenBox(area, root, mask->ClipRect()));
    return p;
}

// A region of a texture with pixels, in texels (y from the bottom, as the texture counts).
struct Source {
    const ui::PixelTexture* texture = nullptr;
    Rect region;
};

// An empty Source means there are no pixels to sample, and PaintRectangle then fills with the tint
// alone. That covers an image without a sprite, a texture that is not a PixelTexture, and other
// kinds of graphic.
Source SourceOf(const ui::Graphic& g) {
    if (auto* image = dynamic_cast<const ui::Image*>(&g)) {
        ui::Sprite* sprite = image->ActiveSprite();
        if (!sprite) return {};
        return {dynamic_cast<const ui::PixelTexture*>(sprite->GetTexture()), sprite->GetRect()};
    }
    if (auto* shown = dynamic_cast<const ui::TextureImage*>(&g)) {
        const auto* texture = dynamic_cast<const ui::PixelTexture*>(shown->GetTexture());
        if (!texture) return {};
        Rect uv = shown->UvRect();
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // UV fractions become texels: an x of 0.5 and a width of 0.5 on a texture 64 wide give a
        // region from texel 32, 32 wide.
        return {texture, {uv.x * w, uv.y * h, uv.width * w, uv.height * h}};
    }
    return {};
}

// Keeping t below 1 stops the far edge from reading the neighbouring texel. A region from 8 with
// extent 16 ends at texel 23, where t = 1 would give 24.
int Texel(float start, float extent, float t) {
    return static_cast<int>(std::floor(start + std::clamp(t, 0.0f, 0.99999f) * extent));
}

void PaintRectangle(PixelBuffer& picture, Rect box, const Placement& at, Color tint, const Source& source) {
    // Also keeps the divisions by width and height below from meeting a zero.
    if (!(box.width > 0 && box.height > 0)) return;
    const PixelRange range = picture.Covered(Intersection(box, at.clip));
    const bool sampled = source.texture && source.region.width > 0 && source.region.height > 0;
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x) {
            Color c = tint;
            if (sampled) {
                // The texel under the pixel's centre, stretched over the whole rectangle.
                float u = (static_cast<float>(x) + 0.5f - box.x) / box.width;
                float v = (static_cast<float>(y) + 0.5f - box.y) / box.height;
                c = source.texture->GetPixel(Texel(source.region.x, source.region.width, u),
                                             Texel(source.region.y, source.region.height, v)) *
                    tint;
            }
            picture.Blend(x, y, c);
        }
}

// Cells come from the layout's metrics, not from the font file; GlyphFont stretches each glyph to
// fit.
void PaintText(PixelBuffer& picture, GlyphFont& font, const ui::Text& text, const Placement& at, Color tint) {
    const AnchoredTransform* rect = text.Anchored();
    if (!rect || !font.IsOpen()) return;
    const ui::FontMetrics& metrics = ui::FontMetrics::Current();
    const float lineHeight = metrics.LineHeight(text.FontSize());
    const ui::TextLayoutResult& layout = text.Layout();
    // Local y points up, so lines step downwards from the top: with bounds ending at 50 and a line
    // height of 24, the first line spans 26 to 50 and the second 2 to 26.
    float top = layout.bounds.YMax();
    for (const ui::TextLine& line : layout.lines) {
        float x = line.left;
        for (char32_t c : ui::TextLayout::Characters(line.text)) {
            const float advance = metrics.Advance(c, text.FontSize());
            Rect cell = ScreenBox(rect, at.root, {x, top - lineHeight, advance, lineHeight});
            font.Draw(picture, c, cell, tint, at.clip);
            // Spaces draw nothing but still move the pen.
            x += advance;
        }
        top -= lineHeight;
    }
}

}  // namespace

PixelBuffer ScreenPainter::Paint() {
    const int width = ui::Screen::Width(), height = ui::Screen::Height();
    PixelBuffer picture(width, height, Color::Black());
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Runs before the layers and rectangles are read, so that whatever it updates is in the
    // picture.
    Canvas::ForceUpdateCanvases();
    for (const ui::DrawLayer& layer : ui::UIHierarchy::DrawLayers()) {
        if (layer.worldSpace) continue;
        const Canvas* root = layer.canvas->RootCanvas();
        for (SceneObject* go : layer.objects)
            for (ui::Graphic* g : go->GetComponents<ui::Graphic>()) {
                if (!g->IsAlive() || !g->Enabled()) continue;
                const AnchoredTransform* rect = g->Anchored();
                if (!rect) continue;
                const Placement at = Place(go, root, screen);
                Color tint = g->DrawnColor();
                // Group alpha multiplies the graphic's own: 0.5 under a group at 0.5 paints at
                // 0.25.
                tint.a *= at.alpha;
                if (tint.a <= 0) continue;
                if (auto* text = dynamic_cast<const ui::Text*>(g)) PaintText(picture, _font, *text, at, tint);
                else PaintRectangle(picture, ScreenBox(rect, root, rect->GetRect()), at, tint, SourceOf(*g));
            }
    }
    return picture;
}

}  // namespace engine
