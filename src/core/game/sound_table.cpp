/*
 * Ties each sound to its file name, for playing one sound and for loading them all. Both functions
 * read the same table, so a file named for a sound is also in the list to load. A sound without a
 * row is not an error: it yields an empty name, which `Sounds::play` takes as nothing to play.
 */
#include "core/game/sound_table.h"

#include <algorithm>
#include <array>

namespace zandor {
namespace {

struct Row {
    Sound sound;
    std::string_view file;
};

// Two sounds may share a file, as `laser` and `tower` do with "elec_sound.mp3". A sound needs only
// one row, since the search stops at the first match.
constexpr auto table = std::to_array<Row>({
    {Sound::ice, "ice_sound.mp3"},
    {Sound::acid, "salt_sound.mp3"},
    {Sound::radar, "radar_sound.mp3"},
    {Sound::laser, "elec_sound.mp3"},
    {Sound::knife, "swish.wav"},
    {Sound::racket, "racket_sound.mp3"},
    {Sound::hammer, "hammer_sound.mp3"},
    {Sound::fire, "fire_sound_amplified.mp3"},
    {Sound::smoke, "smoke_bug.mp3"},
    {Sound::smashed, "squish_3.mp3"},
    {Sound::tower, "elec_sound.mp3"},
    {Sound::bomb, "bomb_sound2.mp3"},
    {Sound::background, "bck_music.mp3"},
    {Sound::eat, "eat.mp3"},
    {Sound::egg_hatch, "egg_hatch.mp3"},
    {Sound::spray, "spray_sound1.mp3"},
    {Sound::iceSmash, "ice_smash_sound.mp3"},
    {Sound::redLaser, "laser_red_sound.mp3"},
    {Sound::blueLaser, "laser_blue_sound.mp3"},
    {Sound::gameLoose1, "game_loose_1.mp3"},
    {Sound::horror, "horror.mp3"},
    {Sound::endGame, "loop4.mp3"},
    {Sound::gameWin1, "game_win_1.mp3"},
    {Sound::gameWin2, "game_win_2.mp3"},
    {Sound::holeSound, "hole_sound.mp3"},
    {Sound::tankMove, "tank_move_sound2.mp3"},
    {Sound::tankDestroyed, "tank_destroyed_sound.mp3"},
    {Sound::bugEscped, "bug_escap6.mp3"},
    {Sound::ironHit, "iron_hit_sound.mp3"},
    {Sound::bossLoose1, "game_loose_boss_sound_1.mp3"},
    {Sound::bossLoose2, "game_loose_boss_sound_2.mp3"},
    {Sound::bossLoose3, "game_loose_boss_sound_3.mp3"},
    {Sound::mashromAppear, "mashrom_sound.mp3"},
    {Sound::remote, "remote_sound.mp3"},
    {Sound::bossGenerate, "boss_generate_sound2.mp3"},
    {Sound::bossKilled1, "boss_kill_sound_1.mp3"},
    {Sound::bossKilled2, "boss_kill_sound_2.mp3"},
    {Sound::spy, "spy_sound.mp3"},
    {Sound::sawHit, "saw_hit.mp3"},
    {Sound::fireHit, "fire_hit_sound1.mp3"},
    {Sound::earthquake, "earhquake_sound1.mp3"},
    {Sound::toy, "toy_sound.mp3"},
    {Sound::invisible, "invisible_radar_sound.mp3"},
    {Sound::select, "select_sound3.mp3"},
    {Sound::menu, "bck_2.mp3"},
    {Sound::select2, "tool_select.mp3"},
    {Sound::buy, "buy_sound.mp3"},
    {Sound::remove, "remove_sound.mp3"},
    {Sound::noMoney, "no_money_sound.mp3"},
    {Sound::timeBonus, "time_bonus_sound.mp3"},
});

}  // namespace

// The view points at a string literal, so it never dangles.
std::string_view fileOf(Sound sound) {
    const auto* const row = std::ranges::find(table, sound, &Row::sound);
    return row == table.end() ? "" : row->file;
}

std::vector<std::string> soundFiles() {
    std::vector<std::string> files;
    for (const Row& row : table) {
        // Drops repeated names, so "elec_sound.mp3" is listed once, at the place of `laser`. The
        // search through the names so far is quadratic, which is no matter for a table this short.
        if (std::ranges::find(files, row.file) == files.end()) files.emplace_back(row.file);
    }
    return files;
}

}  // namespace zandor
