// Every effect frame by frame, the beams as the fight assembles them, and the display over a staged fight.

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "assets/catalogue.h"
#include "gallery.h"

namespace ember::gallery {
namespace {

constexpr art::Paint darkGround = art::rgb(0x231a38);
constexpr art::Paint brightGround = art::rgb(0xcfe0e8);
constexpr double fightScale = 2.25;
constexpr Vec page{710, 640};

/// Frames run like lines of text, on dark and bright ground by turns.
void writeFrames(const Gallery& gallery) {
    // Outlives the sprite loop because a page is filled by many sprites; the last page is written
    // when this pointer goes out of scope.
    std::unique_ptr<Sheet> sheet;
    int pages = 0;
    Vec corner;
    double lineHeight = 0;
    for (const Sprite& sprite : sections::effectSprites()) {
        // The extra 2 pixels part neighbouring frames, and the extra 10 below hold the caption.
        const Vec cell = sprite.extent.size() + Vec{2, 10};
        for (int frame = 0; frame < sprite.frames; ++frame) {
            // Wraps to the next line, moving down by the tallest cell of the line just ended and
            // resetting that height in the same step. A cell 100 wide at x = 650 would reach 750,
            // past 710, so it wraps.
            if (corner.x + cell.x > page.x) corner = {0, corner.y + std::exchange(lineHeight, 0)};
            // Tested for each frame, since a taller sprite can outgrow the page in the middle of a
            // line. It has to follow the wrap, which may have moved the corner down.
            if (!sheet || corner.y + cell.y > page.y) {
                // Assigning the new sheet destroys the old one, and that writes the finished page.
                // Page numbers start at 1.
                sheet = std::make_unique<Sheet>(gallery, "effects-frames-" + std::to_string(++pages), page, fightScale);
                corner = {};
                lineHeight = 0;
            }
            art::block(sheet->context(), Box::sized(corner, sprite.extent.size()),
                       frame % 2 == 0 ? darkGround : brightGround);
            // Taking off the extent's left and top puts the picture's corner on the cell's corner,
            // wherever the sprite's origin is.
            sheet->place(sprite.name, frame, {corner - Vec{sprite.extent.left, sprite.extent.top}});
            if (frame == 0) sheet->caption(sprite.name, corner + Vec{cell.x / 2, cell.y - 6});
            corner.x += cell.x;
            lineHeight = std::max(lineHeight, cell.y);
        }
    }
}

struct Beam {
    const char* rightHead;
    const char* leftHead; ///< the right one again, if that is mirrored
    const char* body;
    const char* trail;
    double hands = 20; ///< how far ahead of the caster the beam starts
};

// The order matters: stageBlows picks an entry by its index, so new beams belong at the end.
constexpr std::array beams{
    Beam{"lumo4", "lumo5", "lumo8", "lumoTrailRight"},
    Beam{"FinalFlashHead", "FinalFlashHead", "FinalFlashBody", "lumoTrailRight"},
    Beam{"Redlumo4", "Redlumo5", "Redlumo8", "RedlumoTrailRight"},
    Beam{"Roselumo4", "Roselumo5", "Roselumo8", "RoselumoTrailRight"},
    Beam{"BasePunch4", "BasePunch5", "BasePunch8", "BasePunchTrailRight"},
    Beam{"Tirrel4", "Tirrel5", "Tirrel8", "TirrelTrail"},
    Beam{"Dragon4", "Dragon5", "Dragon8", "DragonTrailRight", 0},
    Beam{"WendrikGunHead", "WendrikGunHead", "WendrikGunBody", "WendrikGunTrailRight"},
};

// Draws a caster and the beam from its hands to `head`, which may lie on either side. Later
// sprites cover earlier ones: caster, trail, body, then head.
void placeBeam(Sheet& sheet, const Beam& beam, Vec caster, Vec head, double frame) {
    const bool right = head.x > caster.x;
    // The hands are 5 pixels higher when firing right. A caster at {30, y} with the default reach
    // has its hands at {50, y - 5}.
    const Vec hands = caster + Vec{right ? beam.hands : -beam.hands, right ? -5.0 : 0.0};
    // Going through string_view compares the text; two plain char pointers would compare
    // addresses.
    const bool mirrored = !right && std::string_view(beam.leftHead) == beam.rightHead;
    // The trail is scaled along its width to span the gap: 200 pixels with a trail 100 wide gives
    // 2. It is also turned to the gap's angle, so a head at another height is still reached.
    const double stretch = length(head - hands) / spriteNamed(beam.trail).extent.width();
    sheet.place("BaseSpecial1Hold", 0, {caster, {right ? -1.0 : 1.0, 1}});
    sheet.place(beam.trail, frame, {hands, {stretch, 1}, degreesOf(head - hands)});
    sheet.place(beam.body, frame, {hands, {1, 1}, right ? 0.0 : 180.0});
    sheet.place(right ? beam.rightHead : beam.leftHead, frame, {head, {mirrored ? -1.0 : 1.0, 1}});
}

void writeBeams(const Gallery& gallery) {
    constexpr Vec row{600, 72};
    Sheet sheet(gallery, "effects-beams", {row.x, row.y * beams.size()}, 2.6, darkGround);
    // Covers the right half, so the beams fired right lie on dark ground and those fired left on
    // bright.
    art::block(sheet.context(), {row.x / 2, 0, row.x, row.y * beams.size()}, brightGround);
    for (double y = row.y / 2; const Beam& beam : beams) {
        placeBeam(sheet, beam, {30, y}, {250, y}, 1);
        placeBeam(sheet, beam, {570, y + 4}, {350, y - 4}, 3.5);
        y += row.y;
    }
}

// Each bar is a backing block with a shorter fill over it, so the order within a pair matters. The
// first fill covers 83 of 109 pixels, about three quarters. The frames go on last, over the
// blocks.
void placeBars(Sheet& sheet) {
    art::block(sheet.context(), {22, 11, 131, 17}, art::rgb(0));
    art::block(sheet.context(), {22, 11, 105, 17}, art::rgb(0x6fca8a));
    art::block(sheet.context(), {25, 7, 63, 11}, art::rgb(0xff4430));
    art::block(sheet.context(), {25, 7, 48, 11}, art::rgb(0xff8800));
    // The bars on this side keep their right edge and empty from the left: 35.8 of 108.8 pixels is
    // about a third.
    art::block(sheet.context(), {187, 10.5, 295.8, 17}, art::rgb(0));
    art::block(sheet.context(), {260, 10.5, 295.8, 17}, art::rgb(0xc07e57));
    art::block(sheet.context(), {254.7, 7, 295, 12}, art::rgb(0));
    art::block(sheet.context(), {270, 7, 295, 12}, art::rgb(0xff4430));
    sheet.place("sLifeBar", 0, {{1, 13}, {0.72, 0.72}});
    sheet.place("sLifeBar", 0, {{319, 13}, {-0.72, 0.72}});
}

void placeHalfTransparent(Sheet& sheet, std::string_view name) {
    // The sprite is first composed whole in a group and then faded once. Fading its parts one by
    // one would let them show through each other where they overlap.
    cairo_push_group(sheet.context());
    sheet.place(name, 0, {});
    cairo_pop_group_to_source(sheet.context());
    cairo_paint_with_alpha(sheet.context(), 0.5);
}

/// A whole screen: a fight staged by `stage` in room pixels about the point between the fighters, and the display.
void writeScreen(const Gallery& gallery, std::string_view name, std::string_view arena, std::string_view banner,
                 void (*stage)(Sheet&)) {
    constexpr Vec screen{320, 180};
    constexpr double screenScale = 4;
    Sheet sheet(gallery, name, screen, screenScale);
    {
        // The sheet already scales by 4, so 2.25 / 4 = 0.5625 brings the room to the fight's
        // scale. The block ends before the display is drawn, which puts the context back into
        // screen pixels.
        const art::Placed inRoom(sheet.context(), {screen.x / 2, 118}, 0, fightScale / screenScale);
        // The scenery's point {900, 770} becomes the origin that the stage functions measure from.
        sheet.place(arena, 0, {{-900, -770}});
        stage(sheet);
    }
    if (!banner.empty()) sheet.place(banner, 0, {screen * 0.5, {0.4, 0.4}, 1});
    placeBars(sheet);
    placeHalfTransparent(sheet, "sTouchKeys");
    // A screen with a banner shows the touch keys but neither of the ready signs.
    if (!banner.empty()) return;
    placeHalfTransparent(sheet, "sSpecialReady");
    placeHalfTransparent(sheet, "sTransformReady");
}

// Eight auras 70 apart run from -245 to 245, centred on the stage. Each is placed after its
// fighter and so lies over it.
void stageCharges(Sheet& sheet) {
    for (double x = -245; const char* aura : {"sAura", "sAuraBurst", "sAuraBurst2", "sAuraGod", "sBlueAura",
                                              "sTrevylAura", "sAuraRose", "sOverrideAura"}) {
        sheet.place("BaseCharge", 2, {{x, 0}});
        sheet.place("sDust", 0, {{x - 5, 13}, {0.5, 0.5}});
        sheet.place(aura, 3, {{x, 0}});
        x += 70;
    }
}

void stageBlows(Sheet& sheet) {
    // This beam has a `hands` of 0, so it starts level with the caster's x and 5 pixels above it.
    placeBeam(sheet, beams[6], {-250, -90}, {-20, -90}, 2);
    sheet.place("sPlayerBlast", 0, {{80, -90}});
    sheet.place("sComputerBlast", 0, {{200, -90}, {-1, 1}});
    // Only the first pair spells out its type; the bare braces after it take theirs from it.
    for (double x = -240;
         const auto& [effect, frame] :
         {std::pair{"sHit", 0}, {"sHit", 2}, {"sExplosion2", 2}, {"sExplosion2", 5}, {"sGroundHit", 2}}) {
        sheet.place("BaseDamage1", 1, {{x, 0}});
        sheet.place(effect, frame, {{x, 0}});
        x += 110;
    }
}

void stageCloseUp(Sheet& sheet) {
    // Placed first, so that the fighters and effects stand in front of it.
    sheet.place("sSpecialWall", 0, {{0, -20}, {1.2, 1.25}});
    sheet.place("BaseSpecial1", 6, {{}, {-1, 1}});
    sheet.place("BaseIdle", 0, {{120, 0}});
    sheet.place("sTrevylTransform", 4, {{120, 0}});
    sheet.place("sTeleport", 0, {{-80, 0}});
    for (double x = -180; const char* ball : {"sBigBang", "RealBoss2", "Orvanta", "DarkOrvanta"}) {
        sheet.place(ball, 1, {{x, -65}});
        x += 70;
    }
}

void writeBanners(const Gallery& gallery) {
    Sheet sheet(gallery, "effects-banners", {1200, 480}, 1.3, darkGround);
    art::block(sheet.context(), {600, 0, 1200, 480}, brightGround);
    for (int i = 0; const char* banner : {"sRound1", "sRound2", "sWin", "sLose", "sRound3"}) {
        // Cells are half the sheet wide, so the left column falls on dark ground and the right on
        // bright.
        sheet.place(banner, 0, {cornerOf(i++, 2, {600, 160}) + Vec{300, 175}});
    }
}

} // namespace

void writeEffects(const Gallery& gallery) {
    writeFrames(gallery);
    writeBeams(gallery);
    writeBanners(gallery);
    writeScreen(gallery, "effects-screen-charges", "Arena0", "sRound1", stageCharges);
    writeScreen(gallery, "effects-screen-blows", "Arena3", "", stageBlows);
    writeScreen(gallery, "effects-screen-close-up", "Arena1", "", stageCloseUp);
}

} // namespace ember::gallery
