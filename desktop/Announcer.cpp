// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "desktop/Announcer.h"

#include "desktop/Accessibility.h"
#include "report/Spoken.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

void announce(const QString &text, const QList<QWidget *> &controls)
{
    for (QWidget *control : controls)
        control->setAccessibleDescription(text);
    QWidget *focus = QApplication::focusWidget();
    QWidget *window = focus ? focus->window() : QApplication::activeWindow();
    if (!window)
        return;
    const QString name = QStringLiteral("announcement");
    auto *notice = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(name);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setGeometry(0, 0, 0, 0);
        describeAsNotification(notice);
    }
    // Shown anew, so that a reader speaks it even when it reads as the one before.
    notice->hide();
    // Heard, never seen: in words, without the symbols a reader would name.
    notice->setAccessibleName(spokenText(text));
    notice->show();
}

void tickByKey(QAbstractButton *box, int index, const QString &option)
{
    box->click();
    if (QApplication::focusWidget() != box) {
        //: Said when a digit key ticks or unticks an option away from the focus.
        announce(box->isChecked()
                     ? QCoreApplication::translate("Announcer", "Option %1, %2, checked.")
                           .arg(index + 1)
                           .arg(spokenOption(option))
                     : QCoreApplication::translate("Announcer", "Option %1, %2, not checked.")
                           .arg(index + 1)
                           .arg(spokenOption(option)));
    }
}
