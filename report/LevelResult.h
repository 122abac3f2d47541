// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"
#include "report/GrammarLevel.h"
#include "report/Review.h"

#include <QString>
#include <QStringList>

#include <vector>

// One scored level, judged once: every question of the level with the ticks it was scored from
// and whether it was answered right, and the list of mistakes written from that same judgement.
// The results window shows its two figures and prints and saves its list, the review and the
// practice read its questions, and the indicative grammar level its score among the levels scored
// so far; none of them judges a tick again.
struct LevelResult
{
    QString levelName;
    // In bank order.
    std::vector<ReviewedQuestion> questions;
    // The program's one text format (MistakeList): the header, an entry for each question
    // answered wrong, the footer.
    QStringList mistakes;
    // Every level scored so far in the run, this one included, for the indicative grammar level
    // at the review's head; left empty, the review shows none.
    ScoresSoFar scoresSoFar;

    int questionCount() const { return int(questions.size()); }
    int rightCount() const;
    int mistakeCount() const { return questionCount() - rightCount(); }
};

// Scores the `count` questions from bank index `first` on. Their ticks are copied, so that the
// result stays what was scored whatever happens to the ticks afterwards.
LevelResult scoreLevel(const QuestionTable &questions, const AnswerTable &answers, int first,
                       int count, const QString &levelName);
