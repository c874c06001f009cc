/*
 * Implements a host that draws into a surface in memory through SDL's software renderer. Drawing
 * and text measurement both go through canvas(), which builds the surface and renderer when first
 * needed. A screenshot draws a list, then copies the surface into a bitmap.
 */
#include "platform/sdl/headless_host.h"

#include "platform/sdl/drawing/convert.h"
#include "platform/sdl/drawing/png_file.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sound/sound_files.h"

namespace zandor {

// Each member draws on the one before it, so their order matters: they are made from top to bottom
// and destroyed in reverse. screenshot also unpacks them by position.
struct HeadlessHost::Canvas {
    Canvas(const std::filesystem::path& assets, const Device& device)
        : surface(orFailTo(SDL_CreateRGBSurfaceWithFormat(0, wholePixels(device.screenPixels.width),
                                                          wholePixels(device.screenPixels.height), 32,
                                                          SDL_PIXELFORMAT_BGR888),
                           "make a screen in memory")),
          output(orFailTo(SDL_CreateSoftwareRenderer(surface.get()), "draw in memory")),
          renderer(*output, assets, device.screen()) {}

    OwnedSurface surface;
    OwnedRenderer output;
    Renderer renderer;
};

HeadlessHost::HeadlessHost(std::filesystem::path assets, Device device)
    : assets_(std::move(assets)), device_(std::move(device)), pictures_(assets_) {}

// Defined here because destroying the unique_ptr needs the full Canvas type, which the header only
// declares.
HeadlessHost::~HeadlessHost() = default;

Bitmap HeadlessHost::screenshot(const DrawList& list) {
    auto& [surface, output, renderer] = canvas();
    renderer.draw(list);
    // SDL may queue drawing commands, so they must be carried out before the surface's pixels are
    // read.
    SDL_RenderFlush(output.get());

    Bitmap bitmap{surface->w, surface->h};
    // The surface's format has no alpha, so the converted pixels come out opaque.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.pitch());
    return bitmap;
}

void HeadlessHost::saveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    writePng(screenshot(list), file);
}

Size HeadlessHost::textSize(const std::string& text, const TextStyle& style) {
    return canvas().renderer.textSize(text, style);
}

std::unique_ptr<Speaker> HeadlessHost::makeSpeaker(Clock& clock) {
    return makeSilentSpeaker(clock, assets_);
}

std::size_t HeadlessHost::textureMemory() const {
    // Asking for the memory in use does not create a canvas.
    return canvas_ ? canvas_->renderer.textureMemory() : 0;
}

HeadlessHost::Canvas& HeadlessHost::canvas() {
    if (!canvas_) canvas_ = std::make_unique<Canvas>(assets_, device_);
    return *canvas_;
}

}  // namespace zandor
