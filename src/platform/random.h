#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>

namespace zandor {

/// The one source of chance (SplitMix64). It maps to ranges itself, because the standard
/// distributions differ between libraries and a seed must give the same game everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `least` to `greatest`, both included.
    int between(int least, int greatest) {
        assert(least <= greatest);
        return least + static_cast<int>(next() % static_cast<std::uint64_t>(greatest - least + 1));
    }

    double real(double least, double greatest) {
        return least + (greatest - least) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    template <class Range>
    const auto& pick(const Range& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace zandor
