// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "desktop/Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

void pressFocusedButtonsOnReturn(QWidget *window)
{
    auto *presses = new ReturnPresses(window);
    for (QPushButton *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(presses);
}

void onDigitKeys(QWidget *window, int count, const std::function<void(int)> &digit)
{
    for (int k = 0; k < count; ++k) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_1 + k), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [digit, k] { digit(k); });
    }
}

namespace {

// The key of the US layout (QWERTY) in each Cyrillic letter's place, on the standard Russian
// layout (ЙЦУКЕН). The Ukrainian layout has the same letters on the same keys, but for і, ї, є
// and ґ, which no Alt key of ours uses.
Qt::Key latinKeyInPlaceOf(QChar letter)
{
    static const QString cyrillic = QStringLiteral("йцукенгшщзфывапролдячсмить");
    static const char latin[] = "qwertyuiopasdfghjklzxcvbnm";
    const qsizetype at = cyrillic.indexOf(letter.toLower());
    return at < 0 ? Qt::Key_unknown : Qt::Key(Qt::Key_A + (latin[at] - 'a'));
}

// The letter that `&` marks in a button's text; none for a text without one.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1);
        ++i;
    }
    return {};
}

} // namespace

void mnemonicsOnEveryLayout(QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const Qt::Key key = latinKeyInPlaceOf(mnemonicOf(button->text()));
        if (key == Qt::Key_unknown)
            continue;
        auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | key), button);
        // As the underlined letter itself does: the focus goes to the control, which is pressed
        // at once (a box is ticked or unticked).
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (!button->isVisible() || !button->isEnabled())
                return;
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        });
    }
}
