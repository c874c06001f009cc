/*
 * Draws a list of items onto an SDL renderer, converting content points to pixels through the
 * viewport. A frame first adapts to the output's size, then renders any snapshot into its own
 * texture, and after that draws the items in list order. Pictures and texts come from caches that
 * are told when the frame ends. Presenting the result is left to the caller.
 */
#include "platform/sdl/renderer.h"

#include "platform/sdl/drawing/convert.h"
#include "platform/sdl/drawing/fill.h"

namespace zandor {

Renderer::Renderer(SDL_Renderer& output, const std::filesystem::path& assets, Box screen)
    : output_(output),
      screen_(screen),
      viewport_(screen, outputSize(output)),
      pictures_(output, PictureFiles{assets}, viewport_.scale()),
      typesetter_(assets, viewport_.scale()),
      texts_(output, typesetter_) {
    SDL_SetRenderDrawBlendMode(&output_, SDL_BLENDMODE_BLEND);
}

void Renderer::draw(const DrawList& list) {
    followOutputSize();
    // This switches the render target and needs the current viewport, so it comes after the size
    // check and before the frame itself is cleared.
    prepareSnapshot(list);

    clear();
    const SDL_Rect area = wholePixels(viewport_.area());
    // Item positions count from the corner of this area. The clear before it covers the whole
    // output, borders included.
    SDL_RenderSetViewport(&output_, &area);
    drawItems(list);

    pictures_.endFrame();
    texts_.endFrame();
}

void Renderer::followOutputSize() {
    const Viewport before = std::exchange(viewport_, {screen_, outputSize(output_)});
    // Textures depend on the size of the area, not on where it lies, so a mere shift keeps them.
    if (viewport_.area().size() == before.area().size()) return;
    pictures_.setScale(viewport_.scale());
    typesetter_.setScale(viewport_.scale());
    texts_.clear();
    forgetSnapshot();
}

void Renderer::clear() {
    SDL_SetRenderDrawColor(&output_, 0, 0, 0, 255);
    SDL_RenderClear(&output_);
}

void Renderer::prepareSnapshot(const DrawList& list) {
    // The snapshot does not keep its picture alive; once the picture is gone, its texture is
    // released here.
    if (snapshot_.of.expired()) forgetSnapshot();
    for (const auto& item : list.items) {
        const auto* wanted = std::get_if<SnapshotItem>(&item);
        // A picture already rendered is reused. One snapshot is held at a time, so a list should
        // not show two different ones.
        if (!wanted || wanted->picture == snapshot_.of.lock()) continue;

        const SDL_Rect area = wholePixels(viewport_.area());
        OwnedTexture texture{orFailTo(
            SDL_CreateTexture(&output_, SDL_PIXELFORMAT_BGR888, SDL_TEXTUREACCESS_TARGET, area.w, area.h),
            "make a texture to draw into")};
        // The format has no alpha of its own, but fading the snapshot through its alpha modulation
        // takes effect only with blending on.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(&output_, texture.get());
        clear();
        drawItems(*wanted->picture);
        // Back to the real output, or the frame would be drawn into the snapshot.
        SDL_SetRenderTarget(&output_, nullptr);
        snapshot_ = {wanted->picture, std::move(texture)};
    }
}

void Renderer::drawItems(const DrawList& list) {
    for (const auto& item : list.items) std::visit([this](const auto& each) { drawItem(each); }, item);
}

void Renderer::drawItem(const PictureItem& item) {
    const auto& [texture, size] = pictures_.get(item.file, item.placement.size);
    const Quad quad = quadOf(item.placement, item.tint);
    if (!item.part) return texture.draw(quad);

    // The part is given in units of the picture's size, which can differ from its texture's: with
    // a size of 100 and a texture 200 wide, a left edge of 10 becomes 20.
    const double across = texture.size().width / size.width;
    const double down = texture.size().height / size.height;
    const Box& part = *item.part;
    texture.draw(quad, {part.left * across, part.top * down, part.right * across, part.bottom * down});
}

void Renderer::drawItem(const ShapeItem& item) {
    const auto fill = item.form == ShapeItem::Form::circle ? fillCircle : fillRectangle;
    fill(output_, quadOf(item.placement, item.fill));
}

void Renderer::drawItem(const TextItem& item) {
    const auto& [texture, margin] = texts_.get(item.text, item.style);
    const Size size = texture.size();
    // The anchor refers to the text's box without its margin. With a texture 108 wide and a margin
    // of 4, an anchor x of 0 puts the centre 50 pixels to the right of the position, and 1 puts it
    // 50 to the left.
    const Point toCentre{(0.5 - item.anchor.x) * (size.width - 2 * margin),
                         (0.5 - item.anchor.y) * (size.height - 2 * margin)};
    // Turning this offset as well makes the text rotate about its anchor rather than its centre.
    const Point centre = viewport_.toPixels(item.position) + rotated(toCentre * item.scale, item.rotation);
    texture.draw({Box::around(centre, size * item.scale), item.rotation,
                  faded({255, 255, 255, item.style.colour.alpha}, item.alpha)});
}

void Renderer::drawItem(const SnapshotItem& item) {
    const Quad quad{Box::fromCorner(item.offset * viewport_.scale(), viewport_.area().size())};
    const SDL_FRect place = toSdl(quad.snapped());
    SDL_SetTextureAlphaMod(snapshot_.texture.get(), faded(white, item.alpha).alpha);
    SDL_RenderCopyF(&output_, snapshot_.texture.get(), nullptr, &place);
}

Quad Renderer::quadOf(const Placement& placement, Colour colour) const {
    // A negative width or height counts as positive, which keeps the box's edges in order.
    const Size size{std::abs(placement.size.width), std::abs(placement.size.height)};
    return {Box::around(viewport_.toPixels(placement.centre), size * viewport_.scale()), placement.rotation,
            faded(colour, placement.alpha)};
}

}  // namespace zandor
