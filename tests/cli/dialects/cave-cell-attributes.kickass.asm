// cave: 5 x 3 tiles, one byte of flags a cell, row by row, in 4 screens of 3 x 2 (2 across, 2 down)
.const cave_solid = $01
.const cave_platform = $02
.const cave_ladder = $04
.const cave_hazard = $08
.const cave_water = $10
.const cave_door = $20
.const cave_flag6 = $40
.const cave_flag7 = $80
cave_cell_attributes_0:
    .byte $ff,$fe,$fd
    .byte $ef,$ee,$ed
cave_cell_attributes_1:
    .byte $fc,$fb,$00
    .byte $ec,$eb,$00
cave_cell_attributes_2:
    .byte $df,$de,$dd
    .byte $00,$00,$00
cave_cell_attributes_3:
    .byte $dc,$db,$00
    .byte $00,$00,$00
