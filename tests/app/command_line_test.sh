#!/usr/bin/env bash
# The installed game answers questions, and refuses bad input with one line that names it.
source "$(dirname "$0")/installed_game.sh"
unset DISPLAY

# refuses TEXT OPTION...: a game that starts in spite of the fault is stopped after a while.
refuses() {
    local status=0 said
    said=$(timeout 60 "$zandor" "${@:2}" 2>&1) || status=$?
    [[ $status == 1 && $said == zandor:*"$1"* && $said != *$'\n'* ]] || fail "${*:2} gave $status and: $said"
}

[[ $("$zandor" --version) == "Zandor "[0-9]* ]] || fail "no version"
[[ $("$zandor" --help) == *--documents* ]] || fail "no help"
[[ -f $scratch/prefix/share/applications/zandor.desktop ]] || fail "no desktop entry"
[[ -f $scratch/prefix/share/icons/hicolor/256x256/apps/zandor.png ]] || fail "no icon"

refuses --bogus --bogus
refuses --documents --documents
refuses android --platform android
for size in wide 640 640x960px 0x0 -640x960 99999999999x960; do refuses "$size" --window="$size"; done
refuses absent.toml --config absent.toml
echo 'linksServer = ' >broken.toml
refuses "broken.toml, line 1" --config broken.toml
SDL_VIDEODRIVER=x11 refuses display

export SDL_VIDEODRIVER=dummy

# A request to end is a closing of the window.
XDG_DATA_HOME=$scratch/data "$zandor" --platform Android &
eventually grep -q -s '^15:' "$scratch/data/zandor/Levels.txt"
kill $!
wait $! || fail "closing gave $?"
[[ -z $(ls -A "$TMPDIR") ]] || fail "temporary files were left"

# With a sound device and without one.
for asset in sounds/squish_3.mp3 images/makerlogo.png settings.toml; do
    rm "$scratch/prefix/share/zandor/$asset"
    SDL_AUDIODRIVER=dummy refuses "$asset"
    refuses "$asset"
done
rm -r "$scratch/prefix/share/zandor"
refuses share/zandor
