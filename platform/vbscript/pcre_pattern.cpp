#include "platform/vbscript/pcre_pattern.h"

#include "platform/vb/vb_error.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <mutex>

namespace vbs {

namespace {
constexpr int SyntaxError = 5017;
constexpr int OutOfStack = 28;

// Backtracking steps per start position for the time left: roughly what
// PCRE2 does in that time, at least enough for ordinary patterns.
constexpr uint32_t MinMatchLimit = 100'000;
constexpr uint32_t MaxMatchLimit = 10'000'000; // PCRE2's own default
constexpr uint32_t StepsPerMs = 50'000;

constexpr qsizetype MaxWindow = 1 << 16;
const auto SlowWindow = std::chrono::milliseconds(5);

// What PCRE2 does not tell the size of: a match context, and JIT code's
// allocation and the data it reads, about a quarter of its size and a little.
constexpr std::int64_t ContextBytes = 256;
constexpr std::int64_t JitExtraBytes = 512;

PCRE2_SPTR units(const QString& s) { return reinterpret_cast<PCRE2_SPTR>(s.utf16()); }

uint32_t matchLimit(std::optional<PcrePattern::Clock::time_point> deadline)
{
    if (!deadline)
        return MaxMatchLimit;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - PcrePattern::Clock::now());
    const long long steps = std::max<long long>(left.count(), 0) * StepsPerMs;
    return static_cast<uint32_t>(std::clamp<long long>(steps, MinMatchLimit, MaxMatchLimit));
}

// A start offset never splits a surrogate pair.
qsizetype characterStart(const QString& s, qsizetype i)
{
    if (i > 0 && i < s.size() && s[i].isLowSurrogate() && s[i - 1].isHighSurrogate())
        return i + 1;
    return i;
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

    ~Code()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(re);
    }
};

PcrePattern::PcrePattern(const QString& pattern, bool ignoreCase, bool multiline) : code_(std::make_unique<Code>())
{
    uint32_t options = PCRE2_UTF | PCRE2_USE_OFFSET_LIMIT;
    if (ignoreCase)
        options |= PCRE2_CASELESS;
    if (multiline)
        options |= PCRE2_MULTILINE;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_->re = pcre2_compile(units(pattern), pattern.size(), options, &error, &errorOffset, nullptr);
    if (!code_->re)
        throw vb::VbError(SyntaxError);
    pcre2_jit_compile(code_->re, PCRE2_JIT_COMPLETE); // without JIT the interpreter runs
    code_->context = pcre2_match_context_create(nullptr);
    if (!code_->context)
        throw vb::VbError(7);
    uint32_t count = 0;
    pcre2_pattern_info(code_->re, PCRE2_INFO_CAPTURECOUNT, &count);
    captureCount_ = static_cast<int>(count);
    size_t size = 0;
    size_t jitSize = 0;
    pcre2_pattern_info(code_->re, PCRE2_INFO_SIZE, &size);
    pcre2_pattern_info(code_->re, PCRE2_INFO_JITSIZE, &jitSize);
    const std::int64_t jitBytes = jitSize > 0 ? std::int64_t(jitSize + jitSize / 4) + JitExtraBytes : 0;
    bytes_ = std::int64_t(sizeof(Code) + size) + ContextBytes + jitBytes;
}

PcrePattern::~PcrePattern() = default;

struct PcrePattern::Search::Workspace {
    explicit Workspace(const pcre2_code* re)
        : data(pcre2_match_data_create_from_pattern(re, nullptr)), stack(jitStacks().take())
    {
    }
    ~Workspace()
    {
        jitStacks().giveBack(stack);
        pcre2_match_data_free(data);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    pcre2_match_data* const data; // null without memory
    pcre2_jit_stack* const stack; // null: JIT's own small stack
};

PcrePattern::Search::Search(const PcrePattern& pattern, const QString& text)
    : pattern_(pattern), units_(text), work_(std::make_unique<Workspace>(pattern.code_->re))
{
    if (!work_->data)
        throw vb::VbError(7);
    if (text.isValidUtf16())
        return;
    QChar* unit = units_.data();
    for (qsizetype i = 0; i < units_.size(); ++i) {
        if (unit[i].isHighSurrogate() && i + 1 < units_.size() && unit[i + 1].isLowSurrogate())
            ++i;
        else if (unit[i].isSurrogate())
            unit[i] = QChar::ReplacementCharacter;
    }
}

PcrePattern::Search::~Search() = default;

std::optional<PcrePattern::Match> PcrePattern::Search::find(qsizetype from, bool notEmptyAtFrom, const Limits& limits)
{
    const QString& subject = units_;
    const Code& code = *pattern_.code_; // the context is the pattern's: set for each call
    if (from > subject.size())
        return std::nullopt;
    qsizetype start = characterStart(subject, from);
    uint32_t options = PCRE2_NO_UTF_CHECK | (notEmptyAtFrom && start == from ? PCRE2_NOTEMPTY_ATSTART : 0);
    pcre2_jit_stack_assign(code.context, nullptr, work_->stack);
    qsizetype window = 1; // grows while the calls are quick
    while (start <= subject.size()) {
        if (limits.deadline && Clock::now() > *limits.deadline)
            limits.timeOut();
        const uint32_t limit = matchLimit(limits.deadline);
        pcre2_set_match_limit(code.context, limit);
        const qsizetype last = std::min(start + window - 1, subject.size());
        pcre2_set_offset_limit(code.context, static_cast<PCRE2_SIZE>(last));
        const auto began = Clock::now();
        const int rc = pcre2_match(code.re, units(subject), subject.size(), start, options, work_->data, code.context);
        if (rc >= 0) {
            const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(work_->data);
            Match m(pattern_.captureCount_ + 1);
            for (int g = 0; g < rc && g <= pattern_.captureCount_; ++g) {
                if (ovector[2 * g] != PCRE2_UNSET)
                    m[g] = {static_cast<qsizetype>(ovector[2 * g]), static_cast<qsizetype>(ovector[2 * g + 1])};
            }
            return m;
        }
        switch (rc) {
        case PCRE2_ERROR_NOMATCH:
            break;
        case PCRE2_ERROR_MATCHLIMIT:
            if (limit < MaxMatchLimit) // cut short by the time left
                limits.timeOut();
            throw vb::VbError(OutOfStack);
        case PCRE2_ERROR_DEPTHLIMIT:
        case PCRE2_ERROR_HEAPLIMIT:
        case PCRE2_ERROR_JIT_STACKLIMIT:
        case PCRE2_ERROR_NOMEMORY:
            throw vb::VbError(OutOfStack);
        default:
            return std::nullopt;
        }
        start = characterStart(subject, last + 1);
        options = PCRE2_NO_UTF_CHECK;
        if (Clock::now() - began < SlowWindow)
            window = std::min(window * 2, MaxWindow);
        else
            window = std::max<qsizetype>(window / 2, 1);
    }
    return std::nullopt;
}

} // namespace vbs
