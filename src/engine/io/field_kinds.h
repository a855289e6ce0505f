#pragma once

#include <array>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/fields.h"

/// The kinds of field that the archives tell apart.
namespace pitchmoor::field_kinds {

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t Size>
constexpr bool kIsArray<std::array<T, Size>> = true;

template <class T>
concept Array = kIsArray<T>;
template <class T>
concept Vector = kIsA<T, std::vector>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Set = !Map<T> && requires {
    typename T::key_type;
};
template <class T>
concept Nullable = kIsA<T, std::optional> || kIsA<T, std::unique_ptr> || kIsA<T, std::shared_ptr>;

/// Gives an optional or a pointer a fresh value.
template <Nullable T>
auto& Emplace(T& holder) {
    if constexpr (kIsA<T, std::optional>) {
        holder = typename T::value_type();
    } else if constexpr (kIsA<T, std::shared_ptr>) {
        holder = std::make_shared<typename T::element_type>();
    } else {
        holder = std::make_unique<typename T::element_type>();
    }
    return *holder;
}

/// `Fields` serves readers too, so it is not const; a writer changes nothing through it.
template <Record T, class Archive>
void VisitFields(const T& record, Archive&& archive) {
    const_cast<T&>(record).Fields(archive);
}

}  // namespace pitchmoor::field_kinds
