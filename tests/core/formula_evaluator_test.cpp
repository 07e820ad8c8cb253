/*
 * Tests EvaluateFormula: its operator order, how it writes numbers, its reading of expression
 * variables and SUM patterns, and the message boxes it shows on failure. A recording presenter is
 * installed for each test and removed afterwards. Every failure returns an empty string and shows
 * exactly one critical OK-only box. The vars helper builds variables the way the NPC object fills
 * them.
 */
#include "core/formula_evaluator.h"
#include "core/message_box.h"

#include "tests/support/qt_print.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

struct RecordingBoxes : msgbox::Presenter {
    struct Box {
        QString prompt;
        int buttons;
        QString title;
    };
    QList<Box> shown;
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        shown.append({prompt, buttons, title});
        return msgbox::OK;
    }
};

class FormulaEvaluator : public ::testing::Test {
protected:
    void SetUp() override { msgbox::setPresenter(&boxes); }
    void TearDown() override { msgbox::setPresenter(nullptr); }

    // ExpVars as the NPC object fills them: name and "name=value".
    static ExpVarList vars(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        ExpVarList result;
        for (const auto& [name, value] : list)
            result.push_back({name, QString(name) + "=" + value});
        // An empty list is replaced by one default entry. A truly empty ExpVarList makes even "5"
        // fail with "Subscript out of range", as the last failure case shows.
        return result.empty() ? ExpVarList{{}} : result;
    }

    RecordingBoxes boxes;
};

struct Case {
    const char* formula;
    const char* result;
};

const QString kParenthesisBox = "Parenthesis missmatch - check your opens and closes!";

} // namespace

TEST_F(FormulaEvaluator, KeepsItsOwnOperatorOrderAndNumberForms)
{
    // The order is not plain left to right: 8/2*2 gives 8/(2*2) = 2, and 5-2+1 gives 5-(2+1) = 2.
    // A lone "2.50" comes back as written, but once it is computed it is reformatted: 2.5, .25
    // with no leading zero, or 1E+15 for large products.
    const Case cases[] = {
        {"2*(3+4)", "14"}, {"(5)", "5"},     {"5", "5"},       {"2.50", "2.50"}, {"2.50*1", "2.5"},
        {"1/4", ".25"},    {"8/2*2", "2"},   {"5-2+1", "2"},   {"2^3*4", "32"},  {"2^3^2", "8"},
        {"1 + 2", "3"},    {"()", "0"},      {"5+", "5"},      {"+5", "5"},      {"((1+2)*(3+4))", "21"},
        {"abs(2.5)", "2.5"}, {"INT(7/2)", "3"}, {"FIX(7/2)", "3"}, {"SQR(16)", "4"}, {"COS(0)", "1"},
        {"SGN(3)", "1"},   {"EXP(0)", "1"},  {"LOG(1)", "0"},  {"2*ABS(3)", "6"}, {"1000000*1000000000", "1E+15"},
    };
    const ExpVarList none = vars({});
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateFormula(c.formula, none), c.result) << c.formula;
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FormulaEvaluator, ReadsExpressionVariables)
{
    const ExpVarList hd = vars({{"Str", "16"}, {"HD", "3"}, {"Dmg", "1D4"}, {"Lvl", " 5"}});
    const Case cases[] = {
        {"HD*2", "6"}, {"hd*2", "6"}, {"HD", "3"}, {" hd ", "3"}, {"XYZ*2", "0"}, {"XYZ", ""}, {"(HD+STR)/2", "9.5"},
        // Only "E" starts an exponent: "3d6" and "1D4" read as their leading numbers.
        {"3d6*2", "6"}, {"DMG*2", "2"}, {"LVL*2", "10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateFormula(c.formula, hd), c.result) << c.formula;
}

TEST_F(FormulaEvaluator, SumTotalsVariablesMatchingAPattern)
{
    const ExpVarList skills = vars({{"SkillA", "2"}, {"skillb", "3"}, {"Other", "7"}});
    // The @ part matches the differing tail of each name, ignoring case, so SkillA and skillb add
    // up to 2 + 3 = 5.
    EXPECT_EQ(EvaluateFormula("SUM(Skill@)", skills), "5");
    EXPECT_EQ(EvaluateFormula("sum(SKILL@)+1", skills), "6");
    EXPECT_EQ(EvaluateFormula("SUM(Skill@)", vars({{"Other", "7"}})), "0");
    // ? matches any one character and [ is literal, so "S?ill[@" matches "Skill[1".
    EXPECT_EQ(EvaluateFormula("SUM(S?ill[@)", vars({{"Skill[1", "4"}})), "4");
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FormulaEvaluator, UnbalancedParenthesesShowTheMismatchBox)
{
    // An open without a close, a close without an open, and an extra close are each reported once,
    // and the result is empty.
    for (const char* formula : {"(2+3", "2+3)", "(2+3))"}) {
        boxes.shown.clear();
        EXPECT_EQ(EvaluateFormula(formula, vars({})), "") << formula;
        ASSERT_EQ(boxes.shown.size(), 1) << formula;
        EXPECT_EQ(boxes.shown[0].prompt, kParenthesisBox);
        EXPECT_EQ(boxes.shown[0].buttons, msgbox::Critical | msgbox::OKOnly);
        EXPECT_EQ(boxes.shown[0].title, "Quorvane Advisor Message");
    }
}

TEST_F(FormulaEvaluator, FailuresShowTheErrorBoxAndGiveNothing)
{
    const struct {
        const char* formula;
        ExpVarList vars;
        const char* description;
    } cases[] = {
        {"1/0", vars({}), "Division by zero"},
        {"LOG(0)", vars({}), "Invalid procedure call or argument"},
        {"SQR(0-4)", vars({}), "Invalid procedure call or argument"},
        {"EXP(1000)", vars({}), "Overflow"},
        {"SUM(Skill@)", vars({{"SkillA", "many"}}), "Type mismatch"},
        {"SUM(Skill@)", vars({{"SkillA", "30000"}, {"SkillB", "30000"}}), "Overflow"},
        {"5", ExpVarList{}, "Subscript out of range"},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        EXPECT_EQ(EvaluateFormula(c.formula, c.vars), "") << c.formula;
        ASSERT_EQ(boxes.shown.size(), 1) << c.formula;
        EXPECT_EQ(boxes.shown[0].prompt,
                  QString("An error occurred '%1' while trying to evaluate this formula.").arg(c.description));
        EXPECT_EQ(boxes.shown[0].title, "Quorvane Advisor Message");
        EXPECT_EQ(boxes.shown[0].buttons, msgbox::Critical | msgbox::OKOnly);
    }
}

TEST_F(FormulaEvaluator, NegativeAndExponentValuesStillEnd)
{
    const Case cases[] = {
        {"2-5", "-3"},         {"0-1-1", "-2"},           {"(2-5)*3", "-9"},  {"1-(2-5)", "4"},
        {"ABS(2-5)", "3"},     {"3,-3", ""},             {"2^-3", "-2"},     {"1000000*1000000000*2", "2E+15"},
        {"1/100000", "1E-05"}, {"(1/100000)*100000", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateFormula(c.formula, vars({})), c.result) << c.formula;
}
