// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "bank/TVopros.h"

#include <initializer_list>
#include <utility>

namespace {

using OptionAndFlag = std::pair<const char *, quint8>;

void fill(TVopros &q, const char *stem, std::initializer_list<OptionAndFlag> options)
{
    const auto count = static_cast<quint8>(options.size());
    q.Text = QString::fromLatin1(stem);
    q.Correct = std::make_unique<quint8[]>(count);
    q.Options = std::make_unique<QString[]>(count);
    int k = 0;
    for (const auto &[text, flag] : options) {
        q.Correct[k] = flag;
        q.Options[k] = QString::fromLatin1(text);
        ++k;
    }
    q.Count = count;
}

} // namespace

void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2)
{
    fill(q, stem, {{option1, flag1}, {option2, flag2}});
}

void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3)
{
    fill(q, stem, {{option1, flag1}, {option2, flag2}, {option3, flag3}});
}

void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4)
{
    fill(q, stem, {{option1, flag1}, {option2, flag2}, {option3, flag3}, {option4, flag4}});
}

void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4, const char *option5, quint8 flag5)
{
    fill(
        q, stem,
        {{option1, flag1}, {option2, flag2}, {option3, flag3}, {option4, flag4}, {option5, flag5}});
}

void FillQuestion(TVopros &q, const char *stem, const char *option1, quint8 flag1,
                  const char *option2, quint8 flag2, const char *option3, quint8 flag3,
                  const char *option4, quint8 flag4, const char *option5, quint8 flag5,
                  const char *option6, quint8 flag6)
{
    fill(q, stem,
         {{option1, flag1},
          {option2, flag2},
          {option3, flag3},
          {option4, flag4},
          {option5, flag5},
          {option6, flag6}});
}
