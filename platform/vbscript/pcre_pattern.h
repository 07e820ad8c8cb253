#pragma once
// A compiled PCRE2 pattern over UTF-16 text whose searches stay within a
// deadline: the subject is searched in windows of start positions with the
// clock read between them, and each start position has a backtracking limit.
// A lone surrogate in the subject is one code unit that "." and negated
// classes match; the pattern sees each as U+FFFD.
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

    // Throws vb::VbError(5017) for a pattern PCRE2 rejects.
    PcrePattern(const QString& pattern, bool ignoreCase, bool multiline);
    ~PcrePattern();
    PcrePattern(const PcrePattern&) = delete;
    PcrePattern& operator=(const PcrePattern&) = delete;

    int captureCount() const { return captureCount_; }
    // What the compiled pattern holds in memory, roughly.
    std::int64_t bytes() const { return bytes_; }

    // Limits of one find: past `deadline` (none: no limit), or when the time
    // left is too short to finish, timeOut is called; it must throw.
    struct Limits {
        std::optional<Clock::time_point> deadline;
        std::function<void()> timeOut;
    };

    // One text searched from place to place. The text is checked once; each
    // lone surrogate reads as U+FFFD, one code unit as well, so offsets are
    // the text's own. The match data and JIT stack last as long as the search,
    // and what the interpreter's backtracking kept in them goes with it.
    class Search {
    public:
        // Throws vb::VbError(7) when there is no memory for the match data.
        Search(const PcrePattern& pattern, const QString& text);
        ~Search();
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;

        // The leftmost match starting at or after `from`; notEmptyAtFrom: an
        // empty match at `from` does not count. A find that exhausts the
        // backtracking limit raises run-time error 28.
        std::optional<Match> find(qsizetype from, bool notEmptyAtFrom, const Limits& limits);

    private:
        struct Workspace;
        const PcrePattern& pattern_;
        QString units_; // shares the text's data when it is valid UTF-16
        std::unique_ptr<Workspace> work_;
    };

private:
    struct Code;
    std::unique_ptr<Code> code_;
    int captureCount_ = 0;
    std::int64_t bytes_ = 0;
};

} // namespace vbs
