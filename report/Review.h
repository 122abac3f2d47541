// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"

#include <QString>

struct LevelResult;

// What a learner is told about each question of a scored level: each option marked by whether it
// is right and whether it was ticked, one line on what went wrong, and the question's explanation.
// The review window and the practice of missed questions show this; neither changes the test.

enum class OptionMark
{
    RightTicked, // a right answer, ticked
    RightMissed, // a right answer left unticked
    WrongTicked, // a wrong answer ticked
    Neither      // a wrong answer left unticked
};

OptionMark markOf(quint8 correct, quint8 ticked);

// The mark in words, so that it never rests on colour alone: "right, and you ticked it".
QString markText(OptionMark mark);

// One sentence on what went wrong ("You ticked a wrong answer."), or that it was right.
QString verdictOf(const TVopros &question, const AnswerRow &ticks);

struct ReviewedQuestion
{
    int bankIndex = 0;
    // For a new practice question, its index in kPracticeQuestions, and bankIndex is that of the
    // question of the bank it was written beside; -1 for a question of the bank.
    int newQuestion = -1;
    const TVopros *question = nullptr;
    AnswerRow ticks{};
    bool right = false;

    // Its place as the test showed it: "Question 3 of 30" of its level.
    int place = 0;
    int levelCount = 0;

    // As the list of mistakes numbers it: over the whole bank, from 1.
    int number() const { return bankIndex + 1; }
    bool isNew() const { return newQuestion >= 0; }
    // The grammar point it tests, an index into kGrammarPoints.
    int point() const;
};

// A new practice question, unticked, to be asked.
ReviewedQuestion newPracticeQuestion(int index);

// Why its right answers are right, in the language of the interface.
QString reasonOf(const ReviewedQuestion &question);

// What stands beside an option's mark: for a wrong option that the learner ticked, why it is wrong
// in this question (its note); for an option that is right or was not ticked, nothing. The review
// and the practice both show it, and a screen reader hears it with the mark.
QString noteBesideMark(const ReviewedQuestion &question, const AnswerRow &ticks, int option);

// "Question 3 of 30", as the test window showed it.
QString placeOf(const ReviewedQuestion &question);

// The review's heading: "Basic Level: 26 of 30 right; 4 to review".
QString reviewHeading(const LevelResult &result);
