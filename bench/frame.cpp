// One step and one frame in the game's window, against the least that SDL needs to show the same bugs.

#include <map>
#include <thread>

#include <benchmark/benchmark.h>

#include "core/field/decorations.h"
#include "crowd.h"
#include "platform/sdl/drawing/convert.h"
#include "platform/sdl/drawing/surface.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/window.h"

namespace zandor {
namespace {

constexpr double pixelsPerPoint = 2;
constexpr Size windowSize = contentSize * pixelsPerPoint;

/// Its own schedule runs too, so the game draws a few bugs more than the bare loop.
Level& openFirstLevel(HeadlessGame& game) {
    Level& level = game.openLevel(1);
    level.field.lives.setLives(1000);
    return level;
}

void gameFrame(benchmark::State& state) {
    Window window{findAssets(), windowSize};
    HeadlessGame game;
    const Level& level = openFirstLevel(game);
    const Crowd crowd{game, static_cast<std::size_t>(state.range())};
    const auto frame = [&] {
        game.platform.step();
        window.show(game.platform.draw());
        SDL_PumpEvents();
    };

    // In play, the pictures have been loaded in the background while the logo was up.
    while (window.renderer().isPreloading()) {
        std::this_thread::sleep_for(100ms);
        frame();
    }

    for ([[maybe_unused]] auto _ : state) frame();
    state.counters["bugs"] = static_cast<double>(level.swarm.getActiveBugsTable().size());
}

/// It is given every advantage that the game's renderer has: pictures of the size at which they are
/// shown, batching, and no blending of the background.
class BareWindow {
public:
    SDL_Texture* texture(const std::string& file) {
        OwnedTexture& texture = textures_[file];
        if (!texture) {
            Bitmap bitmap = PictureFiles{findAssets()}.load(file, pixelsPerPoint / PictureFiles::density);
            texture.reset(SDL_CreateTextureFromSurface(renderer_.get(), surfaceOver(bitmap).get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            if (file == livingRoom.file) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        }
        return texture.get();
    }

    struct Copy {
        SDL_Texture* texture;
        SDL_FRect place;
        double angle;
    };

    Copy copyOf(const Crowd::Pose& pose) {
        return {texture(pose.image),
                toSdl(Box::around(pose.position * pixelsPerPoint, pose.size * pixelsPerPoint)),
                pose.rotation.value};
    }

    void show(const std::vector<Copy>& copies) {
        SDL_RenderClear(renderer_.get());
        for (const auto& [texture, place, angle] : copies) {
            SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &place, angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_.get());
        SDL_PumpEvents();
    }

private:
    Subsystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_{
        orFailTo(SDL_CreateWindow("Bare", 0, 0, wholePixels(windowSize.width), wholePixels(windowSize.height),
                                  SDL_WINDOW_OPENGL),
                 "open a window")};
    OwnedRenderer renderer_{orFailTo(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window")};
    std::map<std::string, OwnedTexture> textures_;
};

void bareFrame(benchmark::State& state) {
    BareWindow window;
    HeadlessGame game;
    openFirstLevel(game);
    std::vector<std::vector<BareWindow::Copy>> frames;
    for (const auto& poses : Crowd{game, static_cast<std::size_t>(state.range())}.film()) {
        auto& copies =
            frames.emplace_back(1, window.copyOf({livingRoom.file, contentCentre, livingRoom.size}));
        for (const Crowd::Pose& pose : poses) copies.push_back(window.copyOf(pose));
    }
    window.show(frames.front());

    std::size_t shown = 0;
    for ([[maybe_unused]] auto _ : state) window.show(frames[++shown % frames.size()]);
}

template <void (*measure)(benchmark::State&)>
void onDisplay(benchmark::State& state) {
    if (!SDL_getenv("DISPLAY")) return state.SkipWithError("needs an X display, or xvfb-run to make one");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    measure(state);
}

BENCHMARK(onDisplay<gameFrame>)->Name("Frame/game")->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(onDisplay<bareFrame>)->Name("Frame/bare")->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandor
