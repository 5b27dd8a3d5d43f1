#pragma once

// Reads plain records from JSON by member name. Unknown members are ignored, absent and null ones keep their
// defaults, and a member of the wrong shape makes the whole text unreadable.
//
//     struct resume {
//         int subgame_id = 0;
//         JSON_MEMBERS(subgame_id)
//     };
//     const std::optional<resume> point = json::parse<resume>(body);

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// Lists the fields that are read; each field's name is its name on the wire.
#define JSON_MEMBERS(...)                                                \
    bool readMembers(const QJsonObject &jsonObject) {                    \
        return json::readMembers(jsonObject, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace json {

// Scalars convert where nothing is lost: 7 reads as the text "7", "7" as the number, "true" as the flag.
bool read(const QJsonValue &value, bool &out);
bool read(const QJsonValue &value, int &out);
bool read(const QJsonValue &value, float &out);
bool read(const QJsonValue &value, QString &out);

template <class T>
concept Record = requires(T record, QJsonObject object) {
    record.readMembers(object);
};

template <Record T> bool read(const QJsonValue &value, T &out) {
    return value.isObject() && out.readMembers(value.toObject());
}
template <class T> bool read(const QJsonValue &value, std::vector<T> &out);
template <class T> bool read(const QJsonValue &value, std::optional<T> &out) {
    return read(value, out.emplace());
}

template <class T> bool readIfPresent(const QJsonValue &value, T &out) {
    return value.isNull() || value.isUndefined() || read(value, out);
}

template <class T> bool read(const QJsonValue &value, std::vector<T> &out) {
    if (!value.isArray()) return false;
    const QJsonArray array = value.toArray();
    out.clear();
    for (const auto &entry : array) {
        T item{};
        if (!readIfPresent(entry, item)) return false;
        out.push_back(std::move(item));
    }
    return true;
}

// Removes the first name from a list such as "id, code" and returns it.
QLatin1String takeName(std::string_view &names);

template <class... Fields> bool readMembers(const QJsonObject &object, std::string_view names, Fields &...fields) {
    return (readIfPresent(object.value(takeName(names)), fields) && ...);
}

std::optional<QJsonObject> parseObject(const QByteArray &text);

template <Record T> std::optional<T> parse(const QByteArray &text) {
    const std::optional<QJsonObject> object = parseObject(text);
    T record{};
    if (!object || !record.readMembers(*object)) return std::nullopt;
    return record;
}

// Writes an object of text members, in the order given.
QByteArray write(const std::vector<std::pair<QString, QString>> &members);

} // namespace json
