/*
 * Loads a trimmed sprite sheet from JSON and plays a run of its frames on a timeline. The timer's
 * ticks only move a counter; frame() turns that into an entry of the sheet whenever draw needs
 * one. The constructor already looks up the first frame, so the sheet must hold it.
 */
#include "platform/display/sprite.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/display/draw_list.h"
#include "platform/files/folder.h"

namespace zandor {
namespace {

Size sizeFrom(const nlohmann::json& record) {
    return {record.at("width").get<double>(), record.at("height").get<double>()};
}

Box boxFrom(const nlohmann::json& record) {
    return Box::fromCorner({record.at("x").get<double>(), record.at("y").get<double>()}, sizeFrom(record));
}

}  // namespace

SpriteSheetData getSpriteSheetData(const Folder& assets, const std::string& name) {
    const std::string file = "images/" + name + ".json";
    SpriteSheetData sheet{.image = name + ".png"};
    try {
        const nlohmann::json data = nlohmann::json::parse(assets.read(file).value_or(""));
        for (const nlohmann::json& frame : data.at("frames")) {
            sheet.frames.push_back({boxFrom(frame.at("textureRect")), boxFrom(frame.at("spriteColorRect")),
                                    sizeFrom(frame.at("spriteSourceSize"))});
        }
    } catch (const nlohmann::json::exception&) {
        // Missing keys and values of the wrong type end here too, as at and get throw the same
        // family of exceptions as parse.
        throw std::runtime_error("cannot read the sprite sheet " + assets.pathOf(file).string());
    }
    return sheet;
}

Sprite::Sprite(Timeline& timeline, SpriteSheetData sheet, Sequence sequence, Point at)
    : timeline_(timeline), sheet_(std::move(sheet)), sequence_(sequence) {
    position = at;
    size = frame().spriteSourceSize;
}

void Sprite::play() {
    if (timer_.pending()) {
        timer_.resume();
    } else {
        restart();
    }
}

void Sprite::restart() {
    timer_.cancel();
    framesShown_ = 0;
    timer_ = timeline_.every(sequence_.time / sequence_.frameCount, [this] { advance(); }).endsWith(*this);
}

void Sprite::advance() {
    // The count runs over all passes: with 2 loops of 3 frames it stops at 5, and the sixth tick
    // ends the play on the last frame.
    if (sequence_.loops == forever || framesShown_ + 1 < sequence_.loops * sequence_.frameCount) {
        ++framesShown_;
        return;
    }
    // Cancelled before the listener runs, so that a timer the listener starts through restart is
    // left alone.
    timer_.cancel();
    if (const auto listener = onEnd) listener();
}

void Sprite::draw(DrawList& list, const Transform& transform) const {
    const auto& [textureRect, colorRect, sourceSize] = frame();
    // A node resized from 100 to 200 wide gives 2, so a piece 30 wide is drawn 60 wide before the
    // transform's scale.
    const double across = size.width / sourceSize.width;
    const double down = size.height / sourceSize.height;
    const Box box = localBox();

    Placement placed = placement(transform);
    placed.centre =
        transform.apply({box.left + colorRect.centre().x * across, box.top + colorRect.centre().y * down});
    placed.size = Size{colorRect.size().width * across, colorRect.size().height * down} * transform.scale;
    list.items.emplace_back(PictureItem{.file = sheet_.image, .placement = placed, .part = textureRect});
}

const SpriteSheetData::Frame& Sprite::frame() const {
    return sheet_.frames.at(static_cast<std::size_t>(currentFrame() - 1));
}

}  // namespace zandor
