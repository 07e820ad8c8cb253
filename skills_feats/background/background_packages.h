#pragma once
// Background packages: skills tied to a profession, race, region and classes,
// read from every "*background.txt" of the rules folder (nine fields a record:
// profession, classes, race, region, skill, start level, decision base,
// decision per level, skill factor). A run chooses the packages that fit its
// character; each class level's skill step may then list their skills.
#include "core/generic_records.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <vector>

namespace forms { class Form; }

struct BackgroundPackage {
    QString Profession;
    QString Race;
    QString Region;
    QString ClassList;
    QString Skill;
    vb::Integer StartLevel = 0;
    vb::Integer DecisionBase = 0;
    vb::Integer DecisionPerLevel = 0;
    QString SkillFactor;
    vb::Integer Applied = 0;
};

// One row with an empty profession when there is no package.
extern std::vector<BackgroundPackage> BackgroundPackages;
// The packages of the current character; one row with an empty profession for none.
extern std::vector<BackgroundPackage> ChosenBackground;

// Reads every package file and fills the skill designer's seven skill and
// rank choosers (when the window has them).
void LoadBackgroundPackages(forms::Form* window);
// Appends the whole records of one file of the rules folder; a file that ends
// inside a record loses only that record, which is logged.
void ReadBackgroundFile(const QString& fileName);
// "any", the value itself, or a colon list holding it; lower-cased, untrimmed.
bool MatchesPackageField(const QString& value, const QString& field);
void ChooseBackgroundPackage(const QString& profession, const QString& race, const QString& region);
// Lists the skill of every chosen package that fits the class and level, when
// its decision roll says so and the character lacks the skill.
void BackgroundSkillAI(const QString& className, vb::Integer level);
// Taken when chance is at least a draw of 1 to 99, and the skill is not held yet.
bool BackgroundSkillRoll(vb::Integer chance, const QString& skill);

// Profession and skill of every package, in table order.
std::vector<StringPair> BackgroundPackageSkills();
