; SPDX-License-Identifier: MIT
; NES map player: shows a Tesselwick map one screen of 16 x 15 tiles (a whole
; name table, 256 x 240 pixels) at a time and moves a screen at a time with
; the control pad, stopping at the map's last screens. Where a screen
; reaches past the map, it shows tile 0.
;
; Cartridge: UxROM (mapper 2), four banks of 16 KB of program memory and
; 8 KB of pattern memory as RAM. This file builds the iNES header and the
; last bank, which stays at $C000; tesselwick-cli rom puts three banks
; between them, each seen at $8000 when selected:
;
;   banks 0 and 1: the map's 256 x 128 cells, a byte each, row by row as the
;     map file holds them; row r is in bank r / 64 at $8000 + (r % 64) * 256.
;   bank 2:
;     $8000  last column of the map (width - 1)
;     $8001  last row of the map (height - 1)
;     $8002  column of the first screen's top-left cell
;     $8003  row of the first screen's top-left cell
;     $8020  the 32 palette bytes for $3F00
;     $8100  the metatile table as five arrays of 256 entries, one per tile:
;            pattern numbers top-left ($8100), top-right ($8200),
;            bottom-left ($8300), bottom-right ($8400), and the background
;            palette 0..3 ($8500)
;     $9000  the patterns, 16 bytes each, as pattern memory holds them from
;            $0000 (256 patterns, 4 KB)
;
; Rebuild (resources/machines/rebuild.sh does this):
;   ca65 -o player.o player.s
;   ld65 -C player.cfg -o player.nes player.o

PPUCTRL   = $2000
PPUMASK   = $2001
PPUSTATUS = $2002
PPUSCROLL = $2005
PPUADDR   = $2006
PPUDATA   = $2007
JOYPAD1   = $4016

SETTINGS      = $8000
PALETTE       = $8020
METATILES     = $8100
PATTERNS      = $9000
SETTINGS_BANK = 2

SCREEN_COLUMNS = 16
SCREEN_ROWS    = 15
NMI_ON         = %10000000
SHOW_BG        = %00001010
PAD_RIGHT      = %00000001
PAD_LEFT       = %00000010
PAD_DOWN       = %00000100
PAD_UP         = %00001000

; The metatile table is copied to work memory: it must stay readable while
; a bank of cells is selected.
TOP_LEFT     = $0200
TOP_RIGHT    = $0300
BOTTOM_LEFT  = $0400
BOTTOM_RIGHT = $0500
TILE_PALETTE = $0600
ATTRIBUTES   = $0700

.zeropage
last_col:   .res 1
last_row:   .res 1
screen_x:   .res 1
screen_y:   .res 1
pad_held:   .res 1
frames:     .res 1
new_x:      .res 1
new_y:      .res 1
pointer:    .res 2
screen_row: .res 1
map_row:    .res 1
row_tiles:  .res SCREEN_COLUMNS

.segment "HEADER"
    .byte "NES", $1A
    .byte 4             ; 16 KB program banks
    .byte 0             ; pattern memory is RAM
    .byte $20           ; mapper 2, horizontal mirroring
    .byte 0
    .res 8, 0

.segment "CODE"

; UxROM latches the bank number written anywhere in $8000-$FFFF; writing
; it over a byte that holds the same number keeps the bus from a conflict.
bank_numbers:
    .byte 0, 1, 2, 3

.macro select_bank
    tay
    sta bank_numbers, y
.endmacro

reset:
    sei
    cld
    ldx #$FF
    txs
    lda #0
    sta PPUCTRL
    sta PPUMASK
    ; The picture unit takes two frames to wake.
    bit PPUSTATUS
:   bit PPUSTATUS
    bpl :-
:   bit PPUSTATUS
    bpl :-

    lda #SETTINGS_BANK
    select_bank
    lda SETTINGS + 0
    sta last_col
    lda SETTINGS + 1
    sta last_row
    lda SETTINGS + 2
    sta screen_x
    lda SETTINGS + 3
    sta screen_y
    lda #0
    sta pad_held
    ldx #0
:   lda METATILES, x
    sta TOP_LEFT, x
    lda METATILES + $100, x
    sta TOP_RIGHT, x
    lda METATILES + $200, x
    sta BOTTOM_LEFT, x
    lda METATILES + $300, x
    sta BOTTOM_RIGHT, x
    lda METATILES + $400, x
    sta TILE_PALETTE, x
    inx
    bne :-
    jsr load_patterns
    jsr load_palette
    jsr draw_screen
    jsr show

main_loop:
    jsr wait_frame
    jsr read_pad
    tax
    lda pad_held
    eor #$FF
    stx pad_held
    and pad_held
    beq main_loop
    jsr move
    jmp main_loop

; Copies the 4 KB of patterns to pattern memory $0000.
load_patterns:
    lda #0
    sta PPUADDR
    sta PPUADDR
    sta pointer
    lda #>PATTERNS
    sta pointer + 1
    ldx #16
    ldy #0
:   lda (pointer), y
    sta PPUDATA
    iny
    bne :-
    inc pointer + 1
    dex
    bne :-
    rts

load_palette:
    lda #$3F
    sta PPUADDR
    lda #0
    sta PPUADDR
    ldx #0
:   lda PALETTE, x
    sta PPUDATA
    inx
    cpx #32
    bne :-
    rts

; Turns the picture on from the next frame, with the name table's top-left
; corner at the screen's.
show:
    jsr wait_frame
    lda #0
    sta PPUSCROLL
    sta PPUSCROLL
    lda #NMI_ON
    sta PPUCTRL
    lda #SHOW_BG
    sta PPUMASK
    rts

wait_frame:
    lda #NMI_ON
    sta PPUCTRL
    lda frames
:   cmp frames
    beq :-
    rts

; A = the pad's directions held, a bit each (PAD_*).
read_pad:
    lda #1
    sta JOYPAD1
    lda #0
    sta JOYPAD1
    ldx #8
:   lda JOYPAD1
    lsr a
    rol pointer
    dex
    bne :-
    lda pointer
    and #%00001111
    rts

; Moves one screen in each direction newly pressed (A), where the new
; screen's top-left cell lies inside the map, and draws it.
move:
    tax
    lda screen_x
    sta new_x
    lda screen_y
    sta new_y
    txa
    and #PAD_RIGHT
    beq :+
    lda new_x
    clc
    adc #SCREEN_COLUMNS
    bcs :+
    cmp last_col
    beq @right
    bcs :+
@right:
    sta new_x
:   txa
    and #PAD_LEFT
    beq :+
    lda new_x
    sec
    sbc #SCREEN_COLUMNS
    bcc :+
    sta new_x
:   txa
    and #PAD_UP
    beq :+
    lda new_y
    sec
    sbc #SCREEN_ROWS
    bcc :+
    sta new_y
:   txa
    and #PAD_DOWN
    beq :+
    lda new_y
    clc
    adc #SCREEN_ROWS
    cmp last_row
    beq @down
    bcs :+
@down:
    sta new_y
:   lda new_x
    cmp screen_x
    bne @moved
    lda new_y
    cmp screen_y
    bne @moved
    rts
@moved:
    lda new_x
    sta screen_x
    lda new_y
    sta screen_y
    jsr wait_frame
    lda #0
    sta PPUMASK
    jsr draw_screen
    jmp show

; Writes the screen at (screen_x, screen_y) into name table $2000 and its
; attribute table. The picture must be off.
draw_screen:
    ldx #63
    lda #0
:   sta ATTRIBUTES, x
    dex
    bpl :-
    lda #0
    sta screen_row
@row:
    jsr fetch_row
    ; Name table row 2 * screen_row: 32 bytes a row.
    lda screen_row
    lsr a
    lsr a
    ora #$20
    sta PPUADDR
    lda screen_row
    asl a
    asl a
    asl a
    asl a
    asl a
    asl a
    sta PPUADDR
    ldx #0
:   ldy row_tiles, x
    lda TOP_LEFT, y
    sta PPUDATA
    lda TOP_RIGHT, y
    sta PPUDATA
    inx
    cpx #SCREEN_COLUMNS
    bne :-
    ldx #0
:   ldy row_tiles, x
    lda BOTTOM_LEFT, y
    sta PPUDATA
    lda BOTTOM_RIGHT, y
    sta PPUDATA
    inx
    cpx #SCREEN_COLUMNS
    bne :-
    jsr add_attributes
    inc screen_row
    lda screen_row
    cmp #SCREEN_ROWS
    bne @row
    lda #$23
    sta PPUADDR
    lda #$C0
    sta PPUADDR
    ldx #0
:   lda ATTRIBUTES, x
    sta PPUDATA
    inx
    cpx #64
    bne :-
    rts

; row_tiles = the tiles of the screen's row screen_row, tile 0 past the map.
fetch_row:
    lda screen_y
    clc
    adc screen_row
    sta map_row
    ldx #0
    lda last_row
    cmp map_row
    bcs :+
    lda #0
@blank:
    sta row_tiles, x
    inx
    cpx #SCREEN_COLUMNS
    bne @blank
    rts
:   lda map_row
    rol a
    rol a
    rol a
    and #%00000001
    select_bank
    lda map_row
    and #%00111111
    ora #$80
    sta pointer + 1
    lda #0
    sta pointer
    ldy screen_x
@cell:
    lda #0
    cpy last_col
    beq :+
    bcs @store
:   lda (pointer), y
@store:
    sta row_tiles, x
    iny
    beq @past
    inx
    cpx #SCREEN_COLUMNS
    bne @cell
    rts
    ; Past column 255 the rest of the row is outside the map.
@past:
    inx
    cpx #SCREEN_COLUMNS
    beq :+
    lda #0
    sta row_tiles, x
    jmp @past
:   rts

; Puts the palettes of row_tiles into the attribute bytes: each byte
; covers 2 x 2 tiles, two bits a tile from its top-left.
add_attributes:
    ldx #0
@tile:
    ldy row_tiles, x
    lda TILE_PALETTE, y
    and #%00000011
    ; Shift left by 2 for an odd column, by 4 for an odd row.
    sta pointer
    txa
    and #1
    beq :+
    asl pointer
    asl pointer
:   lda screen_row
    and #1
    beq :+
    asl pointer
    asl pointer
    asl pointer
    asl pointer
:   ; Attribute byte (screen_row / 2) * 8 + column / 2.
    lda screen_row
    and #%11111110
    asl a
    asl a
    sta pointer + 1
    txa
    lsr a
    ora pointer + 1
    tay
    lda ATTRIBUTES, y
    ora pointer
    sta ATTRIBUTES, y
    inx
    cpx #SCREEN_COLUMNS
    bne @tile
    rts

nmi:
    inc frames
irq:
    rti

.segment "VECTORS"
    .word nmi, reset, irq
