#!/usr/bin/env bash
# Rebuilds the map players from their sources, in place: the binaries beside
# each source are what tesselwick-cli rom puts at the start of a cartridge.
# Run from anywhere; give a folder to build into another one instead (the
# tests compare what that gives with the binaries kept here).
set -euo pipefail

source_folder=$(cd "$(dirname "$0")" && pwd)
out=${1:-$source_folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/gb" "$out/nes" "$out/msx"

# Game Boy: MBC5 (-yt 0x19), 4 banks of 16 KB (-yo 4); makebin writes the
# header's logo and checksums. Only bank 0 is the player.
(cd "$work" &&
    sdasgb -o player.rel "$source_folder/gb/player.s" &&
    sdldgb -i player.ihx player.rel >/dev/null &&
    makebin -Z -yo 4 -yt 0x19 -yn TESSELWICK -s 16384 player.ihx "$out/gb/player.gb")

# NES: UxROM; the iNES header and the fixed last bank.
(cd "$work" &&
    ca65 -o player.o "$source_folder/nes/player.s" &&
    ld65 -C "$source_folder/nes/player.cfg" -o "$out/nes/player.nes" player.o)

# MSX: ASCII16; bank 0, at $4000.
pasmo "$source_folder/msx/player.asm" "$out/msx/player.rom"
