/*
 * Writes measured difficulties as a Markdown table and an SVG chart, and reads the table back.
 * Writer and reader share one format: `readBasket` undoes `describe`, and `readTable` splits the
 * cells that `tableRow` joins, so a change to one needs the same change to the other. `meetsAim`
 * decides both which levels are listed as missed and which bars stand out.
 */
#include "difficulty/report.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "core/game/levelsdata.h"

namespace zandor {
namespace {

// A level without a rate misses the aim. A rate equal to the aim meets it, so at level 10 a rate
// of 4 passes and 5 does not.
bool meetsAim(const Difficulty& result) {
    return result.touchesPerSecond && *result.touchesPerSecond <= aimFor(result.level);
}

std::string rateOf(const Difficulty& result) {
    return result.touchesPerSecond ? std::to_string(*result.touchesPerSecond) : "none";
}

std::string describe(const Basket& basket) {
    std::string text;
    for (const auto& [name, count] : basket) {
        if (!text.empty()) text += ", ";
        text += toolName(name);
        if (count > 0) text += " " + std::to_string(count);
    }
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? ""
               : std::string{text.substr(first, text.find_last_not_of(' ') - first + 1)};
}

bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

/// "Hammer, Spray 1" as `describe` writes it.
Basket readBasket(const std::string& text) {
    Basket basket;
    std::istringstream entries{text};
    for (std::string entry; std::getline(entries >> std::ws, entry, ',');) {
        // Only a last word made of digits is a count: "Spray 1" splits into "Spray" and 1, while a
        // name of several words without a count stays whole and gets 0.
        const std::size_t space = entry.rfind(' ');
        const bool counted = space != std::string::npos && isNumber(entry.substr(space + 1));
        const std::optional<Tool> tool = toolNamed(counted ? entry.substr(0, space) : entry);
        if (!tool) throw std::runtime_error("no tool is called " + entry);
        basket.push_back({*tool, counted ? std::stoi(entry.substr(space + 1)) : 0});
    }
    return basket;
}

/// Taller bars are cut off; their figures tell the rest.
constexpr int topRate = 14;
constexpr int barPitch = 14;

// Level 1 starts at 44 and level 61 ends at 898, so the 900 units of the view box in `plot` have
// room for 61 levels.
constexpr int leftOf(int level) {
    return 30 + barPitch * level;
}

// SVG counts y downwards: rate 0 lies at 270, rate 4 at 206, and 14 or more at 46.
constexpr int heightOf(int rate) {
    return 270 - 16 * std::min(rate, topRate);
}

// The text enters the markup unescaped, so it must hold no `<` or `&`.
void drawText(std::ostream& svg, int x, int y, const std::string& text) {
    svg << "<text x='" << x << "' y='" << y << "'>" << text << "</text>\n";
}

void drawLine(std::ostream& svg, int first, int last, int rate, const char* style) {
    svg << "<path d='M" << leftOf(first) << ' ' << heightOf(rate) << 'H' << leftOf(last + 1) << "' " << style
        << "/>\n";
}

void drawBar(std::ostream& svg, const Difficulty& result) {
    // Without a rate the bar gets the full height, and the label above it says "none".
    const int top = heightOf(result.touchesPerSecond.value_or(topRate));
    const char* colour = !meetsAim(result) ? "#c8452c" : isBossLevel(result.level) ? "#35592a" : "#7fae5a";
    svg << "<rect x='" << leftOf(result.level) + 1 << "' y='" << top << "' width='" << barPitch - 2
        << "' height='" << heightOf(0) - top << "' fill='" << colour << "'/>\n";

    const int middle = leftOf(result.level) + barPitch / 2;
    // Both aims, 4 and 10, lie below `topRate`, so a bar that is cut off is a miss and has its
    // true rate written above it.
    if (!meetsAim(result)) drawText(svg, middle, top - 4, rateOf(result));
    if (result.level % 5 == 0) drawText(svg, middle, heightOf(0) + 16, std::to_string(result.level));
}

}  // namespace

std::string tableRow(const Difficulty& result) {
    return "| " + std::to_string(result.level) + " | " + levelLabel(result.level) + " | " + rateOf(result) +
           " | " + describe(result.basket) + " |\n";
}

std::string table(const std::vector<Difficulty>& results) {
    std::string missed;
    std::string rows;
    for (const Difficulty& result : results) {
        if (!meetsAim(result)) missed += (missed.empty() ? "" : ", ") + std::to_string(result.level);
        rows += tableRow(result);
    }
    return (missed.empty() ? "Every level meets the aim." : "Levels that miss the aim: " + missed + ".") +
           "\n\n| level | in the game | touches a second | basket |\n|--:|---|--:|---|\n" + rows;
}

std::vector<Difficulty> readTable(std::string_view page) {
    std::vector<Difficulty> rows;
    std::istringstream lines{std::string{page}};
    for (std::string line; std::getline(lines, line);) {
        // | level | in the game | touches a second | basket |
        std::vector<std::string> cells;
        std::istringstream cutter{line};
        for (std::string cell; std::getline(cutter, cell, '|');) cells.push_back(trimmed(cell));
        // The leading bar yields an empty first cell and the closing one yields none, so a row has
        // five. The heading and the rule under it have as many, but their second cell is no
        // number.
        if (cells.size() != 5 || !cells[0].empty() || !isNumber(cells[1])) continue;

        const std::string& rate = cells[3];
        rows.push_back({.level = std::stoi(cells[1]),
                        .touchesPerSecond = rate == "none" ? std::nullopt : std::optional{std::stoi(rate)},
                        .basket = readBasket(cells[4])});
    }
    return rows;
}

std::string plot(const std::vector<Difficulty>& results) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 900 310' font-family='sans-serif' "
           "font-size='12' text-anchor='middle'>\n<rect width='900' height='310' fill='white'/>\n";
    drawText(svg, 450, 20, "Touches a second that the bot needs to win (dashed: the aim; dark: bosses)");
    drawText(svg, 450, 303, "level");
    for (int rate = 0; rate <= topRate; rate += 2) {
        drawLine(svg, 1, lastLevel, rate, "stroke='#ddd'");
        drawText(svg, leftOf(0), heightOf(rate) + 4, std::to_string(rate));
    }
    // Later shapes cover earlier ones in SVG: the grid goes behind the bars, and each level's aim
    // is drawn over its bar.
    for (const Difficulty& result : results) {
        drawBar(svg, result);
        drawLine(svg, result.level, result.level, aimFor(result.level),
                 "stroke='black' stroke-dasharray='7'");
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace zandor
