; SPDX-License-Identifier: MIT
; Game Boy map player: shows a Tesselwick map one screen of 10 x 9 tiles
; (160 x 144 pixels) at a time and moves a screen at a time with the
; direction pad, stopping at the map's last screens. Where a screen reaches
; past the map, it shows tile 0.
;
; Cartridge: MBC5, 4 banks of 16 KB (64 KB). This file is bank 0; tesselwick-cli
; rom appends banks 1 to 3 and fixes the global checksum:
;
;   bank 1, at 0x4000 when selected:
;     0x4000  last column of the map (width - 1)
;     0x4001  last row of the map (height - 1)
;     0x4002  column of the first screen's top-left cell
;     0x4003  row of the first screen's top-left cell
;     0x4004  background palette (BGP)
;     0x4100  the metatile table as four arrays of 256 pattern numbers, one
;             entry per tile: top-left (0x4100), top-right (0x4200),
;             bottom-left (0x4300), bottom-right (0x4400)
;     0x4800  the patterns, 16 bytes each, as video memory holds them from
;             0x8000 (256 patterns, 4 KB)
;   banks 2 and 3: the map's 256 x 128 cells, a byte each, row by row as the
;     map file holds them; row r is in bank 2 + r / 64 at 0x4000 + (r % 64) * 256.
;
; Rebuild (resources/machines/rebuild.sh does this):
;   sdasgb -o player.rel player.s
;   sdldgb -i player.ihx player.rel
;   makebin -Z -yo 4 -yt 0x19 -yn TESSELWICK -s 16384 player.ihx player.gb

LCDC            = 0xFF40
LY              = 0xFF44
BGP             = 0xFF47
JOYPAD          = 0xFF00
BANK_SELECT     = 0x2000

SETTINGS        = 0x4000
METATILES       = 0x4100
PATTERNS        = 0x4800
CELL_BANK       = 2

; Work memory: the metatile table (it must stay readable while a cell bank
; is selected) and the player's variables.
METATILE_COPY   = 0xC000
last_col        = 0xC400
last_row        = 0xC401
screen_x        = 0xC402
screen_y        = 0xC403
pad_held        = 0xC404

SCREEN_COLUMNS  = 10
SCREEN_ROWS     = 9
VBLANK_LINE     = 144
LCD_ON_BG_8000  = 0x91
SELECT_DPAD     = 0x20
PAD_RIGHT       = 0x01
PAD_LEFT        = 0x02
PAD_UP          = 0x04
PAD_DOWN        = 0x08

    .area PLAYER (ABS)

    .org 0x100
    nop
    jp start

    .org 0x150
start:
    di
    ld sp,#0xE000
    call lcd_off
    ld a,#1
    ld (BANK_SELECT),a
    ld a,(SETTINGS + 0)
    ld (last_col),a
    ld a,(SETTINGS + 1)
    ld (last_row),a
    ld a,(SETTINGS + 2)
    ld (screen_x),a
    ld a,(SETTINGS + 3)
    ld (screen_y),a
    ld a,(SETTINGS + 4)
    ld (BGP),a
    xor a
    ld (pad_held),a
    ld hl,#METATILES
    ld de,#METATILE_COPY
    ld bc,#0x0400
    call copy
    ld hl,#PATTERNS
    ld de,#0x8000
    ld bc,#0x1000
    call copy
    call draw_screen
    ld a,#LCD_ON_BG_8000
    ld (LCDC),a

main_loop:
    call wait_vblank
    call read_pad
    ld b,a
    ld a,(pad_held)
    cpl
    and b
    ld c,a
    ld a,b
    ld (pad_held),a
    ld a,c
    or a
    jr z,main_loop
    call move
    jr main_loop

; A = the directions pressed, a bit each (PAD_*).
read_pad:
    ld a,#SELECT_DPAD
    ld (JOYPAD),a
    ; The lines settle after a few reads.
    ld a,(JOYPAD)
    ld a,(JOYPAD)
    ld a,(JOYPAD)
    ld a,(JOYPAD)
    cpl
    and #0x0F
    ret

; Moves one screen in each direction newly pressed (C), where the new
; screen's top-left cell lies inside the map, and draws it.
move:
    ld a,(screen_x)
    ld d,a
    ld a,(screen_y)
    ld e,a
    bit 0,c
    jr z,1$
    ld a,d
    add a,#SCREEN_COLUMNS
    jr c,1$
    ld b,a
    ld a,(last_col)
    cp b
    jr c,1$
    ld d,b
1$: bit 1,c
    jr z,2$
    ld a,d
    sub #SCREEN_COLUMNS
    jr c,2$
    ld d,a
2$: bit 2,c
    jr z,3$
    ld a,e
    sub #SCREEN_ROWS
    jr c,3$
    ld e,a
3$: bit 3,c
    jr z,4$
    ld a,e
    add a,#SCREEN_ROWS
    ld b,a
    ld a,(last_row)
    cp b
    jr c,4$
    ld e,b
4$: ld a,(screen_x)
    cp d
    jr nz,5$
    ld a,(screen_y)
    cp e
    ret z
5$: ld a,d
    ld (screen_x),a
    ld a,e
    ld (screen_y),a
    call lcd_off
    call draw_screen
    ld a,#LCD_ON_BG_8000
    ld (LCDC),a
    ret

; Waits for the start of the next vertical blank.
wait_vblank:
    ld a,(LY)
    cp #VBLANK_LINE
    jr z,wait_vblank
1$: ld a,(LY)
    cp #VBLANK_LINE
    jr nz,1$
    ret

; The display may only be switched off during the vertical blank.
lcd_off:
    ld a,(LCDC)
    bit 7,a
    ret z
    call wait_vblank
    xor a
    ld (LCDC),a
    ret

; Copies BC bytes from HL to DE.
copy:
    ld a,(hl+)
    ld (de),a
    inc de
    dec bc
    ld a,b
    or c
    jr nz,copy
    ret

; Writes the screen at (screen_x, screen_y) into the background map.
draw_screen:
    ld b,#0
1$: ld c,#0
2$: push bc
    call draw_cell
    pop bc
    inc c
    ld a,c
    cp #SCREEN_COLUMNS
    jr nz,2$
    inc b
    ld a,b
    cp #SCREEN_ROWS
    jr nz,1$
    ret

; Writes the four patterns of the screen's cell in column C, row B.
draw_cell:
    ld e,#0
    ld a,(screen_y)
    add a,b
    ld d,a
    ld a,(last_row)
    cp d
    jr c,1$
    ld a,(screen_x)
    add a,c
    jr c,1$
    ld l,a
    ld a,(last_col)
    cp l
    jr c,1$
    ld a,d
    swap a
    rrca
    rrca
    and #0x03
    add a,#CELL_BANK
    ld (BANK_SELECT),a
    ld a,d
    and #0x3F
    add a,#0x40
    ld h,a
    ld e,(hl)
    ; HL = 0x9800 + row * 64 + column * 2
1$: ld a,b
    rrca
    rrca
    ld d,a
    and #0xC0
    ld l,a
    ld a,c
    add a,a
    add a,l
    ld l,a
    ld a,d
    and #0x3F
    add a,#0x98
    ld h,a
    ld d,#>METATILE_COPY
    ld a,(de)
    ld (hl+),a
    inc d
    ld a,(de)
    ld (hl),a
    ld a,l
    add a,#31
    ld l,a
    jr nc,2$
    inc h
2$: inc d
    ld a,(de)
    ld (hl+),a
    inc d
    ld a,(de)
    ld (hl),a
    ret
