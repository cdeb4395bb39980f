/*
 * Lets the player dress the base fighter and choose its two special moves. Each of the four rows
 * has a minus button, a display and a plus button built on one Setting, which points at a field of
 * the globals. The buttons hand their change to stepSetting, while the displays and the preview
 * read the field again at each draw, so nothing has to tell them of a change.
 */
#include "frontend/customisation.h"

#include "assets/layer_sprites.h"
#include "core/base_fighter/base_fighter.h"
#include "core/settings_file.h"

namespace ember {
namespace {

constexpr Kind objS1{"objS1"};
constexpr Kind objS2{"objS2"};
constexpr Kind objFollow{"objFollow"};
constexpr Kind objChoiceDisplay{"objChoiceDisplay"};

struct MoveName {
    std::string_view text;
    Vec corner;
};

// The index is the value of the setting, so the order of the names matters. Each name has its own
// corner because the texts differ in width.
constexpr std::array<MoveName, special1Choices> special1Names{{
    {"Special Wave", {466, 285}},
    {"Punch Wave", {470, 285}},
    {"Eternal Sunshine", {440, 285}},
    {"Special Wave x10", {450, 285}},
    {"Death Explosion", {447, 285}},
}};
constexpr std::array<MoveName, special2Choices> special2Names{{
    {"Purity Bomb", {472, 316}},
    {"Shooting Stream", {446, 316}},
    {"Dragon Strike", {461, 316}},
    {"Final Stream", {467, 316}},
}};

// Paints three layers in one place, and their order matters: the outfit goes over the body and the
// hair over both. An empty prefix leaves its layer out, and a setting that choiceAmong rejects is
// drawn as choice 0.
void drawPreview(Pen& pen, const Globals& global) {
    const auto draw = [&pen](std::string_view prefix) {
        constexpr double frame = 5;
        constexpr Transform enlarged{screen::previewAt, {screen::previewScale, screen::previewScale}};
        if (!prefix.empty()) pen.sprite(&spriteNamed(std::string(prefix) + "Win"), frame, enlarged);
    };
    draw("Base");
    draw(outfitPrefix(static_cast<int>(choiceAmong(outfitCount, global.ropaNumber).value_or(0))));
    draw(hairPrefix(static_cast<int>(choiceAmong(hairStyleCount, global.hairNumber).value_or(0)), HairTag::None));
}

class Preview : public Object {
public:
    explicit Preview(Room& room) : Object(room, objFollow) { sprite = SpriteRef("sprCustomisePanel"); }

protected:
    void onDraw(Pen& pen) const override {
        Object::onDraw(pen);
        drawPreview(pen, global);
    }
};

/// Brings the preview along to whichever screen holds it.
class PreviewingButton : public Button {
public:
    using Button::Button;

protected:
    void onDraw(Pen& pen) const override {
        Button::onDraw(pen);
        drawPreview(pen, global);
    }
};

class MoveLabel : public Object {
public:
    // Keeps a reference to the field in the globals and a span over the names, so both must
    // outlive the label. The names passed here are constants of this file.
    MoveLabel(Room& room, const Kind& kind, Vec at, const Setting& setting, std::span<const MoveName> names)
        : Object(room, kind, at), choice_(global.*setting.value), names_(names) {
        sprite = SpriteRef("sprLabel");
    }

protected:
    void onDraw(Pen& pen) const override {
        Object::onDraw(pen);
        pen.setColor(white);
        pen.setFont(font1);
        if (const auto move = choiceAmong(names_.size(), choice_)) pen.text(names_[*move].text, names_[*move].corner);
    }

private:
    const Real& choice_;
    std::span<const MoveName> names_;
};

/// Its sprite has a frame for each choice. A choice out of range shows an empty label.
class ChoiceDisplay : public Object {
public:
    ChoiceDisplay(Room& room, Vec at, const Setting& setting, SpriteRef choices)
        : Object(room, objChoiceDisplay, at), choice_(global.*setting.value), choices_(choices) {
        sprite = SpriteRef("sprLabel");
    }

protected:
    void onDraw(Pen& pen) const override {
        Object::onDraw(pen);
        // The raw setting serves as the frame number, so it is checked against the sprite's frame
        // count first.
        if (choiceAmong(choices_->frames, choice_)) pen.sprite(choices_, choice_, transform());
    }

private:
    const Real& choice_;
    SpriteRef choices_;
};

// Builds a silent button that moves a setting by one towards `end` and is spent once there. The
// sign of the distance left must equal `change`. With five choices, plus has end 4: at 3 the sign
// is 1 and it works, at 4 the sign is 0 and it is spent. A value beyond the range, such as 6,
// spends plus but leaves minus working, so it can still be stepped back.
ButtonKind control(std::string_view name, const Setting& setting, int change, std::size_t end) {
    return {.kind = {name},
            .sprite = change < 0 ? "sprMinus" : "sprPlus",
            .trigger = Trigger::Release,
            .clicks = false,
            .act = [=](Game& game) { stepSetting(game, setting, change); },
            .spent = [=](const Globals& global) { return sign(end - global.*setting.value) != change; }};
}

ButtonKind minus(std::string_view name, const Setting& setting) {
    return control(name, setting, -1, 0);
}

ButtonKind plus(std::string_view name, const Setting& setting, std::size_t choices) {
    // Choices count from 0, so the last is one less than their number. The number must not be
    // zero, since the unsigned subtraction would wrap round to a huge end.
    return control(name, setting, 1, choices - 1);
}

} // namespace

const ButtonKind objHairMinus = minus("objHairMinus", hairSetting);
const ButtonKind objHairPlus = plus("objHairPlus", hairSetting, hairStyleCount);
const ButtonKind objRopaMinus = minus("objRopaMinus", outfitSetting);
const ButtonKind objRopaPlus = plus("objRopaPlus", outfitSetting, outfitCount);
const ButtonKind objSpecial1Minus = minus("objSpecial1Minus", special1Setting);
const ButtonKind objSpecial1Plus = plus("objSpecial1Plus", special1Setting, special1Choices);
const ButtonKind objSpecial2Minus = minus("objSpecial2Minus", special2Setting);
const ButtonKind objSpecial2Plus = plus("objSpecial2Plus", special2Setting, special2Choices);

void placeCustomisation(Room& room) {
    constexpr Vec beside{107, 0};
    // The names are bound by position, so screen::choiceRows must list its rows in this order.
    const auto [special1, special2, hair, outfit] = screen::choiceRows;

    // Buttons stand 107 to either side of their row's centre, with the display between them.
    room.create<Button>(objSpecial1Minus, special1 - beside);
    room.create<MoveLabel>(objS1, special1, special1Setting, special1Names);
    room.create<Button>(objSpecial1Plus, special1 + beside);

    room.create<Button>(objSpecial2Minus, special2 - beside);
    room.create<MoveLabel>(objS2, special2, special2Setting, special2Names);
    room.create<Button>(objSpecial2Plus, special2 + beside);

    room.create<Button>(objHairMinus, hair - beside);
    room.create<ChoiceDisplay>(hair, hairSetting, "sprHairChoice");
    room.create<PreviewingButton>(objHairPlus, hair + beside);

    room.create<Button>(objRopaMinus, outfit - beside);
    room.create<ChoiceDisplay>(outfit, outfitSetting, "sprOutfitChoice");
    room.create<Button>(objRopaPlus, outfit + beside);

    room.create<Preview>();
}

} // namespace ember
