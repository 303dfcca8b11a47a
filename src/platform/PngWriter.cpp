// PNG chunks, row filtering and compression with zlib, in bands on several threads.
#include "platform/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr unsigned char kFilterUp = 2;
// Bands of rows are compressed at once on up to this many threads; a band's stream ends on a
// byte boundary, so the bands' streams joined are one stream.
constexpr int kMaxBands = 4;
constexpr int kMinBandRows = 64;

void PutBigEndian(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// Appends a chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data,
              size_t size) {
    PutBigEndian(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

// One band of rows, filtered with Up and deflated without a zlib wrapper.
struct Band {
    int first = 0;
    int end = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = 1;  // of the band's filtered rows
    size_t filteredBytes = 0;
    bool ok = false;
};

void CompressBand(int width, const PngRowSource& rows, Band& band) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    std::vector<unsigned char> previous(rowBytes, 0);
    std::vector<unsigned char> current(rowBytes);
    std::vector<unsigned char> filtered(rowBytes + 1);
    std::array<unsigned char, 1 << 16> chunk{};
    auto drain = [&](int flush) {
        int result = Z_OK;
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            result = deflate(&z, flush);
            band.deflated.insert(band.deflated.end(), chunk.data(),
                                 chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0 && result == Z_OK);
        return result;
    };
    auto toBytes = [&](int y, std::vector<unsigned char>& bytes) {
        const uint32_t* pixels = rows(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[x];
            unsigned char* c = &bytes[static_cast<size_t>(x) * kBytesPerPixel];
            c[0] = static_cast<unsigned char>(p >> 16);
            c[1] = static_cast<unsigned char>(p >> 8);
            c[2] = static_cast<unsigned char>(p);
        }
    };
    if (band.first > 0) toBytes(band.first - 1, previous);
    bool ok = true;
    for (int y = band.first; y < band.end && ok; ++y) {
        toBytes(y, current);
        filtered[0] = kFilterUp;
        for (size_t i = 0; i < rowBytes; ++i)
            filtered[i + 1] = static_cast<unsigned char>(current[i] - previous[i]);
        previous.swap(current);
        band.adler = adler32(band.adler, filtered.data(), static_cast<uInt>(filtered.size()));
        band.filteredBytes += filtered.size();
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(filtered.size());
        ok = drain(Z_NO_FLUSH) == Z_OK;
    }
    // Every band but the last ends with an empty stored block, on a byte boundary.
    if (ok) ok = band.last ? drain(Z_FINISH) == Z_STREAM_END : drain(Z_SYNC_FLUSH) == Z_OK;
    deflateEnd(&z);
    band.ok = ok;
}

// The zlib stream of the image data.
bool Compress(int width, int height, const PngRowSource& rows, std::vector<unsigned char>& out,
              std::string* error) {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int bands = std::clamp(std::min(height / kMinBandRows, cores), 1, kMaxBands);
    std::vector<Band> parts(static_cast<size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        Band& b = parts[static_cast<size_t>(i)];
        b.first = height * i / bands;
        b.end = height * (i + 1) / bands;
        b.last = i == bands - 1;
    }
    std::vector<std::thread> workers;
    for (size_t i = 1; i < parts.size(); ++i)
        workers.emplace_back([&, i] { CompressBand(width, rows, parts[i]); });
    CompressBand(width, rows, parts[0]);
    for (std::thread& t : workers)
        t.join();
    // The zlib header (deflate, 32 KiB window, fastest), the bands, the checksum of it all.
    out = {0x78, 0x01};
    uLong adler = 1;
    for (const Band& b : parts) {
        if (!b.ok) {
            *error = "the image could not be compressed";
            return false;
        }
        out.insert(out.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.filteredBytes));
    }
    PutBigEndian(out, static_cast<uint32_t>(adler));
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const PngRowSource& rows,
              std::string* error) {
    std::vector<unsigned char> data;
    if (!Compress(width, height, rows, data, error)) return false;
    std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    // 8 bits a channel, truecolour, deflate, filtered rows, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(file, "IHDR", header.data(), header.size());
    PutChunk(file, "IDAT", data.data(), data.size());
    PutChunk(file, "IEND", nullptr, 0);

    std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out) {
        *error = "cannot open the file";
        return false;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
    if (std::fclose(out.release()) != 0 || !written) {
        *error = "the file could not be written in full";
        return false;
    }
    return true;
}

}  // namespace engine
