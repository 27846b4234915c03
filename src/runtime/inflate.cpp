/*
 * Undoes zlib streams into buffers whose size is known beforehand, and builds on that the
 * unpacking of a page of texels and of a whole file. Both read a short header, size a buffer by it
 * and hand the rest to inflateInto, which accepts a stream only if it fills the buffer exactly and
 * its closing sum agrees. Row filters and sample prediction are undone last, on the inflated
 * bytes. Failure travels up as false or an empty optional, and unpackedFile turns it into an
 * exception.
 */
#include "runtime/inflate.h"

#include <algorithm>
#include <vector>

// Only the inflater of the PNG reader is used; it stays private to this file.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "runtime/asset.h"
#include "runtime/row_filter.h"
#include "runtime/sample_prediction.h"

namespace qp {
namespace {

// The sum that ends a zlib stream, which the inflater does not check by itself.
std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t modulus = 65521;
    constexpr std::size_t run = 5552;  // the longest that cannot overflow before the remainder is taken
    // No bytes at all give 1. The single byte 97 makes both sums 98, so the result is 0x00620062.
    std::uint32_t low = 1, high = 0;
    for (std::size_t start = 0; start < bytes.size(); start += run) {
        for (const std::uint8_t byte : bytes.subspan(start, std::min(run, bytes.size() - start))) {
            low += byte;
            high += low;
        }
        low %= modulus;
        high %= modulus;
    }
    return high << 16 | low;
}

std::uint32_t fourBytes(std::string_view bytes) {
    std::uint32_t value = 0;
    // From the last byte down, so that the first ends lowest: 01 02 00 00 reads as 513. The caller
    // makes sure that four bytes are there.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

// A stream that holds another comes to little more than what that one holds: the most it can take.
std::size_t mostDeflated(std::size_t size) { return size + size / 8 + 1024; }

}  // namespace

bool inflateInto(std::string_view packed, std::span<std::uint8_t> out) {
    constexpr std::size_t limit = 0x7fffffff;
    // A zlib stream has at least a two-byte header and a four-byte sum. The upper limit keeps both
    // sizes within the int that the inflater takes.
    if (out.size() > limit || packed.size() < 6 || packed.size() > limit) return false;
    // A stream that runs longer than the space fails rather than growing it.
    const int size = static_cast<int>(out.size());
    if (stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), size, packed.data(),
                                static_cast<int>(packed.size())) != size) {
        return false;
    }
    std::uint32_t stored = 0;
    // This sum is stored high byte first, unlike the sizes that fourBytes reads.
    for (const char byte : packed.substr(packed.size() - 4)) stored = stored << 8 | static_cast<std::uint8_t>(byte);
    return stored == adler32(out);
}

bool unpackPage(std::string_view packed, int rowBytes, int texelBytes, std::span<std::uint8_t> texels) {
    if (packed.empty() || rowBytes <= 0 || texels.size() % rowBytes != 0) return false;
    const auto form = static_cast<std::uint8_t>(packed[0]);
    if (form & ~(rowsFiltered | deflatedTwice)) return false;
    std::string_view stream = packed.substr(1);

    std::vector<std::uint8_t> inner;
    const std::size_t rows = texels.size() / rowBytes;
    // Filtering adds one byte to each row: 4 rows of 16 bytes come to 68, not 64.
    const std::size_t size = form & rowsFiltered ? rows * (rowBytes + 1) : texels.size();
    if (form & deflatedTwice) {
        // Checked before the resize, so that a damaged size cannot ask for a huge buffer. For 64
        // bytes of texels the most allowed is 64 + 8 + 1024 = 1096.
        if (stream.size() < 4 || fourBytes(stream) > mostDeflated(size)) return false;
        inner.resize(fourBytes(stream));
        if (!inflateInto(stream.substr(4), inner)) return false;
        // From here the stream is a view into `inner`, which is therefore declared outside this
        // block and must outlive the last inflateInto.
        stream = {reinterpret_cast<const char*>(inner.data()), inner.size()};
    }
    if (!(form & rowsFiltered)) return inflateInto(stream, texels);
    std::vector<std::uint8_t> filtered(size);
    return inflateInto(stream, filtered) && unfilterRows(filtered, rowBytes, texelBytes, texels);
}

bool isPackedFile(std::string_view bytes) { return bytes.starts_with(packedFileSignature); }

std::optional<std::string> unpackFile(std::string_view packed, std::size_t maxBytes) {
    const std::size_t header = packedFileSignature.size() + 1 + 4;
    if (!isPackedFile(packed) || packed.size() < header) return {};
    const auto form = static_cast<FileForm>(packed[packedFileSignature.size()]);
    if (form != FileForm::deflated && form != FileForm::samples) return {};
    const std::uint32_t size = fourBytes(packed.substr(packedFileSignature.size() + 1));
    // The claimed size is held to the limit before any memory is taken for it.
    if (size > maxBytes) return {};
    std::string file(size, '\0');
    const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(file.data()), file.size());
    if (!inflateInto(packed.substr(header), bytes)) return {};
    // In place, and only after the sum has been checked, since the sum covers the samples as
    // predicted.
    if (form == FileForm::samples) unpredictSamples(bytes);
    return file;
}

std::string unpackedFile(std::string bytes, const std::filesystem::path& path, std::size_t maxBytes) {
    if (!isPackedFile(bytes)) return bytes;
    std::optional<std::string> file = unpackFile(bytes, maxBytes);
    if (!file) throw AssetError(path, "is damaged");
    return std::move(*file);
}

}  // namespace qp
