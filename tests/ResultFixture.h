// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "report/LevelResult.h"

#include <QString>
#include <QStringList>

// A scored level as "Rezult" hands it to the results window, with the figures and the list a test
// chooses: the bank's first `all` questions, the first `correct` of them answered right and the
// others left blank, named `levelName`, with `lines` as its list of mistakes. Its questions are
// real ones, so that "Review mistakes" can show them.
inline LevelResult levelResult(int all, int correct, const QString &levelName,
                               const QStringList &lines)
{
    static const QuestionTable bank = [] {
        QuestionTable built;
        BuildQuestionBank(built, LevelCounts);
        return built;
    }();
    AnswerTable answers{};
    for (int i = 0; i < correct; ++i) {
        for (int k = 0; k < bank[i]->Count; ++k)
            answers[i][k] = bank[i]->Correct[k];
    }
    LevelResult result = scoreLevel(bank, answers, 0, all, levelName);
    result.mistakes = lines;
    return result;
}
