/*
 * Decodes MP3 data held in memory, piece by piece, into stereo float frames at the mixer's rate.
 * `openMp3` hands out a stream only once its `open` has succeeded; from then on `read` pulls
 * frames, while mpg123 fetches the compressed bytes through the two callbacks.
 */
#include "platform/sdl/sound/mp3_stream.h"

#include <mpg123.h>

#include "platform/sdl/objects.h"

namespace zandor {
namespace {

class Mp3Stream : public SoundStream {
public:
    explicit Mp3Stream(std::string_view file)
        : source_(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))),
          decoder_(mpg123_new(nullptr, nullptr)) {}

    bool open() {
        if (!source_ || !decoder_) return false;
        mpg123_handle* decoder = decoder_.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        // Clearing the formats leaves the next line's as the only one allowed, so what `read`
        // receives has the layout of `SoundFrame`.
        mpg123_format_none(decoder);
        mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        mpg123_replace_reader_handle(decoder, readSource, seekSource, nullptr);
        // Asking for the format makes mpg123 look for a first frame, so other data fails here. An
        // unknown length is negative, and is refused before `length` could cast it.
        return mpg123_open_handle(decoder, source_.get()) == MPG123_OK &&
               mpg123_getformat(decoder, nullptr, nullptr, nullptr) == MPG123_OK &&
               mpg123_length(decoder) > 0;
    }

    [[nodiscard]] std::size_t length() const override {
        return static_cast<std::size_t>(mpg123_length(decoder_.get()));
    }

    std::size_t read(std::span<SoundFrame> frames) override {
        std::size_t bytes = 0;
        mpg123_read(decoder_.get(), frames.data(), frames.size_bytes(), &bytes);
        return bytes / sizeof(SoundFrame);
    }

    void rewind() override { mpg123_seek(decoder_.get(), 0, SEEK_SET); }

private:
    static mpg123_ssize_t readSource(void* source, void* buffer, std::size_t bytes) {
        return static_cast<mpg123_ssize_t>(SDL_RWread(static_cast<SDL_RWops*>(source), buffer, 1, bytes));
    }

    static off_t seekSource(void* source, off_t offset, int whence) {
        return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence);
    }

    // Declared before the decoder, and so destroyed after it.
    OwnedFile source_;
    Owned<mpg123_handle, mpg123_delete> decoder_;
};

}  // namespace

std::unique_ptr<SoundStream> openMp3(std::string_view file) {
    auto stream = std::make_unique<Mp3Stream>(file);
    return stream->open() ? std::move(stream) : nullptr;
}

}  // namespace zandor
