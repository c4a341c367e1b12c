// Build-time tool: draws the 25 symbol pictures and writes them as GIF87a files for embedding,
// each with a PNG twice the size for screens with two device pixels per point.
//
// Encoding uses giflib (Debian's libgif-dev) rather than an LZW encoder of our own: its low-level
// writer can be told to write "GIF87a" (EGifSetGifVersion) and does so anyway without extension
// blocks, writes none unless asked, takes the colour resolution, sorted flag and aspect byte from
// us, and derives the LZW minimum code size (4) from the 16-entry global table. Every byte whose
// value matters is thus ours to set, and the compressor is a well-tried one.
//
// Usage: kavora_symbol_tool [--out DIR] [--sheet FILE.png] [--fit-crescents]
//   --out DIR          write <key>.gif and <key>@2x.png for every picture into DIR
//   --sheet FILE.png   write all pictures side by side, twice their size, for looking at
//   --fit-crescents    print crescent discs that meet the table, for maintaining the table

#include "CrescentFit.h"
#include "GifWriter.h"
#include "SymbolArt.h"

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kavora::symbols;

namespace {

bool writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

QImage toImage(const Picture &picture)
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgb c = picture.palette[picture.indices[y * kSize + x]];
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image;
}

// The picture at twice the size, as PNG: no palette, so its edge tones need not be quantised.
bool writeDoubled(const Symbol &symbol, const std::filesystem::path &path)
{
    constexpr int kScale = 2;
    constexpr int kDoubled = kSize * kScale;
    const std::vector<Rgb> pixels = drawSymbolScaled(symbol, kScale);
    QImage image(kDoubled, kDoubled, QImage::Format_RGB32);
    for (int y = 0; y < kDoubled; ++y) {
        for (int x = 0; x < kDoubled; ++x) {
            const Rgb c = pixels[std::size_t(y) * kDoubled + x];
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return image.save(QString::fromStdString(path.string()), "PNG");
}

// "akasha.gif" -> "akasha@2x.png"
std::string doubledName(const std::string &fileName)
{
    return fileName.substr(0, fileName.size() - 4) + "@2x.png";
}

// One row per outer tattva: its own picture, then the four with another tattva inside it.
bool writeSheet(const std::vector<Picture> &pictures, const std::string &path)
{
    constexpr int kScale = 2;
    constexpr int kGap = 8;
    constexpr int kCell = kSize * kScale + kGap;
    QImage sheet(5 * kCell + kGap, 5 * kCell + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x70, 0x70, 0x70));
    QPainter painter(&sheet);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const std::size_t index = column == 0 ? std::size_t(row) : std::size_t(5 + 4 * row + column - 1);
            const QImage big = toImage(pictures[index]).scaled(kSize * kScale, kSize * kScale);
            painter.drawImage(kGap + column * kCell, kGap + row * kCell, big);
        }
    }
    painter.end();
    return sheet.save(QString::fromStdString(path), "PNG");
}

void printDiscs(const std::string &label, const std::optional<CrescentDiscs> &discs)
{
    if (!discs) {
        std::printf("%s: no discs found\n", label.c_str());
        return;
    }
    std::printf("%s: {{%.3f, %.3f, %.3f, %.3f}, {%.3f, %.3f, %.3f, %.3f}}\n", label.c_str(), discs->keep.cx,
                discs->keep.cy, discs->keep.rx, discs->keep.ry, discs->cut.cx, discs->cut.cy, discs->cut.rx,
                discs->cut.ry);
}

void fitCrescents()
{
    const std::vector<Symbol> &symbols = symbolTable();
    const Figure &tattva = symbols[3].outer;
    // The crescent as first conceived: a disc of radius 51 less a disc of radius 70 above it. Taken
    // literally its horns come out a pixel or two too wide and too thin in the middle.
    const CrescentDiscs conceived{{62.1, 24.6, 51, 51}, {62.5, -13.0, 70, 70}};
    const std::optional<CrescentDiscs> tuned = fitCrescent(tattva, conceived);
    printDiscs(symbols[3].fileName, tuned);
    if (!tuned)
        return;
    // The smaller crescents start from the tuned one.
    Figure model = tattva;
    model.discs = *tuned;
    for (const Symbol &symbol : symbols) {
        for (const Figure *figure : {&symbol.outer, symbol.inner ? &*symbol.inner : nullptr}) {
            if (figure && figure->tattva == Tattva::Apas && figure != &tattva)
                printDiscs(symbol.fileName + (figure == &symbol.outer ? " outer" : " inner"),
                           fitCrescent(*figure, scaledCrescent(model, *figure),
                                       figure == &symbol.outer && symbol.inner ? &*symbol.inner : nullptr));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::string outDir;
    std::string sheetPath;
    bool fit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (arg == "--sheet" && i + 1 < argc) {
            sheetPath = argv[++i];
        } else if (arg == "--fit-crescents") {
            fit = true;
        } else {
            std::fprintf(stderr, "usage: %s [--out DIR] [--sheet FILE.png] [--fit-crescents]\n", argv[0]);
            return 2;
        }
    }
    if (fit) {
        fitCrescents();
        return 0;
    }

    std::vector<Picture> pictures;
    bool ok = true;
    for (const Symbol &symbol : symbolTable()) {
        pictures.push_back(drawSymbol(symbol));
        for (const std::string &problem : verify(symbol, pictures.back())) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            ok = false;
        }
    }
    if (!ok)
        return 1;

    if (!outDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const std::string &name = symbolTable()[i].fileName;
            std::string error;
            const std::vector<std::uint8_t> bytes = encodeGif(pictures[i], error);
            if (bytes.empty()) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                return 1;
            }
            if (!writeFile(std::filesystem::path(outDir) / name, bytes)) {
                std::fprintf(stderr, "%s: cannot write into %s\n", name.c_str(), outDir.c_str());
                return 1;
            }
            if (!writeDoubled(symbolTable()[i], std::filesystem::path(outDir) / doubledName(name))) {
                std::fprintf(stderr, "%s: cannot write into %s\n", doubledName(name).c_str(), outDir.c_str());
                return 1;
            }
        }
    }
    if (!sheetPath.empty() && !writeSheet(pictures, sheetPath)) {
        std::fprintf(stderr, "cannot write %s\n", sheetPath.c_str());
        return 1;
    }
    return 0;
}
