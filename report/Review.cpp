// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/Review.h"

#include "bank/Explanations.h"
#include "bank/GrammarPoints.h"
#include "bank/OptionNotes.h"
#include "bank/PracticeQuestions.h"
#include "bank/TranslatableText.h"
#include "report/LevelResult.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Review)
};

// A small number as a word ("two"), as the verdicts say it; larger ones as digits. How it is
// declined is the catalogue's: `of` is the word after "of" ("of the three right answers").
QString numberWord(int n, bool of = false)
{
    static const TranslatableText words[] = {
        QT_TRANSLATE_NOOP3("Review", "one", "how many answers"),
        QT_TRANSLATE_NOOP3("Review", "two", "how many answers"),
        QT_TRANSLATE_NOOP3("Review", "three", "how many answers"),
        QT_TRANSLATE_NOOP3("Review", "four", "how many answers"),
        QT_TRANSLATE_NOOP3("Review", "five", "how many answers"),
        QT_TRANSLATE_NOOP3("Review", "six", "how many answers"),
    };
    static const TranslatableText ofWords[] = {
        QT_TRANSLATE_NOOP3("Review", "one", "of how many answers"),
        QT_TRANSLATE_NOOP3("Review", "two", "of how many answers"),
        QT_TRANSLATE_NOOP3("Review", "three", "of how many answers"),
        QT_TRANSLATE_NOOP3("Review", "four", "of how many answers"),
        QT_TRANSLATE_NOOP3("Review", "five", "of how many answers"),
        QT_TRANSLATE_NOOP3("Review", "six", "of how many answers"),
    };
    if (n < 1 || n > 6)
        return QString::number(n);
    const TranslatableText &word = of ? ofWords[n - 1] : words[n - 1];
    return Texts::tr(word.source, word.comment);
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
    //: The marks of an option in the review and the practice, beside a sign (a tick or a cross).
    case OptionMark::RightTicked:
        return Texts::tr("right, and you ticked it");
    case OptionMark::RightMissed:
        return Texts::tr("right, but you missed it");
    case OptionMark::WrongTicked:
        return Texts::tr("wrong, but you ticked it");
    case OptionMark::Neither:
        return Texts::tr("wrong, not ticked");
    }
    return {};
}

int ReviewedQuestion::point() const
{
    return isNew() ? practicePointOf(newQuestion) : grammarPointOf(bankIndex);
}

ReviewedQuestion newPracticeQuestion(int index)
{
    ReviewedQuestion q;
    q.newQuestion = index;
    q.bankIndex = kPracticeQuestions[index].follows - 1;
    q.question = &practiceQuestion(index);
    return q;
}

QString reasonOf(const ReviewedQuestion &question)
{
    return question.isNew() ? practiceReasonOf(question.newQuestion)
                            : explanationOf(question.bankIndex);
}

QString noteBesideMark(const ReviewedQuestion &question, const AnswerRow &ticks, int option)
{
    const TVopros &q = *question.question;
    if (option < 0 || option >= q.Count ||
        markOf(q.Correct[option], ticks[option]) != OptionMark::WrongTicked)
        return {};
    return question.isNew() ? practiceNoteOf(question.newQuestion, option)
                            : optionNoteOf(question.bankIndex, option);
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
    // Each case a whole sentence, so that a language can say it in its own order; the numbers
    // are words (numberWord), and `n` picks the plural form of the number the sentence turns on.
    if (missed == 0 && wrong == 0)
        return Texts::tr("You got it right.");
    if (ticked == 0)
        return Texts::tr("You left it unanswered.");
    if (wrong == 0) {
        if (right == 1)
            return Texts::tr("You missed the right answer.");
        if (missed == right && right == 2)
            return Texts::tr("You missed both right answers.");
        if (missed == right)
            return Texts::tr("You missed all %1 right answers.", nullptr, right)
                .arg(numberWord(right));
        //: %1 and %2 are numbers in words: "You missed one of the three right answers."
        return Texts::tr("You missed %1 of the %2 right answers.", nullptr, right)
            .arg(numberWord(missed), numberWord(right, true));
    }
    if (missed == 0) {
        if (wrong == 1)
            return Texts::tr("You ticked a wrong answer.");
        return Texts::tr("You ticked %1 wrong answers.", nullptr, wrong).arg(numberWord(wrong));
    }
    if (right == 1) {
        if (wrong == 1)
            return Texts::tr("You ticked a wrong answer instead of the right one.");
        return Texts::tr("You ticked %1 wrong answers instead of the right one.", nullptr, wrong)
            .arg(numberWord(wrong));
    }
    // Wrong answers ticked and some of two or more right answers missed.
    if (missed == right && right == 2) {
        if (wrong == 1)
            return Texts::tr("You ticked a wrong answer and missed both right answers.");
        return Texts::tr("You ticked %1 wrong answers and missed both right answers.", nullptr,
                         wrong)
            .arg(numberWord(wrong));
    }
    if (missed == right) {
        if (wrong == 1)
            return Texts::tr("You ticked a wrong answer and missed all %1 right answers.", nullptr,
                             right)
                .arg(numberWord(right));
        //: %1 wrong answers ticked, all %2 right answers missed; the plural form follows %1.
        return Texts::tr("You ticked %1 wrong answers and missed all %2 right answers.", nullptr,
                         wrong)
            .arg(numberWord(wrong), numberWord(right));
    }
    if (wrong == 1)
        return Texts::tr("You ticked a wrong answer and missed %1 of the %2 right answers.",
                         nullptr, right)
            .arg(numberWord(missed), numberWord(right, true));
    //: The plural form follows %1, the wrong answers ticked.
    return Texts::tr("You ticked %1 wrong answers and missed %2 of the %3 right answers.", nullptr,
                     wrong)
        .arg(numberWord(wrong), numberWord(missed), numberWord(right, true));
}

QString placeOf(const ReviewedQuestion &question)
{
    return Texts::tr("Question %1 of %2").arg(question.place).arg(question.levelCount);
}

QString reviewHeading(const LevelResult &result)
{
    const int mistakes = result.mistakeCount();
    //: The review's heading: the level, its right answers of its questions.
    if (mistakes == 0)
        return Texts::tr("%1: %2 of %3 right; nothing to review")
            .arg(result.levelName)
            .arg(result.rightCount())
            .arg(result.questionCount());
    //: The review's heading: the level, its right answers of its questions, %n mistakes.
    return Texts::tr("%1: %2 of %3 right; %n to review", nullptr, mistakes)
        .arg(result.levelName)
        .arg(result.rightCount())
        .arg(result.questionCount());
}
