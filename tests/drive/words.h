#pragma once

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/geometry.h"

namespace zandor {

/// Throws unless all of `word` is a number within the bounds.
template <class Number>
Number parseNumber(const std::string& word, Number least, Number greatest) {
    Number value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || !(least <= value && value <= greatest)) {
        throw std::invalid_argument("not a fitting number: " + word);
    }
    return value;
}

/// The words of one command, taken from the left. A word that is missing or does not fit throws.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    [[nodiscard]] bool more() { return !(stream_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(stream_ >> word)) throw std::invalid_argument("a word is missing");
        return word;
    }

    /// With any blanks within it.
    std::string rest() {
        std::string rest;
        if (!std::getline(stream_ >> std::ws, rest)) throw std::invalid_argument("a word is missing");
        return rest;
    }

    int whole(int least, int greatest = 1'000'000'000) { return parseNumber(word(), least, greatest); }
    double real(double least) { return parseNumber(word(), least, 1e9); }
    Point point() { return {real(-1e9), real(-1e9)}; }

    void end() {
        if (more()) throw std::invalid_argument("one word too many: " + word());
    }

private:
    std::istringstream stream_;
};

}  // namespace zandor
