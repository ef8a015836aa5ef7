// SPDX-License-Identifier: MIT
// Runs a Game Boy ROM in mGBA without a display and writes the picture it
// shows as a PPM file:
//   gb_frames ROM OUT.ppm FRAMES [BUTTON]
// runs FRAMES frames; with BUTTON (right, left, up or down) it then holds
// that button for a few frames, lets it go and runs FRAMES frames more. The
// four shades of the original Game Boy are given fixed colours (Shades),
// so the picture's colours are known.
#include <mgba/core/config.h>
#include <mgba/core/core.h>
#include <mgba/internal/gb/input.h>
#include <mgba/internal/gb/gb.h>
#include <mgba/internal/gb/video.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Lightest first, as the background palette numbers them. Each survives
// mGBA's 15-bit colours unchanged.
static const unsigned Shades[4] = {0xFFFFFF, 0xA5A5A5, 0x525252, 0x000000};
static const int HeldFrames = 4;

static int buttonBit(const char *name)
{
    static const char *const names[] = {"right", "left", "up", "down"};
    for (int i = 0; i < 4; ++i)
        if (strcmp(name, names[i]) == 0)
            return 1 << (GB_KEY_RIGHT + i);
    return -1;
}

static void run(struct mCore *core, int frames)
{
    for (int i = 0; i < frames; ++i)
        core->runFrame(core);
}

static int writePicture(const char *path, const color_t *pixels, unsigned stride, unsigned width,
                        unsigned height)
{
    FILE *file = fopen(path, "wb");
    if (!file)
        return 0;
    fprintf(file, "P6\n%u %u\n255\n", width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            // mGBA keeps 32-bit pixels as red in the low byte.
            const color_t pixel = pixels[y * stride + x];
            const unsigned char rgb[3] = {(unsigned char)(pixel & 0xFF),
                                          (unsigned char)((pixel >> 8) & 0xFF),
                                          (unsigned char)((pixel >> 16) & 0xFF)};
            fwrite(rgb, 1, 3, file);
        }
    return fclose(file) == 0;
}

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        fprintf(stderr, "usage: %s ROM OUT.ppm FRAMES [right|left|up|down]\n", argv[0]);
        return 2;
    }
    const int frames = atoi(argv[3]);
    const int button = argc == 5 ? buttonBit(argv[4]) : 0;
    if (frames <= 0 || button < 0) {
        fprintf(stderr, "%s: bad frame count or button\n", argv[0]);
        return 2;
    }
    struct mCore *core = mCoreFind(argv[1]);
    if (!core || !core->init(core)) {
        fprintf(stderr, "%s: no core runs %s\n", argv[0], argv[1]);
        return 1;
    }
    mCoreInitConfig(core, NULL);
    // Before a ROM is loaded the core names its largest picture; the
    // buffer takes that, and the picture written is the loaded ROM's.
    unsigned stride = 0;
    unsigned rows = 0;
    core->desiredVideoDimensions(core, &stride, &rows);
    color_t *pixels = calloc((size_t)stride * rows, sizeof(color_t));
    core->setVideoBuffer(core, pixels, stride);
    if (!mCoreLoadFile(core, argv[1])) {
        fprintf(stderr, "%s: cannot load %s\n", argv[0], argv[1]);
        return 1;
    }
    core->reset(core);
    unsigned width = 0;
    unsigned height = 0;
    core->desiredVideoDimensions(core, &width, &height);
    struct GB *gb = core->board;
    for (int shade = 0; shade < 4; ++shade)
        GBVideoSetPalette(&gb->video, (unsigned)shade, Shades[shade]);

    run(core, frames);
    if (button) {
        core->setKeys(core, (uint32_t)button);
        run(core, HeldFrames);
        core->setKeys(core, 0);
        run(core, frames);
    }
    const int written = writePicture(argv[2], pixels, stride, width, height);
    mCoreConfigDeinit(&core->config);
    core->deinit(core);
    free(pixels);
    if (!written) {
        fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
