#include "statblock_output/lines/sla_list.h"

#include <algorithm>

std::vector<QString> SLAList(1);

void ResetSLAList()
{
    SLAList.assign(1, QString());
}

void RecordSLAGroup(const QString& group)
{
    if (SLAList.empty()) {
        SLAList.push_back(group);
        return;
    }
    if (SLAList.front().isEmpty()) {
        SLAList.front() = group;
        return;
    }
    if (std::find(SLAList.begin(), SLAList.end(), group) == SLAList.end())
        SLAList.push_back(group);
}
