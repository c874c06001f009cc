#include "platform/sdl/sound/wav_stream.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/sdl/objects.h"

namespace zandor {
namespace {

class WavStream : public SoundStream {
public:
    explicit WavStream(std::vector<SoundFrame> frames) : frames_(std::move(frames)) {}

    [[nodiscard]] std::size_t length() const override { return frames_.size(); }

    std::size_t read(std::span<SoundFrame> frames) override {
        const std::size_t count = std::min(frames.size(), frames_.size() - next_);
        std::ranges::copy(std::span{frames_}.subspan(next_, count), frames.begin());
        next_ += count;
        return count;
    }

    void rewind() override { next_ = 0; }

private:
    std::vector<SoundFrame> frames_;
    std::size_t next_ = 0;
};

/// SDL picks its sample converters when it makes its first stream, without a lock: a stream made on
/// another thread meanwhile can find the pick marked done but the converters still unset, and cannot
/// convert. Games on several threads each read their sounds at once, so the streams are made in turn.
Owned<SDL_AudioStream, SDL_FreeAudioStream> makeConverter(const SDL_AudioSpec& format) {
    static std::mutex making;
    const std::scoped_lock lock{making};
    return Owned<SDL_AudioStream, SDL_FreeAudioStream>{
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 2, sampleRate)};
}

}  // namespace

std::unique_ptr<SoundStream> openWav(std::string_view file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &samples, &bytes)) return nullptr;
    const Owned<Uint8, SDL_FreeWAV> owned{samples};

    const Owned<SDL_AudioStream, SDL_FreeAudioStream> converter = makeConverter(format);
    SDL_AudioStreamPut(converter.get(), samples, static_cast<int>(bytes));
    SDL_AudioStreamFlush(converter.get());
    const int converted = SDL_AudioStreamAvailable(converter.get());
    if (converted <= 0) return nullptr;

    std::vector<SoundFrame> frames(static_cast<std::size_t>(converted) / sizeof(SoundFrame));
    SDL_AudioStreamGet(converter.get(), frames.data(), converted);
    return std::make_unique<WavStream>(std::move(frames));
}

}  // namespace zandor
