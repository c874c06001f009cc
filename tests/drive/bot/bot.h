#pragma once

#include <memory>

#include "drive/bot/veil.h"
#include "platform/handle.h"

namespace zandor {

class HeadlessGame;

/// The playtester. For as long as it exists it plays whatever level is running while the game waits, by
/// sight and touch alone; docs/difficulty.md tells what it can and cannot do.
class Bot : public Tracked {
public:
    /// Bots may share an album, which must outlive them.
    Bot(HeadlessGame& game, double touchesPerSecond, Album& album);
    ~Bot();

private:
    class Round;

    void startRound();

    HeadlessGame& game_;
    double rate_;
    Album& album_;
    /// Null outside a level.
    std::unique_ptr<Round> round_;
};

}  // namespace zandor
