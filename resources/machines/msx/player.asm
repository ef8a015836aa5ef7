; SPDX-License-Identifier: MIT
; MSX1 map player: shows a Tesselwick map one screen of 16 x 12 tiles
; (256 x 192 pixels, screen 2) at a time and moves a screen at a time with
; the cursor keys, stopping at the map's last screens. Where a screen
; reaches past the map, it shows tile 0.
;
; Cartridge: ASCII16, four banks of 16 KB (64 KB). This file is bank 0, which
; stays at $4000; tesselwick-cli rom appends banks 1 to 3, each seen at
; $8000 when selected:
;
;   bank 1:
;     $8000  last column of the map (width - 1)
;     $8001  last row of the map (height - 1)
;     $8002  column of the first screen's top-left cell
;     $8003  row of the first screen's top-left cell
;     $8100  the metatile table as four arrays of 256 pattern numbers, one
;            entry per tile: top-left ($8100), top-right ($8200),
;            bottom-left ($8300), bottom-right ($8400)
;     $8800  the patterns, 8 bytes each (256 patterns, 2 KB)
;     $9000  their colours, 8 bytes each: foreground << 4 | background
;   banks 2 and 3: the map's 256 x 128 cells, a byte each, row by row as the
;     map file holds them; row r is in bank 2 + r / 64 at $8000 + (r % 64) * 256.
;
; Rebuild (resources/machines/rebuild.sh does this):
;   pasmo player.asm player.rom

ENASLT          equ $0024
RSLREG          equ $0138
EXPTBL          equ $FCC1

VDP_DATA        equ $98
VDP_CONTROL     equ $99
PPI_KEYS        equ $A9
PPI_ROW         equ $AA

BANK_8000       equ $7000
SETTINGS        equ $8000
METATILES       equ $8100
PATTERNS        equ $8800
COLOURS         equ $9000
SETTINGS_BANK   equ 1
CELL_BANK       equ 2

; Screen 2 tables in video memory.
PATTERN_TABLE   equ $0000
NAME_TABLE      equ $1800
SPRITE_TABLE    equ $1B00
COLOUR_TABLE    equ $2000
THIRD           equ $0800

SCREEN_COLUMNS  equ 16
SCREEN_ROWS     equ 12
KEY_ROW         equ 8
KEY_LEFT        equ $10
KEY_UP          equ $20
KEY_DOWN        equ $40
KEY_RIGHT       equ $80
DISPLAY_ON      equ $C2
DISPLAY_OFF     equ $82
NO_SPRITES      equ $D0

; Work memory: the metatile table (it must stay readable while a bank of
; cells is selected) and the player's variables.
TOP_LEFT        equ $C000
last_col        equ $C400
last_row        equ $C401
screen_x        equ $C402
screen_y        equ $C403
keys_held       equ $C404
new_x           equ $C405
new_y           equ $C406
screen_row      equ $C407
row_tiles       equ $C410

    org $4000
    db "AB"
    dw start
    dw 0, 0, 0
    ds 6, 0

start:
    di
    call select_page_2
    ld a, SETTINGS_BANK
    ld (BANK_8000), a
    ld hl, SETTINGS
    ld de, last_col
    ld bc, 4
    ldir
    xor a
    ld (keys_held), a
    ld hl, METATILES
    ld de, TOP_LEFT
    ld bc, $0400
    ldir
    call set_up_video
    call draw_screen
    ld a, DISPLAY_ON
    call set_display

main_loop:
    call wait_frame
    call read_keys
    ld b, a
    ld a, (keys_held)
    cpl
    and b
    ld c, a
    ld a, b
    ld (keys_held), a
    ld a, c
    or a
    jr z, main_loop
    call move
    jr main_loop

; The BIOS selects the cartridge only at $4000; this selects its slot at
; $8000 as well.
select_page_2:
    call RSLREG
    rrca
    rrca
    and 3
    ld c, a
    ld b, 0
    ld hl, EXPTBL
    add hl, bc
    ld a, (hl)
    and $80
    or c
    ld c, a
    inc hl
    inc hl
    inc hl
    inc hl
    ld a, (hl)
    and $0C
    or c
    ld h, $80
    call ENASLT
    di
    ret

; Screen 2 with the same patterns and colours in each third of the screen.
set_up_video:
    ld hl, vdp_registers
    ld c, 0
.register:
    ld a, (hl)
    out (VDP_CONTROL), a
    ld a, c
    or $80
    out (VDP_CONTROL), a
    inc hl
    inc c
    ld a, c
    cp 8
    jr nz, .register
    ld de, PATTERN_TABLE
    ld hl, PATTERNS
    call load_thirds
    ld de, COLOUR_TABLE
    ld hl, COLOURS
    call load_thirds
    ld hl, SPRITE_TABLE
    call set_write_address
    ld a, NO_SPRITES
    out (VDP_DATA), a
    ret

vdp_registers:
    db $02, DISPLAY_OFF, NAME_TABLE / $400, $FF, $03, SPRITE_TABLE / $80, $07, $00

; Copies the 2 KB at HL to the three thirds from video address DE.
load_thirds:
    ld b, 3
.third:
    push bc
    push hl
    ex de, hl
    call set_write_address
    ex de, hl
    ld bc, THIRD
.byte:
    ld a, (hl)
    out (VDP_DATA), a
    inc hl
    dec bc
    ld a, b
    or c
    jr nz, .byte
    pop hl
    ex de, hl
    ld bc, THIRD
    add hl, bc
    ex de, hl
    pop bc
    djnz .third
    ret

set_write_address:
    ld a, l
    out (VDP_CONTROL), a
    ld a, h
    or $40
    out (VDP_CONTROL), a
    ret

set_display:
    out (VDP_CONTROL), a
    ld a, $81
    out (VDP_CONTROL), a
    ret

; Waits for the next frame's end; reading the status clears its flag.
wait_frame:
    in a, (VDP_CONTROL)
.wait:
    in a, (VDP_CONTROL)
    and $80
    jr z, .wait
    ret

; A = the cursor keys held, a bit each (KEY_*).
read_keys:
    in a, (PPI_ROW)
    and $F0
    or KEY_ROW
    out (PPI_ROW), a
    in a, (PPI_KEYS)
    cpl
    and KEY_LEFT | KEY_UP | KEY_DOWN | KEY_RIGHT
    ret

; Moves one screen in each direction newly pressed (C), where the new
; screen's top-left cell lies inside the map, and draws it.
move:
    ld a, (screen_x)
    ld d, a
    ld a, (screen_y)
    ld e, a
    bit 7, c
    jr z, .left
    ld a, d
    add a, SCREEN_COLUMNS
    jr c, .left
    ld b, a
    ld a, (last_col)
    cp b
    jr c, .left
    ld d, b
.left:
    bit 4, c
    jr z, .up
    ld a, d
    sub SCREEN_COLUMNS
    jr c, .up
    ld d, a
.up:
    bit 5, c
    jr z, .down
    ld a, e
    sub SCREEN_ROWS
    jr c, .down
    ld e, a
.down:
    bit 6, c
    jr z, .moved
    ld a, e
    add a, SCREEN_ROWS
    ld b, a
    ld a, (last_row)
    cp b
    jr c, .moved
    ld e, b
.moved:
    ld a, (screen_x)
    cp d
    jr nz, .redraw
    ld a, (screen_y)
    cp e
    ret z
.redraw:
    ld a, d
    ld (screen_x), a
    ld a, e
    ld (screen_y), a
    call wait_frame
    ld a, DISPLAY_OFF
    call set_display
    call draw_screen
    ld a, DISPLAY_ON
    jp set_display

; Writes the screen at (screen_x, screen_y) into the name table.
draw_screen:
    xor a
    ld (screen_row), a
.row:
    call fetch_row
    ; Name table row 2 * screen_row: 32 bytes a row.
    ld a, (screen_row)
    ld l, a
    ld h, 0
    add hl, hl
    add hl, hl
    add hl, hl
    add hl, hl
    add hl, hl
    add hl, hl
    ld de, NAME_TABLE
    add hl, de
    call set_write_address
    ld d, TOP_LEFT / 256
    call write_parts
    ld d, TOP_LEFT / 256 + 2
    call write_parts
    ld a, (screen_row)
    inc a
    ld (screen_row), a
    cp SCREEN_ROWS
    jr nz, .row
    ret

; Writes the parts of the row's tiles from the metatile arrays D (left)
; and D + 1 (right).
write_parts:
    ld hl, row_tiles
    ld b, SCREEN_COLUMNS
.tile:
    ld e, (hl)
    ld a, (de)
    out (VDP_DATA), a
    inc d
    ld a, (de)
    out (VDP_DATA), a
    dec d
    inc hl
    djnz .tile
    ret

; row_tiles = the tiles of the screen's row screen_row, tile 0 past the map.
fetch_row:
    ld hl, row_tiles
    ld b, SCREEN_COLUMNS
.clear:
    ld (hl), 0
    inc hl
    djnz .clear
    ld a, (screen_y)
    ld b, a
    ld a, (screen_row)
    add a, b
    ld b, a
    ld a, (last_row)
    cp b
    ret c
    ld a, b
    rlca
    rlca
    and 1
    add a, CELL_BANK
    ld (BANK_8000), a
    ld a, b
    and $3F
    add a, $80
    ld h, a
    ld a, (screen_x)
    ld l, a
    ld de, row_tiles
    ld b, SCREEN_COLUMNS
.cell:
    ld a, (last_col)
    cp l
    ret c
    ld a, (hl)
    ld (de), a
    inc de
    inc l
    ret z
    djnz .cell
    ret

    ds $8000 - $, $FF
