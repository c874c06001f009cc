// Plays in the game's real window, and prints what a benchmark cannot show: the worst moments, and memory.
// The rows are those of a Markdown table.

#include <ctime>
#include <iomanip>
#include <iostream>
#include <thread>

#include <malloc.h>

#include "drive/random_player.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/window.h"

namespace zandor {
namespace {

constexpr double megabyte = 1e6;

/// Of the game's own thread, so that other work on the machine makes no stalls.
Duration processorTime() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double heapInUse() {
    const auto heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// They are decoded as they play, and so take no more memory than their files.
double soundBytes() {
    double total = 0;
    for (const auto& file : std::filesystem::directory_iterator{findAssets() / "sounds"}) {
        total += static_cast<double>(file.file_size());
    }
    return total;
}

/// The dearest tools of the level's shop, which are also those with the most to draw.
Basket richestBasket(int level) {
    Basket basket;
    for (const auto& [name, most] : getLevelDataByLevelNumber(level)->avialableTools) {
        basket.push_back({name, isUnlimited(name) ? 0 : most});
    }
    std::ranges::stable_sort(basket, std::greater{}, [](ToolEntry tool) { return getToolPrice(tool.name); });
    basket.resize(std::min<std::size_t>(basket.size(), 4));
    return basket;
}

void printSpread(const std::string& what, std::vector<Duration> times) {
    std::ranges::sort(times);
    std::cout << "| " << what << ", median and worst | " << std::setprecision(3)
              << times[times.size() / 2].count() << " ms, " << times.back().count() << " ms |" << std::endl;
}

class Survey {
public:
    Survey() {
        while (window_.renderer().isPreloading()) {
            std::this_thread::sleep_for(10ms);
            show();
        }
    }

    /// From just after its first frame, which loads its room, until it is over or has run for two minutes.
    void timeLevel(int number) {
        const Field& field = open(number).field;
        std::vector<Duration> steps;
        std::vector<Duration> frames;
        Duration start = processorTime();
        struct Timing : Tracked {
        } timing;
        game_.stepped.connect(timing, [&] {
            const Duration stepped = processorTime();
            steps.push_back(stepped - start);
            const bool drawn = show();
            start = processorTime();
            if (drawn) frames.push_back(start - stepped);
        });

        const Handle running{field};
        while (running && field.gameIsActive() && steps.size() < std::size_t{120} * stepsPerSecond) {
            player_.fight();
        }
        printSpread("Step in level " + std::to_string(number), steps);
        printSpread("Frame in level " + std::to_string(number), frames);
    }

    void weighLevelChanges() {
        // Both weighings come after whole rounds of the levels, so that the caches hold the same.
        changeLevels(lastLevel);
        const double before = heapInUse();
        changeLevels(4 * lastLevel);
        std::cout << "| Heap before and after " << 4 * lastLevel << " level changes | "
                  << std::setprecision(1) << before / megabyte << " MB, " << heapInUse() / megabyte << " MB |"
                  << std::endl;
    }

    void weighPicturesAndSounds() {
        for (const char* scene : {"index", "stageselectloader", "begin_story", "end_story"}) {
            game_.openScene(scene);
            for (int second = 0; second < 60 && game_.scene() == scene; ++second) {
                show();
                game_.wait(1s);
            }
        }
        std::cout << "| Pictures at their most, and sounds | " << std::setprecision(1)
                  << static_cast<double>(mostPictureBytes_) / megabyte << " MB, " << soundBytes() / megabyte
                  << " MB |" << std::endl;
    }

private:
    Level& open(int number) {
        Level& level = game_.openLevel(number, richestBasket(number));
        level.field.lives.setLives(999);
        show();
        return level;
    }

    void changeLevels(int count) {
        for (int change = 0; change < count; ++change) {
            open(change % lastLevel + 1);
            game_.wait(10s);
            for (int move = 0; move < 40; ++move) player_.fight();
            show();
            game_.events.clear();
        }
    }

    /// False when the screen has not changed, and so has not been drawn.
    bool show() {
        const bool drawn = window_.show(game_.platform.draw());
        SDL_PumpEvents();
        mostPictureBytes_ = std::max(mostPictureBytes_, window_.renderer().textureMemory());
        return drawn;
    }

    Window window_{findAssets(), Size{640, 960}};
    HeadlessGame game_;
    RandomPlayer player_{game_, 1};
    std::size_t mostPictureBytes_ = 0;
};

}  // namespace
}  // namespace zandor

int main() {
    std::cout << std::fixed;
    zandor::Survey survey;
    for (const int level : {36, 58, 60}) survey.timeLevel(level);
    survey.weighLevelChanges();
    survey.weighPicturesAndSounds();
}
