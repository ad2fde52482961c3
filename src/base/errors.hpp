#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarne::base {

/// The root of every error that this program raises. `what()` is a sentence fit for a log or a status line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A caller passed a value that the operation cannot take.
class InvalidArgument : public Error {
public:
    explicit InvalidArgument(std::string_view parameterName, std::string_view message = {})
        : Error(message.empty() ? "Invalid value for '" + std::string(parameterName) + "'." : std::string(message)),
          parameter(parameterName) {}

    const std::string& Parameter() const { return parameter; }

private:
    std::string parameter;
};

class ArgumentOutOfRange : public InvalidArgument {
public:
    using InvalidArgument::InvalidArgument;
};

/// The operation is not possible in the present state.
class InvalidOperation : public Error {
public:
    using Error::Error;
};

class ObjectDisposed : public InvalidOperation {
public:
    explicit ObjectDisposed(std::string_view objectName)
        : InvalidOperation("Cannot use '" + std::string(objectName) + "' after it was disposed.") {}
};

/// A number does not fit the type that it is converted to.
class Overflow : public Error {
public:
    Overflow() : Error("Arithmetic operation resulted in an overflow.") {}
};

/// A document, an asset or a download is damaged or has the wrong shape.
class InvalidData : public Error {
public:
    using Error::Error;
};

/// The operating system refused a file or socket operation.
class IoError : public Error {
public:
    using Error::Error;
};

/// Background work ended early because it was asked to.
class Cancelled : public Error {
public:
    Cancelled() : Error("The operation was cancelled.") {}
};

}  // namespace quarne::base
