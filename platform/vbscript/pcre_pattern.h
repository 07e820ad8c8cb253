#pragma once
// A compiled PCRE2 pattern over UTF-16 text whose searches stay within a
// deadline: the subject is searched in windows of start positions with the
// clock read between them, and each start position has a backtracking limit.
// A lone surrogate in the subject is one code unit that "." and negated
// classes match, as any other character.
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vbs {

class PcrePattern {
public:
    using Clock = std::chrono::steady_clock;

    struct Span {
        qsizetype start = -1; // -1: the group did not take part
        qsizetype end = -1;
    };
    using Match = std::vector<Span>; // group 0 is the whole match

    // A text made ready for any number of searches: checked once, with each
    // lone surrogate read as U+FFFD, one code unit as well, so offsets are the
    // text's own.
    class Subject {
    public:
        explicit Subject(const QString& text);
        const QString& units() const { return units_; }

    private:
        QString units_; // shares the text's data when it is valid UTF-16
    };

    // Throws vb::VbError(5017) for a pattern PCRE2 rejects.
    PcrePattern(const QString& pattern, bool ignoreCase, bool multiline);
    ~PcrePattern();
    PcrePattern(const PcrePattern&) = delete;
    PcrePattern& operator=(const PcrePattern&) = delete;

    int captureCount() const { return captureCount_; }
    // What the compiled pattern holds in memory, roughly.
    std::int64_t bytes() const { return bytes_; }

    // Limits of one search: past `deadline` (none: no limit), or when the
    // time left is too short to finish, timeOut is called; it must throw.
    struct Limits {
        std::optional<Clock::time_point> deadline;
        std::function<void()> timeOut;
    };

    // The leftmost match starting at or after `from`; notEmptyAtFrom: an
    // empty match at `from` does not count. A search that exhausts the
    // backtracking limit raises run-time error 28.
    std::optional<Match> find(const Subject& subject, qsizetype from, bool notEmptyAtFrom, const Limits& limits) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
    int captureCount_ = 0;
    std::int64_t bytes_ = 0;
};

} // namespace vbs
