/*
 * Checks which channel a sound is given, how long a channel counts as busy through pauses, loops
 * and fades, and what a missing sound reports, by starting sounds and letting time pass.
 */
#include "platform/platform_fixture.h"

namespace zandor {
namespace {

class Channels : public PlatformFixture {
protected:
    Audio& audio = platform.audio;
    const std::string blip = "squish_3.mp3";
    const std::string tune = "bck_2.mp3";
};

TEST_F(Channels, ThatAreReservedGoOnlyToThoseWhoNameThem) {
    audio.reserveChannels(7);
    for (Channel channel = 8; channel <= channelCount; ++channel) EXPECT_EQ(audio.play(blip), channel);
    // Every channel from 8 up is taken now. The reserved seven are free, but a sound that names no
    // channel gets none of them.
    EXPECT_EQ(audio.play(blip), std::nullopt);
    EXPECT_EQ(audio.play(tune, {.channel = 7}), 7);
    EXPECT_EQ(audio.play(blip, {.channel = 7}), std::nullopt);

    pass(2s);
    EXPECT_EQ(audio.play(blip), 8);
    EXPECT_TRUE(audio.isActive(7));
}

TEST_F(Channels, StayBusyWhilePausedOrLooping) {
    audio.play(blip, {.channel = 1});
    audio.play(blip, {.channel = 2, .loop = true});
    audio.pause(1);
    pass(2s);
    EXPECT_TRUE(audio.isActive(1));
    EXPECT_TRUE(audio.resume(1));
    EXPECT_FALSE(audio.resume(2));

    pass(2s);
    EXPECT_FALSE(audio.isActive(1));
    EXPECT_TRUE(audio.isActive(2));
}

TEST_F(Channels, FadeOutWithoutHarmToTheNextSound) {
    for (const Channel channel : {1, 2}) {
        audio.play(tune, {.channel = channel});
        audio.fadeOut(channel, 1s);
    }
    pass(900ms);
    EXPECT_TRUE(audio.isActive(1));
    audio.stop(2);
    audio.play(tune, {.channel = 2});

    // Makes 1.1 s since both fades of 1 s began: channel 1 has ended, while the new tune on
    // channel 2 must not end with the fade of the one before it.
    pass(200ms);
    EXPECT_FALSE(audio.isActive(1));
    EXPECT_EQ(audio.volume(1), 1);
    EXPECT_TRUE(audio.isActive(2));
}

TEST_F(Channels, NameASoundThatIsMissing) {
    EXPECT_THAT([&] { audio.play("unheard_of.mp3"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unheard_of.mp3")));
}

}  // namespace
}  // namespace zandor
