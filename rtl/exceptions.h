#pragma once

#include "ansi_string.h"

#include <exception>

namespace rtl {

// The program's error family. Every error carries its message as 8-bit code-page text, which
// is what the error box shows.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message)
        : message_(std::move(message))
    {
    }
    const AnsiString &Message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

// Text that should be a number and is not one.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Errors that stand for processor faults.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// The messages of the floating-point errors, in Shift-JIS.
namespace messages {
// 浮動小数点数のオーバーフロー
inline constexpr char overflow[] =
    "\x95\x82\x93\xae\x8f\xac\x90\x94\x93\x5f\x90\x94\x82\xcc\x83\x49"
    "\x81\x5b\x83\x6f\x81\x5b\x83\x74\x83\x8d\x81\x5b";
// 0 による浮動小数点数除算
inline constexpr char zeroDivide[] = "\x30\x20\x82\xc9\x82\xe6\x82\xe9\x95\x82\x93\xae\x8f\xac\x90"
                                     "\x94\x93\x5f\x90\x94\x8f\x9c\x8e\x5a";
// 不正な浮動小数点数演算命令
inline constexpr char invalidOp[] = "\x95\x73\x90\xb3\x82\xc8\x95\x82\x93\xae\x8f\xac\x90\x94\x93"
                                    "\x5f\x90\x94\x89\x89\x8e\x5a\x96\xbd\x97\xdf";
// 浮動小数点数のアンダーフロー
inline constexpr char underflow[] = "\x95\x82\x93\xae\x8f\xac\x90\x94\x93\x5f\x90\x94\x82\xcc\x83"
                                    "\x41\x83\x93\x83\x5f\x81\x5b\x83\x74\x83\x8d\x81\x5b";
// '%s' は浮動小数点数ではありません
inline constexpr char invalidFloat[] =
    "'%s' \x82\xcd\x95\x82\x93\xae\x8f\xac\x90\x94\x93\x5f\x90"
    "\x94\x82\xc5\x82\xcd\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
} // namespace messages

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError(messages::overflow)
    {
    }
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide()
        : EMathError(messages::zeroDivide)
    {
    }
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp()
        : EMathError(messages::invalidOp)
    {
    }
};

class EUnderflow : public EMathError {
public:
    EUnderflow()
        : EMathError(messages::underflow)
    {
    }
};

// Puts `argument` in the place of the first "%s" of `pattern`. The argument is data: whatever
// it holds ("%s", "%n", ...) is copied as it stands.
AnsiString insertArgument(std::string_view pattern, std::string_view argument);

} // namespace rtl
