// A list stored as the JSON text of one preference key: one object whose only member is "list".
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace twofold {

template <class T>
struct JSonList {
    std::vector<T> list;
};

template <class T>
void to_json(nlohmann::json& j, const JSonList<T>& value) {
    j = nlohmann::json{{"list", value.list}};
}

template <class T>
void from_json(const nlohmann::json& j, JSonList<T>& value) {
    j.at("list").get_to(value.list);
}

}  // namespace twofold
