// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include "bank/QuestionBank.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the levels scored so far in this run say of a learner's grammar, on the CEFR's scale: an
// indication from a few dozen questions, never more. docs/DEVELOPING.md gives the reasoning behind
// the numbers and the rule.

// The CEFR's levels that a level of the bank can show, lowest first. Pre-A1 is the Companion
// Volume's band below A1; C2 is missing on purpose: no level of the bank can show it.
enum class Cefr
{
    PreA1,
    A1,
    A2,
    B1,
    B2,
    C1
};

// "Pre-A1", "A1", ... as the CEFR writes them; the same in every language.
QString cefrName(Cefr level);

// A level counts as reached from this many right answers of its 30, and as firmly reached from
// kFirmlyReachedFrom; between the two it is only just reached.
constexpr int kReachedFrom = 21;
constexpr int kFirmlyReachedFrom = 24;

// The right answers of each level scored in this run, in level order; none where the level has
// not been scored (or was started again after its score).
using LevelScores = std::array<std::optional<int>, kLevelCount>;

enum class LevelReach
{
    NotReached,
    JustReached,
    Reached
};

LevelReach reachOf(int right);

struct GrammarLevel
{
    // What the learner is pointed to next.
    enum class Next
    {
        Take,       // take `nextLevel`, the lowest level not yet taken
        TakeFirst,  // take `nextLevel` first: a level above it was taken, and cannot count before
        NotReached, // `nextLevel` was taken and not reached; nothing above it counts before it
        NothingLeft // every level was reached; the bank has nothing higher
    };

    // No level at all when empty; otherwise `from` to `to`, one level where the two are the same
    // and a band where they differ.
    std::optional<Cefr> from;
    Cefr to = Cefr::PreA1;
    // The band is there because the levels disagree: one not reached, one above it reached.
    bool scoresDisagree = false;
    Next next = Next::Take;
    // The level that `next` names, 0 to 3; -1 with NothingLeft.
    int nextLevel = 0;

    bool hasLevel() const { return from.has_value(); }
    bool isBand() const { return from && *from != to; }
};

// The indicative grammar level of `scores`. Going up from the Basic Level, each level reached
// raises the indication to what that level shows, a band with the CEFR level below it while that
// level or one under it is only just reached; the first level not taken or not reached ends the
// climb, so the indication never rises above it. A level reached above that one is named as a
// disagreement and widens the indication into a band up to what the level not reached would show.
GrammarLevel indicateGrammarLevel(const LevelScores &scores);

// The levels scored so far in this run, with the levels' names as the test window's tabs show
// them, as the review's head tells them.
struct ScoresSoFar
{
    LevelScores right;
    std::array<QString, kLevelCount> names;

    int levelsScored() const;
};

// What a learner reads of the indication, each a whole sentence or line.
struct GrammarLevelText
{
    // One line a level scored, in level order: "Basic Level: 26 of 30 right, reached".
    QStringList scores;
    // "Indicative grammar level: A2–B1" or "No grammar level yet".
    QString headline;
    // Why there is a band or no level; empty for a single level.
    QString why;
    // What to take next.
    QString next;
    // What the indication is, and what it is not.
    QString caveat;
    // The few words heard when the review opens: the indication and what to take next.
    QString spoken;
};

GrammarLevelText describeGrammarLevel(const ScoresSoFar &soFar);
