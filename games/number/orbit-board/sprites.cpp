/*
 * Turns a board value into a picture name, a hue key and a name in three languages. The value is
 * the index into both tables, so the order of their rows ties a colour, its shape and its legend
 * entry together. Values that an item cannot show, such as emptyPosition, become the blank sprite.
 */
#include "games/number/orbit-board/sprites.h"

#include "games/number/orbit-board/round_types.h"

#include <array>

namespace orbit_board {
namespace {

struct Named {
    const char *key;
    Phrase name;
};

// Moving a row changes the colour of a board value. The numeric keys run one ahead of the index:
// value 12 has key "13".
constexpr std::array<Named, colourCount> colours{{
    {"Blue", {u"Blue", u"Mavi", u"蓝色"}},
    {"Brown", {u"Brown", u"Kahverengi", u"棕色"}},
    {"Green", {u"Green", u"Yeşil", u"绿色"}},
    {"GreenCyan", {u"Turquoise", u"Turkuaz", u"青色"}},
    {"GreenLight", {u"Light green", u"Açık yeşil", u"浅绿色"}},
    {"Orange", {u"Orange", u"Turuncu", u"橙色"}},
    {"OrangeDark", {u"Orange red", u"Koyu turuncu", u"橙红色"}},
    {"PinkDark", {u"Dark pink", u"Koyu pembe", u"深粉色"}},
    {"Purple", {u"Purple", u"Mor", u"紫色"}},
    {"PurpleDark", {u"Dark purple", u"Koyu mor", u"深紫色"}},
    {"PurpleLight", {u"Light purple", u"Açık mor", u"浅紫色"}},
    {"Yellow", {u"Yellow", u"Sarı", u"黄色"}},
    {"13", {u"Grey", u"Gri", u"灰色"}},
    {"14", {u"Olive", u"Zeytin yeşili", u"橄榄绿"}},
    {"15", {u"Peach", u"Şeftali rengi", u"桃色"}},
    {"16", {u"Sky blue", u"Gök mavisi", u"天蓝色"}},
}};

constexpr std::array<Named, 12> shapes{{
    {"shapeRow", {u"Arrow", u"Ok", u"箭头"}},
    {"shapeCircle", {u"Circle", u"Daire", u"圆形"}},
    {"shapeCrescent", {u"Crescent", u"Hilal", u"月牙"}},
    {"shapeDiamond", {u"Diamond", u"Karo", u"菱形"}},
    {"shapeHearth", {u"Heart", u"Kalp", u"心形"}},
    {"shapeOval", {u"Oval", u"Oval", u"椭圆形"}},
    {"shapePlus", {u"Plus", u"Artı", u"十字形"}},
    {"shapeRectangle", {u"Rectangle", u"Dikdörtgen", u"长方形"}},
    {"shapeShape", {u"Hourglass", u"Kum saati", u"沙漏"}},
    {"shapeVerticle", {u"Bar", u"Çubuk", u"竖条"}},
    {"shapeStar", {u"Star", u"Yıldız", u"星形"}},
    {"shapeTriangle", {u"Triangle", u"Üçgen", u"三角形"}},
}};

// The value must be below colourCount, since at() throws beyond it. itemSprite tests this first;
// rectangleSprite leaves it to its caller.
Sprite coloured(const QString &kind, int value) {
    return {kind + colours.at(value).key, colours.at(value).key, colours.at(value).name};
}

} // namespace

Sprite itemSprite(int value, const QString &item) {
    if (item == "dot" && value < colourCount) return coloured("color", value);
    // A shape has its value's colour too, so that it can be matched with a legend or a colour candidate.
    if (item == "shape" && value < std::ssize(shapes))
        return {shapes[value].key, colours[value].key, shapes[value].name};
    return {"colorWhilte", {}, {u"Blank", u"Boş", u"空白"}};
}

Sprite rectangleSprite(int value) {
    return coloured("rec", value);
}

Sprite keySprite(int value) {
    // Values from 12 up take the first shape, which keeps the index inside the table.
    const Named &shape = shapes[value < std::ssize(shapes) ? value : 0];
    return {shape.key, {}, shape.name};
}

Sprite blackSprite() {
    return {"colorBlack", "Black", words::submit};
}

} // namespace orbit_board
