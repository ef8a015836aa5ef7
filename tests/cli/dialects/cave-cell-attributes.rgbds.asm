; cave: 5 x 3 tiles, one byte of flags a cell, row by row, in 4 screens of 3 x 2 (2 across, 2 down)
DEF cave_solid EQU $01
EXPORT cave_solid
DEF cave_platform EQU $02
EXPORT cave_platform
DEF cave_ladder EQU $04
EXPORT cave_ladder
DEF cave_hazard EQU $08
EXPORT cave_hazard
DEF cave_water EQU $10
EXPORT cave_water
DEF cave_door EQU $20
EXPORT cave_door
DEF cave_flag6 EQU $40
EXPORT cave_flag6
DEF cave_flag7 EQU $80
EXPORT cave_flag7
SECTION "cave_cell_attributes_0", ROMX
cave_cell_attributes_0::
    db $ff,$fe,$fd
    db $ef,$ee,$ed
SECTION "cave_cell_attributes_1", ROMX
cave_cell_attributes_1::
    db $fc,$fb,$00
    db $ec,$eb,$00
SECTION "cave_cell_attributes_2", ROMX
cave_cell_attributes_2::
    db $df,$de,$dd
    db $00,$00,$00
SECTION "cave_cell_attributes_3", ROMX
cave_cell_attributes_3::
    db $dc,$db,$00
    db $00,$00,$00
