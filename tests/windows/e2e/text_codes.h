// Conversions between the table's UTF-8, the windows' UTF-16 and the program's code page 932.
#pragma once

#include <string>

std::wstring wideFromUtf8(const std::string &text);
std::string utf8FromWide(const std::wstring &text);
// The text in code page 932, "?" for what it cannot hold: the bytes the program's display holds.
std::string cp932FromWide(const std::wstring &text);
// A printable form of bytes for failure messages: ASCII as it is, every other byte as \xNN.
std::string escapedBytes(const std::string &bytes);
