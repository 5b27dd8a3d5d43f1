// voice-answer's levels: a spoken question about a picture of coloured shapes. Any well-formed recording passes.

#include "tools/practice-server/game.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>

#include <array>

namespace practice {
namespace {

// The clip's name becomes part of the sound file's name, next to the spoken language; the seconds
// go out as time_level.
struct Question {
    const char *clip;
    int seconds;
    const char *en;
    const char *tr;
    const char *zh;
};

constexpr std::array<Question, 4> questions{{
    {"colour", 8, "Which colours do you see?", "Hangi renkleri görüyorsun?", "你看到了哪些颜色？"},
    {"count", 10, "How many shapes are there? Count them aloud.", "Kaç şekil var? Sesli say.",
     "一共有几个图形？请大声数一数。"},
    {"shape", 12, "Name each shape that you see.", "Gördüğün her şeklin adını söyle.", "请说出每个图形的名字。"},
    {"describe", 20, "Describe the picture in a whole sentence.", "Resmi tam bir cümleyle anlat.",
     "请用完整的句子描述这幅图。"},
}};

QJsonObject makeLevel(const LevelOrder &order) {
    // The questions take turns: level 4 asks "describe" and level 5 starts again with "colour".
    const Question &question = questions[(order.number - 1) % questions.size()];
    return {{"time_level", question.seconds},
            {"instruction", order.say(question.en, question.tr, question.zh)},
            {"sound", order.media(QString("voice-answer/%1-%2.mp3").arg(question.clip, order.spokenLanguage()))},
            {"image", order.host + QString("/uploads/voice-answer/picture-%1.png").arg(order.number)}};
}

// Two to eight shapes, four to a row.
QImage drawPicture(int level) {
    constexpr std::array colours{0x1565E0, 0xDC1F26, 0x1E9E3E, 0xFF8A00, 0x7B2FBE};
    constexpr int pitch = 210;
    constexpr int radius = 80;
    // Every second level adds a shape: level 1 has 2, level 2 has 3, and from level 12 on there
    // are 8.
    const int count = std::min(2 + level / 2, 8);
    const int rows = (count + 3) / 4;

    QImage picture(900, 560, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The level is the seed, so a picture fetched twice under one number looks the same and none
    // has to be stored.
    SeededRandom random(level);
    for (int index = 0; index < count; ++index) {
        const int row = index / 4;
        const int inRow = std::min(4, count - 4 * row);
        // Places are counted in half pitches from the middle, which centres a short row too. With
        // 5 shapes the first row lies at -315, -105, 105 and 315 and the fifth shape at 0, while
        // the two rows lie at -105 and 105.
        const QPoint offset(pitch * (2 * (index % 4) - inRow + 1) / 2, pitch * (2 * row - rows + 1) / 2);
        const QRect box(picture.rect().center() + offset - QPoint(radius, radius), QSize(2 * radius, 2 * radius));
        painter.setBrush(QColor(random.pick(colours)));
        switch (random.range(0, 3)) {
        case 0: painter.drawEllipse(box); break;
        case 1: painter.drawRect(box); break;
        default: painter.drawPolygon(QPolygon{box.bottomLeft(), {box.center().x(), box.top()}, box.bottomRight()});
        }
    }
    return picture;
}

std::optional<QByteArray> pictureFile(const QString &path) {
    // One or two digits, so toInt below cannot fail. Any other path gives nullopt, which
    // Training::file turns into a 404.
    static const QRegularExpression address("^/uploads/voice-answer/picture-(\\d\\d?)\\.png$");
    const QRegularExpressionMatch match = address.match(path);
    if (!match.hasMatch()) return std::nullopt;
    QBuffer png;
    drawPicture(match.captured(1).toInt()).save(&png, "PNG");
    return png.data();
}

// Uncompressed 16-bit samples, at least one, behind a header whose sizes all agree.
bool isWav(const QByteArray &file) {
    constexpr int headerSize = 44;
    if (file.size() <= headerSize) return false;
    // Both readers widen to 64 bits, so that the product of rate and block below cannot wrap
    // round.
    const auto word = [&](int at) -> qint64 { return qFromLittleEndian<quint16>(file.constData() + at); };
    const auto number = [&](int at) -> qint64 { return qFromLittleEndian<quint32>(file.constData() + at); };
    const qint64 block = word(22) * 2;
    // One second of mono at 16000 Hz has a block of 2, 32000 bytes a second and 32044 bytes in
    // all, with 32036 at offset 4 and 32000 at offset 40. The test of block > 0 has to come before
    // the remainder at the end, which would divide by zero for a file with no channels.
    return file.startsWith("RIFF") && number(4) == file.size() - 8 && file.mid(8, 8) == "WAVEfmt " &&
           number(16) == 16 && word(20) == 1 && block > 0 && number(24) > 0 && number(28) == number(24) * block &&
           word(32) == block && word(34) == 16 && file.mid(36, 4) == "data" &&
           number(40) == file.size() - headerSize && number(40) % block == 0;
}

QString faultOfResult(const Received &result) {
    // submitLevel runs checkFields first, and levelFields demands a record, so field() finds one
    // here. An empty text means that there is no fault.
    return isWav(result.field("record")->value) ? QString() : "The record is no valid WAV file.";
}

} // namespace

Game voiceAnswer() {
    return {
        .codes = {"voice-answer"},
        .makeLevel = makeLevel,
        .levelFields = {"subgame_course_id", "course_level_id", "record", "time", "session_log_id", "new_session"},
        .faultOfResult = faultOfResult,
        .sendsCompletedAsText = true,
        .file = pictureFile};
}

} // namespace practice
