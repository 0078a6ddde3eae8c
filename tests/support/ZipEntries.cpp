/*
 * Reads a ZIP archive whole into memory and unpacks its entries into a map by name. The end record
 * leads to the central directory, whose records give each entry's sizes, method and local header;
 * the data behind that header is then copied or inflated.
 */
#include "support/ZipEntries.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace rezadiv::test {

namespace {

std::uint32_t Read16(const std::string& s, std::size_t at) {
    // The casts keep bytes from 0x80 up from being sign-extended where char is signed. The low
    // byte comes first.
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

std::uint32_t Read32(const std::string& s, std::size_t at) {
    return Read16(s, at) | Read16(s, at + 2) << 16;
}

// Raw deflate data (no zlib header) unpacked to its known size.
std::string Inflate(const std::string& packed, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        return {};
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // Only a stream that ends within the given size counts; otherwise the text is empty.
    return result == Z_STREAM_END ? out : std::string();
}

}  // namespace

std::map<std::string, std::string> ReadZipEntries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, std::string> entries;
    // The end record of the central directory, at the end without a comment.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    // The fixed part of the end record is 22 bytes; a shorter tail yields an empty map.
    if (end == std::string::npos || end + 22 > zip.size()) {
        return entries;
    }
    std::size_t at = Read32(zip, end + 16);
    const std::uint32_t count = Read16(zip, end + 10);
    for (std::uint32_t i = 0; i < count && at + 46 <= zip.size(); ++i) {
        const std::uint32_t method = Read16(zip, at + 10);
        const std::uint32_t packedSize = Read32(zip, at + 20);
        const std::uint32_t size = Read32(zip, at + 24);
        const std::uint32_t nameLength = Read16(zip, at + 28);
        const std::uint32_t extra = Read16(zip, at + 30);
        const std::uint32_t comment = Read16(zip, at + 32);
        const std::uint32_t local = Read32(zip, at + 42);
        const std::string name = zip.substr(at + 46, nameLength);
        // The local header is 30 bytes plus its own name and extra lengths, which are read here
        // because its extra field can differ from the central one.
        const std::size_t data = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
        const std::string packed = zip.substr(data, packedSize);
        entries[name] = method == 0 ? packed : Inflate(packed, size);
        // A central record is 46 bytes plus three variable parts, so a 10-byte name without extra
        // or comment moves on by 56.
        at += 46 + nameLength + extra + comment;
    }
    return entries;
}

}  // namespace rezadiv::test
