// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class PrintJob;

// The list of mistakes as it leaves the program: printed page by page, or as the bytes of a text
// file. The results window calls these; nothing here changes the list.

// The printed page, in printer dots at the density it was laid out for.
namespace ReportPage {
constexpr int DotsPerInch = 600;
constexpr int Left = 800;
constexpr int Top = 200;
constexpr int LinePitch = 100;
constexpr int LinesPerPage = 56;
} // namespace ReportPage

// One job named "Test": every line on its own row, a new page before a line that would not fit,
// so a full last page is never followed by an empty one and an empty list is one empty page.
// Returns the number of pages.
int printReport(const QStringList &lines, PrintJob &job);

// Each line in code page 1251, one byte a character, followed by one LF; nothing else.
QByteArray reportFileBytes(const QStringList &lines);

// Replaces the file whole or leaves it as it was; throws ReportError naming the file and the
// reason when it cannot be written. Returns the number of lines the file holds, which is more than
// the list's where a question's stem is written on two lines.
qsizetype saveReportFile(const QStringList &lines, const QString &fileName);
