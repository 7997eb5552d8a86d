#pragma once
// Every exception that the system names in full (TEXT_PARSER.LINE_TOO_LONG,
// WINDOWS.REGISTRY.KEY_NOT_FOUND, ...) is a C++ type derived from
// Named_Error; what() and name() return that full upper-case name, which
// log records print.

#include <exception>

namespace Exceptions {

class Named_Error : public std::exception {
public:
    // The exception's full name, such as "TEXT.NOT_IN_LIST".
    virtual const char* name() const noexcept = 0;
    const char* what() const noexcept override { return name(); }
};

} // namespace Exceptions

// Declares an exception type `Type` whose full name is `Full_Name`.
#define SCRUTOR_NAMED_ERROR(Type, Full_Name)                                 \
    struct Type : ::Exceptions::Named_Error {                                \
        const char* name() const noexcept override { return Full_Name; }     \
    }

namespace Exceptions {

// The name a log record gives an exception that escaped: the full name of a
// named error, otherwise what the standard library calls it.
inline const char* Name_Of(const std::exception& e) noexcept
{
    if (auto* named = dynamic_cast<const Named_Error*>(&e)) return named->name();
    return e.what();
}

} // namespace Exceptions
