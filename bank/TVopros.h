// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// One question of the bank: a stem with a gap (or an instruction) and its options, each with a
// flag telling whether it is a correct answer. Filled once by FillQuestion and never changed.
class TVopros
{
public:
    QString Text;
    std::unique_ptr<QString[]> Options;
    quint8 Count = 0;
    std::unique_ptr<quint8[]> Correct;
};

// Each flag follows its option and lands at the same place as it; nothing is reordered.
void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2);
void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3);
void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4);
void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4, const char *option5, quint8 flag5);
void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4, const char *option5, quint8 flag5,
                  const char *option6, quint8 flag6);
