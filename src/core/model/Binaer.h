#pragma once
// Little-endian fields at fixed offsets, independent of the compiler's layout.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ombrelo {

inline std::uint32_t leseU32(std::span<const std::uint8_t> d, std::size_t off) {
    return std::uint32_t{d[off]} | std::uint32_t{d[off + 1]} << 8 |
           std::uint32_t{d[off + 2]} << 16 | std::uint32_t{d[off + 3]} << 24;
}
inline std::int32_t leseI32(std::span<const std::uint8_t> d, std::size_t off) {
    return static_cast<std::int32_t>(leseU32(d, off));
}
inline std::uint16_t leseU16(std::span<const std::uint8_t> d, std::size_t off) {
    return static_cast<std::uint16_t>(d[off] | d[off + 1] << 8);
}
inline void schreibeU32(std::span<std::uint8_t> d, std::size_t off, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        d[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void schreibeI32(std::span<std::uint8_t> d, std::size_t off, std::int32_t v) {
    schreibeU32(d, off, static_cast<std::uint32_t>(v));
}
inline void schreibeU16(std::span<std::uint8_t> d, std::size_t off, std::uint16_t v) {
    d[off] = static_cast<std::uint8_t>(v);
    d[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::uint64_t leseU64(std::span<const std::uint8_t> d, std::size_t off) {
    return std::uint64_t{leseU32(d, off)} | std::uint64_t{leseU32(d, off + 4)} << 32;
}
// IEEE binary64; the bits are carried as they are, NaN payloads included
inline double leseF64(std::span<const std::uint8_t> d, std::size_t off) {
    return std::bit_cast<double>(leseU64(d, off));
}
inline void schreibeU64(std::span<std::uint8_t> d, std::size_t off, std::uint64_t v) {
    schreibeU32(d, off, static_cast<std::uint32_t>(v));
    schreibeU32(d, off + 4, static_cast<std::uint32_t>(v >> 32));
}
inline void schreibeF64(std::span<std::uint8_t> d, std::size_t off, double v) {
    schreibeU64(d, off, std::bit_cast<std::uint64_t>(v));
}

} // namespace ombrelo
