/* A plain C program, with no Qt of its own, that loads the 3D text library as any other program would and has
 * it write GIFs. It reads back what was written: the canvas size, and the number and size of the frames.
 *
 * Without a display it can make no OpenGL context: then the calls must report that they rendered nothing,
 * and the program must live on.
 *
 *   load-generator LIBRARY FOLDER [without-display]
 */
#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

typedef int (*Generate)(const char* outputPath, int width, int height, const char* text, const char* fontName,
                        int weight, int italic, int verticalOffset, int frameCount, int delay, int action,
                        const char* texturePath, int color, int scramble);
/* The texture of generate_impl is a QImage, which C cannot make; all it can pass is none. */
typedef int (*GenerateImpl)(const char* outputPath, int width, int height, const char* text,
                            const char* fontName, int weight, int italic, int verticalOffset, int frameCount,
                            int delay, int action, const void* texture, int color, int scramble);

struct Gif
{
    int width, height;
    int frames;
    int framesOfCanvasSize;
};

static int word(const unsigned char* bytes)
{
    return bytes[0] | bytes[1] << 8;
}

/* Skips a chain of sub-blocks, the last of length 0; false at the end of the file. */
static int skipSubBlocks(FILE* file)
{
    int length;
    while ((length = fgetc(file)) > 0) {
        if (fseek(file, length, SEEK_CUR) != 0)
            return 0;
    }
    return length == 0;
}

static int readGif(const char* path, struct Gif* gif)
{
    unsigned char header[13], descriptor[9];
    int block, ok = 0;
    FILE* file = fopen(path, "rb");
    memset(gif, 0, sizeof *gif);
    if (!file) {
        fprintf(stderr, "cannot open %s: %s\n", path, strerror(errno));
        return 0;
    }
    if (fread(header, 1, sizeof header, file) != sizeof header || memcmp(header, "GIF89a", 6) != 0)
        goto done;
    gif->width = word(header + 6);
    gif->height = word(header + 8);
    if ((header[10] & 0x80) && fseek(file, 3L << ((header[10] & 7) + 1), SEEK_CUR) != 0)
        goto done;
    while ((block = fgetc(file)) != EOF) {
        if (block == 0x3B) {
            ok = 1;
            break;
        }
        if (block == 0x21) {
            if (fgetc(file) == EOF || !skipSubBlocks(file))
                break;
        } else if (block == 0x2C) {
            if (fread(descriptor, 1, sizeof descriptor, file) != sizeof descriptor)
                break;
            ++gif->frames;
            gif->framesOfCanvasSize +=
                word(descriptor + 4) == gif->width && word(descriptor + 6) == gif->height;
            if ((descriptor[8] & 0x80) && fseek(file, 3L << ((descriptor[8] & 7) + 1), SEEK_CUR) != 0)
                break;
            if (fgetc(file) == EOF || !skipSubBlocks(file)) /* the LZW code size, then the data */
                break;
        } else {
            break;
        }
    }
done:
    fclose(file);
    if (!ok)
        fprintf(stderr, "%s is no whole GIF\n", path);
    return ok;
}

static int failures = 0;

static void expect(int condition, const char* what)
{
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

static void expectResult(int result, int expected, const char* what)
{
    if (result != expected) {
        fprintf(stderr, "failed: %s: %d, not %d\n", what, result, expected);
        ++failures;
    }
}

int main(int argc, char** argv)
{
    char ring[4096], flip[4096];
    struct Gif gif;
    void* library;
    void* symbol;
    Generate generate;
    GenerateImpl generateImpl;
    int withDisplay;

    if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "without-display") != 0)) {
        fprintf(stderr, "usage: %s LIBRARY FOLDER [without-display]\n", argv[0]);
        return 2;
    }
    withDisplay = argc == 3;
    if (mkdir(argv[2], 0700) != 0 && errno != EEXIST) {
        fprintf(stderr, "cannot make %s: %s\n", argv[2], strerror(errno));
        return 2;
    }
    snprintf(ring, sizeof ring, "%s/ring.gif", argv[2]);
    snprintf(flip, sizeof flip, "%s/flip.gif", argv[2]);
    unlink(ring);
    unlink(flip);

    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    /* ISO C has no cast from an object pointer to a function pointer; POSIX makes the bytes the same. */
    symbol = dlsym(library, "generate");
    expect(symbol != NULL, "generate is exported");
    memcpy(&generate, &symbol, sizeof generate);
    symbol = dlsym(library, "generate_impl");
    expect(symbol != NULL, "generate_impl is exported");
    memcpy(&generateImpl, &symbol, sizeof generateImpl);
    if (failures)
        return 1;

    /* Two runs in one process: each makes the application that rendering needs and takes it down again. */
    expectResult(generate(ring, 160, 48, "Hello", "Liberation Sans", 900, 0, 0, 6, 5, 0, NULL, 0x00FF00, 0),
                 withDisplay ? 6 : 0, "the ring's frames");
    expectResult(generate(flip, 2000, 40, "Hi", "Liberation Sans", 400, 1, 0, 3, 8, 2, NULL, 0xFF0000, 0),
                 withDisplay ? 4 : 0, "the flip's frames");
    if (withDisplay) {
        expect(readGif(ring, &gif) && gif.width == 160 && gif.height == 48 && gif.frames == 6
                   && gif.framesOfCanvasSize == 6,
               "the ring's GIF holds 6 frames of 160 x 48");
        expect(readGif(flip, &gif) && gif.width == 1080 && gif.height == 40 && gif.frames == 4
                   && gif.framesOfCanvasSize == 4,
               "the flip's GIF holds 4 frames of 1080 x 40");
    } else {
        expect(access(ring, F_OK) != 0 && access(flip, F_OK) != 0, "nothing rendered, no GIF written");
    }

    expectResult(generateImpl(ring, 160, 48, "Hello", "Liberation Sans", 400, 0, 0, 6, 5, 0, NULL, 0, 0), -2,
                 "generate_impl without a texture");

    if (dlclose(library) != 0) {
        fprintf(stderr, "%s\n", dlerror());
        ++failures;
    }
    return failures ? 1 : 0;
}
