// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/WeakPoints.h"

#include "bank/GrammarPoints.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

std::vector<WeakPoint> weakPointsOf(const LevelResult &result)
{
    std::map<int, WeakPoint> byPoint;
    // Bank order of each point's first question, to keep ties as the level asked them.
    std::map<int, int> firstSeen;
    for (int i = 0; i < int(result.questions.size()); ++i) {
        const ReviewedQuestion &q = result.questions[i];
        const int point = q.point();
        WeakPoint &weak = byPoint[point];
        weak.point = point;
        ++weak.asked;
        firstSeen.emplace(point, i);
        if (!q.right) {
            ++weak.wrong;
            weak.mistakes.push_back(i);
        }
    }
    std::vector<WeakPoint> weak;
    for (auto &[point, tally] : byPoint) {
        if (tally.wrong > 0)
            weak.push_back(std::move(tally));
    }
    std::sort(weak.begin(), weak.end(), [&](const WeakPoint &a, const WeakPoint &b) {
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        // 2 of 2 wrong before 2 of 5: compared as a.wrong/a.asked > b.wrong/b.asked.
        if (a.wrong * b.asked != b.wrong * a.asked)
            return a.wrong * b.asked > b.wrong * a.asked;
        return firstSeen[a.point] < firstSeen[b.point];
    });
    return weak;
}

QString weakPointText(const WeakPoint &weak)
{
    //: A weak point at the head of the review: the grammar point, then how many of the level's
    //: questions on it were answered wrong: "Articles: 3 of 4 wrong".
    return QCoreApplication::translate("WeakPoints", "%1: %2 of %3 wrong")
        .arg(grammarPointName(weak.point))
        .arg(weak.wrong)
        .arg(weak.asked);
}
