/*
 * Copies Qt's parsed JSON into a tree of plain structs, which callers then read by name without
 * touching Qt. For {"a":[1,true]} the root has one child named a, whose nameless children hold the
 * texts 1 and true.
 */
#include "engine/json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace engine {
namespace {

Json convert(const QJsonValue& value, const QString& name = {}) {
    Json json{.name = name.toStdString()};
    // Empty for anything but an object, as toArray is for anything but an array, so at most one of
    // the loops runs.
    const QJsonObject members = value.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        json.children.push_back(convert(member.value(), member.key()));
    }
    for (const auto& element : value.toArray()) json.children.push_back(convert(element));
    if (!value.isObject() && !value.isArray()) json.text = value.toVariant().toString().toStdString();
    return json;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view document) {
    const auto parsed = QJsonDocument::fromJson(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    if (parsed.isNull()) return std::nullopt;
    return parsed.isArray() ? convert(parsed.array()) : convert(parsed.object());
}

const Json& Json::operator[](std::string_view member) const {
    // Static, because the reference outlives the call. It has no children, so a further look-up on
    // it ends here again.
    static const Json nothing;
    for (const Json& child : children) {
        if (child.name == member) return child;
    }
    return nothing;
}

}  // namespace engine
