#pragma once
// Answers kept while a run holds them. Holders are counted, as runs nest: the
// answers are made when the first holder comes and dropped when the last one
// goes. Each use keeps one of these per thread.
#include <optional>

template <class Answers>
class HeldForRun {
public:
    void hold()
    {
        if (holders_++ == 0)
            answers_.emplace();
    }

    void release()
    {
        if (--holders_ == 0)
            answers_.reset();
    }

    // The kept answers; nullptr while no run holds them.
    Answers* answers() { return answers_ ? &*answers_ : nullptr; }

private:
    int holders_ = 0;
    std::optional<Answers> answers_;
};
