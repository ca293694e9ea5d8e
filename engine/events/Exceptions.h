#pragma once
// The error kinds the game raises and the engine reports. Every engine place that calls game code catches
// them (CallGuarded), logs type and message, and goes on.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* TypeName() const noexcept { return "Exception"; }
};

#define ENGINE_EXCEPTION(Name, Base)                                          \
    class Name : public Base {                                                \
    public:                                                                   \
        using Base::Base;                                                     \
        const char* TypeName() const noexcept override { return #Name; }      \
    };

ENGINE_EXCEPTION(ArgumentException, Exception)
ENGINE_EXCEPTION(ArgumentNullException, ArgumentException)
ENGINE_EXCEPTION(DuplicateKeyException, ArgumentException)
ENGINE_EXCEPTION(KeyNotFoundException, Exception)
ENGINE_EXCEPTION(InvalidCastException, Exception)
ENGINE_EXCEPTION(NotImplementedException, Exception)
ENGINE_EXCEPTION(NullReferenceException, Exception)
ENGINE_EXCEPTION(InvalidOperationException, Exception)
ENGINE_EXCEPTION(FormatException, Exception)
ENGINE_EXCEPTION(IOException, Exception)
// A data document (scene, template, config, save value) that cannot be read as written.
ENGINE_EXCEPTION(DocumentException, Exception)

#undef ENGINE_EXCEPTION

class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue);
    const char* TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }
    const std::string& ParamName() const { return paramName; }
    const std::string& ActualValue() const { return actualValue; }

private:
    std::string paramName;
    std::string actualValue;
};

// Logs an error for an exception that escaped game code: "<where>: <Type>: <message>".
void LogException(std::string_view where, const std::exception& e);
void LogUnknownException(std::string_view where);

// Runs game code at an engine boundary; an error ends that call only. Returns whether it finished. The place
// is a text, or a function that gives it, asked only when there is an error to log (for calls every frame).
template <class W, class F>
bool CallGuarded(W&& where, F&& f) noexcept {
    auto place = [&]() -> std::string {
        if constexpr (std::is_invocable_v<W&>) {
            return where();
        } else {
            return std::string(std::string_view(where));
        }
    };
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogException(place(), e);
    } catch (...) {
        LogUnknownException(place());
    }
    return false;
}

}  // namespace engine
