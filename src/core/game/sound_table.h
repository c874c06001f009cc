#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandor {

enum class Sound {
    ice,
    acid,
    radar,
    laser,
    knife,
    racket,
    hammer,
    fire,
    smoke,
    smashed,
    tower,
    bomb,
    background,
    eat,
    egg_hatch,
    spray,
    iceSmash,
    redLaser,
    blueLaser,
    gameLoose1,
    horror,
    endGame,
    gameWin1,
    gameWin2,
    holeSound,
    tankMove,
    tankDestroyed,
    bugEscped,
    ironHit,
    bossLoose1,
    bossLoose2,
    bossLoose3,
    mashromAppear,
    remote,
    bossGenerate,
    bossKilled1,
    bossKilled2,
    spy,
    sawHit,
    fireHit,
    earthquake,
    toy,
    invisible,
    select,
    menu,
    select2,
    buy,
    remove,
    noMoney,
    timeBonus,
    // These have no file, and play nothing.
    net,
    antEater,
    treeBranch,
};

/// Empty for a sound that has none.
std::string_view fileOf(Sound sound);

/// Every file of the table, once.
std::vector<std::string> soundFiles();

}  // namespace zandor
