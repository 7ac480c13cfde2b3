#pragma once
// The game's own reactive numbers: the values that matter to progress (levels,
// experience, item counts, timers, stats). They follow the notification rules
// of every reactive value; in the player document they are written as an
// object holding only "Value" (the float kind only "HasValue").
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <string>

#include "platform/ReactiveProperty.h"

namespace ag {

template <class T>
class ObscuredReactiveProperty : public ReactiveValue<T> {
public:
    using ReactiveValue<T>::ReactiveValue;

    std::string ToString() const {
        if constexpr (std::is_floating_point_v<T>) {
            // Shortest text that reads back as the same number of this width
            // (0.1f is "0.1", not its nine-digit expansion).
            char buf[64];
            const auto result = std::to_chars(buf, buf + sizeof buf, this->Value());
            return std::string(buf, result.ptr);
        } else {
            return std::to_string(this->Value());
        }
    }
};

using ObscuredIntReactiveProperty = ObscuredReactiveProperty<int32_t>;
using ObscuredLongReactiveProperty = ObscuredReactiveProperty<int64_t>;
using ObscuredFloatReactiveProperty = ObscuredReactiveProperty<float>;
using ObscuredDoubleReactiveProperty = ObscuredReactiveProperty<double>;

}  // namespace ag
