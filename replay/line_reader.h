#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace replay {

// Reads lines of at most a given length from a stream, answering each as soon as its line break
// arrives. A longer line is read to its end and dropped; only its first bytes are ever held.
class LineReader {
public:
    enum class Result {
        Line,
        TooLong,
        End
    };

    LineReader(std::istream &in, std::size_t maxBytes);

    // The next line, without its "\n". The "\r" of a "\r\n" stays in the line (JSON takes it
    // for a space) but does not count towards the limit. At the end of the input a last line
    // without a line break is still a line; the stream's state then tells an end from a failure.
    Result next(std::string &line);

private:
    bool fill();

    std::istream &in_;
    std::size_t maxBytes_;
    std::vector<char> chunk_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace replay
