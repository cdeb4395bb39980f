#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <vector>

namespace ember {

/// A value of a move that may differ with the fighter's form: `10` for every form, or `{10, 5}` for form 0 and form 1.
/// The last value also serves any further form; end the list with `{}` to give those forms nothing.
template <class T>
class ByForm {
public:
    /// Left out of its row.
    ByForm() = default;
    template <std::convertible_to<T> Value>
    ByForm(Value value) : values_{T(value)} {}
    ByForm(std::initializer_list<T> values) : values_(values) {}

    /// `usual` if the row left the value out.
    T in(int form, T usual = {}) const {
        return values_.empty() ? usual : values_[std::min<std::size_t>(form, values_.size() - 1)];
    }

private:
    std::vector<T> values_;
};

} // namespace ember
