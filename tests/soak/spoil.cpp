/*
 * Damages JSON at one random place by walking down from the top: at each level it either replaces
 * the value there or goes on into one member. The two functions that walk call each other until a
 * value is replaced or there is nothing deeper to enter. The draws come from the generator passed
 * in, so the same body and seed give the same damage. Bodies that are not JSON are cut or replaced
 * whole.
 */
#include "tests/soak/spoil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An undefined value stands for a missing one.
QJsonValue oddValue(const QJsonValue &was, Random &random) {
    static const std::vector<QJsonValue> any{
        QJsonValue::Undefined, QJsonValue::Null,        true, "", "x", 0, 0.5, QJsonArray(),
        QJsonObject(),         QJsonArray{QJsonArray()}};
    static const std::vector<QJsonValue> numbers{0,    1,    2,       7,       -1,   -70,  99,
                                                 5000, 1e-9, INT_MAX, INT_MIN, 1e30, -1e30};
    static const std::vector<QJsonValue> texts{"",
                                               "0",
                                               "-1",
                                               "2147483647",
                                               "99999999999999999999",
                                               "../..",
                                               "<b>%1</b>",
                                               "file:///dev/zero",
                                               QString(3000, 'W')};
    // One in three gets a value of any type. The rest keep their type, so that the damage passes a
    // mere check of types.
    if (random.range(0, 3) == 0) return random.pick(any);
    if (was.isDouble()) return random.pick(numbers);
    if (was.isString()) return random.pick(texts);
    if (was.isBool()) return !was.toBool();
    if (QJsonArray array = was.toArray(); !array.isEmpty()) {
        // Cuts from the end or repeats the first entry: three entries with a size of 9 get six
        // more copies of the first.
        const int size = random.pick(std::array{0, 1, 2, 9, 40});
        while (array.size() > size) array.removeLast();
        while (array.size() < size) array << array.first();
        return array;
    }
    return random.pick(any);
}

QJsonValue spoilInside(const QJsonValue &value, Random &random);

QJsonValue spoilHereOrInside(const QJsonValue &value, Random &random) {
    // Stops here once in five, so damage may hit a whole branch as well as a single value.
    return random.range(0, 5) == 0 ? oddValue(value, random) : spoilInside(value, random);
}

QJsonValue spoilInside(const QJsonValue &value, Random &random) {
    // toObject() gives an empty object for any other type, so numbers, texts and empty objects
    // fall through to oddValue().
    if (QJsonObject object = value.toObject(); !object.isEmpty()) {
        // Most of what can go wrong is in the level.
        const QStringList keys = object.keys();
        // Three draws in four go straight to "level". The fourth picks among all the keys and may
        // still hit it.
        const QString key = keys.contains("level") && random.range(0, 4) > 0 ? "level" : random.pick(keys);
        // Inserting an undefined value removes the key, which is how a member goes missing.
        object.insert(key, spoilHereOrInside(object.value(key), random));
        return object;
    }
    if (QJsonArray array = value.toArray(); !array.isEmpty()) {
        // Either the same damage to every entry, so that the one in play has it, or damage to an early one.
        if (random.range(0, 2) == 0) {
            const quint32 seed = random.range(0, INT_MAX);
            for (auto &&entry : array) {
                // Starting again from the same seed makes the same choices for every entry, so
                // entries of the same shape are damaged alike.
                SeededRandom same(seed);
                entry = spoilInside(entry, same);
            }
        } else {
            const int index = random.range(0, static_cast<int>(std::min<qsizetype>(array.size(), 3)));
            array[index] = spoilHereOrInside(array.at(index), random);
        }
        return array;
    }
    return oddValue(value, random);
}

} // namespace

QByteArray spoil(const QByteArray &body, Random &random) {
    const QJsonDocument json = QJsonDocument::fromJson(body);
    // One valid body in ten is also treated as text. The cut keeps 0 to size - 1 bytes, so at
    // least the last one is lost.
    if (json.isNull() || random.range(0, 10) == 0)
        return random.range(0, 3) == 0 ? "<html>" : body.left(random.range(0, static_cast<int>(body.size())));

    const QJsonValue spoilt = spoilInside(json.isArray() ? QJsonValue(json.array()) : json.object(), random);
    return (spoilt.isArray() ? QJsonDocument(spoilt.toArray()) : QJsonDocument(spoilt.toObject()))
        .toJson(QJsonDocument::Compact);
}
