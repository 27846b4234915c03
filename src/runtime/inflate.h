#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The forms in which the browser edition's pack keeps the assets, which it undoes with no library beyond its own.
namespace qp {

// Undoes a zlib stream into `out`, which it must fill exactly. False if the bytes are damaged or come to another
// size.
bool inflateInto(std::string_view packed, std::span<std::uint8_t> out);

// A page of art: a byte of the form's flags; if it was deflated twice, the size of the stream within, four bytes, low
// byte first; then a zlib stream of the texels, or of their rows filtered as filterRows does.
enum PageForm : std::uint8_t { rowsFiltered = 1, deflatedTwice = 2 };
bool unpackPage(std::string_view packed, int rowBytes, int texelBytes, std::span<std::uint8_t> texels);

// A whole file: the signature, a letter of the form, the file's size, four bytes, low byte first, and a zlib stream of
// the file, or of the file with its samples predicted as predictSamples does.
inline constexpr std::string_view packedFileSignature = "\x89QP";
enum class FileForm : char { deflated = 'Z', samples = 'S' };
bool isPackedFile(std::string_view bytes);
// The file as it was. Nothing if it is damaged or would come to more than `maxBytes`.
std::optional<std::string> unpackFile(std::string_view packed, std::size_t maxBytes);
// The bytes of an asset as it was, whether packed so or not. Throws AssetError, naming the path, if they are damaged or
// would come to more than `maxBytes`.
std::string unpackedFile(std::string bytes, const std::filesystem::path& path, std::size_t maxBytes = 256 << 20);

}  // namespace qp
