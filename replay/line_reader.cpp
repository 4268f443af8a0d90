#include "line_reader.h"

#include <cstring>

namespace replay {

LineReader::LineReader(std::istream &in, std::size_t maxBytes)
    : in_(in)
    , maxBytes_(maxBytes)
    , chunk_(64 * 1024)
{
}

bool LineReader::fill()
{
    // Only what has already arrived, so that a line is answered before the next one is sent.
    if (in_.peek() == std::istream::traits_type::eof())
        return false;
    begin_ = 0;
    end_ = static_cast<std::size_t>(in_.readsome(chunk_.data(), chunk_.size()));
    // A stream without a buffer of its own has nothing to hand over at once: one byte at a time.
    if (end_ == 0) {
        chunk_[0] = static_cast<char>(in_.get());
        end_ = 1;
    }
    return true;
}

LineReader::Result LineReader::next(std::string &line)
{
    line.clear();
    bool started = false;
    bool tooLong = false;
    // One byte beyond the limit, for the "\r" of a "\r\n".
    const std::size_t held = maxBytes_ + 1;
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (!started)
                return Result::End;
            break;
        }
        started = true;
        const char *start = chunk_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const auto *lineBreak = static_cast<const char *>(std::memchr(start, '\n', available));
        const std::size_t length = lineBreak ? lineBreak - start : available;
        if (!tooLong && line.size() + length > held) {
            tooLong = true;
            line.clear();
            line.shrink_to_fit();
        }
        if (!tooLong)
            line.append(start, length);
        begin_ += lineBreak ? length + 1 : length;
        if (lineBreak)
            break;
    }
    if (!tooLong && line.size() > maxBytes_ && line.back() != '\r')
        tooLong = true;
    if (tooLong) {
        line.clear();
        return Result::TooLong;
    }
    return Result::Line;
}

} // namespace replay
