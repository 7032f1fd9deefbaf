#pragma once
// The outcome of an operation that can fail: a value, or one line saying why not.

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace satchel {

namespace detail {
/// The error text of a successful result.
inline const std::string& NoError() {
    static const std::string empty;
    return empty;
}
}  // namespace detail

/// Why an operation failed: one line naming the file and the reason, ready to be logged.
struct Failure {
    std::string message;
};

/// A value of type T, or the Failure that prevented it. Nothing in engine/io throws; this is
/// how its failures reach the caller.
template <typename T>
class [[nodiscard]] Result {
public:
    /// A successful result holding the value.
    Result(T value) : state(std::in_place_index<0>, std::move(value)) {}
    /// A failed result holding the reason.
    Result(Failure failure) : state(std::in_place_index<1>, std::move(failure.message)) {}

    /// True when the value is present.
    bool Ok() const { return state.index() == 0; }
    /// The value; only valid when Ok().
    const T& Value() const& { return *Checked(); }
    /// The value; only valid when Ok().
    T& Value() & { return *Checked(); }
    /// The value moved out; only valid when Ok().
    T&& Value() && { return std::move(*Checked()); }
    /// The reason of the failure; empty when Ok().
    const std::string& Error() const { return Ok() ? detail::NoError() : std::get<1>(state); }

private:
    const T* Checked() const {
        assert(Ok() && "Value() of a failed Result");
        return std::get_if<0>(&state);
    }
    T* Checked() { return const_cast<T*>(std::as_const(*this).Checked()); }

    std::variant<T, std::string> state;
};

/// Success or the Failure of an operation that yields no value.
template <>
class [[nodiscard]] Result<void> {
public:
    /// A success.
    Result() = default;
    /// A failure holding the reason.
    Result(Failure failure) : error(std::move(failure.message)) {}

    /// True when the operation succeeded.
    bool Ok() const { return !error.has_value(); }
    /// The reason of the failure; empty when Ok().
    const std::string& Error() const { return Ok() ? detail::NoError() : *error; }

private:
    std::optional<std::string> error;
};

/// The outcome of an operation that yields no value.
using Status = Result<void>;

}  // namespace satchel
