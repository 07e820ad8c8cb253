#include "platform/vbscript/pcre_pattern.h"

#include "platform/vb/vb_error.h"
#include "platform/vbscript/run_limits.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <mutex>

namespace vbs {

namespace {
using Clock = RunLimits::Clock;

constexpr int SyntaxError = 5017;
constexpr int OutOfStack = 28;

// Backtracking steps per start position for the time left: roughly what
// PCRE2 does in that time, at least enough for ordinary patterns.
constexpr uint32_t MinMatchLimit = 100'000;
constexpr uint32_t MaxMatchLimit = 10'000'000; // PCRE2's own default
constexpr uint32_t StepsPerMs = 50'000;

constexpr qsizetype MaxWindow = 1 << 16;
const auto SlowWindow = std::chrono::milliseconds(5);

// The least a copied piece of a text holds, in code units.
constexpr qsizetype MinPiece = 1 << 12;

// What PCRE2 does not tell the size of: a match context, and JIT code's
// allocation and the data it reads, about a quarter of its size and a little.
constexpr std::int64_t ContextBytes = 256;
constexpr std::int64_t JitExtraBytes = 512;

const char16_t* unitsOf(const QString& s) { return reinterpret_cast<const char16_t*>(s.constData()); }

uint32_t matchLimit(std::optional<Clock::time_point> deadline, Clock::time_point now)
{
    if (!deadline)
        return MaxMatchLimit;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - now);
    const long long steps = std::max<long long>(left.count(), 0) * StepsPerMs;
    return static_cast<uint32_t>(std::clamp<long long>(steps, MinMatchLimit, MaxMatchLimit));
}

bool splitsPair(const QString& s, qsizetype i)
{
    return i > 0 && i < s.size() && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate();
}

// A start offset never splits a surrogate pair.
qsizetype characterStart(const QString& s, qsizetype i) { return splitsPair(s, i) ? i + 1 : i; }

constexpr qsizetype ScanBlock = 16;

// Written as a least value, which compilers turn into vector code.
bool blockHasSurrogate(const char16_t* s)
{
    std::uint16_t least = 0xFFFF;
    for (qsizetype k = 0; k < ScanBlock; ++k)
        least = std::min<std::uint16_t>(least, std::uint16_t(s[k] - 0xD800));
    return least < 0x800;
}

// The first lone surrogate of s[from, size), from being a character's start;
// size where there is none. Blocks without a surrogate, the common case, are
// passed over whole.
qsizetype firstLoneSurrogate(const char16_t* s, qsizetype from, qsizetype size)
{
    qsizetype i = from;
    while (i < size) {
        while (i + ScanBlock <= size && !blockHasSurrogate(s + i))
            i += ScanBlock;
        for (const qsizetype stop = std::min(i + ScanBlock, size); i < stop; ++i) {
            if (!QChar::isSurrogate(s[i]))
                continue;
            if (!QChar::isHighSurrogate(s[i]) || i + 1 == size || !QChar::isLowSurrogate(s[i + 1]))
                return i;
            ++i;
        }
    }
    return size;
}

// What a compiled code holds, its JIT code included; none for a code not made.
std::int64_t codeBytes(const pcre2_code* re)
{
    if (!re)
        return 0;
    size_t size = 0;
    size_t jitSize = 0;
    pcre2_pattern_info(re, PCRE2_INFO_SIZE, &size);
    pcre2_pattern_info(re, PCRE2_INFO_JITSIZE, &jitSize);
    const std::int64_t jitBytes = jitSize > 0 ? std::int64_t(jitSize + jitSize / 4) + JitExtraBytes : 0;
    return std::int64_t(size) + jitBytes;
}

// JIT stacks lent to searches, which keep none between calls: what a deep
// search touches of one stays in the pool (as many as searches ever ran at
// once), not with each pattern. A search without one (where none can be
// made) has JIT's own small stack.
class JitStacks {
public:
    pcre2_jit_stack* take()
    {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            if (!free_.empty()) {
                pcre2_jit_stack* stack = free_.back();
                free_.pop_back();
                return stack;
            }
        }
        return pcre2_jit_stack_create(32 * 1024, 4 * 1024 * 1024, nullptr);
    }
    void giveBack(pcre2_jit_stack* stack)
    {
        if (!stack)
            return;
        const std::lock_guard<std::mutex> hold(lock_);
        free_.push_back(stack);
    }

private:
    std::mutex lock_;
    std::vector<pcre2_jit_stack*> free_;
};

// Never destroyed: searches may run while the program exits.
JitStacks& jitStacks()
{
    static JitStacks& stacks = *new JitStacks;
    return stacks;
}

} // namespace

struct PcrePattern::Code {
    pcre2_code* re = nullptr;
    pcre2_match_context* context = nullptr;
    // For pieces short of the text's end, where a character follows: a
    // multiline "^" after a line break there matches, which PCRE2 otherwise
    // refuses at a subject's end without asking for more of it.
    pcre2_code* pieceRe = nullptr;

    ~Code()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(pieceRe);
        pcre2_code_free(re);
    }
};

PcrePattern::PcrePattern(const QString& pattern, bool ignoreCase, bool multiline)
    : code_(std::make_unique<Code>()), source_(pattern),
      options_(PCRE2_UTF | PCRE2_USE_OFFSET_LIMIT | (ignoreCase ? PCRE2_CASELESS : 0)
               | (multiline ? PCRE2_MULTILINE : 0))
{
    code_->re = compile(options_);
    if (!code_->re)
        throw vb::VbError(SyntaxError);
    pcre2_jit_compile(code_->re, PCRE2_JIT_COMPLETE); // without JIT the interpreter runs
    code_->context = pcre2_match_context_create(nullptr);
    if (!code_->context)
        throw vb::VbError(7);
    uint32_t count = 0;
    pcre2_pattern_info(code_->re, PCRE2_INFO_CAPTURECOUNT, &count);
    captureCount_ = static_cast<int>(count);
    // Each lookbehind (or \b, or a line start) moves back at most the longest
    // one and a character more, and they nest no deeper than the pattern's groups.
    uint32_t lookBehind = 0;
    pcre2_pattern_info(code_->re, PCRE2_INFO_MAXLOOKBEHIND, &lookBehind);
    const qsizetype groups = std::count(pattern.begin(), pattern.end(), u'(');
    lookBackUnits_ = 2 * (qsizetype(lookBehind) + 1) * (groups + 1);
    chargeMemory();
}

PcrePattern::~PcrePattern() = default;

pcre2_code* PcrePattern::compile(uint32_t options) const
{
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(unitsOf(source_)), source_.size(), options, &error,
                         &errorOffset, nullptr);
}

pcre2_code* PcrePattern::pieceCode()
{
    if (code_->pieceRe)
        return code_->pieceRe;
    code_->pieceRe = compile(options_ | PCRE2_ALT_CIRCUMFLEX);
    if (!code_->pieceRe) // the pattern compiled once: only memory can be short
        throw vb::VbError(7);
    pcre2_jit_compile(code_->pieceRe, PCRE2_JIT_PARTIAL_HARD); // without it the interpreter runs
    chargeMemory();
    return code_->pieceRe;
}

void PcrePattern::chargeMemory()
{
    charge_.set(std::int64_t(sizeof(PcrePattern) + sizeof(Code)) + source_.capacity() * std::int64_t(sizeof(QChar))
                + ContextBytes + codeBytes(code_->re) + codeBytes(code_->pieceRe));
}

PcrePattern::Search::Search(PcrePattern& pattern, const QString& text, RunLimits* limits)
    : pattern_(pattern), text_(text), limits_(limits),
      data_(pcre2_match_data_create_from_pattern(pattern.code_->re, nullptr)), stack_(jitStacks().take())
{
    if (!data_) {
        jitStacks().giveBack(stack_);
        throw vb::VbError(7);
    }
    lone_ = firstLoneSurrogate(unitsOf(text_), 0, text_.size());
}

PcrePattern::Search::~Search()
{
    jitStacks().giveBack(stack_);
    pcre2_match_data_free(data_);
}

qsizetype PcrePattern::Search::loneSurrogateFrom(qsizetype begin)
{
    if (begin < scannedFrom_ || begin > lone_) {
        scannedFrom_ = begin;
        lone_ = firstLoneSurrogate(unitsOf(text_), begin, text_.size());
    }
    return lone_;
}

void PcrePattern::Search::place(qsizetype start, qsizetype minEnd)
{
    const qsizetype size = text_.size();
    qsizetype begin = std::max<qsizetype>(start - pattern_.lookBackUnits_, 0);
    if (splitsPair(text_, begin))
        --begin;
    minEnd = std::min(minEnd, size);
    const qsizetype lone = loneSurrogateFrom(begin);
    piece_.begin = begin;
    piece_.from = start;
    if (lone >= minEnd) {
        piece_.units = unitsOf(text_) + begin;
        piece_.end = lone;
    } else {
        qsizetype end = std::min(size, std::max(minEnd, begin + MinPiece));
        if (splitsPair(text_, end))
            ++end;
        const qsizetype length = end - begin;
        if (limits_ && length > qsizetype(copy_.capacity()))
            limits_->reserve(length * std::int64_t(sizeof(char16_t)));
        copy_.assign(unitsOf(text_) + begin, unitsOf(text_) + end);
        copyCharge_.set(std::int64_t(copy_.capacity() * sizeof(char16_t)));
        char16_t* units = copy_.data();
        for (qsizetype i = lone - begin; i < length; i = firstLoneSurrogate(units, i + 1, length))
            units[i] = QChar::ReplacementCharacter;
        piece_.units = units;
        piece_.end = end;
    }
    // A piece that stops short of the text's end matches only where what
    // follows it cannot change the match.
    const bool shortOfEnd = piece_.end < size;
    piece_.options = (begin > 0 ? PCRE2_NOTBOL : 0) | (shortOfEnd ? PCRE2_PARTIAL_HARD : 0);
    piece_.code = shortOfEnd ? pattern_.pieceCode() : pattern_.code_->re;
}

std::optional<PcrePattern::Match> PcrePattern::Search::find(qsizetype from, bool notEmptyAtFrom)
{
    const qsizetype size = text_.size();
    if (from > size)
        return std::nullopt;
    pcre2_match_context* const context = pattern_.code_->context; // the pattern's: set for each call
    qsizetype start = characterStart(text_, from);
    uint32_t options = PCRE2_NO_UTF_CHECK | (notEmptyAtFrom && start == from ? PCRE2_NOTEMPTY_ATSTART : 0);
    pcre2_jit_stack_assign(context, nullptr, stack_);
    const std::optional<Clock::time_point> deadline = limits_ ? limits_->deadline() : std::nullopt;
    qsizetype window = 1; // grows while the calls are quick
    Clock::time_point now = Clock::now();
    while (start <= size) {
        if (deadline && now > *deadline)
            limits_->timeOutNow();
        const uint32_t limit = matchLimit(deadline, now);
        pcre2_set_match_limit(context, limit);
        const qsizetype last = std::min(start + window - 1, size);
        if (!piece_.units || start < piece_.from || (last >= piece_.end && piece_.end < size))
            place(start, last + 1);
        pcre2_set_offset_limit(context, static_cast<PCRE2_SIZE>(last - piece_.begin));
        const int rc = pcre2_match(piece_.code, reinterpret_cast<PCRE2_SPTR>(piece_.units), piece_.end - piece_.begin,
                                   start - piece_.begin, options | piece_.options, data_, context);
        // PCRE2's JIT code for partial matches tries one start past the offset
        // limit too, even inside a surrogate pair: what starts there is not
        // this window's.
        const bool pastWindow = (piece_.options & PCRE2_PARTIAL_HARD) && (rc >= 0 || rc == PCRE2_ERROR_PARTIAL)
                                && static_cast<qsizetype>(pcre2_get_startchar(data_)) > last - piece_.begin;
        if (rc >= 0 && !pastWindow) {
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
            Match m(pattern_.captureCount_ + 1);
            for (int g = 0; g < rc && g <= pattern_.captureCount_; ++g) {
                if (ovector[2 * g] != PCRE2_UNSET)
                    m[g] = {piece_.begin + static_cast<qsizetype>(ovector[2 * g]),
                            piece_.begin + static_cast<qsizetype>(ovector[2 * g + 1])};
            }
            return m;
        }
        const Clock::time_point after = Clock::now();
        switch (pastWindow ? PCRE2_ERROR_NOMATCH : rc) {
        case PCRE2_ERROR_NOMATCH:
            break;
        case PCRE2_ERROR_PARTIAL: // a match may go on past the piece: the same starts over a longer one
            place(start, piece_.end + std::max(piece_.end - start, MinPiece));
            now = after;
            continue;
        case PCRE2_ERROR_MATCHLIMIT:
            if (limit < MaxMatchLimit) // cut short by the time left
                limits_->timeOutNow();
            throw vb::VbError(OutOfStack);
        case PCRE2_ERROR_DEPTHLIMIT:
        case PCRE2_ERROR_HEAPLIMIT:
        case PCRE2_ERROR_JIT_STACKLIMIT:
        case PCRE2_ERROR_NOMEMORY:
            throw vb::VbError(OutOfStack);
        default:
            return std::nullopt;
        }
        start = characterStart(text_, last + 1);
        options = PCRE2_NO_UTF_CHECK;
        if (after - now < SlowWindow)
            window = std::min(window * 2, MaxWindow);
        else
            window = std::max<qsizetype>(window / 2, 1);
        now = after;
    }
    return std::nullopt;
}

} // namespace vbs
