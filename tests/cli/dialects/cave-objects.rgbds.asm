; cave: 2 objects of 5 x 3 tiles, in 4 screens of 3 x 2 (2 across, 2 down), a 16-bit count, then each object's x and y in pixels (16-bit), kind id and property bytes
DEF cave_coin_id EQU $07
EXPORT cave_coin_id
DEF cave_coin_size EQU $07
EXPORT cave_coin_size
DEF cave_start_id EQU $00
EXPORT cave_start_id
DEF cave_start_size EQU $05
EXPORT cave_start_size
SECTION "cave_objects_0", ROMX
cave_objects_0::
    db $02,$00
    db $03,$00,$04,$00,$00
    db $28,$00,$14,$00,$07,$01,$02
SECTION "cave_objects_1", ROMX
cave_objects_1::
    db $00,$00
SECTION "cave_objects_2", ROMX
cave_objects_2::
    db $00,$00
SECTION "cave_objects_3", ROMX
cave_objects_3::
    db $00,$00
