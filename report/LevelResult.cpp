// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/LevelResult.h"

#include "report/MistakeList.h"

#include <algorithm>

int LevelResult::rightCount() const
{
    return int(std::count_if(questions.begin(), questions.end(),
                             [](const ReviewedQuestion &q) { return q.right; }));
}

LevelResult scoreLevel(const QuestionTable &questions, const AnswerTable &answers, int first,
                       int count, const QString &levelName)
{
    LevelResult result;
    result.levelName = levelName;
    result.questions.reserve(count);
    result.mistakes = mistakesHeader();
    for (int i = first; i < first + count; ++i) {
        ReviewedQuestion q;
        q.bankIndex = i;
        q.place = i - first + 1;
        q.levelCount = count;
        q.question = questions[i].get();
        q.ticks = answers[i];
        q.right = !isAnsweredWrong(*q.question, q.ticks);
        if (!q.right)
            result.mistakes << mistakeEntry(i, *q.question, q.ticks);
        result.questions.push_back(q);
    }
    result.mistakes << mistakesFooter();
    return result;
}
