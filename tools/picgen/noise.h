#pragma once

// Small deterministic random sources for the picture generator. Everything is
// integer hashing, so the same seed gives the same pictures on every machine
// (the standard library distributions are not portable in that sense).

#include <cmath>
#include <cstdint>

namespace picgen {

inline std::uint64_t mix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// A tiny sequential generator (splitmix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        m_state += 0x9e3779b97f4a7c15ULL;
        return mix64(m_state);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t m_state;
};

// Hash of a lattice point, mapped to [-1, 1].
inline double latticeValue(std::uint64_t seed, std::int64_t x, std::int64_t y) {
    std::uint64_t h = mix64(
        seed ^ mix64(std::uint64_t(x) * 0x632be59bd9b4e019ULL + std::uint64_t(y) * 0x85157af5ULL));
    return double(h >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

// Smooth value noise in [-1, 1].
inline double valueNoise(std::uint64_t seed, double x, double y) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    double tx = x - fx;
    double ty = y - fy;
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const double a = latticeValue(seed, ix, iy);
    const double b = latticeValue(seed, ix + 1, iy);
    const double c = latticeValue(seed, ix, iy + 1);
    const double d = latticeValue(seed, ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of value noise, roughly in [-1, 1].
inline double fbm(std::uint64_t seed, double x, double y, int octaves) {
    double sum = 0.0;
    double amp = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(seed + std::uint64_t(i) * 7919, x, y);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

}  // namespace picgen
