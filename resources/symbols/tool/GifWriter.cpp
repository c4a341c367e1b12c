#include "GifWriter.h"

#include <gif_lib.h>

namespace kavora::symbols {

namespace {

int appendBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *out = static_cast<std::vector<std::uint8_t> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

std::string describe(int code)
{
    const char *text = GifErrorString(code);
    return text ? text : "giflib error " + std::to_string(code);
}

} // namespace

std::vector<std::uint8_t> encodeGif(const Picture &picture, std::string &error)
{
    std::vector<std::uint8_t> out;
    int code = 0;
    GifFileType *gif = EGifOpen(&out, appendBytes, &code);
    if (!gif) {
        error = describe(code);
        return {};
    }
    // giflib writes "GIF87a" unless told otherwise or given an extension block; say so anyway.
    EGifSetGifVersion(gif, false);
    gif->AspectByte = 0;

    GifColorType colours[kPaletteSize];
    for (int i = 0; i < kPaletteSize; ++i)
        colours[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};
    ColorMapObject *map = GifMakeMapObject(kPaletteSize, colours);
    bool ok = map != nullptr;
    if (ok) {
        // The palette comes sorted by use, most used first.
        map->SortFlag = true;
        // Colour resolution 4 bits, like the table itself; LZW minimum code size follows the table.
        ok = EGifPutScreenDesc(gif, kSize, kSize, 4, 0, map) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, kSize, kSize, false, nullptr) == GIF_OK;
    }
    std::vector<GifPixelType> row(kSize);
    for (int y = 0; ok && y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            row[x] = picture.indices[y * kSize + x];
        ok = EGifPutLine(gif, row.data(), kSize) == GIF_OK;
    }
    if (!ok)
        error = describe(gif->Error);
    GifFreeMapObject(map);
    // Closing writes the trailer and frees the handle, also after a failure.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        error = describe(code);
        ok = false;
    }
    if (!ok)
        return {};
    return out;
}

} // namespace kavora::symbols
