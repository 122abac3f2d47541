// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/Review.h"

#include "bank/OptionNotes.h"
#include "report/MistakeList.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString countWord(int n)
{
    static const char *const words[] = {"no", "one", "two", "three", "four", "five", "six"};
    return n >= 0 && n < 7 ? QString::fromLatin1(words[n]) : QString::number(n);
}

QString wrongTicked(int wrong)
{
    return wrong == 1 ? QStringLiteral("ticked a wrong answer")
                      : QStringLiteral("ticked %1 wrong answers").arg(countWord(wrong));
}

QString rightMissed(int missed, int right)
{
    if (right == 1)
        return QStringLiteral("missed the right answer");
    if (missed == right)
        return right == 2 ? QStringLiteral("missed both right answers")
                          : QStringLiteral("missed all %1 right answers").arg(countWord(right));
    return QStringLiteral("missed %1 of the %2 right answers")
        .arg(countWord(missed), countWord(right));
}

} // namespace

OptionMark markOf(quint8 correct, quint8 ticked)
{
    if (correct)
        return ticked ? OptionMark::RightTicked : OptionMark::RightMissed;
    return ticked ? OptionMark::WrongTicked : OptionMark::Neither;
}

QString markText(OptionMark mark)
{
    switch (mark) {
    case OptionMark::RightTicked:
        return QStringLiteral("right, and you ticked it");
    case OptionMark::RightMissed:
        return QStringLiteral("right, but you missed it");
    case OptionMark::WrongTicked:
        return QStringLiteral("wrong, but you ticked it");
    case OptionMark::Neither:
        return QStringLiteral("wrong, not ticked");
    }
    return {};
}

QString noteBesideMark(int bankIndex, const TVopros &question, const AnswerRow &ticks, int option)
{
    if (option < 0 || option >= question.Count ||
        markOf(question.Correct[option], ticks[option]) != OptionMark::WrongTicked)
        return {};
    return optionNoteOf(bankIndex, option);
}

QString verdictOf(const TVopros &question, const AnswerRow &ticks)
{
    int right = 0, missed = 0, wrong = 0, ticked = 0;
    for (int k = 0; k < question.Count; ++k) {
        right += question.Correct[k];
        ticked += ticks[k];
        const OptionMark mark = markOf(question.Correct[k], ticks[k]);
        missed += mark == OptionMark::RightMissed ? 1 : 0;
        wrong += mark == OptionMark::WrongTicked ? 1 : 0;
    }
    if (missed == 0 && wrong == 0)
        return QStringLiteral("You got it right.");
    if (ticked == 0)
        return QStringLiteral("You left it unanswered.");
    if (wrong == 0)
        return QStringLiteral("You %1.").arg(rightMissed(missed, right));
    if (missed == 0)
        return QStringLiteral("You %1.").arg(wrongTicked(wrong));
    if (right == 1)
        return QStringLiteral("You %1 instead of the right one.").arg(wrongTicked(wrong));
    return QStringLiteral("You %1 and %2.").arg(wrongTicked(wrong), rightMissed(missed, right));
}

QString placeOf(const ReviewedQuestion &question)
{
    return QCoreApplication::translate("Review", "Question %1 of %2")
        .arg(question.place)
        .arg(question.levelCount);
}

int LevelReview::rightCount() const
{
    int n = 0;
    for (const ReviewedQuestion &q : questions)
        n += q.right ? 1 : 0;
    return n;
}

int LevelReview::mistakeCount() const
{
    return int(questions.size()) - rightCount();
}

QString LevelReview::heading() const
{
    const int mistakes = mistakeCount();
    return QStringLiteral("%1: %2 of %3 right; %4")
        .arg(levelName)
        .arg(rightCount())
        .arg(questions.size())
        .arg(mistakes == 0 ? QStringLiteral("nothing to review")
                           : QStringLiteral("%1 to review").arg(mistakes));
}

LevelReview reviewLevel(const QuestionTable &questions, const AnswerTable &answers, int first,
                        int count, const QString &levelName)
{
    LevelReview review;
    review.levelName = levelName;
    review.questions.reserve(count);
    for (int i = first; i < first + count; ++i) {
        ReviewedQuestion q;
        q.bankIndex = i;
        q.place = i - first + 1;
        q.levelCount = count;
        q.question = questions[i].get();
        q.ticks = answers[i];
        q.right = !isAnsweredWrong(*q.question, q.ticks);
        review.questions.push_back(q);
    }
    return review;
}
