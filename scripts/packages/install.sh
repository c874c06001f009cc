# shellcheck shell=bash
# Sourced by the other scripts.

# install_packages LIST...: installs what is missing of the Debian packages in scripts/packages/LIST.txt.
install_packages() {
    local folder list package wanted=() missing=() as_root=()
    folder=$(dirname "${BASH_SOURCE[0]}")
    for list in "$@"; do
        mapfile -t -O "${#wanted[@]}" wanted < <(grep -v -E '^(#|$)' "$folder/$list.txt")
    done

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Zandor needs your system's versions of: ${wanted[*]}" >&2
        return 0
    fi

    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -q -x installed ||
            missing+=("$package")
    done
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
