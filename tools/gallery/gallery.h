#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/studio.h"

namespace ember::gallery {

struct Gallery {
    art::Studio studio;
    std::filesystem::path folder;
};

/// One contact sheet, laid out in sprite pixels and written as `name`.png when it goes out of scope.
class Sheet {
public:
    Sheet(const Gallery& gallery, std::string_view name, Vec size, double scale,
          art::Paint ground = art::rgb(0x6f6a80));
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    /// Paints a sprite as the game shows it: cut off at its extent.
    void place(const Sprite& sprite, double frame, const Transform& transform);
    void place(std::string_view spriteName, double frame, const Transform& transform);
    void caption(std::string_view text, Vec at, double size = 5);

    cairo_t* context() const { return context_.get(); }

private:
    const art::Studio& studio_;
    std::filesystem::path file_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

/// The top-left corner of a cell, in a grid that is filled like lines of text.
Vec cornerOf(int index, int columns, Vec cell);

/// The rows or sheets that `count` things take, at `each` to one.
constexpr std::size_t groupsOf(std::size_t count, std::size_t each) {
    return (count + each - 1) / each;
}

/// The forms on one of the sheets that show `perSheet` of them each. The last sheet may have fewer.
std::span<const std::string_view> formsOnSheet(std::size_t sheet, std::size_t perSheet);

/// A sheet of sprites that are all of one size and centred on their origins.
void writeGrid(const Gallery& gallery, std::string_view name, const std::vector<std::string>& sprites, int columns,
               double scale);

// The gallery's wings, each written by the file of its name.
void writeArenas(const Gallery& gallery);
void writeCast(const Gallery& gallery);
void writeEffects(const Gallery& gallery);
void writeLayers(const Gallery& gallery);
void writeMotions(const Gallery& gallery);
void writePortraits(const Gallery& gallery);
void writeSounds(const Gallery& gallery);

} // namespace ember::gallery
