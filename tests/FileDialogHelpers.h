// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Puts a name into the dialog's name field as a person's typing does: into the focused field. The
// dialog keeps a file it offered selected unless the new name arrives while the field has the
// focus, so text set from outside would be saved under the offered name wherever the file list
// is loaded by then (as under Wine).
inline void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    dialog->activateWindow();
    // The field has the focus only once its window is the active one.
    if (!QTest::qWaitForWindowActive(dialog))
        qWarning("the file dialog did not become the active window");
    edit->setFocus(Qt::OtherFocusReason);
    edit->setText(name);
}

// Types a name (a bare name, or a whole path) into the dialog and presses its Save button.
inline void saveAs(QFileDialog *dialog, const QString &name)
{
    typeName(dialog, name);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                          ->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
}
