// cave: 2 objects of 5 x 3 tiles, in 4 screens of 3 x 2 (2 across, 2 down), a 16-bit count, then each object's x and y in pixels (16-bit), kind id and property bytes
.const cave_coin_id = $07
.const cave_coin_size = $07
.const cave_start_id = $00
.const cave_start_size = $05
cave_objects_0:
    .byte $02,$00
    .byte $03,$00,$04,$00,$00
    .byte $28,$00,$14,$00,$07,$01,$02
cave_objects_1:
    .byte $00,$00
cave_objects_2:
    .byte $00,$00
cave_objects_3:
    .byte $00,$00
