// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/TVopros.h"

#include <array>
#include <memory>

constexpr int kLevelCount = 4;
// Every level has this many questions, and every level is scored out of it.
constexpr int kQuestionsPerLevel = 30;
constexpr int kBankSize = kLevelCount * kQuestionsPerLevel;
constexpr int kMaxOptions = 6;

using LevelTable = std::array<qint32, kLevelCount>;

// The number of questions of each level, in level order; a level's run of the bank starts where
// the runs of the levels before it end, so every loop over a level takes its bounds from here.
extern const LevelTable LevelCounts;
using QuestionTable = std::array<std::unique_ptr<TVopros>, kBankSize>;

// The ticks of one question, 1 for a ticked option and 0 otherwise; places at or beyond the
// question's option count stay 0.
using AnswerRow = std::array<quint8, kMaxOptions>;
using AnswerTable = std::array<AnswerRow, kBankSize>;

// Creates the records level by level, as many per level as levelCounts says, then fills record i
// with the i-th built-in question.
void BuildQuestionBank(QuestionTable &questions, const LevelTable &levelCounts);

// Bank index of the first question of a level: the sizes of the levels before it, added up.
int firstQuestionOf(const LevelTable &levelCounts, int level);
