// photo-task's levels: things to build, thread, draw and lay out, with more pieces as they go. Their pictures are
// drawn when they are asked for.

#include "tools/practice-server/game.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <array>

namespace practice {
namespace {

// Also the range of numbers that pictureAt recognises, so each level that is offered has a
// picture.
constexpr int levelCount = 15;
// The drawing functions use fixed coordinates that suit this size, such as 270 for the middle of
// the height, so they must change with it.
constexpr QSize canvas(960, 540);

QColor anyColour(Random &random) {
    // These values have no alpha part; QColor's constructor from a QRgb ignores it and makes the
    // colour opaque.
    constexpr std::array<QRgb, 5> colours{0x1565E0, 0xDC1F26, 0x1E9E3E, 0xFFD23F, 0x7B2FBE};
    return random.pick(colours);
}

// Where a piece stands in a row of `count` in the middle of the canvas.
double inRow(int index, int count, double pitch) {
    // Three pieces at a pitch of 160 stand at 320, 480 and 640. Dividing by 2.0 keeps the half
    // step that an even count needs: two pieces stand at 400 and 560.
    return canvas.width() / 2.0 + (index - (count - 1) / 2.0) * pitch;
}

void drawBlocks(QPainter &painter, int pieces, Random &random) {
    // Finds the narrowest bottom row whose wall, one block shorter in each row above, has room for
    // all pieces. Seven pieces need a width of 4, as 3 + 2 + 1 holds only 6.
    int width = 2;
    while (width * (width + 1) / 2 < pieces) ++width;
    // Builds from the bottom upwards. The step takes off the row just drawn and then narrows the
    // next one. Four pieces give a row of 3 and then a single block at the left place of a row of
    // 2; the count then drops below zero, which ends the loop.
    for (int top = 370; pieces > 0; pieces -= width--, top -= 110)
        for (int index = 0; index < std::min(width, pieces); ++index) {
            painter.setBrush(anyColour(random));
            painter.drawRoundedRect(QRectF(inRow(index, width, 160) - 75, top, 150, 106), 10, 10);
        }
}

void drawBeads(QPainter &painter, int pieces, Random &random) {
    // The string is drawn first so that the beads cover it.
    painter.drawLine(20, 270, 940, 270);
    // Up to 5 beads keep the full pitch of 150; from 6 on they shrink to fit, down to 86 for 10
    // beads. The count must not be 0.
    const double pitch = std::min(150, 860 / pieces);
    for (int index = 0; index < pieces; ++index) {
        painter.setBrush(anyColour(random));
        // A radius of 0.44 of the pitch leaves a gap between beads in which the string shows.
        painter.drawEllipse(QPointF(inRow(index, pieces, pitch), 270), pitch * 0.44, pitch * 0.44);
    }
}

void drawLine(QPainter &painter, int pieces, Random &random) {
    // A line of `pieces` strokes needs one point more. The pitch stretches them over 800 pixels
    // whatever their number, and the points alternate below and above the middle by 60, 120 or
    // 180, so no stroke is level.
    QPolygonF line;
    for (int index = 0; index <= pieces; ++index)
        line << QPointF(inRow(index, pieces + 1, 800.0 / pieces),
                        270 + (index % 2 ? -60 : 60) * random.range(1, 4));
    painter.setPen(QPen(painter.pen().color(), 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}

void drawShapes(QPainter &painter, int pieces, Random &random) {
    // Up to 5 shapes share one row. More are split in two with the extra one on top: 7 gives 4 and
    // 3, the lower row starting under the first column.
    const int columns = pieces <= 5 ? pieces : (pieces + 1) / 2;
    for (int index = 0; index < pieces; ++index) {
        const QPointF centre(inRow(index % columns, columns, 175), pieces <= 5 ? 270 : index < columns ? 170 : 370);
        const QRectF box(centre - QPointF(70, 70), QSizeF(140, 140));
        painter.setBrush(anyColour(random));
        switch (random.range(0, 3)) {
        case 0: painter.drawEllipse(box); break;
        case 1: painter.drawRect(box); break;
        default: painter.drawPolygon(QPolygonF({box.bottomLeft(), box.bottomRight(), {centre.x(), box.top()}}));
        }
    }
}

// The code ties an entry to the subgame asked for, and `draw` paints the given number of pieces
// with a painter that drawPicture has set up.
struct Handiwork {
    const char *code;
    const char *title;
    void (*draw)(QPainter &, int pieces, Random &);
    const char *en;
    const char *tr;
    const char *zh;
};

constexpr std::array<Handiwork, 4> handiworks{{
    {"handson-01", "Building blocks", drawBlocks, "Build this wall with your blocks.", "Bloklarınla bu duvarı yap.",
     "用积木搭出这面墙。"},
    {"handson-02", "Threading beads", drawBeads, "Thread your beads in this order.", "Boncuklarını bu sırayla diz.",
     "按这个顺序穿珠子。"},
    {"handson-04", "Drawing lines", drawLine, "Draw this line on a sheet of paper.", "Bu çizgiyi bir kâğıda çiz.",
     "在纸上画出这条线。"},
    {"handson-07", "Laying shapes", drawShapes, "Lay out your shapes like this.", "Şekillerini böyle diz.",
     "照这样摆放图形。"},
}};

// makeLevel hands out names built here and pictureAt compares against them, so a change of pattern
// reaches both.
QString pictureName(const Handiwork &work, int number) {
    return QString("photo-task/%1-%2.png").arg(work.code).arg(number);
}

QByteArray drawPicture(const Handiwork &work, int number) {
    QImage picture(canvas, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1D2740), 4));
    // Seeding with the level's number makes the picture come out the same each time it is asked
    // for.
    SeededRandom random(number);
    // One more piece every second level: 3 in levels 1 and 2, up to 10 in level 15.
    work.draw(painter, 3 + (number - 1) / 2, random);
    // Painting has to be finished before the image is saved.
    painter.end();
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

// Compares the path with the names of all 60 pictures instead of taking it apart, so a level
// number outside the range simply finds nothing.
std::optional<QByteArray> pictureAt(const QString &path) {
    for (const Handiwork &work : handiworks)
        for (int number = 1; number <= levelCount; ++number)
            if (path == "/media/" + pictureName(work, number)) return drawPicture(work, number);
    return std::nullopt;
}

QJsonObject makeLevel(const LevelOrder &order) {
    // The code must be one of the table's, since the result is dereferenced at once. photoTask
    // registers its subgames from the same table.
    const Handiwork &work = *std::ranges::find(handiworks, order.subgameCode, &Handiwork::code);
    return {{"instruction", order.say(work.en, work.tr, work.zh)},
            {"sound", order.media("photo-task/" + order.subgameCode + ".mp3")},
            {"image", order.media(pictureName(work, order.number))}};
}

// An empty text means that the result has no fault.
QString faultOfResult(const Received &result) {
    if (!QStringList{"1", "2", "3"}.contains(result.value("option"))) return "The option is not 1, 2 or 3";
    // A result without a photo is accepted; one that is sent must decode as PNG, and a picture in
    // another format is refused.
    const Received::Field *photo = result.field("image");
    return photo && QImage::fromData(photo->value, "PNG").isNull() ? "The image is no PNG" : "";
}

} // namespace

Game photoTask() {
    Game game{.codes = {"photo-task"},
              .makeLevel = makeLevel,
              .levelCount = levelCount,
              .sessionTime = 600,
              .levelFields = {"subgame_course_id", "course_level_id", "image?", "option", "session_log_id",
                              "new_session"},
              .faultOfResult = faultOfResult,
              .sendsCompletedAsText = true,
              .file = pictureAt};
    // The subgames come from the table, so a new entry there is offered, drawn and given its
    // instruction without further changes.
    for (const Handiwork &work : handiworks) game.subgames.push_back({work.code, work.title});
    return game;
}

} // namespace practice
