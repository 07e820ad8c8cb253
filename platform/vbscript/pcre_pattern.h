#pragma once
// A compiled PCRE2 pattern over UTF-16 text whose searches stay within a run's
// limits: the subject is searched in windows of start positions with the clock
// read between them, and each start position has a backtracking limit.
// A lone surrogate in the subject is one code unit that "." and negated
// classes match; the pattern sees each as U+FFFD.
#include "platform/vb/memory_tally.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct pcre2_real_code_16;
struct pcre2_real_match_data_16;
struct pcre2_real_jit_stack_16;

namespace vbs {

class RunLimits;

class PcrePattern {
public:
    struct Span {
        qsizetype start = -1; // -1: the group did not take part
        qsizetype end = -1;
    };
    using Match = std::vector<Span>; // group 0 is the whole match

    // Throws vb::VbError(5017) for a pattern PCRE2 rejects. What the compiled
    // pattern holds in memory counts toward the run it is made in.
    PcrePattern(const QString& pattern, bool ignoreCase, bool multiline);
    ~PcrePattern();
    PcrePattern(const PcrePattern&) = delete;
    PcrePattern& operator=(const PcrePattern&) = delete;

    int captureCount() const { return captureCount_; }

    // One text searched from place to place within a run's limits (none: no
    // limits). A match call reads the text in place up to its next lone
    // surrogate; one that may reach it reads a copy of the stretch around it,
    // as long as the match needs, with each lone surrogate as U+FFFD (one code
    // unit as well, so offsets are the text's own). The copy counts toward the
    // run's memory cap. The match data and JIT stack last as long as the
    // search, and what the interpreter's backtracking kept in them goes with it.
    class Search {
    public:
        // Throws vb::VbError(7) when there is no memory for the match data.
        Search(PcrePattern& pattern, const QString& text, RunLimits* limits);
        ~Search();
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;

        // The leftmost match starting at or after `from`; notEmptyAtFrom: an
        // empty match at `from` does not count. Past the run's deadline, or
        // when the time left is too short to finish, the run times out; a
        // find that exhausts the backtracking limit raises run-time error 28.
        std::optional<Match> find(qsizetype from, bool notEmptyAtFrom);

    private:
        // The stretch [begin, end) of the text match calls read, for start
        // positions from `from` on: as far behind them as the pattern looks.
        struct Piece {
            const char16_t* units = nullptr; // the text's own, or the copy's
            qsizetype begin = 0;
            qsizetype end = 0;
            qsizetype from = 0;
            std::uint32_t options = 0; // how a piece short of either end is matched
            const pcre2_real_code_16* code = nullptr; // the pattern's code for this piece
        };
        // Makes the piece for starts from `start` on, reaching at least to
        // minEnd (or the text's end).
        void place(qsizetype start, qsizetype minEnd);
        // The first lone surrogate at or after begin (a character's start), or the text's end.
        qsizetype loneSurrogateFrom(qsizetype begin);

        PcrePattern& pattern_;
        const QString text_;
        RunLimits* const limits_;
        pcre2_real_match_data_16* const data_; // null without memory
        pcre2_real_jit_stack_16* const stack_; // null: JIT's own small stack
        Piece piece_;
        qsizetype scannedFrom_ = 0; // no lone surrogate from here up to lone_
        qsizetype lone_ = 0;
        std::vector<char16_t> copy_; // the piece, where it holds a lone surrogate
        vb::MemoryCharge copyCharge_;
    };

private:
    struct Code;
    // The pattern compiled with these options; null where PCRE2 refuses it.
    pcre2_real_code_16* compile(std::uint32_t options) const;
    // The code for matches that may stop at a piece's end, made for the first.
    pcre2_real_code_16* pieceCode();
    void chargeMemory();

    std::unique_ptr<Code> code_;
    const QString source_;
    const std::uint32_t options_;
    int captureCount_ = 0;
    qsizetype lookBackUnits_ = 0; // how far behind a start position a match may look, at most
    vb::MemoryCharge charge_;
};

} // namespace vbs
