// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "bank/QuestionBank.h"

#include "bank/BuiltInQuestions.h"

namespace {

int optionCount(const BuiltInQuestion &item)
{
    int count = 0;
    while (count < kMaxOptions && item.options[count].text)
        ++count;
    return count;
}

void fillFromItem(TVopros &q, const BuiltInQuestion &item)
{
    const BuiltInOption *o = item.options;
    switch (optionCount(item)) {
    case 2:
        FillQuestion(q, item.stem, o[0].text, o[0].correct, o[1].text, o[1].correct);
        break;
    case 3:
        FillQuestion(q, item.stem, o[0].text, o[0].correct, o[1].text, o[1].correct, o[2].text,
                     o[2].correct);
        break;
    case 4:
        FillQuestion(q, item.stem, o[0].text, o[0].correct, o[1].text, o[1].correct, o[2].text,
                     o[2].correct, o[3].text, o[3].correct);
        break;
    case 5:
        FillQuestion(q, item.stem, o[0].text, o[0].correct, o[1].text, o[1].correct, o[2].text,
                     o[2].correct, o[3].text, o[3].correct, o[4].text, o[4].correct);
        break;
    case 6:
        FillQuestion(q, item.stem, o[0].text, o[0].correct, o[1].text, o[1].correct, o[2].text,
                     o[2].correct, o[3].text, o[3].correct, o[4].text, o[4].correct, o[5].text,
                     o[5].correct);
        break;
    }
}

} // namespace

const LevelTable LevelCounts = {kQuestionsPerLevel, kQuestionsPerLevel, kQuestionsPerLevel,
                                kQuestionsPerLevel};

void BuildQuestionBank(QuestionTable &questions, const LevelTable &levelCounts)
{
    int index = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        for (int n = 0; n < levelCounts[level]; ++n)
            questions[index++] = std::make_unique<TVopros>();
    }
    for (int i = 0; i < kBankSize; ++i)
        fillFromItem(*questions[i], kBuiltInQuestions[i]);
}

int firstQuestionOf(const LevelTable &levelCounts, int level)
{
    int first = 0;
    for (int l = 0; l < level; ++l)
        first += levelCounts[l];
    return first;
}
